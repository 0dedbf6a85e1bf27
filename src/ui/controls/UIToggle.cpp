#include "UIToggle.h"

namespace {
template <typename T>
T* firstInside(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems()) {
        if (auto* found = qobject_cast<T*>(child))
            return found;
        if (T* deeper = firstInside<T>(child))
            return deeper;
    }
    return nullptr;
}

/// One element under its list's rule: 0 shows it exactly when the toggle is as `shownWhenOnAtZero`
/// says, 1 the other way round; any other value dims it to that opacity while the toggle is off.
void follow(QQuickItem* element, double rule, bool isOn, bool shownWhenOnAtZero)
{
    if (rule == 0)
        element->setVisible(isOn == shownWhenOnAtZero);
    else if (rule == 1)
        element->setVisible(isOn != shownWhenOnAtZero);
    else
        element->setOpacity(isOn ? 1 : rule);
}
}  // namespace

void UIToggle::takeToggle()
{
    if (!toggle)
        toggle = qobject_cast<Toggle*>(parentItem());
}

void UIToggle::created()
{
    takeToggle();
    if (toggle) {
        if (!textContent)
            textContent = firstInside<Label>(toggle);
        if (!imageContent)
            imageContent = firstInside<Picture>(toggle);
        // The look follows every change, a silent one included; the event only those that notify.
        connect(toggle, &Toggle::isOnChanged, this, [this] { ChangeEffect(); });
        toggle->valueChanged.subscribe(life(), [this](bool on, bool byPlayer) { ActionOnOnChanged(on, byPlayer); });
    }
    ChangeEffect();
}

void UIToggle::started()
{
    takeToggle();
}

void UIToggle::ChangeEffect(bool)
{
    if (!toggle)
        return;
    const bool on = toggle->isOn();
    for (QQuickItem* element : std::as_const(elementsAlphaIsOff))
        if (element)
            follow(element, alphaIsOff, on, true);
    for (QQuickItem* element : std::as_const(elementsAlphaIsOn))
        if (element)
            follow(element, alphaIsOn, on, false);
    UpdateTextColor();
}

void UIToggle::ActionOnOnChanged(bool v, bool byPlayer)
{
    Q_UNUSED(v);
    if (!toggle || !toggle->isOn())
        return;
    QPointer<UIToggle> self(this);
    eventOnChanged.raise(byPlayer);
    if (self)
        emit turnedOn(byPlayer);
}

void UIToggle::UpdateTextContent(const QVariant& obj)
{
    if (textContent && obj.isValid() && !obj.isNull())
        textContent->setText(obj.toString());
}

void UIToggle::UpdateImageContent(const QUrl& obj)
{
    if (imageContent)
        imageContent->setSource(obj);
}

void UIToggle::UpdateTextColor()
{
    if (colorIsOn.alpha() != 0)
        UpdateTextColor(colorIsOn, colorIsOff);
}

void UIToggle::UpdateTextColor(const QColor& isOnColor, const QColor& isOffColor)
{
    if (textContent && toggle)
        textContent->setColor(toggle->isOn() ? isOnColor : isOffColor);
}
