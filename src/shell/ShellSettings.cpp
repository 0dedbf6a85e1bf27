/*
 * Reads and writes the shell's settings through a store pointer that may be null, which each
 * method checks before touching it.
 */
#include "ShellSettings.h"

#include "SettingsStore.h"

qint64 ShellSettings::get(const Integer& setting) const
{
    return m_store ? m_store->getInt(setting.key, setting.fallback) : setting.fallback;
}

void ShellSettings::set(const Integer& setting, qint64 value)
{
    if (m_store)
        m_store->setInt(setting.key, value);
}

QString ShellSettings::text(QLatin1String key) const
{
    return m_store ? m_store->getString(key) : QString();
}

void ShellSettings::clearForLogout()
{
    if (!m_store)
        return;
    m_store->deleteAll();
    // Written after the wipe, which would otherwise take it too.
    m_store->setInt(logoutFromLobby.key, 1);
}
