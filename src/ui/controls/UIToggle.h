#pragma once
#include "Component.h"
#include "Event.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"
#include "widgets/Toggle.h"

#include <QColor>
#include <QPointer>
#include <QQmlListProperty>

/// The on and off look of a toggle: elements that show, hide or dim with its
/// state, a label colour for each state, and an event when it turns on that
/// says whether the player turned it. It sits in its toggle.
///
/// Each element list has a rule value: 0 or 1 shows or hides its elements
/// with the state (0 shows the "off" list when on, and the "on" list when
/// off; 1 the other way round), any other value dims them to that opacity
/// while the toggle is off.
class UIToggle : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double alphaIsOn MEMBER alphaIsOn NOTIFY lookChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> elementsAlphaIsOn READ onList NOTIFY lookChanged)
    Q_PROPERTY(double alphaIsOff MEMBER alphaIsOff NOTIFY lookChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> elementsAlphaIsOff READ offList NOTIFY lookChanged)
    Q_PROPERTY(Toggle* toggle MEMBER toggle NOTIFY lookChanged)
    Q_PROPERTY(Label* textContent MEMBER textContent NOTIFY lookChanged)
    Q_PROPERTY(Picture* imageContent MEMBER imageContent NOTIFY lookChanged)
    Q_PROPERTY(QColor colorIsOn MEMBER colorIsOn NOTIFY lookChanged)
    Q_PROPERTY(QColor colorIsOff MEMBER colorIsOff NOTIFY lookChanged)

public:
    using Component::Component;

    /// Applies the look of the toggle's present state.
    Q_INVOKABLE void ChangeEffect(bool = false);
    /// Raises eventOnChanged when the toggle is on.
    void ActionOnOnChanged(bool v, bool byPlayer);
    Q_INVOKABLE void UpdateTextContent(const QVariant& obj);
    Q_INVOKABLE void UpdateImageContent(const QUrl& obj);
    /// The label takes the colour of the state; a fully clear on-colour leaves it alone.
    Q_INVOKABLE void UpdateTextColor();
    void UpdateTextColor(const QColor& isOnColor, const QColor& isOffColor);

    QQmlListProperty<QQuickItem> onList() { return {this, &elementsAlphaIsOn}; }
    QQmlListProperty<QQuickItem> offList() { return {this, &elementsAlphaIsOff}; }

    /// Raised when the toggle turns on, with whether the player did it.
    Event<bool> eventOnChanged;

    double alphaIsOn = 0.5;
    QList<QQuickItem*> elementsAlphaIsOn;
    double alphaIsOff = 0.5;
    QList<QQuickItem*> elementsAlphaIsOff;
    QPointer<Toggle> toggle;
    QPointer<Label> textContent;
    QPointer<Picture> imageContent;
    QColor colorIsOn{255, 255, 255, 255};
    QColor colorIsOff{255, 255, 255, 150};

signals:
    void lookChanged();
    /// The scene's side of eventOnChanged.
    void turnedOn(bool byPlayer);

protected:
    void created() override;
    void started() override;

private:
    void takeToggle();
};
