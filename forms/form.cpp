#include "forms/form.h"

#include "forms/focus_ring.h"
#include "forms/line_control.h"
#include "forms/projector_look.h"
#include "forms/qt/canvas_pixels.h"
#include "forms/qt/qt_types.h"
#include "forms/screen_metrics.h"
#include "forms/stage.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>
#include <cmath>

namespace forms {

Form::Form(const Text& caption, Color background, Frame frame)
    : frame_(frame), menu_(menuMaker_ ? menuMaker_(*this) : nullptr) {
    setWindowTitle(ToQt(caption));
    // The screens never share a parent: each is a window of its own, as designed. A companion is
    // a tool window: no task-bar entry, and the window manager keeps it with its screen.
    const bool companion = frame == Frame::Companion || frame == Frame::BorderlessCompanion;
    Qt::WindowFlags flags = companion ? Qt::Tool : Qt::Window;
    if (!framed())
        flags |= Qt::FramelessWindowHint;
    if (!PutOnStage(*this, framed(), companion))
        setWindowFlags(flags);
    // A companion shows with every redraw of its screen: the keyboard stays on the screen, or on
    // the control in use there, until the user clicks the companion.
    setAttribute(Qt::WA_ShowWithoutActivating, companion);
    // A screen closed with its close box is gone; its accessor creates it afresh next time.
    setAttribute(Qt::WA_DeleteOnClose);
    // Every screen has a designed place, also one shown before it is placed: the window manager
    // is told the place instead of choosing one.
    setAttribute(Qt::WA_Moved);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetBackColor(background);
}

void Form::ShowExplanations() const {
    if (explanations_)
        explanations_();
}

// Hidden while it is still a whole Form: its companions, which watch it, then see a Form go, not
// the bare widget that the toolkit's destructor would hide later.
Form::~Form() { hide(); }

bool Form::framed() const { return frame_ == Frame::Bordered || frame_ == Frame::Companion; }

// The outer rectangle: a window's with its frame; on the stage a form's with its title strip.
static QRect OuterRect(const QWidget& form, bool framed) {
    return form.frameGeometry().marginsAdded(framed ? TitleStripMargins() : QMargins());
}

// Told as the window appears, not before: a window made before its first showing would be
// placed by its client area, not by its frame, since no frame is known yet.
void Form::tellTheOwner() {
    if (accompanied_ && accompanied_->windowHandle())
        windowHandle()->setTransientParent(accompanied_->windowHandle());
}

// A window manager gives every framed window the same frame, but tells its size only once it has
// framed one. A screen sized before its first showing takes the frame of the screens before it,
// so that it is drawn at its final size. A frame may be a title bar alone, without side borders
// (GNOME's), so only a frame of no size at all counts as not yet known.
QSize Form::frameExtra() const {
    const QSize extra = OuterRect(*this, framed()).size() - geometry().size();
    if (!framed())
        return extra;
    if (!extra.isNull())
        frameOfFramedScreens_ = extra;
    return extra.isNull() ? frameOfFramedScreens_ : extra;
}

double Form::Left() const { return ToTwips(OuterRect(*this, framed()).x()); }
double Form::Top() const { return ToTwips(OuterRect(*this, framed()).y()); }
double Form::Width() const { return ToTwips(width() + frameExtra().width()); }
double Form::Height() const { return ToTwips(height() + frameExtra().height()); }

void Form::SetLeft(double twips) {
    outer_.left = qRound(ToPixels(twips));
    applyOuterPlace();
}

void Form::SetTop(double twips) {
    outer_.top = qRound(ToPixels(twips));
    applyOuterPlace();
}

void Form::SetWidth(double twips) {
    outer_.width = qRound(ToPixels(twips));
    applyOuterSize();
}

void Form::SetHeight(double twips) {
    outer_.height = qRound(ToPixels(twips));
    applyOuterSize();
}

void Form::SetClientSize(double widthTwips, double heightTwips) {
    outer_.width.reset();
    outer_.height.reset();
    resize(qRound(ToPixels(widthTwips)), qRound(ToPixels(heightTwips)));
}

// A window's place is its frame's top-left corner; a form on the stage is moved by its client
// area, below its title strip.
void Form::applyOuterPlace() {
    const QRect outer = OuterRect(*this, framed());
    move(QPoint(outer_.left.value_or(outer.x()), outer_.top.value_or(outer.y())) + pos() -
         outer.topLeft());
}

void Form::applyOuterSize() {
    const QSize frame = frameExtra();
    resize(outer_.width ? std::max(1, *outer_.width - frame.width()) : width(),
           outer_.height ? std::max(1, *outer_.height - frame.height()) : height());
}

// The frame of a window manager is known only once it has framed the window, after the size
// was set; the outer size and place are then given again, so that nothing hangs off the display.
bool Form::event(QEvent* event) {
    // The window exists only from the first showing on; installing again changes nothing. The
    // toolkit sends Show before the window system shows the window. On the stage the window is
    // the stage's.
    if (event->type() == QEvent::Show) {
        window()->windowHandle()->installEventFilter(this);
        tellTheOwner();
    }
    const bool handled = QWidget::event(event);
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        frameExtra() != framedWith_) {
        framedWith_ = frameExtra();
        applyOuterSize();
        if (outer_.left || outer_.top)
            applyOuterPlace();
    }
    return handled;
}

void Form::closeEvent(QCloseEvent* event) {
    if (onClose_)
        onClose_();
    QWidget::closeEvent(event);
}

void Form::OfferNoMaximising() {
    // A form on the stage is no window of its own: there is nothing to maximise.
    if (!isWindow())
        return;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

void Form::Show() {
    const bool arriving = !isVisible();
    hiddenWithScreen_ = false;
    show();
    raise();
    raiseCompanions();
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
    // On the stage the chain goes on through the other forms.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void Form::Hide() {
    hiddenWithScreen_ = false;
    hide();
}

void Form::SetVisible(bool visible) {
    hiddenWithScreen_ = false;
    setVisible(visible);
}

void Form::CloseWithEscape() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void Form::Accompany(Form& screen) {
    if (accompanied_ == &screen)
        return;
    if (accompanied_)
        accompanied_->removeEventFilter(this);
    accompanied_ = &screen;
    hiddenWithScreen_ = false;
    screen.installEventFilter(this);
    if (isVisible()) {
        hide();
        show();
    }
}

// A screen closed with its close box hides before it is deleted, so its companions go with it
// and, the screen being gone, stay hidden until a new one places them again.
void Form::followAccompaniedScreen(QEvent::Type change) {
    if (change == QEvent::Hide && isVisible()) {
        hide();
        hiddenWithScreen_ = true;
    } else if (change == QEvent::Show && hiddenWithScreen_) {
        hiddenWithScreen_ = false;
        show();
    }
}

// Shown again with its screen, a companion stays in front of it, where it was.
void Form::raiseCompanions() {
    for (QWidget* window : FormWindows())
        if (auto* companion = qobject_cast<Form*>(window);
            companion && companion->accompanied_ == this && companion->isVisible())
            companion->raise();
}

LineControl& Form::AddLine(Color color) {
    lines_.push_back(std::make_unique<LineControl>(*this, color, [this] { update(); }));
    return *lines_.back();
}

std::vector<PixelBox> Form::controlBoxes() const {
    std::vector<PixelBox> boxes;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->testAttribute(Qt::WA_TransparentForMouseEvents))
            boxes.push_back(FromQt(child->geometry()));
    return boxes;
}

void Form::textsChanged() { FollowFocusRing(*this); }

void Form::PlaceAt(QWidget& control, double x, double y) {
    control.move(ToQt(ToPixel(x, y)).toPoint());
}

Point2 Form::PlaceOf(const QWidget& control) const { return ToUser(FromQt(control.pos())); }

double Form::WidthOf(const QWidget& control) const { return control.width() / PixelsPerUnitX(); }

void Form::SetHeightOf(QWidget& control, double height) {
    const double pixels = std::abs(ToPixel(0, height).y - ToPixel(0, 0).y);
    control.resize(control.width(), qRound(pixels));
}

// A redraw is thousands of operations and asking the toolkit for a repaint is not free: one
// request until the next paint is enough. A hidden window ignores requests, so none is counted.
void Form::surfaceChanged() {
    if (repaintRequested_ || !isVisible() || !updatesEnabled())
        return;
    repaintRequested_ = true;
    update();
}

// Every screen switches the look and opens its menu; controls leave these keys to their window.
void Form::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_F5)
        return SetProjectorLook(!ProjectorLook());
    if (event->key() == Qt::Key_Menu && menu_) {
        const QWidget* at = focusWidget() ? focusWidget() : this;
        return menu_->Open(at->mapToGlobal(at->rect().center()));
    }
    QWidget::keyPressEvent(event);
}

void Form::contextMenuEvent(QContextMenuEvent* event) {
    if (menu_)
        menu_->Open(event->globalPos());
}

// The Menu key has opened the screen's menu already, as a key press. The display server's
// request for a menu that follows it would go to the control with the keyboard, and a scroll bar
// would open a menu of its own over the screen's.
bool Form::eventFilter(QObject* watched, QEvent* event) {
    // The type first: a screen being destroyed still sends events, and is no Form any more.
    if ((event->type() == QEvent::Hide || event->type() == QEvent::Show) &&
        watched == accompanied_ && accompanied_) {
        followAccompaniedScreen(event->type());
        return false;
    }
    return watched == window()->windowHandle() && event->type() == QEvent::ContextMenu &&
           static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
}

void Form::paintEvent(QPaintEvent*) {
    repaintRequested_ = false;
    QPainter p(this);
    if (hasDrawn()) {
        fitImagesToClient();
        p.drawImage(0, 0, qt::ScreenImage(*this));
    } else {
        p.fillRect(rect(), ToQt(BackColor()));
    }
    p.setRenderHint(QPainter::Antialiasing);
    PaintLines(p);
}

void Form::PaintLines(QPainter& painter) const {
    for (const auto& line : lines_)
        qt::PaintLine(*line, painter);
}

} // namespace forms
