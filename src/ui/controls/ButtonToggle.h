#pragma once
#include "Component.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QHash>
#include <QPointer>
#include <QUrl>
#include <functional>

/// A button with a set of named sprites and one click action set from code,
/// as the lottery panel's bet-type buttons are. A sprite's name is its file
/// name without the extension. It sits in its button.
class ButtonToggle : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btn MEMBER btn NOTIFY partsChanged)
    Q_PROPERTY(Picture* imgButton MEMBER imgButton NOTIFY partsChanged)
    Q_PROPERTY(Label* txtButton MEMBER txtButton NOTIFY partsChanged)
    Q_PROPERTY(QList<QUrl> lstSprite MEMBER lstSprite NOTIFY partsChanged)

public:
    using Component::Component;

    /// Finds the button and its picture where unset, and names the sprites.
    void FindObj();
    /// Adds `callBack` to the clicks; `isClearAll` first drops the ones added here before.
    void AddListener(std::function<void()> callBack, bool isClearAll);
    void RemoveAllListener();
    /// Shows the sprite of that name.
    Q_INVOKABLE void SetImage(const QString& imageName);
    void SetImage(const QUrl& sprite);

    static QString spriteName(const QUrl& sprite);

    QPointer<Button> btn;
    QPointer<Picture> imgButton;
    QPointer<Label> txtButton;
    QList<QUrl> lstSprite;
    QHash<QString, QUrl> dict;

signals:
    void partsChanged();

protected:
    void started() override { FindObj(); }

private:
    Lifetime m_listeners;
};
