#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "Money.h"
#include "NumberAddEffect.h"
#include "ShownBalance.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <memory>

/// The money under a seat's avatar, or a seat's bet: a counting label of the
/// game money and its coin. It shows the balance the server names: an end's
/// balance as it stands, a change mid-match on the balance it starts from, and
/// a change that comes alone added once. For the player's own record the
/// amount shown is also the shell's.
class PlayerMoneyView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NumberAddEffect* moneyNumber MEMBER moneyNumber REQUIRED)
    Q_PROPERTY(Picture* moneyImage MEMBER moneyImage)

public:
    using Component::Component;

    /// The most recently made money view.
    static inline QPointer<PlayerMoneyView> View;

    /// Shows the record's money as the player's own.
    void FillData(const std::shared_ptr<UserData>& userData, bool isEndMatch);
    /// Shows the record's money, as the player's own only when it is his.
    void FillDataPlayer(const std::shared_ptr<UserData>& userData, bool isEndMatch);
    /// Shows the balance `value` of a money kind; both kinds are the game money.
    void FillData(MoneyType type, qint64 value, bool isSetChipChange);
    void UpdateBet(qint64 value);
    /// The money's tap: the top-up popup.
    Q_INVOKABLE void ShowTopUp();
    const std::shared_ptr<UserData>& getUserData() const { return userData; }

    QPointer<NumberAddEffect> moneyNumber;
    QPointer<Picture> moneyImage;
    std::shared_ptr<UserData> userData;
    /// The figure shown.
    ShownBalance balance;

protected:
    void created() override { View = this; }

private:
    void show(const std::shared_ptr<UserData>& record, bool asCurrentUser, bool isEndMatch);
    void takeBalance(const UserData& record, bool isEndMatch);
    /// For the player's own record: his balance in the shell and its header.
    void tellShell(qint32 id) const;
};
