#include "forms/qt/form_window.h"

#include "forms/line_control.h"
#include "forms/projector_look.h"
#include "forms/qt/canvas_pixels.h"
#include "forms/qt/focus_ring.h"
#include "forms/qt/qt_types.h"
#include "forms/qt/stage.h"
#include "forms/screen_metrics.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace forms {
namespace {

// The outer rectangle: a window's with its frame; on the stage a form's with its title strip.
QRect OuterRect(const QWidget& window, bool framed) {
    return window.frameGeometry().marginsAdded(framed ? TitleStripMargins() : QMargins());
}

int ToWholePixels(double twips) { return qRound(ToPixels(twips)); }

} // namespace

Form::Form(const Text& caption, Color background, Frame frame) : caption_(caption) {
    window_ = new FormWindow(*this, caption, frame);
    // The menu reaches the form through its window, which must be there first.
    if (FormWindow::menuMaker_)
        window_->menu_ = FormWindow::menuMaker_(*this);
    SetBackColor(background);
}

// Hidden while it is still a whole form: its companions, which watch it, then see a form go.
Form::~Form() {
    if (window_->form_ != this)
        return; // the window is on its way out and takes the form with it
    window_->hide();
    window_->form_ = nullptr;
    delete window_;
}

FormWindow::FormWindow(Form& form, const Text& caption, Frame frame) : form_(&form), frame_(frame) {
    setWindowTitle(ToQt(caption));
    // The screens never share a parent: each is a window of its own, as designed. A companion is
    // a tool window: no task-bar entry, and the window manager keeps it with its screen.
    Qt::WindowFlags flags = IsCompanion() ? Qt::Tool : Qt::Window;
    if (!framed())
        flags |= Qt::FramelessWindowHint;
    if (!PutOnStage(*this, framed(), IsCompanion()))
        setWindowFlags(flags);
    // A companion shows with every redraw of its screen: the keyboard stays on the screen, or on
    // the control in use there, until the user clicks the companion.
    setAttribute(Qt::WA_ShowWithoutActivating, IsCompanion());
    // A screen closed with its close box is gone; its accessor creates it afresh next time.
    setAttribute(Qt::WA_DeleteOnClose);
    // Every screen has a designed place, also one shown before it is placed: the window manager
    // is told the place instead of choosing one.
    setAttribute(Qt::WA_Moved);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A window the user closed is deleted by the toolkit, and its form with it.
FormWindow::~FormWindow() {
    if (Form* form = std::exchange(form_, nullptr))
        delete form;
}

// Told as the window appears, not before: a window made before its first showing would be
// placed by its client area, not by its frame, since no frame is known yet.
void FormWindow::tellTheOwner() {
    if (accompanied_ && accompanied_->windowHandle())
        windowHandle()->setTransientParent(accompanied_->windowHandle());
}

QRect FormWindow::Outer() const { return OuterRect(*this, framed()); }

// A window manager gives every framed window the same frame, but tells its size only once it has
// framed one. A screen sized before its first showing takes the frame of the screens before it,
// so that it is drawn at its final size. A frame may be a title bar alone, without side borders
// (GNOME's), so only a frame of no size at all counts as not yet known.
QSize FormWindow::FrameExtra() const {
    const QSize extra = Outer().size() - geometry().size();
    if (!framed())
        return extra;
    if (!extra.isNull())
        frameOfFramedScreens_ = extra;
    return extra.isNull() ? frameOfFramedScreens_ : extra;
}

double Form::Left() const { return ToTwips(window_->Outer().x()); }
double Form::Top() const { return ToTwips(window_->Outer().y()); }
double Form::Width() const { return ToTwips(window_->width() + window_->FrameExtra().width()); }
double Form::Height() const { return ToTwips(window_->height() + window_->FrameExtra().height()); }

void Form::SetLeft(double twips) { window_->SetOuter(ToWholePixels(twips), std::nullopt); }
void Form::SetTop(double twips) { window_->SetOuter(std::nullopt, ToWholePixels(twips)); }
void Form::SetWidth(double twips) { window_->SetOuterSize(ToWholePixels(twips), std::nullopt); }
void Form::SetHeight(double twips) { window_->SetOuterSize(std::nullopt, ToWholePixels(twips)); }

void Form::SetClientSize(double widthTwips, double heightTwips) {
    window_->SetClientSize({ToWholePixels(widthTwips), ToWholePixels(heightTwips)});
}

void FormWindow::SetOuter(std::optional<int> left, std::optional<int> top) {
    if (left)
        outer_.left = left;
    if (top)
        outer_.top = top;
    applyOuterPlace();
}

void FormWindow::SetOuterSize(std::optional<int> width, std::optional<int> height) {
    if (width)
        outer_.width = width;
    if (height)
        outer_.height = height;
    applyOuterSize();
}

void FormWindow::SetClientSize(QSize size) {
    outer_.width.reset();
    outer_.height.reset();
    resize(size);
}

// A window's place is its frame's top-left corner; a form on the stage is moved by its client
// area, below its title strip.
void FormWindow::applyOuterPlace() {
    const QRect outer = Outer();
    move(QPoint(outer_.left.value_or(outer.x()), outer_.top.value_or(outer.y())) + pos() -
         outer.topLeft());
}

void FormWindow::applyOuterSize() {
    const QSize frame = FrameExtra();
    resize(outer_.width ? std::max(1, *outer_.width - frame.width()) : width(),
           outer_.height ? std::max(1, *outer_.height - frame.height()) : height());
}

// The frame of a window manager is known only once it has framed the window, after the size
// was set; the outer size and place are then given again, so that nothing hangs off the display.
bool FormWindow::event(QEvent* event) {
    if (grabbed(*event))
        return true;
    // The window exists only from the first showing on; installing again changes nothing. The
    // toolkit sends Show before the window system shows the window. On the stage the window is
    // the stage's.
    if (event->type() == QEvent::Show) {
        window()->windowHandle()->installEventFilter(this);
        tellTheOwner();
    }
    const bool handled = QWidget::event(event);
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        FrameExtra() != framedWith_) {
        framedWith_ = FrameExtra();
        applyOuterSize();
        if (outer_.left || outer_.top)
            applyOuterPlace();
    }
    return handled;
}

// The points of the picture have the mouse before the form's own handling.
bool FormWindow::grabbed(const QEvent& event) {
    PointGrab* grab = form_ ? form_->Grab() : nullptr;
    if (!grab)
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const auto at = [&mouse] { return Point2{mouse.position().x(), mouse.position().y()}; };
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        return mouse.button() == Qt::LeftButton && grab->Press(at());
    case QEvent::MouseMove:
        return grab->Move(at(), mouse.buttons() & Qt::LeftButton);
    case QEvent::MouseButtonRelease:
        return mouse.button() == Qt::LeftButton && grab->Release(at());
    default:
        return false;
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (form_)
        form_->Closing();
    QWidget::closeEvent(event);
}

void Form::OfferNoMaximising() { window_->OfferNoMaximising(); }

void FormWindow::OfferNoMaximising() {
    // A form on the stage is no window of its own: there is nothing to maximise.
    if (!isWindow())
        return;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

void Form::Show() { window_->Show(); }

void FormWindow::Show() {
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

void FormWindow::focusFirstControl() {
    // On the stage the chain goes on through the other forms.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

// A companion never takes the keyboard as it appears, and without a window manager nothing else
// gives it the keyboard: F6 on its screen does, and F6 or Esc on the companion gives it back, to
// the control that had it.
bool FormWindow::passKeyboard() {
    FormWindow* to = IsCompanion() ? accompanied_.data() : nullptr;
    if (!IsCompanion())
        for (QWidget* window : FormWindows())
            if (auto* companion = qobject_cast<FormWindow*>(window);
                companion && companion->accompanied_ == this && companion->takesKeyboard())
                to = companion;
    if (!to || !to->isVisible())
        return false;
    to->takeKeyboard();
    return true;
}

bool FormWindow::takesKeyboard() const {
    if (!isVisible())
        return false;
    const auto children = findChildren<QWidget*>();
    return std::any_of(children.begin(), children.end(), [](const QWidget* w) {
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    });
}

void FormWindow::takeKeyboard() {
    if (isWindow()) {
        raise();
        raiseCompanions();
        activateWindow();
    }
    QWidget* last = focusWidget();
    if (last && last != this && isAncestorOf(last) && last->isVisible())
        last->setFocus(Qt::OtherFocusReason);
    else
        focusFirstControl();
}

void Form::Hide() { window_->HideAlone(); }
bool Form::Visible() const { return window_->isVisible(); }
void Form::SetVisible(bool visible) { window_->SetVisibleAlone(visible); }

void FormWindow::HideAlone() {
    hiddenWithScreen_ = false;
    hide();
}

void FormWindow::SetVisibleAlone(bool visible) {
    hiddenWithScreen_ = false;
    setVisible(visible);
}

void Form::CloseWithEscape() { window_->CloseWithEscape(); }

void FormWindow::CloseWithEscape() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void Form::Accompany(Form& screen) { window_->Accompany(*screen.window_); }

void FormWindow::Accompany(FormWindow& screen) {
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
void FormWindow::followAccompaniedScreen(QEvent::Type change) {
    if (change == QEvent::Hide && isVisible()) {
        hide();
        hiddenWithScreen_ = true;
    } else if (change == QEvent::Show && hiddenWithScreen_) {
        hiddenWithScreen_ = false;
        show();
    }
}

// Shown again with its screen, a companion stays in front of it, where it was.
void FormWindow::raiseCompanions() {
    for (QWidget* window : FormWindows())
        if (auto* companion = qobject_cast<FormWindow*>(window);
            companion && companion->accompanied_ == this && companion->isVisible())
            companion->raise();
}

LineControl& Form::AddLine(Color color) {
    lines_.push_back(std::make_unique<LineControl>(*this, color, [this] { window_->update(); }));
    return *lines_.back();
}

PixelSize Form::clientPixels() const { return {window_->width(), window_->height()}; }
bool Form::surfaceShown() const { return window_->isVisible(); }
double Form::pixelRatio() const { return window_->devicePixelRatioF(); }
void Form::surfaceChanged() { window_->RequestRepaint(); }
void Form::textsChanged() { FollowFocusRing(*window_); }

std::vector<PixelBox> Form::controlBoxes() const {
    std::vector<PixelBox> boxes;
    for (const QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            const QRect place = child->geometry();
            boxes.push_back({double(place.x()), double(place.y()), double(place.width()),
                             double(place.height())});
        }
    return boxes;
}

void Form::GrabPoints(PointGrab::Places places, PointGrab::DragTo dragTo) {
    grab_ = std::make_unique<PointGrab>(*this, std::move(places), std::move(dragTo));
    // The cursor has to change as the mouse passes over a point, with no button held.
    window_->setMouseTracking(true);
}

void Form::SetMouseCursor(MouseCursor cursor) {
    switch (cursor) {
    case MouseCursor::Normal:
        return window_->unsetCursor();
    case MouseCursor::OpenHand:
        return window_->setCursor(Qt::OpenHandCursor);
    case MouseCursor::ClosedHand:
        return window_->setCursor(Qt::ClosedHandCursor);
    }
}

void Form::Remove(Control& control) { delete &qt::WidgetOf(control); }

// A redraw is thousands of operations and asking the toolkit for a repaint is not free: one
// request until the next paint is enough. A hidden window ignores requests, so none is counted.
void FormWindow::RequestRepaint() {
    if (repaintRequested_ || !isVisible() || !updatesEnabled())
        return;
    repaintRequested_ = true;
    update();
}

// Every screen switches the look and opens its menu; controls leave these keys to their window.
void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_F5)
        return SetProjectorLook(!ProjectorLook());
    if ((event->key() == Qt::Key_F6 || (event->key() == Qt::Key_Escape && IsCompanion())) &&
        passKeyboard())
        return;
    if (event->key() == Qt::Key_Menu && menu_) {
        const QWidget* at = focusWidget() ? focusWidget() : this;
        return menu_->Open(at->mapToGlobal(at->rect().center()));
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (menu_)
        menu_->Open(event->globalPos());
}

// The Menu key has opened the screen's menu already, as a key press. The display server's
// request for a menu that follows it would go to the control with the keyboard, and a scroll bar
// would open a menu of its own over the screen's.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // The type first: a screen being destroyed still sends events, and is no form any more.
    if ((event->type() == QEvent::Hide || event->type() == QEvent::Show) &&
        watched == accompanied_ && accompanied_) {
        followAccompaniedScreen(event->type());
        return false;
    }
    return watched == window()->windowHandle() && event->type() == QEvent::ContextMenu &&
           static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
}

void FormWindow::paintEvent(QPaintEvent*) {
    repaintRequested_ = false;
    QPainter p(this);
    if (!form_) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    if (form_->HasPicture()) {
        form_->fitImagesToClient();
        p.drawImage(0, 0, qt::ScreenImage(*form_));
    } else {
        p.fillRect(rect(), ToQt(form_->BackColor()));
    }
    p.setRenderHint(QPainter::Antialiasing);
    PaintLines(p);
}

void FormWindow::PaintLines(QPainter& painter) const {
    for (const auto& line : form_->Lines())
        qt::PaintLine(*line, painter);
}

namespace qt {

QWidget& WidgetOf(const Control& control) {
    return dynamic_cast<QWidget&>(const_cast<Control&>(control));
}

Form* FormOf(const QObject* widget) {
    const auto* window = qobject_cast<const FormWindow*>(widget);
    return window ? window->ShownForm() : nullptr;
}

} // namespace qt
} // namespace forms
