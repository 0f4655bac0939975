#include "forms/qt/vector_pictures.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace forms {
namespace {

struct VectorPicturesTexts {
    Q_DECLARE_TR_FUNCTIONS(VectorPictures)
};

QString& folderSetByTests() {
    static QString folder;
    return folder;
}

VectorPictures*& loaded() {
    static VectorPictures* module = nullptr;
    return module;
}

// Beside the program, the way it is installed and the way it is built.
QString folder() {
    if (!folderSetByTests().isEmpty())
        return folderSetByTests();
    return QCoreApplication::applicationDirPath() + "/../" VERANTES_MODULE_FOLDER;
}

} // namespace

VectorPictures* LoadedVectorPictures(QString& reason) {
    // The toolkit keeps a loaded module, and its one instance, until the program ends.
    if (!loaded()) {
        QPluginLoader module(folder() + "/vector-pictures");
        loaded() = qobject_cast<VectorPictures*>(module.instance());
        if (!loaded())
            reason = VectorPicturesTexts::tr("The part of the program that writes SVG pictures "
                                             "and prints could not be loaded: %1")
                         .arg(module.errorString());
    }
    return loaded();
}

void SetVectorPicturesFolder(const QString& folder) {
    folderSetByTests() = folder;
    loaded() = nullptr;
}

} // namespace forms
