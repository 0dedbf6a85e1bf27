#pragma once
#include "SingletonComponent.h"

#include <QPointer>

/// The cover over the room list while a table join is on its way.
class LoadingRoomView : public SingletonComponent, public SingletonInstance<LoadingRoomView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* loadingObject MEMBER m_loadingObject REQUIRED)

public:
    using SingletonComponent::SingletonComponent;

    /// Each acts on the live view; without one nothing happens.
    static void Show();
    static void Hide();

    QPointer<QQuickItem> m_loadingObject;
};
