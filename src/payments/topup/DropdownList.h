#pragma once
#include "Event.h"

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// A drop-down list: a face that shows the chosen entry and, while open, the
/// list of entries to pick from. Code fills and clears the entries; a pick by
/// the player raises `changed` with its index, a value set by code does not.
class DropdownList : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString shownText READ shownText NOTIFY shownTextChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    /// The open list, which its owner may move to a higher drawing layer.
    Q_PROPERTY(QQuickItem* list MEMBER m_list NOTIFY listChanged)

public:
    using QQuickItem::QQuickItem;

    QStringList options() const { return m_options; }
    int value() const { return m_value; }
    QString shownText() const { return m_shown; }
    bool expanded() const { return m_expanded; }
    QQuickItem* list() const { return m_list; }

    /// Empties the list; the selection goes back to the first entry.
    void clearOptions();
    void addOptions(const QStringList& options);
    /// The entries a scene gives: they replace the list, the first shown.
    void setOptions(const QStringList& options);
    /// Selects `index` without telling `changed`.
    void setValueWithoutNotify(int index);
    /// Shows the selected entry's text on the face.
    void refreshShownValue();

    /// The player opens or closes the list.
    Q_INVOKABLE void toggle();
    /// The player picks an entry: it is selected and shown, the list closes and `changed` is told.
    Q_INVOKABLE void choose(int index);

    Event<int> changed;
    /// The face was tapped (before the list opened or closed).
    Event<> tapped;

signals:
    void optionsChanged();
    void valueChanged();
    void shownTextChanged();
    void expandedChanged();
    void listChanged();

private:
    void setExpanded(bool expanded);

    QStringList m_options;
    int m_value = 0;
    QString m_shown;
    bool m_expanded = false;
    QQuickItem* m_list = nullptr;
};
