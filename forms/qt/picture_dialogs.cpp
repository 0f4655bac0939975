#include "forms/qt/picture_dialogs.h"

#include "forms/held_scroll_bar.h"
#include "forms/message_box.h"
#include "forms/qt/qt_types.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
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

struct PictureType {
    QString filter;
    QString suffix;
};

// The dates, written in the user's language, can be longer than the column the toolkit's own
// dialog gives them; a platform's native dialog has no such view and is left as it is.
void FitDateColumnToItsDates(QFileDialog& dialog) {
    constexpr int kDateColumn = 3;
    if (auto* details = dialog.findChild<QTreeView*>())
        details->header()->setSectionResizeMode(kDateColumn, QHeaderView::ResizeToContents);
}

// The save dialog works with the whole name that will be written, suffix included, so that its
// question before replacing a file is asked about that very file.
class PictureFileDialog : public QFileDialog {
    Q_DECLARE_TR_FUNCTIONS(PictureDialogs)

  public:
    explicit PictureFileDialog(QWidget* parent)
        : QFileDialog(parent, tr("Save picture"), startFolder()),
          types_{{tr("PNG picture (*.png)"), "png"}, {tr("SVG vector picture (*.svg)"), "svg"}} {
        setAcceptMode(AcceptSave);
        setFileMode(AnyFile);
        setNameFilters({types_[0].filter, types_[1].filter});
        setDefaultSuffix(types_[0].suffix);
        selectFile(tr("picture"));
        FitDateColumnToItsDates(*this);
        connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
            for (const PictureType& type : types_)
                if (type.filter == filter)
                    setDefaultSuffix(type.suffix);
        });
    }

    void accept() override {
        // The toolkit's own dialog reads double quotes as marks round several names and would
        // save under a part of what was typed, so such a name is refused before it is read.
        if (const auto* name = findChild<QLineEdit*>("fileNameEdit");
            name && name->text().contains('"')) {
            MsgBox(FromQt(tr("A file name cannot contain double quotes (\").")));
            return;
        }
        QFileDialog::accept();
    }

  private:
    // Pictures where the desktop keeps them, else the home folder: never wherever the program
    // happened to be started.
    static QString startFolder() {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        return QDir(pictures).exists() ? pictures : QDir::homePath();
    }

    PictureType types_[2];
};

} // namespace

QString AskPicturePath(QWidget* parent) {
    ReleaseHeldScrollBar();
    if (pathHandler())
        return pathHandler()();
    PictureFileDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void SetPicturePathHandler(std::function<QString()> h) { pathHandler() = std::move(h); }

void SetPrintDialogHandler(std::function<bool(QPrinter&)> h) { printHandler() = std::move(h); }

const std::function<bool(QPrinter&)>& PrintDialogHandler() { return printHandler(); }

} // namespace forms
