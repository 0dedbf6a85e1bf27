#pragma once
#include "Component.h"
#include "ItemAgentList.h"
#include "infoTabAgent.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QQmlListProperty>

/// The agency window's trade side: the agency chosen from the list, its card
/// (nickname, name, phone and three contacts) and the buy and sell tabs.
class InfoPopupAngcy : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The card's six lines, in the order `showAgency` fills them.
    Q_PROPERTY(QQmlListProperty<Label> inforAgentBuyWin READ cardList)
    /// The buy side first, then the sell side.
    Q_PROPERTY(QQmlListProperty<infoTabAgent> tabs READ tabList)
    Q_PROPERTY(int agentId READ agentId NOTIFY agencyChanged)

public:
    using Component::Component;

    static constexpr auto none = "Chưa có";
    /// The card's lines.
    enum Line { Nickname, Name, Phone, Page, FirstMessenger, SecondMessenger, Lines };

    /// The side the player chose last, 2 (buy) or 3 (sell), for the whole run.
    static inline int SelectUser = 2;

    /// The six lines of an agency's card.
    static std::array<QString, Lines> cardLines(const InfoAgent& agency);
    /// Fills the card and both sides' names and fee from the chosen row.
    void showAgency(ItemAgentList* row, const QString& feeText);

    QQmlListProperty<Label> cardList() { return {this, &inforAgentBuyWin}; }
    QQmlListProperty<infoTabAgent> tabList() { return {this, &tabs}; }
    int agentId() const { return agent_id; }

    QList<Label*> inforAgentBuyWin;
    QList<infoTabAgent*> tabs;
    QPointer<ItemAgentList> dataAgentDetail;
    qint32 agent_id = 0;

signals:
    void agencyChanged();
};
