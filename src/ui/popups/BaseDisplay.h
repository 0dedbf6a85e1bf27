#pragma once
#include "Component.h"

#include <QList>
#include <QQmlListProperty>

/// A displayed piece of a screen: child views listed in the scene, and three
/// hooks a display fills in: its start, the wiring of its controls, and showing.
class BaseDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("BaseDisplay is the base of displays")
    Q_PROPERTY(QQmlListProperty<QQuickItem> list READ List)

public:
    using Component::Component;

    QQmlListProperty<QQuickItem> List() { return {this, &m_list}; }

    /// The first listed view of type T, or null.
    template <typename T>
    T* GetViewByName() const
    {
        for (QQuickItem* item : m_list) {
            if (auto* view = qobject_cast<T*>(item))
                return view;
            if (auto* view = item ? item->findChild<T*>() : nullptr)
                return view;
        }
        return nullptr;
    }

    virtual void AddListener() {}
    virtual void Display() {}

protected:
    /// Runs once, on the first frame the display is shown.
    virtual void Start() {}
    void started() override { Start(); }

private:
    QList<QQuickItem*> m_list;
};
