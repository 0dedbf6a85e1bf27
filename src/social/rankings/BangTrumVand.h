#pragma once
#include "Component.h"
#include "RankingBoard.h"
#include "SocialRecords.h"
#include "TopItemListView.h"
#include "UIListView.h"
#include "widgets/ScrollView.h"

#include <QList>
#include <QPointer>

/// The top players' board of the ranking panel: the portal's twenty who
/// gained the most, medals and plates on the first three, and the player's own
/// row pinned below while his row is out of view. Pulling the list down past
/// its top loads it again, at most once a load. There is one board; the shell
/// asks it to load again after a login and on leaving a room.
class BangTrumVand : public Component, public RankingBoard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup REQUIRED)
    Q_PROPERTY(QQuickItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(int maxItem MEMBER maxItem)
    Q_PROPERTY(TopItemListView* trumVandMe MEMBER TrumVandMe REQUIRED)
    Q_PROPERTY(ScrollView* m_scrollRect MEMBER m_scrollRect REQUIRED)
    Q_PROPERTY(double m_itemHeight MEMBER m_itemHeight)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    using Component::Component;

    static constexpr int DISPLAY_ITEM_COUNT = 7;
    /// How long after a build a pull may load the list again.
    static constexpr Seconds pullRest{2.0};

    static BangTrumVand* instance() { return s_instance; }

    /// Shows the loading mark and asks the portal again.
    Q_INVOKABLE void reloadBangTrumVand() override;
    /// Leaves the lobby the shell had in front.
    Q_INVOKABLE void Reset();
    void OnGetTrumVandDone(const BaseTopRank& trumVand);
    /// Whether the own row shows; checked on every move of the list.
    void OnScroll();

    int count() const { return int(listItemView.size()); }
    bool ownRowShown() const { return TrumVandMe && TrumVandMe->rowShown(); }
    bool pullAllowed() const { return isLoadTrumVandDone; }

    QPointer<QQuickItem> canvasGroup;
    QPointer<QQuickItem> loading;
    QPointer<UIListView> uiListView;
    int maxItem = 0;
    QPointer<TopItemListView> TrumVandMe;
    QPointer<ScrollView> m_scrollRect;
    double m_itemHeight = 80;
    QList<QPointer<TopItemListView>> listItemView;
    int m_userIndex = -1;
    BaseTopRank m_trumVand;
    bool isLoadTrumVandDone = false;

signals:
    void rowsChanged();

protected:
    void created() override;
    void started() override;
    void activated() override;
    void destroying() override;

private:
    Routine buildRows();
    Routine allowPullLater();
    void SetTrumVandMe(double userRank);
    double listY() const;

    static inline QPointer<BangTrumVand> s_instance;
};
