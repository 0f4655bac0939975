#include "app/forms/form.h"

#include "app/forms/controls.h"
#include "app/forms/screen_metrics.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>

namespace forms {

Form::Form(const QString& caption, const QColor& background, Frame frame) {
    setWindowTitle(caption);
    // The screens never share a parent: each is a window of its own, as designed.
    Qt::WindowFlags flags = Qt::Window;
    if (frame == Frame::Borderless)
        flags = Qt::Tool | Qt::FramelessWindowHint; // no frame and no task-bar entry
    setWindowFlags(flags);
    // A screen closed with its close box is gone; its accessor creates it afresh next time.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetBackColor(background);
    // A teacher pastes the current picture into a worksheet; the program itself writes no file.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &Form::copyPictureToClipboard);
}

// The screen-wide shortcut takes Ctrl+C even from a read-only text box that has the focus, and
// text the reader has selected there is what they mean to copy.
void Form::copyPictureToClipboard() {
    if (auto* text = qobject_cast<QPlainTextEdit*>(focusWidget());
        text && text->textCursor().hasSelection())
        text->copy();
    else if (hasDrawn())
        QGuiApplication::clipboard()->setImage(ScreenImage());
}

Form::~Form() = default;

QSize Form::frameExtra() const { return frameGeometry().size() - geometry().size(); }

double Form::Left() const { return ToTwips(pos().x()); }
double Form::Top() const { return ToTwips(pos().y()); }
double Form::Width() const { return ToTwips(frameGeometry().width()); }
double Form::Height() const { return ToTwips(frameGeometry().height()); }

void Form::SetLeft(double twips) { move(qRound(ToPixels(twips)), pos().y()); }
void Form::SetTop(double twips) { move(pos().x(), qRound(ToPixels(twips))); }

void Form::SetWidth(double twips) {
    resize(std::max(1, qRound(ToPixels(twips)) - frameExtra().width()), height());
}

void Form::SetHeight(double twips) {
    resize(width(), std::max(1, qRound(ToPixels(twips)) - frameExtra().height()));
}

void Form::SetClientSize(double widthTwips, double heightTwips) {
    resize(qRound(ToPixels(widthTwips)), qRound(ToPixels(heightTwips)));
}

void Form::Show() {
    const bool arriving = !isVisible();
    show();
    raise();
    // A screen redrawn while a message box is open must neither cover the box nor take the
    // keyboard from it.
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        return;
    }
    if (testAttribute(Qt::WA_ShowWithoutActivating))
        return;
    activateWindow();
    // Redraws show their screen again and again; only a screen the user has just come to gets
    // its focus set, so that the keyboard does not move away from the control in use.
    if (arriving)
        focusFirstControl();
}

void Form::focusFirstControl() {
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void Form::Hide() { hide(); }

void Form::SetVisible(bool visible) { setVisible(visible); }

LineControl& Form::AddLine(const QColor& color) {
    lines_.push_back(std::make_unique<LineControl>(*this, color));
    return *lines_.back();
}

void Form::PlaceAt(QWidget& control, double x, double y) { control.move(ToPixel(x, y).toPoint()); }

Point2 Form::PlaceOf(const QWidget& control) const { return ToUser(control.pos()); }

// A redraw is thousands of operations and asking the toolkit for a repaint is not free: one
// request until the next paint is enough. A hidden window ignores requests, so none is counted.
void Form::surfaceChanged() {
    if (repaintRequested_ || !isVisible() || !updatesEnabled())
        return;
    repaintRequested_ = true;
    update();
}

void Form::paintEvent(QPaintEvent*) {
    repaintRequested_ = false;
    QPainter p(this);
    if (hasDrawn()) {
        fitImagesToClient();
        p.drawImage(0, 0, ScreenImage());
    } else {
        p.fillRect(rect(), BackColor());
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& line : lines_)
        line->PaintOn(p);
}

} // namespace forms
