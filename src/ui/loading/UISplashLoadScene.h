#pragma once
#include "Component.h"
#include "UISlider.h"
#include "widgets/Label.h"

#include <QPointer>
#include <functional>

class SceneManager;

/// A splash screen that loads a scene behind its bar: the load starts with
/// its activation held back, the bar runs ten percent a frame to `process`,
/// the follow-up runs, and only then is the scene let in. It loads its own
/// `sceneName` as soon as it starts.
class UISplashLoadScene : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sceneName MEMBER sceneName)
    Q_PROPERTY(UISlider* loadingBar MEMBER loadingBar REQUIRED)
    Q_PROPERTY(double process MEMBER process NOTIFY processChanged)
    Q_PROPERTY(Label* labelStatusProcess MEMBER labelStatusProcess)

public:
    using Action = std::function<void()>;
    static constexpr double stepPerFrame = 10;

    using Component::Component;

    /// The scenes the splash loads from; the app sets it before the first scene.
    static void setSceneManager(SceneManager* scenes);

    /// Loads `sceneName` as LoadGameScene does.
    void StartScene(const QString& status, Action action = {});
    /// Writes `status` to the status label, when there is one, and loads the scene `name`.
    void LoadGameScene(const QString& status, const QString& name, Action action = {});

    QString sceneName;
    QPointer<UISlider> loadingBar;
    double process = 100;
    QPointer<Label> labelStatusProcess;

signals:
    void processChanged();

protected:
    void started() override { LoadGameScene(QString(), sceneName); }

private:
    Routine load(QString name, Action action);
};
