#pragma once
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// A layer of the screen. Among the canvases beside it, one with a higher
/// `sortingOrder` draws above (and takes taps before) one with a lower order,
/// whatever their order in the scene; orders may be negative. So popups and
/// toasts sit above the scene under them.
///
/// A canvas inside another draws with its parent's order unless it sets
/// `overrideSorting`; then its own order places it among its siblings.
class Canvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sortingOrder READ sortingOrder WRITE setSortingOrder NOTIFY sortingChanged)
    Q_PROPERTY(bool overrideSorting READ overrideSorting WRITE setOverrideSorting NOTIFY sortingChanged)
    Q_PROPERTY(bool nested READ isNested NOTIFY sortingChanged)

public:
    explicit Canvas(QQuickItem* parent = nullptr);

    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order);
    bool overrideSorting() const { return m_overrideSorting; }
    void setOverrideSorting(bool on);
    /// Whether another canvas holds this one.
    bool isNested() const { return m_nested; }

signals:
    void sortingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;

private:
    void updateNesting();
    void apply();

    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    bool m_nested = false;
};
