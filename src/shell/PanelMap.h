#pragma once
#include "UIAnimation.h"

#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

/// Shown panels by scene-object name, in the order they first began to show.
/// A panel adds itself when it starts to show and stays when it hides; only
/// the shell takes entries off. A panel that is gone reads as null.
class PanelMap {
public:
    using Entry = std::pair<QString, QPointer<UIAnimation>>;

    /// Appends `panel` under `name`, unless that name is held already.
    void add(const QString& name, UIAnimation* panel)
    {
        if (!contains(name))
            m_entries.emplace_back(name, panel);
    }
    bool contains(const QString& name) const
    {
        for (const Entry& entry : m_entries)
            if (entry.first == name)
                return true;
        return false;
    }
    bool isEmpty() const { return m_entries.empty(); }
    int count() const { return static_cast<int>(m_entries.size()); }
    /// The top of the stack: the panel of the last entry, or null.
    UIAnimation* last() const { return m_entries.empty() ? nullptr : m_entries.back().second.data(); }
    QString lastName() const { return m_entries.empty() ? QString() : m_entries.back().first; }
    void removeLast()
    {
        if (!m_entries.empty())
            m_entries.pop_back();
    }
    void clear() { m_entries.clear(); }
    QStringList names() const
    {
        QStringList list;
        for (const Entry& entry : m_entries)
            list << entry.first;
        return list;
    }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
