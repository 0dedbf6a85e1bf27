#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "Money.h"
#include "NumberAddEffect.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <memory>

/// The money under a seat's avatar, or a seat's bet: a counting label of the
/// game money and its coin. For the player's own record the amount shown is
/// also the shell's.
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
    /// Shows `value` of a money kind; both kinds are the game money.
    void FillData(MoneyType type, qint64 value, bool isSetChipChange);
    void UpdateBet(qint64 value);
    const std::shared_ptr<UserData>& getUserData() const { return userData; }

    QPointer<NumberAddEffect> moneyNumber;
    QPointer<Picture> moneyImage;
    std::shared_ptr<UserData> userData;

protected:
    void created() override { View = this; }

private:
    void show(const std::shared_ptr<UserData>& record, bool asCurrentUser, bool isEndMatch);
};
