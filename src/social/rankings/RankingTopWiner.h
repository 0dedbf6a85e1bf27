#pragma once
#include "Component.h"
#include "SocialRecords.h"
#include "TopItemListView.h"
#include "UIListView.h"

#include <QList>
#include <QPointer>

/// The day's winners on the ranking panel: each time it is shown it asks the
/// portal for those who gained most today and lists them, a row a frame; it
/// keeps its rows while shown and lets them go when hidden.
class RankingTopWiner : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(int maxItem MEMBER maxItem)
    Q_PROPERTY(double timeOpenList MEMBER timeOpenList)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    using Component::Component;

    void OnGetTopWinerDone(const std::shared_ptr<TopWiner>& topWiner);

    int count() const { return int(listItemView.size()); }

    QPointer<QQuickItem> loading;
    QPointer<UIListView> uiListView;
    int maxItem = 0;
    double timeOpenList = 0;
    QList<QPointer<TopItemListView>> listItemView;

signals:
    void rowsChanged();

protected:
    void activated() override;
    void deactivated() override;

private:
    Routine askLater();
    Routine buildRows(QList<InfoWiner> winners);

    bool m_building = false;
};
