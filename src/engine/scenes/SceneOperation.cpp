/*
 * Ends an operation for all its copies, which share one state.
 */
#include "SceneOperation.h"

SceneOperation::SceneOperation() : m_state(std::make_shared<State>()) {}

void SceneOperation::finish(bool failed) const
{
    m_state->failed = failed;
    m_state->progress = 1;
    m_state->done = true;
}
