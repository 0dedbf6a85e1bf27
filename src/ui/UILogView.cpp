/*
 * Writes each message to the Qt log and, while a panel is alive, also to the top of that panel's
 * text. Log() is static and finds its panel through s_live, which the panel's own life cycle keeps
 * up to date. The finished lines sit in s_events, which belongs to the process, so they outlive a
 * panel and a later one shows them along with its next line.
 */
#include "UILogView.h"

#include "Theme.h"
#include "UIAnimation.h"
#include "UIManager.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Picture.h"

#include <QLocale>

namespace {
// Handing out a reference lets setTimeOfDay() replace the stored clock itself.
std::function<QTime()>& timeOfDay()
{
    // The one reading of the wall clock: a log line's heading, which nothing waits on.
    static std::function<QTime()> clock = [] { return QTime::currentTime(); };
    return clock;
}
}  // namespace

UILogView::UILogView(QQuickItem* parent) : Component(parent) {}

void UILogView::setTimeOfDay(std::function<QTime()> clock) { timeOfDay() = std::move(clock); }

UILogView* UILogView::uiLogView()
{
    UILogView* live = s_live.data();
    return live && live->life().alive() ? live : nullptr;
}

void UILogView::created() { s_live = this; }

void UILogView::started()
{
    if (!uiLogView())
        s_live = this;
    Hide();
}

void UILogView::destroying()
{
    // A newer panel may already have taken s_live, and must keep it when an older one goes.
    if (s_live == this)
        s_live = nullptr;
}

void UILogView::Log(const QString& text, bool isError)
{
    UILogView* panel = uiLogView();
    // Without a panel the text does not enter s_events, so a panel made later will not show it.
    if (!panel) {
        if (isError)
            qCWarning(lcUi).noquote() << text;
        else
            qCDebug(lcUi).noquote() << text;
        return;
    }
    panel->add(text, isError);
}

void UILogView::add(const QString& text, bool isError)
{
    // The tint stays until Show() turns the icons white, so an error logged while the panel is
    // hidden remains marked.
    if (isError)
        tintIcons(Theme::tokens().errorIcon);
    const QString time = QLocale::system().toString(timeOfDay()(), QLatin1String(datePatt));
    const QString head = QStringLiteral("<color=%1>%2</color>").arg(QLatin1String(timeColour), Markup::escape(time));
    const QString body = isError ? QStringLiteral("<color=%1>%2</color>").arg(QLatin1String(errorColour), Markup::escape(text))
                                 : Markup::escape(text);
    if (s_events.size() > eventsDebugShow)
        s_events.removeLast();
    s_events.prepend(head + QLatin1Char('\n') + body);
    if (textLog) {
        textLog->setMarkup(s_events.join(QLatin1Char('\n')));
        if (content)
            content->setHeight(textLog->implicitHeight());
    }
    if (isError)
        qCWarning(lcUi).noquote() << text;
    else
        qCDebug(lcUi).noquote() << text;
}

void UILogView::tintIcons(const QColor& colour)
{
    if (iconShow)
        iconShow->setColor(colour);
    if (iconHide)
        iconHide->setColor(colour);
}

void UILogView::Show()
{
    tintIcons(Qt::white);
    if (anim)
        anim->Show();
}

void UILogView::Hide()
{
    if (anim)
        anim->Hide();
}

void UILogView::ClearLog()
{
    s_events = {};
    if (content)
        content->setHeight(0);  // its width stays, so the next lines wrap as before
    if (textLog)
        textLog->setText({});
}
