#pragma once
#include "Component.h"
#include "InforViewAllObjec.h"
#include "LuckyTicketCounter.h"
#include "widgets/Label.h"

#include <QPointer>

struct CountLuckyTicket;

/// The player's wheel tickets, free and paid together: a badge on the bar's
/// wheel button and a count on the menu's. The game-server client hooks it
/// up as soon as it exists and hands it the newest count that came before.
class CountTicketLucky : public Component, public LuckyTicketCounter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InforViewAllObjec* inforCountTickets MEMBER InforCountTickets)
    Q_PROPERTY(Label* voucherCounter MEMBER voucherCounter)

public:
    using Component::Component;
    /// A badge torn down with its scene, its engine already gone, is no longer the live one either.
    ~CountTicketLucky() override;
    /// The live badge, or none.
    static CountTicketLucky* live();

    void AddListener() override;
    void RemoveListener();
    void UpdateCountTickets(int count);
    void OnCountTicketLuckyDone(const std::shared_ptr<CountLuckyTicket>& data);

    QPointer<InforViewAllObjec> InforCountTickets;
    QPointer<Label> voucherCounter;

protected:
    void created() override;
    void destroying() override;

private:
    Lifetime m_listening;
};
