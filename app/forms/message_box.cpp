#include "app/forms/message_box.h"

#include <QMessageBox>

namespace forms {
namespace {
std::function<void(const QString&)>& handler() {
    static std::function<void(const QString&)> instance;
    return instance;
}
} // namespace

void MsgBox(const QString& prompt) {
    if (handler()) {
        handler()(prompt);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), prompt, QMessageBox::Ok);
    box.exec();
}

void SetMessageBoxHandler(std::function<void(const QString&)> h) { handler() = std::move(h); }

} // namespace forms
