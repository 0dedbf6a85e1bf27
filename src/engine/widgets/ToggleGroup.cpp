/*
 * Keeps weak pointers to the member toggles. A toggle that comes on calls turnedOn() after its own
 * state has changed, and the others are set off through Toggle::set(), which calls the group only
 * for a toggle coming on, so the round ends there.
 */
#include "ToggleGroup.h"

#include "Toggle.h"

ToggleGroup::ToggleGroup(QObject* parent) : QObject(parent) {}

void ToggleGroup::setAllowSwitchOff(bool allow)
{
    if (m_allowSwitchOff == allow)
        return;
    m_allowSwitchOff = allow;
    emit allowSwitchOffChanged();
}

QList<Toggle*> ToggleGroup::toggles() const
{
    QList<Toggle*> out;
    for (const auto& toggle : m_toggles)
        if (toggle)
            out.append(toggle);
    return out;
}

bool ToggleGroup::anyOn() const { return current() != nullptr; }

Toggle* ToggleGroup::current() const
{
    for (const auto& toggle : m_toggles)
        if (toggle && toggle->isOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::setAllOff(bool notify)
{
    for (Toggle* toggle : toggles())
        toggle->set(false, notify ? Toggle::Cause::Code : Toggle::Cause::Silent);
}

void ToggleGroup::join(Toggle* toggle)
{
    m_toggles.append(toggle);
    // A toggle that joins already on wins, as if it had just been turned on.
    if (toggle->isOn())
        turnedOn(toggle, false, false);
}

void ToggleGroup::leave(Toggle* toggle)
{
    // Entries whose toggle is already gone are swept out along with the one leaving.
    m_toggles.removeIf([toggle](const QPointer<Toggle>& member) { return !member || member == toggle; });
}

void ToggleGroup::turnedOn(Toggle* toggle, bool notify, bool byPlayer)
{
    // Silence goes before `byPlayer`: without `notify` the others go off silently, whoever made
    // the change.
    const auto cause = !notify ? Toggle::Cause::Silent : byPlayer ? Toggle::Cause::Player : Toggle::Cause::Code;
    for (Toggle* other : toggles())
        if (other != toggle)
            other->set(false, cause);
}
