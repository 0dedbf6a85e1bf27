/*
 * Keeps the parameters and the state by name and announces changes by signal for the scene to
 * follow.
 */
#include "Animator.h"

void Animator::SetBool(const QString& name, bool value)
{
    // An absent parameter also reads false; the contains test lets a first false be stored and
    // announced.
    if (m_parameters.value(name).toBool() == value && m_parameters.contains(name))
        return;
    m_parameters.insert(name, value);
    emit parametersChanged();
}

bool Animator::GetBool(const QString& name) const { return m_parameters.value(name).toBool(); }

void Animator::Play(const QString& stateName)
{
    m_state = stateName;
    emit played(stateName);
}
