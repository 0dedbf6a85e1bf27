#pragma once
#include "Component.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QQuickItem>

/// One pot of a dealer table: the total that everyone has on it, the
/// player's own bet, a glow when it wins and the lucky multiplier.
class PotInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* txtAllBet MEMBER txtAllBet REQUIRED)
    Q_PROPERTY(Label* txtOwnerBet MEMBER txtOwnerBet REQUIRED)
    Q_PROPERTY(Label* txtMoneyUser MEMBER txtMoneyUser)
    Q_PROPERTY(Label* txtLucky MEMBER txtLucky)
    Q_PROPERTY(QQuickItem* winEfx MEMBER winEfx)
    /// Where the pot's chips lie: a part of it that none of its words reaches.
    Q_PROPERTY(QQuickItem* chipBed MEMBER chipBed)

public:
    using Component::Component;

    /// The glow's grow and fade, and how long it stays once the pot stops winning.
    static constexpr Seconds winScale{0.3}, winLinger{2.0};

    /// Shows the pot's total as it stands, digit groups and all.
    void SetAllBet(qint64 bet);
    /// The player's own bet; -1 hides it (the dealer has none).
    void SetOwnerBet(qint64 bet);
    void Reset(bool isHost);
    void SetWin(bool win);
    /// Puts the win glow out at once, as a new deal begins: no winner of the last one stays lit into it.
    void ClearWin();
    /// "x" + rate; with a delay other than 0 it hides again after that many seconds of real time.
    void SetLucky(bool isShow, int rate, float delay);

    QPointer<Label> txtAllBet, txtOwnerBet, txtMoneyUser, txtLucky;
    QPointer<QQuickItem> winEfx, chipBed;

protected:
    void activated() override;
};
