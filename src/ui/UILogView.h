#pragma once
#include "Component.h"

#include <QPointer>
#include <QStringList>
#include <QTime>
#include <functional>
#include "widgets/Label.h"
#include "widgets/Picture.h"
#include "UIAnimation.h"

/// The in-app diagnostic panel: the newest lines on top, each headed by the
/// time of day, errors in red. Anything may write to it through Log(); the
/// line goes to the engine log as well. Lines are shown as plain text: only
/// the panel's own colours are markup.
class UILogView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int eventsDebugShow MEMBER eventsDebugShow)
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(Label* textLog MEMBER textLog REQUIRED)
    Q_PROPERTY(Picture* iconShow MEMBER iconShow)
    Q_PROPERTY(Picture* iconHide MEMBER iconHide)
    Q_PROPERTY(UIAnimation* anim MEMBER anim REQUIRED)

public:
    /// Hours on the 12-hour clock, minutes, seconds and the culture's AM/PM text.
    static constexpr auto datePatt = "hh:mm:ss AP";
    static constexpr auto timeColour = "#ffffff99";
    static constexpr auto errorColour = "#cc0000ff";

    explicit UILogView(QQuickItem* parent = nullptr);

    /// Adds a line at the top of the live panel. Without a panel the line only
    /// goes to the engine log. Never pass a password, token or card code.
    static void Log(const QString& text, bool isError = false);
    /// The live panel: the last one created, or null.
    static UILogView* uiLogView();
    /// The lines, newest first, shared by every panel of the process.
    static const QStringList& events() { return s_events; }
    /// Where the time of day comes from; tests fix it.
    static void setTimeOfDay(std::function<QTime()> clock);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void ClearLog();

    int eventsDebugShow = 20;
    QPointer<QQuickItem> content;
    QPointer<Label> textLog;
    QPointer<Picture> iconShow, iconHide;
    QPointer<UIAnimation> anim;

protected:
    void created() override;
    void started() override;
    void destroying() override;

private:
    void add(const QString& text, bool isError);
    void tintIcons(const QColor& colour);

    static inline QPointer<UILogView> s_live;
    static inline QStringList s_events;
};
