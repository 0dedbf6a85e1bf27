/*
 * Every way of switching a toggle (a tap, code, a silent restore) ends in set(), which shows the
 * graphic, has the group turn the other toggles off, and only then tells of the change. Setting
 * the state already held does nothing, so no notice is repeated.
 */
#include "Toggle.h"

#include "ToggleGroup.h"

Toggle::Toggle(QQuickItem* parent) : Selectable(parent)
{
    setFlag(ItemHasContents, false);
    setPressScale(0.96);
}

Toggle::~Toggle()
{
    if (m_group)
        m_group->leave(this);
}

void Toggle::setIsOn(bool on) { set(on, Cause::Code); }

void Toggle::setIsOnWithoutNotify(bool on) { set(on, Cause::Silent); }

void Toggle::pressReleased(QPointF)
{
    if (m_isOn && m_group && !m_group->allowSwitchOff())
        return;
    set(!m_isOn, Cause::Player);
}

void Toggle::set(bool on, Cause cause)
{
    if (m_isOn == on)
        return;
    m_isOn = on;
    showGraphic();
    // Turning the others off may run their change handlers, and one of these may delete this
    // toggle; the pointer tells before a member is used again.
    QPointer<Toggle> self(this);
    if (on && m_group)
        m_group->turnedOn(this, cause != Cause::Silent, cause == Cause::Player);
    if (!self)
        return;
    emit isOnChanged();
    if (self && cause != Cause::Silent)
        valueChanged.raise(on, cause == Cause::Player);
}

void Toggle::setGroup(ToggleGroup* group)
{
    if (m_group == group)
        return;
    if (m_group)
        m_group->leave(this);
    m_group = group;
    if (m_group)
        m_group->join(this);
    emit groupChanged();
}

void Toggle::setGraphic(QQuickItem* graphic)
{
    if (m_graphic == graphic)
        return;
    m_graphic = graphic;
    showGraphic();
    emit graphicChanged();
}

void Toggle::showGraphic()
{
    if (m_graphic)
        m_graphic->setVisible(m_isOn);
}
