#pragma once

#include "forms/qt/form_window.h"

#include <QObject>

class QAction;
class QKeySequence;
class QPoint;

namespace forms {

// The menu that every screen opens with the right mouse button or the Menu key: the picture to
// the clipboard, to a file or to a printer, the projector look, the screen's explanations and
// the program's credits. Its keys work without opening it.
class PictureMenu : public QObject, public FormMenu {
    Q_OBJECT

  public:
    explicit PictureMenu(Form& form);

    void Open(const QPoint& place) override;

  private:
    QAction* addEntry(const QString& text, const QKeySequence& key, void (PictureMenu::*handler)());
    void greyUnavailable(bool grey);
    void copyPicture();
    void savePicture();
    void printPicture();
    void switchLook();
    void showExplanations();
    void showAbout();

    Form& form_;
    QAction* copy_;
    QAction* save_;
    QAction* print_;
    QAction* projector_;
    QAction* explanations_;
    QAction* about_;
};

} // namespace forms
