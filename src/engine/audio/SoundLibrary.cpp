#include "SoundLibrary.h"

#include "SoundSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPluginLoader>

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace {
constexpr auto libraryName = "halvexsound";

struct Loaded {
    QString path;  // empty: beside the program
    bool tried = false;
    SoundSystemFactory* factory = nullptr;  // the library's own, alive while it stays loaded
};

Loaded& loaded()
{
    static Loaded library;
    return library;
}

SoundSystemFactory* factory()
{
    Loaded& library = loaded();
    if (std::exchange(library.tried, true))
        return library.factory;
    // Never unloaded: the sound systems it made, and their players, live on its code.
    QPluginLoader loader(SoundLibrary::path());
    QObject* root = loader.instance();
    library.factory = qobject_cast<SoundSystemFactory*>(root);
    if (!library.factory)
        qCWarning(lcAudio).noquote() << "no sound system: sounds and music stay silent;"
                                     << (root ? QStringLiteral("the sound library is of another kind") : loader.errorString());
    return library.factory;
}
}  // namespace

std::unique_ptr<SoundSystem> SoundLibrary::open()
{
    SoundSystemFactory* made = factory();
    return made ? made->create() : nullptr;
}

QString SoundLibrary::path()
{
    const QString& set = loaded().path;
    return set.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(libraryName)) : set;
}

void SoundLibrary::setPath(const QString& path) { loaded() = Loaded{path}; }
