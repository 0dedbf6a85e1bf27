#pragma once
#include "Component.h"
#include "SocialRecords.h"
#include "TopTuanListView.h"
#include "widgets/Toggle.h"

#include <QPointer>

/// The weekly top's tabs: this week's ranking, the rules, last week's. It
/// lays out the tab switched on and hands each weekly ranking the portal
/// sends to the list in front.
class TopTuanHeader : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* m_toggleTopTuan MEMBER m_toggleTopTuan REQUIRED)
    Q_PROPERTY(Toggle* m_toggleTheLe MEMBER m_toggleTheLe REQUIRED)
    Q_PROPERTY(Toggle* m_toggleDSTuanTruoc MEMBER m_toggleDSTuanTruoc REQUIRED)
    Q_PROPERTY(QQuickItem* m_topTuanScrollView MEMBER m_topTuanScrollView REQUIRED)
    Q_PROPERTY(QQuickItem* m_topTuanTheLe MEMBER m_topTuanTheLe REQUIRED)
    Q_PROPERTY(QQuickItem* m_topTuanDSTuanTruocScrollView MEMBER m_topTuanDSTuanTruocScrollView REQUIRED)
    Q_PROPERTY(QQuickItem* m_topTuanMe MEMBER m_topTuanMe REQUIRED)
    Q_PROPERTY(QQuickItem* m_titleHeader MEMBER m_titleHeader REQUIRED)
    Q_PROPERTY(TopTuanListView* m_topTuanListView MEMBER m_topTuanListView REQUIRED)
    Q_PROPERTY(TopTuanListView* m_topTuanDSTuanTruocListView MEMBER m_topTuanDSTuanTruocListView REQUIRED)

public:
    using Component::Component;

    enum class TabIndex { TopTuan = 0, TheLe = 1, DSTuanTruoc = 2 };

    void EnableTopTuan();
    void EnableTheLe();
    void EnableDSTuanTruoc();
    /// The player's 1-based place in the last ranking, -1 when he is not in it.
    int GetUserIndex() const;
    void OnGetTopTuan(const BaseTopRank& topTuan);

    TabIndex currentTab() const { return m_currentTabIndex; }

    QPointer<Toggle> m_toggleTopTuan, m_toggleTheLe, m_toggleDSTuanTruoc;
    QPointer<QQuickItem> m_topTuanScrollView, m_topTuanTheLe, m_topTuanDSTuanTruocScrollView, m_topTuanMe, m_titleHeader;
    QPointer<TopTuanListView> m_topTuanListView, m_topTuanDSTuanTruocListView;

protected:
    void created() override;

private:
    void layout(bool thisWeek, bool rules, bool lastWeek);

    BaseTopRank m_topTuan;
    TabIndex m_currentTabIndex = TabIndex::TopTuan;
};
