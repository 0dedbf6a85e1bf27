#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>
#include <QQmlComponent>
#include <memory>

class ObjectPool;
class Picture;

/// The testers' effect bench: one input sends a flight of coin bursts from
/// the middle of the screen towards its upper right, another a burst of the
/// dealer tables' chips the same way, the last lays a random card somewhere
/// near the middle. The phone has no fire or jump key, so the inputs are
/// buttons of the testers' tools.
class gameTestManager : public Component {
    Q_OBJECT
    // QML types begin with a capital.
    QML_NAMED_ELEMENT(GameTestManager)
    Q_PROPERTY(QQmlComponent* coinEffect MEMBER coinEffect REQUIRED)
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER cardTemplate REQUIRED)
    Q_PROPERTY(Button* fire MEMBER fire REQUIRED)
    Q_PROPERTY(Button* jump MEMBER jump REQUIRED)
    Q_PROPERTY(QQmlComponent* chipEffect MEMBER chipEffect)
    Q_PROPERTY(Button* chips MEMBER chips)

public:
    explicit gameTestManager(QQuickItem* parent = nullptr);
    ~gameTestManager() override;

    /// Coin bursts in one flight, all from the world's origin.
    static constexpr int coinsPerFire = 40;
    /// Chips in one burst, and how far apart their flights may start to end.
    static constexpr int chipsPerBurst = 20;
    static constexpr float chipOffsetRange = 2;
    /// Where the coins fly, in world units.
    static constexpr QPointF coinTarget{7, 5};
    /// Cards land within this many world units of the origin, both ways.
    static constexpr double cardSpread = 2;
    static constexpr auto cardBundle = "prefabs/texture";

    /// The sprite name of a card: rank 1 to 13 (ace 1), suit 0 to 3.
    static QString cardSprite(int rank, int suit);

    /// The fire input: the flight of coins.
    void FireCoins();
    /// The chips input: a burst of chips.
    void FireChips();
    /// The jump input: one random card.
    Picture* DealCard();

    QPointer<QQmlComponent> coinEffect;
    QPointer<QQmlComponent> cardTemplate;
    QPointer<Button> fire;
    QPointer<Button> jump;
    QPointer<QQmlComponent> chipEffect;
    QPointer<Button> chips;

protected:
    void created() override;
    void activated() override;
    void destroying() override;

private:
    std::unique_ptr<ObjectPool> m_coins, m_chips;
};
