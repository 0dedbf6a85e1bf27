#pragma once
#include "Component.h"
#include "SocialRecords.h"
#include "TopTuanRowView.h"
#include "UIListView.h"
#include "widgets/ScrollView.h"

#include <QPointer>

/// One list of the weekly top: this week's ranking, or (as its subclass) last
/// week's. Its rows are built one a frame under a fade; the player's own row
/// shows fixed below while his row is out of the six in view, and pulling
/// the list down past its top, once a drag has ended, loads it again.
class TopTuanListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(QQuickItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup REQUIRED)
    Q_PROPERTY(TopTuanRowView* m_topTuanMe MEMBER m_topTuanMe REQUIRED)
    /// What shows and hides with the own row (its plate); the row itself when not set.
    Q_PROPERTY(QQuickItem* ownRow MEMBER ownRow)
    Q_PROPERTY(ScrollView* scrollView MEMBER scrollView REQUIRED)
    Q_PROPERTY(double m_itemHeight MEMBER m_itemHeight)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    using Component::Component;

    static constexpr int DISPLAY_ITEM_COUNT = 6;

    /// Asks the portal for this week's ranking, the list back at its top.
    virtual void Reload();
    void Display();
    void Clear();
    void Init(const BaseTopRank& topTuan, int userIndex);
    void SetTopTuanMe(double userRank, qint64 userGold);
    /// The own row and the pull, on every move of the list.
    void OnScroll();
    void OnEndDrag() { m_isDragEnd = true; }

    int count() const { return m_rows; }
    bool loadedOnce() const { return m_isLoadOnce; }
    bool ownRowShown() const;

    QPointer<UIListView> uiListView;
    QPointer<QQuickItem> loading, canvasGroup;
    QPointer<TopTuanRowView> m_topTuanMe;
    QPointer<QQuickItem> ownRow;
    QPointer<ScrollView> scrollView;
    double m_itemHeight = 50;

signals:
    void rowsChanged();

protected:
    void started() override;
    void activated() override;
    double listY() const;
    void setListY(double y);
    QQuickItem* ownItem() const { return ownRow ? ownRow.data() : (m_topTuanMe ? m_topTuanMe->parentItem() : nullptr); }

private slots:
    void onDragEnded() { OnEndDrag(); }

private:
    Routine buildRows();

    BaseTopRank m_topTuan;
    bool m_hasRanking = false;
    int m_rows = 0;
    bool m_isDragEnd = false;
    bool m_isLoadOnce = false;
    int m_userIndex = -1;
};

/// Last week's list: the same rows, asked for last week, where it was left.
class TopTuanDSTuanTruocListView : public TopTuanListView {
    Q_OBJECT
    QML_ELEMENT

public:
    using TopTuanListView::TopTuanListView;
    void Reload() override;
};
