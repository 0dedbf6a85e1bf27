#pragma once
#include "Engine.h"
#include "Lifetime.h"
#include "Routine.h"
#include "Scene.h"
#include "SceneOperation.h"
#include "ScenePace.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QQmlComponent;

/// Scenes are QML documents registered by name; their build index is the order
/// of registration. A loaded scene is created into the canvas item with the
/// engine's life cycle: every component of the scene is created before any
/// starts. A load compiles the document on the frame after it is asked for and
/// creates it on a frame once activation is allowed, so loads run the same on
/// the stepped clock as in play. A load whose activation is held makes the
/// scene's objects while it waits, out of sight and without life; allowed, the
/// scene is put on the canvas and its components come to life, its first
/// frame waiting a moment for the art it asked for meanwhile. A scene created
/// on the spot shows at once, each picture appearing as its art is made.
/// A scene's root is sized to the canvas unless it sets a size of its own.
class SceneManager {
public:
    SceneManager(Engine& engine, QQuickItem* canvas);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    /// Deletes `going` in its order, a few milliseconds a part: what Engine::takeDown() left to delete.
    /// Each part waits its turn on `pace`, or, without one, comes on the next engine frame.
    static Routine deleteInParts(std::vector<QPointer<QObject>> going, ScenePace* pace = nullptr);
    /// The turns of the parts this manager makes and deletes scenes in.
    ScenePace& pace() { return m_pace; }

    void registerScene(const QString& name, const QUrl& document);
    int buildSceneCount() const { return static_cast<int>(m_build.size()); }
    /// Compiles the document of the scene `name` now, on the QML engine's
    /// loader thread, so that its load later only creates it. Nothing is made
    /// and no scene loads; an unknown name is refused.
    void compileAhead(const QString& name);

    /// The name at `buildIndex`, or empty.
    QString sceneNameAt(int buildIndex) const;
    /// The build index of `name`, or -1.
    int buildIndexOf(const QString& name) const;

    /// Replaces every loaded scene with this one; it becomes the active scene.
    SceneOperation loadScene(const QString& name, bool allowActivation = true);
    SceneOperation loadScene(int buildIndex, bool allowActivation = true);
    /// How a held load makes its scene while it waits: all in one go once the
    /// screen has shown its next frame, or a few milliseconds a frame, so that
    /// the screen it is made behind keeps its frames.
    enum class Making { AtOnce, InParts };
    /// Adds this scene on top of those loaded. A scene already loaded or loading is refused.
    SceneOperation loadSceneAdditive(const QString& name, bool allowActivation = false, Making making = Making::AtOnce);
    SceneOperation loadSceneAdditive(int buildIndex, bool allowActivation = false);
    /// Gives up a load whose activation is still held: the scene can be loaded
    /// afresh and the operation is done, failed. What it made leaves the screen
    /// at once and is deleted once the screen has shown its next frame and
    /// `settled` holds (a whole table takes some ten milliseconds to delete,
    /// which the frames of a screen coming in cannot spare). False, and
    /// nothing changes, for a load that has come in or was never held.
    bool cancel(const SceneOperation& held, std::function<bool()> settled = {});
    /// Gives a held load the name of another scene of the same document, which
    /// it then comes in as. True if it now loads `name`; false, and nothing
    /// changes, for a load that has come in, another document or a name
    /// already loaded or loading.
    bool takeAs(const SceneOperation& held, const QString& name);
    /// The root a held load has made out of sight, or null while it has made none.
    QQuickItem* madeAhead(const SceneOperation& held) const;
    /// Takes the scene off the canvas at once, its components hearing
    /// destroying(), so that the screen under it shows on the next frame as it
    /// stood; its objects are deleted a few milliseconds a frame once that frame
    /// has shown and `settled` holds (the screen it uncovered has done coming
    /// in, whose frames cannot spare a part), and the operation is done once
    /// they are all gone.
    SceneOperation unloadScene(const QString& name, std::function<bool()> settled = {});

    /// The scene new game objects belong to; after a single load, that scene.
    /// When the active scene is unloaded the first loaded one takes its place.
    Scene activeScene() const;
    bool setActiveScene(const QString& name);
    /// The loaded scene of that name, or an unloaded Scene.
    Scene scene(const QString& name) const;
    bool isLoaded(const QString& name) const;
    /// In load order, bottom first.
    std::vector<Scene> loadedScenes() const { return m_loaded; }

    /// Lifts `item` out of its scene into the canvas, where it survives scene
    /// changes. It keeps its place on screen and its own z, and its bindings
    /// keep running: its scene's root object stays behind, bare and hidden.
    void keepAcrossScenes(QQuickItem* item);

private:
    /// How long a frame gives to a scene made or deleted in parts: well inside a frame beside the screen's own work.
    static constexpr std::chrono::milliseconds partBudget{5};
    enum class Mode { Single, Additive };
    struct Entry {
        QString name;
        QUrl document;
    };
    SceneOperation load(int buildIndex, Mode mode, bool allowActivation, Making making = Making::AtOnce);
    Routine run(SceneOperation operation, int buildIndex, Mode mode, Making making);
    /// Makes the held load's objects in parts, frame by frame; done at once should the load be allowed.
    Routine makeInParts(SceneOperation operation, QQmlComponent& document, Engine::Prepared& made);
    void activate(const SceneOperation& operation, int buildIndex, Mode mode, QQmlComponent& document);
    /// Done once the canvas's window has shown a frame after now, or the load is allowed.
    Until afterNextShownFrame(const SceneOperation& operation);
    /// Done once the canvas's window has shown a frame after now; a window that shows nothing waits one frame.
    Until shownFrame();
    /// Done once a frame has shown and `settled` holds, and then one frame more, so that the
    /// frame that may first draw what the screen has made since is not the one that pays.
    Routine shownAndSettled(std::function<bool()> settled);
    /// Deletes what a cancelled load made, once a frame has shown and `settled` holds.
    Routine dropWhenSettled(Engine::Prepared made, std::function<bool()> settled);
    Routine awaitDeletion(SceneOperation operation, std::vector<QPointer<QQuickItem>> going);
    /// Deletes what a scene left, in order, a part a frame, after the screen it uncovered has shown and `settled` holds.
    Routine letGo(SceneOperation operation, QPointer<QQuickItem> root, std::vector<QPointer<QObject>> going,
                  std::function<bool()> settled);
    bool isPending(const QString& name) const;
    /// An object held by the script's collector alone, which goes once the collector has run.
    QPointer<QObject> collectorProbe();
    void dispose(QQuickItem* root);
    bool isKeeper(const QQuickItem* root) const;

    Engine& m_engine;
    QPointer<QQuickItem> m_canvas;
    ScenePace m_pace{m_engine, m_canvas};
    std::vector<Entry> m_build;
    std::vector<std::unique_ptr<QQmlComponent>> m_compiled;  // documents compiled ahead, until a load takes them
    std::vector<Scene> m_loaded;
    std::vector<QString> m_pending;
    std::vector<QPointer<QQuickItem>> m_keepers;  // scene roots whose context kept objects use
    /// For a document made in parts, the part inside which the collector last ran of its own accord.
    QHash<QUrl, int> m_collectedInPart;
    /// What a scene made ahead is shown as once it comes in.
    struct SeenAs {
        qreal opacity = 1;
        bool enabled = true;
        QPointF place;
    };
    struct Ahead {
        const void* operation;  // the held load's state
        Engine::Prepared made;
        SeenAs seenAs;
        bool stood = false;  // it stands beside the window, made
    };
    void standUnseen(Ahead& ahead);
    void comeIntoSight(QQuickItem* root, SeenAs seenAs);
    std::vector<Ahead> m_ahead;  // scenes made by held loads, waiting to come in
    QString m_active;
    Lifetime m_life;
};
