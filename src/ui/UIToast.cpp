/*
 * Shows a message in the one live toast and takes it down again after its time. Show and
 * ShowLoading find that toast and pass through display, which sets icon, ring and bubble and then
 * starts countDown, a coroutine that ticks once per countStep. The countdown and the display share
 * timeAutoHide and startCount, so a new display or an early Hide changes what a running countdown
 * sees. Hiding has two forms: the animator plays its hide when the bubble is up, otherwise the
 * toast object is simply made invisible.
 */
#include "UIToast.h"

#include "ChannelTimeOut.h"
#include "UIAnimation.h"
#include "UIManager.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

namespace {
constexpr Seconds fallbackTimeOut{5};

// Text of spaces or line breaks alone counts as blank too, and display then shows the ring without
// a bubble.
bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }
}  // namespace

UIToast::UIToast(QQuickItem* parent) : Component(parent) {}

UIToast* UIToast::instance()
{
    // The pointer can still be set when the toast's life has ended, so both are tested before it
    // is handed out.
    UIToast* live = s_live.data();
    return live && live->life().alive() ? live : nullptr;
}

void UIToast::created() { s_live = this; }

void UIToast::destroying()
{
    m_countdown.stop();
    // A toast created later may already have taken the place; only the live one clears it.
    if (s_live == this)
        s_live = nullptr;
}

QUrl UIToast::ToastIcon(ToastType type)
{
    switch (type) {
    case ToastType::Notification: return QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Ui/art/toast-notification.svg"));
    case ToastType::Warning: return QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Ui/art/toast-warning.svg"));
    case ToastType::Error: return QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Ui/art/toast-error.svg"));
    case ToastType::Loading: break;
    }
    // Loading and any value outside the enum end here, matching the `loading` test in display.
    return QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Ui/art/toast-loading.svg"));
}

void UIToast::Show(const QString& mes, ToastType type, double timeAutoHide)
{
    if (UIToast* toast = instance())
        toast->display(mes, type, timeAutoHide, false);
    else
        qCInfo(lcUi).noquote() << "toast:" << mes;
}

void UIToast::ShowLoading(const QString& mes, double timeAutoHide)
{
    const ChannelTimeOut* channel = UIManager::services().channel;
    // Exactly 0 selects the channel's time-out, or 5 seconds when no channel is wired; any other
    // value is taken as given.
    const double time = timeAutoHide != 0 ? timeAutoHide : (channel ? channel->recieveTimeOut() : fallbackTimeOut).count();
    if (UIToast* toast = instance())
        toast->display(mes, ToastType::Loading, time, true);
    else
        qCInfo(lcUi).noquote() << "toast:" << mes;
}

void UIToast::Hide()
{
    if (UIToast* toast = instance())
        toast->hideNow();
}

QQuickItem* UIToast::bubble() const { return message ? message->parentItem() : nullptr; }

/// The toast's own object: the panel its animator moves.
QQuickItem* UIToast::toastObject() const { return anim ? static_cast<QQuickItem*>(anim.data()) : parentItem(); }

void UIToast::display(const QString& mes, ToastType type, double time, bool waiting)
{
    timeAutoHide = time;
    m_waiting = waiting;
    if (icon)
        icon->setSource(ToastIcon(type));
    // Written as "none of the other three", so an unknown kind gets the ring as well as the
    // loading icon.
    const bool loading = type != ToastType::Notification && type != ToastType::Warning && type != ToastType::Error;
    if (deactvie)
        deactvie->setVisible(loading);
    qCInfo(lcUi).noquote() << "toast:" << mes;
    if (isBlank(mes)) {
        if (content)
            content->setVisible(false);
        // A bare ring takes the place of what the toast said before: no earlier warning stays
        // standing over it, without its bubble, for the ring's whole time.
        message->setText(QString());
    } else {
        if (content)
            content->setVisible(true);
        // Outside text stays text: a toast never reads markup.
        message->setText(mes);
        double width = message->implicitWidth();
        // A maximumWidth of 0 means no limit.
        if (maximumWidth != 0 && maximumWidth < width + paddingLeft + paddingRight)
            width = maximumWidth;
        if (QQuickItem* box = bubble())
            box->setWidth(width + paddingLeft + paddingRight);
        startCount = 0;
        // A bubble that is already up only changes its text; its show animation does not start
        // again.
        if (anim && anim->state() != UIAnimation::State::IsShow)
            anim->Show();
    }
    // One countdown per toast, begun afresh by every Show, so a later notice gets its whole time.
    m_countdown.stop();
    // Without a manager no countdown runs, and the toast stays until Hide or the back button takes
    // it down.
    if (UIManager* manager = UIManager::instance())
        m_countdown = manager->run(countDown(this));
    // The end of a bare ring makes the whole object invisible, so the next display has to bring it
    // back.
    if (QQuickItem* object = toastObject(); object && !object->isVisible())
        object->setVisible(true);
}

// Static and given a weak pointer, because the toast may be destroyed during a wait; it is tested
// again after each one.
Routine UIToast::countDown(QPointer<UIToast> toast)
{
    toast->startCount = 0;
    // Whole steps are counted, so fractions round up: a time of 2.5 passes at counts 0, 1 and 2
    // and ends after three seconds. A running animation adds further steps until it settles.
    while (toast && (toast->timeAutoHide > toast->startCount
                     || (toast->anim && toast->anim->state() == UIAnimation::State::IsAnimation))) {
        ++toast->startCount;
        co_await wait(countStep);
    }
    if (!toast)
        co_return;
    toast->m_waiting = false;
    if (toast->deactvie)
        toast->deactvie->setVisible(false);
    if (toast->anim && toast->anim->state() != UIAnimation::State::IsHide)
        toast->anim->Hide();
    else if (QQuickItem* object = toast->toastObject(); object && object->isVisible())
        object->setVisible(false);
}

void UIToast::hideNow()
{
    // A bubble that is up goes, also one whose words a bare ring has taken the place of.
    if (anim && anim->state() != UIAnimation::State::IsHide)
        anim->Hide();
    if (deactvie)
        deactvie->setVisible(false);
    // A countdown still running finds no time left at its next check and finishes by itself.
    timeAutoHide = 0;
    m_waiting = false;
}

void UIToast::BackButtonEvent()
{
    // Tests the configured kind, not the kind on display, so a warning shown on a toast configured
    // as Loading is not dismissed either.
    if (toastType == ToastType::Loading)
        return;
    if (deactvie)
        deactvie->setVisible(false);
    if (anim && anim->state() != UIAnimation::State::IsHide)
        anim->Hide();
    else if (QQuickItem* object = toastObject(); object && object->isVisible())
        object->setVisible(false);
}
