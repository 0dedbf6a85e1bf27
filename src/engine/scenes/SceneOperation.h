#pragma once
#include "Routine.h"

#include <QString>
#include <memory>

/// A scene load or unload in progress. While a load's activation is held back
/// its progress stops at 0.9 with the document compiled and its objects made
/// out of sight, none of its components created; once activation is allowed
/// the scene is shown, its components come to life and the progress reaches 1.
/// A routine can `co_await` it until it is done.
class SceneOperation {
public:
    static constexpr double heldProgress = 0.9;

    SceneOperation();

    QString sceneName() const { return m_state->sceneName; }
    double progress() const { return m_state->progress; }
    bool isDone() const { return m_state->done; }
    /// Done without effect: an unknown scene, a document with errors, a scene not loaded.
    bool failed() const { return m_state->failed; }

    bool allowSceneActivation() const { return m_state->allowActivation; }
    void setAllowSceneActivation(bool allow) const { m_state->allowActivation = allow; }

    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(Routine::Handle waiter) const
    {
        Until{[state = m_state] { return state->done; }}.await_suspend(waiter);
    }
    void await_resume() const noexcept {}

private:
    friend class SceneManager;
    struct State {
        QString sceneName;
        double progress = 0;
        bool allowActivation = true;
        bool done = false;
        bool failed = false;
    };
    void finish(bool failed) const;
    std::shared_ptr<State> m_state;
};
