/*
 * Plays coin, chip and card effects when the testers' buttons are clicked. created() builds the
 * object pools, activated() connects the buttons to the Fire and Deal methods, and destroying()
 * drops the pools. Coins and chips are taken from those pools, while each card is a new instance
 * of the template. Positions start in world units and are turned into canvas points by Space.
 */
#include "gameTestManager.h"

#include "ChipEffect.h"
#include "CoinBurst.h"
#include "Engine.h"
#include "Looks.h"
#include "Space.h"
#include "bundles/AssetBundleData.h"
#include "pool/ObjectPool.h"
#include "widgets/Picture.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)

gameTestManager::gameTestManager(QQuickItem* parent) : Component(parent) {}

gameTestManager::~gameTestManager() = default;

// Rank 1 and suit 3 give "card_1_3".
QString gameTestManager::cardSprite(int rank, int suit) { return QStringLiteral("card_%1_%2").arg(rank).arg(suit); }

void gameTestManager::created()
{
    m_coins = std::make_unique<ObjectPool>(engine(), coinEffect, this);
    // The chip effect is optional; without it m_chips stays null and FireChips returns at once.
    if (chipEffect)
        m_chips = std::make_unique<ObjectPool>(engine(), chipEffect, this);
}

void gameTestManager::destroying()
{
    m_coins.reset();
    m_chips.reset();
}

void gameTestManager::activated()
{
    whileActive(fire->clicked, [this] { FireCoins(); });
    whileActive(jump->clicked, [this] { DealCard(); });
    // fire and jump are required properties, but the chips button may be absent.
    if (chips)
        whileActive(chips->clicked, [this] { FireChips(); });
}

void gameTestManager::FireCoins()
{
    const QPointF origin = Space::toCanvas({0, 0});
    // The target is mapped on to scene coordinates, whereas the origin is used as a position
    // within this item.
    const QPointF target = mapToScene(Space::toCanvas(coinTarget));
    for (int i = 0; i < coinsPerFire; ++i) {
        CoinBurst* burst = CoinBurst::take(*m_coins, this);
        // A missing burst points to the effect itself and not to one coin, so the whole flight
        // stops after one warning.
        if (!burst) {
            qCWarning(lcApp) << "the coin effect has no coin burst";
            return;
        }
        QQuickItem* object = burst->parentItem();
        object->setPosition(origin);
        burst->SetDestination(target);
    }
}

void gameTestManager::FireChips()
{
    if (!m_chips)
        return;
    const QPointF origin = Space::toCanvas({0, 0});
    for (int i = 0; i < chipsPerBurst; ++i) {
        QQuickItem* object = m_chips->get(this);
        // The ChipEffect may sit anywhere below the pooled object, so the object is what gets
        // positioned and the chip is what runs.
        auto* chip = object ? object->findChild<ChipEffect*>() : nullptr;
        if (!chip) {
            qCWarning(lcApp) << "the chip effect has no chip";
            m_chips->release(object);
            return;
        }
        // The chip is told its pool before it runs.
        chip->setPool(m_chips.get());
        object->setVisible(true);
        // setPosition places the top left corner, so half the size is taken off to centre the chip
        // on the origin.
        object->setPosition(origin - QPointF(object->width() / 2, object->height() / 2));
        chip->Run(QVector3D(static_cast<float>(coinTarget.x()), static_cast<float>(coinTarget.y()), 0), chipOffsetRange);
    }
}

Picture* gameTestManager::DealCard()
{
    // The art has suits 0 to 3 (spades, clubs, diamonds, hearts).
    const int rank = 1 + Looks::below(13);
    // Rank runs from 1 to 13 and suit from 0 to 3; draws of 12 and 2 name "card_13_2".
    const int suit = Looks::below(4);
    const AssetBundleData<SpriteAsset> face(QLatin1String(cardBundle), cardSprite(rank, suit));
    // The picture is checked before the template is instantiated, so a missing one leaves no blank
    // card behind.
    if (!face.data) {
        qCWarning(lcApp).noquote() << "no card picture" << face.name;
        return nullptr;
    }
    auto* card = qobject_cast<Picture*>(engine().instantiate(*cardTemplate, this));
    if (!card) {
        qCWarning(lcApp) << "the card template is not a picture";
        return nullptr;
    }
    // Both coordinates are drawn separately between -2 and 2, so cards land in a square around the
    // origin.
    const QPointF world{Looks::uniform(-cardSpread, cardSpread), Looks::uniform(-cardSpread, cardSpread)};
    const QPointF centre = Space::toCanvas(world);
    card->setPosition(centre - QPointF(card->width() / 2, card->height() / 2));
    card->setSource(face.data.url);
    return card;
}
