#include "forms/message_box.h"
#include "forms/back_end.h"
#include "forms/qt/qt_types.h"
#include "forms/qt/stage.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace forms {
namespace {

// A title bar holds the window's icon and its buttons beside the title: some five button widths.
constexpr int kTitleBarButtonsPixels = 5 * 24;

// A box as narrow as a short prompt would have its title cut off by the window manager; the box
// is made as wide as the title bar needs, for the title in the bold face window managers use.
void MakeRoomForTitle(QMessageBox& box) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int needed =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtonsPixels;
    // The box sizes itself from its layout, so the room is a spacer across its grid.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

// The window the box stays above: the stage, or the active window. A box just answered may still
// count as the active window until the window manager has moved the focus on; it is on its way
// out and would take a child along.
QWidget* OwnerWindow() {
    if (QWidget* stage = TheStage())
        return stage;
    QWidget* window = QApplication::activeWindow();
    while (window != nullptr && !window->isVisible())
        window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    return window;
}

} // namespace

void ShowMessageBox(const Text& prompt, std::function<void()> then) {
    // A child of the screen that opened it, so that window managers keep it above that screen.
    // That screen may close while the box is open and take the box with it, unanswered: then
    // nothing waits for it any more.
    auto* box = new QMessageBox(QMessageBox::NoIcon, ToQt(MessageBoxTitle()), ToQt(prompt),
                                QMessageBox::Ok, OwnerWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    MakeRoomForTitle(*box);
    if (then)
        QObject::connect(box, &QDialog::finished, box, [then = std::move(then)] { then(); });
    box->show();
    // The box takes its final size only as it is shown, after the toolkit has centred it.
    if (QWidget* stage = TheStage())
        box->move(stage->geometry().center() - box->rect().center());
}

} // namespace forms
