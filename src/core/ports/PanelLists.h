#pragma once
#include <QString>

class QQuickItem;

/// The shell's lists of shown panels by kind, which its back navigation walks.
/// A panel that begins to show puts itself on its kind's list; the shell alone
/// takes entries off.
class PanelLists {
public:
    enum class List { Navigation, Menu, Popup, Toast };

    virtual ~PanelLists() = default;
    /// Adds `panel` under `name` at the end of `list`, unless that name is on it already.
    virtual void add(List list, const QString& name, QQuickItem* panel) = 0;
};
