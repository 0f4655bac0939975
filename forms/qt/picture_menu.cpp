#include "forms/qt/picture_menu.h"

#include "forms/about.h"
#include "forms/message_box.h"
#include "forms/projector_look.h"
#include "forms/qt/picture_dialogs.h"
#include "forms/qt/picture_output.h"
#include "forms/qt/qt_types.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

namespace forms {

PictureMenu::PictureMenu(Form& form) : form_(form) {
    copy_ = addEntry(tr("Copy picture"), QKeySequence::Copy, &PictureMenu::copyPicture);
    save_ = addEntry(tr("Save picture..."), QKeySequence::Save, &PictureMenu::savePicture);
    print_ = addEntry(tr("Print..."), QKeySequence::Print, &PictureMenu::printPicture);
    // F5 is the screen's own key, which works even while the screen is not the active window;
    // the entry only shows it.
    projector_ = addEntry(tr("Projector mode"), Qt::Key_F5, &PictureMenu::switchLook);
    projector_->setShortcutContext(Qt::WidgetShortcut);
    projector_->setCheckable(true);
    explanations_ = addEntry(tr("Explanations"), Qt::Key_F1, &PictureMenu::showExplanations);
    about_ = addEntry(tr("About"), {}, &PictureMenu::showAbout);
    // The keys work on the screen with the menu closed.
    qt::WidgetOf(form).addActions({copy_, save_, print_, explanations_});
}

QAction* PictureMenu::addEntry(const QString& text, const QKeySequence& key,
                               void (PictureMenu::*handler)()) {
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void PictureMenu::Open(const QPoint& place) {
    auto* menu = new QMenu(&qt::WidgetOf(form_));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({copy_, save_, print_});
    menu->addSeparator();
    menu->addActions({projector_, explanations_});
    menu->addSeparator();
    menu->addAction(about_);
    projector_->setChecked(ProjectorLook());
    greyUnavailable(true);
    connect(menu, &QMenu::aboutToHide, this, [this] { greyUnavailable(false); });
    menu->popup(place);
}

// Entries that would do nothing are grey in the open menu only: a screen draws its picture
// later, and the keys must then work without the menu having been opened again.
void PictureMenu::greyUnavailable(bool grey) {
    for (QAction* action : {copy_, save_, print_})
        action->setEnabled(!grey || form_.HasPicture());
    explanations_->setEnabled(!grey || form_.HasExplanations());
}

// The screen-wide key takes Ctrl+C even from a read-only text box that has the focus, and text
// the reader has selected there is what they mean to copy.
void PictureMenu::copyPicture() {
    if (auto* text = qobject_cast<QPlainTextEdit*>(qt::WidgetOf(form_).focusWidget());
        text && text->textCursor().hasSelection())
        text->copy();
    else if (form_.HasPicture()) {
        // The caption goes beside the image, for where a picture cannot be pasted or seen.
        auto* data = new QMimeData;
        data->setImageData(CaptionedImage(form_));
        data->setText(ToQt(form_.PictureCaption()));
        QGuiApplication::clipboard()->setMimeData(data);
    }
}

void PictureMenu::savePicture() {
    if (!form_.HasPicture())
        return;
    const QString path = AskPicturePath(&qt::WidgetOf(form_));
    QString reason;
    if (!path.isEmpty() && !WritePicture(form_, path, reason))
        MsgBox(FromQt(tr("The picture could not be saved as %1:\n%2")
                          .arg(QDir::toNativeSeparators(path), reason)));
}

void PictureMenu::printPicture() {
    if (!form_.HasPicture())
        return;
    QString reason;
    if (!PrintPicture(form_, &qt::WidgetOf(form_), reason))
        MsgBox(FromQt(tr("The picture could not be printed:\n%1").arg(reason)));
}

void PictureMenu::switchLook() { SetProjectorLook(!ProjectorLook()); }

void PictureMenu::showExplanations() { form_.ShowExplanations(); }

void PictureMenu::showAbout() { MsgBox(AboutText()); }

} // namespace forms
