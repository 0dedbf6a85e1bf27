#pragma once
#include "Component.h"
#include "UIAnimation.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>

/// The how-to windows of the games, by game name. The first one created in a
/// scene is the instance; later ones stand aside.
class PopupHowToManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList gameNameList MEMBER gameNameList)
    Q_PROPERTY(QQmlListProperty<UIAnimation> popupHowToList READ popupHowToListProperty)

public:
    using Component::Component;

    static PopupHowToManager* Instance() { return s_instance; }

    QQmlListProperty<UIAnimation> popupHowToListProperty() { return {this, &popupHowToList}; }

    QStringList gameNameList;
    QList<UIAnimation*> popupHowToList;

protected:
    void created() override;
    void destroying() override;

private:
    static inline QPointer<PopupHowToManager> s_instance;
};
