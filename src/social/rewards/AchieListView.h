#pragma once
#include "Component.h"
#include "DailyCalendar.h"
#include "SocialRecords.h"
#include "Lifetime.h"
#include "UIListView.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <optional>

class AchieItemView;
class DailyItemView;
#include "WarpCodes.h"

/// One of the three reward lists: the achievements, today's missions, or the
/// month's login calendar with its streak bar and five chests. The server
/// keeps the progress; the list shows it, sends claims and their outcome.
class AchieListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AchieType type MEMBER type REQUIRED)
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(Label* dayLogin MEMBER dayLogin)
    Q_PROPERTY(QQmlListProperty<Button> open_chest READ openChestList)
    Q_PROPERTY(QQmlListProperty<Button> close_chest READ closeChestList)
    Q_PROPERTY(QQuickItem* progressBar MEMBER progressBar)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    enum AchieType { ACHIEVEMENT = 0, MISSION = 1, DAILY = 2 };
    Q_ENUM(AchieType)

    using Component::Component;

    /// Loads the list of its kind; achievements and missions keep their rows unless `reload`.
    Q_INVOKABLE void Get_Data(bool reload);
    void FillData(bool refill);
    /// Drops the claimed item and rebuilds the rows.
    void CheckMesToRemove();
    /// The streak reward of chest `i`.
    LoginValue GetLData(int i) const;
    void ChestHandle(int index, const LoginValue& lValue, Button* btnShow, Button* btnHide);
    /// A chest's hint button: what the chest holds.
    Q_INVOKABLE void OnHintTouch(int i);

    void Wc_OnGetUserAchievementDone(WarpResponseResultCode status, const QList<AchieData>& data);
    void Wc_OnGetCurrentDailyLoginDone(WarpResponseResultCode status, const QJsonValue& data);
    void Wc_OnClaimRewardDone(WarpResponseResultCode status);

    int count() const { return int(type == DAILY ? listDailyView.size() : listView.size()); }
    QQmlListProperty<Button> openChestList() { return {this, &open_chest}; }
    QQmlListProperty<Button> closeChestList() { return {this, &close_chest}; }

    AchieType type = ACHIEVEMENT;
    QPointer<UIListView> uiListView;
    QList<AchieData> listData;
    QList<QPointer<AchieItemView>> listView;
    QList<QPointer<DailyItemView>> listDailyView;
    /// The item whose claim is pending.
    std::optional<AchieData> currentData;
    QPointer<Label> dayLogin;
    QList<Button*> open_chest;
    QList<Button*> close_chest;
    QPointer<QQuickItem> progressBar;
    /// The pending chest claim: its reward and the two chests of its streak.
    std::optional<LoginValue> currLValue;
    QPointer<Button> currShow, currHide;
    /// The factor last applied to the bar's width.
    double xScale = 1;

signals:
    void rowsChanged();
    /// The player goes to a game from a row: the window makes way.
    void leaving();

protected:
    void activated() override;

private:
    void clearRows();
    void fillCalendar(const QJsonObject& loginStats);
    void scaleBar(int loggedIn, int monthDays);
    void resetChests(const QJsonObject& claimed, int loggedIn);
    void chestClaimed();

    /// The chests' click actions of the calendar as last built.
    Lifetime m_chestTaps;
};
