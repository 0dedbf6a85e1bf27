#pragma once
#include "Component.h"
#include "PaymentRecords.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include <QPointer>

/// One row of the agency list: who the agency is, where, whether it is
/// online, how to reach it, and its buy and sell buttons. Its list fills it.
class ItemAgentList : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* name MEMBER name REQUIRED)
    Q_PROPERTY(Label* nickName MEMBER nickName REQUIRED)
    Q_PROPERTY(Label* numberPhone MEMBER NumberPhone REQUIRED)
    Q_PROPERTY(Label* addRess MEMBER addRess REQUIRED)
    Q_PROPERTY(Label* status MEMBER status REQUIRED)
    Q_PROPERTY(Button* facebook MEMBER facebook REQUIRED)
    Q_PROPERTY(Button* btBuyWin MEMBER btBuyWin REQUIRED)
    Q_PROPERTY(Button* btSellWin MEMBER btSellWin REQUIRED)
    Q_PROPERTY(QString zalo READ zaloText NOTIFY filled)
    Q_PROPERTY(QString skype READ skypeText NOTIFY filled)
    Q_PROPERTY(int agentId READ agentId NOTIFY filled)
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY filled)

public:
    using Component::Component;

    QString zaloText() const { return zalo; }
    QString skypeText() const { return skype; }
    int agentId() const { return agent_id; }
    bool hasPage() const { return !linkFB.isEmpty(); }
    /// Tells the row's own texts that the list filled it.
    void markFilled() { emit filled(); }

    QPointer<Label> name, nickName, NumberPhone, addRess, status;
    QPointer<Button> facebook, btBuyWin, btSellWin;
    QString linkFB, zalo, skype;
    float user_cashin_rate = 0;
    float user_cashout_rate = 0;
    qint32 agent_id = 0;
    /// The agency the row shows, for the screens its buttons open.
    InfoAgent agent;

signals:
    void filled();
};
