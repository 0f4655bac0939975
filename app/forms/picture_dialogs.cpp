#include "app/forms/picture_dialogs.h"

#include "app/forms/controls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTreeView>

namespace forms {
namespace {

std::function<QString()>& pathHandler() {
    static std::function<QString()> instance;
    return instance;
}

std::function<bool(QPrinter&)>& printHandler() {
    static std::function<bool(QPrinter&)> instance;
    return instance;
}

struct PictureDialogs {
    Q_DECLARE_TR_FUNCTIONS(PictureDialogs)
};

// The dates, written in the user's language, can be longer than the column the toolkit's own
// dialog gives them; a platform's native dialog has no such view and is left as it is.
void FitDateColumnToItsDates(QFileDialog& dialog) {
    constexpr int kDateColumn = 3;
    if (auto* details = dialog.findChild<QTreeView*>())
        details->header()->setSectionResizeMode(kDateColumn, QHeaderView::ResizeToContents);
}

} // namespace

QString AskPicturePath(QWidget* parent) {
    ReleaseHeldScrollBar();
    if (pathHandler())
        return pathHandler()();
    const QString png = PictureDialogs::tr("PNG picture (*.png)");
    const QString svg = PictureDialogs::tr("SVG vector picture (*.svg)");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QFileDialog dialog(parent, PictureDialogs::tr("Save picture"),
                       QDir(folder).filePath(PictureDialogs::tr("picture")), png + ";;" + svg);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    FitDateColumnToItsDates(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().constFirst();
    if (QFileInfo(path).suffix().isEmpty())
        path += dialog.selectedNameFilter() == svg ? ".svg" : ".png";
    return path;
}

bool AskPrinter(QPrinter& printer, QWidget* parent) {
    ReleaseHeldScrollBar();
    if (printHandler())
        return printHandler()(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void SetPicturePathHandler(std::function<QString()> h) { pathHandler() = std::move(h); }

void SetPrintDialogHandler(std::function<bool(QPrinter&)> h) { printHandler() = std::move(h); }

} // namespace forms
