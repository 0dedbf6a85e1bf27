#include "SoundLibrary.h"

#include "SoundSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <future>

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace {
constexpr auto libraryName = "halvexsound";

struct Loaded {
    QString path;  // empty: beside the program
    bool tried = false;
    SoundSystemFactory* factory = nullptr;  // the library's own, alive while it stays loaded
    // Never unloaded: the sound systems it made, and their players, live on its code.
    std::unique_ptr<QPluginLoader> loader;
    std::future<void> loading;  // a load begun ahead, on a worker thread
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
    if (!library.loader)
        library.loader = std::make_unique<QPluginLoader>(SoundLibrary::path());
    if (library.loading.valid())
        library.loading.get();
    // Its root object is made here, on the thread that asks, whichever thread loaded it.
    QObject* root = library.loader->instance();
    library.factory = qobject_cast<SoundSystemFactory*>(root);
    if (!library.factory)
        qCWarning(lcAudio).noquote() << "no sound system: sounds and music stay silent;"
                                     << (root ? QStringLiteral("the sound library is of another kind")
                                              : library.loader->errorString());
    return library.factory;
}
}  // namespace

std::unique_ptr<SoundSystem> SoundLibrary::open()
{
    SoundSystemFactory* made = factory();
    return made ? made->create() : nullptr;
}

void SoundLibrary::loadAhead()
{
    Loaded& library = loaded();
    if (library.tried || library.loader)
        return;
    library.loader = std::make_unique<QPluginLoader>(path());
    // Only the loader's load on the worker: nothing else touches it until open() has waited for it.
    library.loading = std::async(std::launch::async, [loader = library.loader.get()] { loader->load(); });
}

bool SoundLibrary::loadedAhead()
{
    const Loaded& library = loaded();
    return library.tried
           || (library.loading.valid() && library.loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

QString SoundLibrary::path()
{
    const QString& set = loaded().path;
    return set.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(libraryName)) : set;
}

void SoundLibrary::setPath(const QString& path)
{
    Loaded& library = loaded();
    if (library.loading.valid())
        library.loading.wait();
    library.loading = {};
    // A library loaded stays loaded: its loader goes, not the code that sound systems made of it run on.
    library = Loaded{path};
}
