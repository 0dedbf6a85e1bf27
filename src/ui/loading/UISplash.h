#pragma once
#include "SingletonComponent.h"
#include "UISlider.h"
#include "widgets/Label.h"

#include <QPointer>
#include <functional>

/// The loading text of the splash bars, left of their percentage.
inline const QString splashLoadingText = QStringLiteral("Vui lòng chờ giây lát...");

/// A splash's loading bar on its way to `target`, `step` percent a frame from
/// where it stands, shown with the waiting text; a bar that goes away ends nothing.
class SplashBarFill {
public:
    SplashBarFill(QPointer<UISlider> bar, double target, double step)
        : m_bar(std::move(bar)), m_value(m_bar ? m_bar->GetValue() : 0), m_target(target), m_step(step)
    {
    }
    bool pending() const { return m_value < m_target; }
    /// One frame's step.
    void advance()
    {
        m_value += m_step;
        if (m_bar)
            m_bar->Loading(splashLoadingText, m_value);
    }

private:
    QPointer<UISlider> m_bar;
    double m_value;
    double m_target;
    double m_step;
};

/// A splash screen's loading bar, driven two percent a frame towards its
/// target `process` and then running a follow-up. The event-banner download
/// of the main screen raises the target after each picture and runs it again
/// with a status text. Each run goes on from where the bar stands.
class UISplash : public SingletonComponent, public SingletonInstance<UISplash> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sceneName MEMBER sceneName)
    Q_PROPERTY(UISlider* loadingBar MEMBER loadingBar REQUIRED)
    Q_PROPERTY(double process MEMBER process NOTIFY processChanged)
    Q_PROPERTY(Label* labelStatusProcess MEMBER labelStatusProcess)

public:
    using Action = std::function<void()>;
    static constexpr double stepPerFrame = 2;

    using SingletonComponent::SingletonComponent;

    /// Runs the bar towards `process` with `status` in the status label, then `action` (may be empty).
    void Start(const QString& status, Action action = {});
    /// The same; the scene name is not used.
    void LoadGameScene(const QString& status, const QString& name, Action action = {});

    QString sceneName;
    QPointer<UISlider> loadingBar;
    /// The percentage the bar is driven to; cut to 100 when a run starts.
    double process = 0;
    /// 100 less `process`, as it stood when the splash started.
    double processNext = 0;
    QPointer<Label> labelStatusProcess;

signals:
    void processChanged();

protected:
    void started() override { processNext = 100 - process; }

private:
    Routine run(Action action);
};
