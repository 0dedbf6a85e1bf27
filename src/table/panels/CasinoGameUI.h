#pragma once
#include "InGameUI.h"
#include "UISlider.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QQmlComponent>

/// The panel of the card tables that play for chips (Ba Cây, Ba Cây Gà,
/// Liêng, Poker, Xì Dách): their buttons, the stake slider, stepped by the
/// room's bet, and Ba Cây Gà's chicken pot, to which every player's chip
/// flies when it grows.
class CasinoGameUI : public InGameUI {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UISlider* sliderBet MEMBER sliderBet)
    /// The chicken pot's amount; its parent is the pot, where the chips fly.
    Q_PROPERTY(Label* gaMoneyTxt MEMBER gaMoneyTxt)
    /// The hand-value label the chip games copy for each seat.
    Q_PROPERTY(QQmlComponent* valueCardTxt MEMBER valueCardTxt)

public:
    using InGameUI::InGameUI;

    /// The slider by the room and the player, or at Ba Cây Gà the chicken pot.
    void UpdateRoom(const RoomInfo& roomData) override;
    /// The chicken pot's text: the amount without its sign and the money's name.
    static QString potText(qint64 koinGA, const QString& moneyName);
    /// Shows or hides a slider with the panel it sits on.
    static void showSlider(UISlider* slider, bool shown);

    QPointer<UISlider> sliderBet;
    QPointer<Label> gaMoneyTxt;
    QPointer<QQmlComponent> valueCardTxt;
    /// The stake in force, as the Ba Cây table last confirmed it.
    qint64 currentBet = 0;

private:
    void updateChickenPot(qint64 koinGA);
    void flyChipsToPot();
};
