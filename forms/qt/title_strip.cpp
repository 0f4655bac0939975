#include "forms/qt/title_strip.h"

#include "forms/qt/form_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace forms {
namespace {

constexpr int kPadding = 4;
constexpr int kButtonMargin = 2;

QFont TitleFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

// A cross in the caption's colour, on a lighter ground while the mouse is over it.
class CloseButton : public QAbstractButton {
  public:
    explicit CloseButton(TitleStrip& strip) : QAbstractButton(&strip), strip_(strip) {
        // A title bar is not in the keyboard's way: Tab goes round the controls of the form only.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        const QString close = TitleStrip::tr("Close");
        setToolTip(close);
        setAccessibleName(close);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (underMouse() || isDown())
            p.fillRect(rect(), QColor(255, 255, 255, isDown() ? 96 : 48));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(strip_.Ink(), 1.5));
        const double margin = width() / 4.0;
        const QRectF cross = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.topRight(), cross.bottomLeft());
    }

  private:
    const TitleStrip& strip_;
};

} // namespace

TitleStrip::TitleStrip(FormWindow& form, QWidget& stage, bool movable)
    : QWidget(&stage), form_(&form), close_(new CloseButton(*this)), movable_(movable) {
    setFont(TitleFont());
    connect(close_, &QAbstractButton::clicked, &form, &QWidget::close);
    connect(qApp, &QApplication::focusChanged, this, qOverload<>(&QWidget::update));
    connect(&form, &QObject::destroyed, this, &QObject::deleteLater);
    form.installEventFilter(this);
    setVisible(!form.isHidden());
    followForm();
}

FormWindow* TitleStrip::OwnForm() const { return qobject_cast<FormWindow*>(form_); }

int TitleStrip::Height() { return QFontMetrics(TitleFont()).height() + 2 * kPadding; }

bool TitleStrip::formHasKeyboard() const {
    const QWidget* focus = QApplication::focusWidget();
    return form_ && focus && (focus == form_ || form_->isAncestorOf(focus));
}

void TitleStrip::followForm() {
    const int height = Height();
    setGeometry(form_->x(), form_->y() - height, form_->width(), height);
    const int side = height - 2 * kButtonMargin;
    close_->setGeometry(width() - side - kButtonMargin, kButtonMargin, side, side);
}

// The strip follows its form. In the stacking order it stands right under the form, where nothing
// comes between them, so that the form stays the one on top and raising it again changes nothing.
bool TitleStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != form_)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        followForm();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        setVisible(!form_->isHidden());
        break;
    case QEvent::ZOrderChange:
        stackUnder(form_);
        break;
    case QEvent::WindowTitleChange:
        update();
        break;
    default:
        break;
    }
    return false;
}

QColor TitleStrip::Ink() const {
    return palette().color(formHasKeyboard() ? QPalette::HighlightedText : QPalette::BrightText);
}

void TitleStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(formHasKeyboard() ? QPalette::Highlight : QPalette::Mid));
    p.setPen(Ink());
    const QRect text = rect().adjusted(2 * kPadding, 0, -close_->width() - 2 * kPadding, 0);
    const QString title = form_ ? form_->windowTitle() : QString();
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(title, Qt::ElideRight, text.width()));
}

void TitleStrip::mousePressEvent(QMouseEvent* event) {
    if (movable_ && event->button() == Qt::LeftButton)
        grip_ = event->position().toPoint();
}

void TitleStrip::mouseMoveEvent(QMouseEvent* event) {
    if (grip_ && form_)
        dragTo(mapToParent(event->position().toPoint()) - *grip_);
}

void TitleStrip::mouseReleaseEvent(QMouseEvent*) { grip_.reset(); }

// A form dragged off the stage could not be taken back: some of its strip stays on the stage.
void TitleStrip::dragTo(QPoint stagePlace) {
    const QRect stage = parentWidget()->rect();
    const int reach = std::min(width(), 3 * height());
    const int x = std::clamp(stagePlace.x(), stage.left() - width() + reach,
                             stage.left() + stage.width() - reach);
    const int y = std::clamp(stagePlace.y(), stage.top(), stage.top() + stage.height() - height());
    form_->move(x, y + height());
}

} // namespace forms
