#pragma once
#include "AnimaMoveListPoint.h"
#include "Component.h"
#include "InfoPopupAngcy.h"
#include "ItemAgentList.h"
#include "PaymentRecords.h"
#include "UIListView.h"
#include "managerTab.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <memory>

/// The agency list of the game connection: a row a frame for each agency the
/// server names, at most `maxItem`, with its buy and sell buttons enabled as
/// the agency trades. A button turns the agency window to its buy or sell tab
/// with the agency's card, and asks for that side's rate a moment later.
class ManagerListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The rows' list; its template is the agency row.
    Q_PROPERTY(UIListView* itemView MEMBER itemView REQUIRED)
    Q_PROPERTY(int maxItem MEMBER maxItem)
    Q_PROPERTY(QColor colorDisable MEMBER colorDisable)
    Q_PROPERTY(QQuickItem* loading MEMBER loading)
    Q_PROPERTY(InfoPopupAngcy* popupAgency MEMBER popupAgency REQUIRED)
    Q_PROPERTY(managerTab* managerTab MEMBER tabBar REQUIRED)
    Q_PROPERTY(AnimaMoveListPoint* animaMoveListPoint MEMBER animaMoveListPoint)
    Q_PROPERTY(int rows READ rowCount NOTIFY rowsChanged)

public:
    using Component::Component;

    /// The tabs a row's buttons open.
    static constexpr int buyTab = 2;
    static constexpr int sellTab = 3;
    /// How long after a button the side's rate is asked for.
    static constexpr double rateDelay = 0.1;
    static constexpr auto online = "Onl";
    static constexpr auto offline = "Offline";

    void OnGetListAgentDone(const std::shared_ptr<ListAgent>& list, const std::function<void()>& action);
    /// Builds a row a frame, at most `maxItem` (at least one), then runs `end`.
    Routine ICreateListView(QList<InfoAgent> data, std::function<void()> end = {});
    /// The row of `data[numberArray]`.
    void CreateItem(const QList<InfoAgent>& data);
    /// Turns the window to `index` (2 buy, 3 sell) with the row's agency.
    Q_INVOKABLE void AddMethodButton(int index, ItemAgentList* infoAgent);
    /// Asks for the rate of `index`'s side after `time` seconds.
    Routine ICallAgent(double time, int index);
    /// The fee the agency screens show: none until the server names it.
    static QString feeText(float givingFee);
    /// The two messengers of an agency, "Chưa có" for each it lacks.
    static std::pair<QString, QString> messengers(const InfoAgent& agency);

    int rowCount() const { return int(listItem.size()); }

    QPointer<UIListView> itemView;
    int maxItem = 0;
    QColor colorDisable{QStringLiteral("#808080")};
    QPointer<QQuickItem> loading;
    QPointer<InfoPopupAngcy> popupAgency;
    QPointer<managerTab> tabBar;
    QPointer<AnimaMoveListPoint> animaMoveListPoint;
    int numberArray = 0;
    QList<QPointer<ItemAgentList>> listItem;

signals:
    void rowsChanged();

protected:
    void activated() override;

private:
    void clearRows();
    void setUpButton(Button* button, bool enabled, int index, ItemAgentList* row);

    RoutineHandle m_building;
    RoutineHandle m_asking;
};
