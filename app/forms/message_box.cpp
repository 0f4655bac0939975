#include "app/forms/message_box.h"

#include "app/forms/controls.h"

#include <QApplication>
#include <QMessageBox>

namespace forms {
namespace {
std::function<void(const QString&)>& handler() {
    static std::function<void(const QString&)> instance;
    return instance;
}
} // namespace

void MsgBox(const QString& prompt) {
    ReleaseHeldScrollBar();
    if (handler()) {
        handler()(prompt);
        return;
    }
    // A child of the screen that opened it, so that window managers keep it above that screen.
    // That screen may close while the box is open and take the box with it, so the box lives on
    // the heap and deletes itself when answered.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), prompt, QMessageBox::Ok,
                                QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

void SetMessageBoxHandler(std::function<void(const QString&)> h) { handler() = std::move(h); }

} // namespace forms
