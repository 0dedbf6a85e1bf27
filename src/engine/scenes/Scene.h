#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QString>

/// A loaded scene as callers see it: its name, its build index and its root
/// item. A copy stays safe to hold; once the scene is unloaded its root reads
/// as absent.
class Scene {
public:
    Scene() = default;
    Scene(QString name, int buildIndex, QQuickItem* root) : m_name(std::move(name)), m_buildIndex(buildIndex), m_root(root) {}

    QString name() const { return m_name; }
    int buildIndex() const { return m_buildIndex; }
    QQuickItem* root() const { return m_root; }
    bool isLoaded() const { return !m_root.isNull(); }

private:
    QString m_name;
    int m_buildIndex = -1;
    QPointer<QQuickItem> m_root;
};
