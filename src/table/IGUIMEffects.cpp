// The card table's floating effects: money words over the seats, coin bursts
// between seats, the coin rain of the player's own gain and the chips of the
// games played for chips. Each comes from a pool filled as the table opens
// and goes back to it by itself.
#include "CoinBurst.h"
#include "Engine.h"
#include "IGUIM.h"
#include "ObjectParts.h"
#include "Space.h"
#include "TableSpace.h"
#include "TextEffext.h"
#include "UILogView.h"
#include "ZODIR.h"
#include "dealer/ChipSprite.h"

#include "Looks.h"

#include <algorithm>
#include <array>

namespace {
/// Where a floating word rises to, in pixels above where it shows.
constexpr double textRise = 36;
/// Where the coin rain springs from, in world units.
constexpr QPointF rainOrigin{0, -1.5};

/// A side seat lies this far from the middle, in world units; the seat across nearer.
constexpr double sideSeat = 4;
/// A money word's centre over the own avatar's, toward the middle from a side seat's, under the across seat's.
constexpr double moneyOverOwn = 1.05;
constexpr double moneyBesideSide = 2.7;
constexpr double moneyUnderAcross = 1.05;

/// Where a floating word was spawned, kept on its object.
constexpr const char* wordPlace = "wordPlace";
/// Whose word it is, where it was said of a seated player.
constexpr const char* wordOwner = "wordOwner";

const QColor gainColour{Qt::white};
const QColor lossColour{Qt::black};


/// Puts the centre of `object` at `point` of its parent.
void centreAt(QQuickItem* object, QPointF point)
{
    object->setPosition(point - QPointF(object->width() / 2, object->height() / 2));
}

IGUIM* loadedFor(const char* what)
{
    IGUIM* table = IGUIM::instance();
    if (!table)
        UILogView::Log(QStringLiteral("IGUIM: no card table is loaded for ") + QLatin1String(what));
    return table;
}
}  // namespace

void IGUIM::makeEffectPools()
{
    const auto pool = [this](QQmlComponent* prefab) -> std::unique_ptr<ObjectPool> {
        return prefab ? std::make_unique<ObjectPool>(engine(), prefab, this) : nullptr;
    };
    m_coinBursts = pool(coinBurstTemplate);
    m_coinRains = pool(coinRainTemplate);
    m_texts = pool(textEffectTemplate);
    m_chips = gameMode == GameMode::CASINO ? pool(chipTemplate) : nullptr;
    // They fill a few objects a frame once the table's entrance is over, so that a tap on a room only brings
    // it to life; a pool asked before it is full makes what it lacks.
    invokeRepeating(QString::fromLatin1(poolFilling), poolFillDelay, Seconds(0), [this] {
        if (!fillPools())
            cancelInvoke(QString::fromLatin1(poolFilling));
    });
}

bool IGUIM::fillPools()
{
    // The words first: a match's start asks for them soonest; the controller's cards fill beside.
    return ObjectPool::fillFirstShort({{m_texts.get(), textPoolSize},
                                       {m_chips.get(), chipPoolSize},
                                       {m_coinBursts.get(), coinBurstPoolSize},
                                       {m_coinRains.get(), coinRainPoolSize}},
                                      poolFillPerFrame);
}

QPointF IGUIM::effectPoint(QPointF world) const
{
    const QPointF canvas = Space::toCanvas(world);
    return folderCard ? mapFromItem(folderCard, canvas) : canvas;
}

std::optional<QPointF> IGUIM::avatarPosition(qint32 userId)
{
    const QHash<qint32, PlayerView*>* seats = GetPlayersOnBoard();
    PlayerView* seat = seats ? seats->value(userId) : nullptr;
    if (!seat || !seat->avatarView || !seat->avatarView->imageAvatar)
        return std::nullopt;
    return TableSpace::worldOf(seat->avatarView->imageAvatar);
}

QQuickItem* IGUIM::SpawnChipEfx()
{
    IGUIM* table = loadedFor("SpawnChipEfx");
    if (!table || !table->m_chips)
        return nullptr;
    QQuickItem* object = table->m_chips->get(table);
    auto* chip = partOf<ChipSprite>(object);
    if (!chip)
        return object;
    chip->setPool(table->m_chips.get());
    if (const SpriteAsset& coin = ZODIR::currentMoney.image; !coin.isEmpty())
        chip->SetSprite(coin.url);
    return object;
}

void IGUIM::SpawnTextEfx(const QString& str, QPointF pos, bool active)
{
    spawnWord(str, pos, active, pos.isNull(), textRise);
}

QQuickItem* IGUIM::SpawnTextEfx(const QString& str, QPointF pos, bool active, qint32 owner)
{
    return spawnWord(str, pos, active, pos.isNull(), textRise, owner);
}

QQuickItem* IGUIM::SpawnStandingTextEfx(const QString& str, QPointF pos, bool active, qint32 owner)
{
    return spawnWord(str, pos, active, false, 0, owner);
}

void IGUIM::SpawnSeatTextEfx(const QString& str, QPointF pos, bool active, qint32 owner)
{
    const QHash<qint32, PlayerView*>* seats = GetPlayersOnBoard();
    PlayerView* seat = seats ? seats->value(owner) : nullptr;
    spawnWord(str, pos, active, false, textRise, owner, seat ? seat->seat.data() : nullptr);
}

IGUIM::MoneyWord IGUIM::moneyWordAt(QPointF avatar, bool own)
{
    if (own)
        return {avatar + QPointF(0, moneyOverOwn)};
    if (std::abs(avatar.x()) >= sideSeat)
        return {avatar + QPointF(avatar.x() < 0 ? moneyBesideSide : -moneyBesideSide, 0)};
    return {avatar - QPointF(0, moneyUnderAcross), false};
}

void IGUIM::SpawnMoneyEfx(const QString& str, qint32 owner, bool gain)
{
    const QHash<qint32, PlayerView*>* seats = GetPlayersOnBoard();
    const PlayerView* seat = seats ? seats->value(owner) : nullptr;
    const std::optional<QPointF> avatar = avatarPosition(owner);
    if (!seat || !avatar)
        return;
    const MoneyWord word = moneyWordAt(*avatar, seat->isMe);
    spawnWord(str, word.at, gain, false, word.rises ? textRise : 0, owner);
}

void IGUIM::ReleaseWordsOf(qint32 owner)
{
    IGUIM* table = instance();
    if (!table || !table->m_texts || owner == 0)
        return;
    for (QQuickItem* word : table->childItems())
        if (word->property(wordOwner).toInt() == owner && word->findChild<TextEffext*>()) {
            word->setProperty(wordOwner, 0);
            table->m_texts->release(word);
        }
}

void IGUIM::SpawnPlaqueEfx(const QString& str, QPointF pos, bool active) { spawnWord(str, pos, active, true, 0); }

void IGUIM::SpawnPlaqueOverBannerEfx(const QString& str, QPointF pos, bool active)
{
    // The banner stands over the table's cards and words; the scene it stands in holds the plaque above it.
    const IGUIM* table = instance();
    spawnWord(str, pos, active, true, 0, 0, table ? table->parentItem() : nullptr);
}

QQuickItem* IGUIM::spawnWord(const QString& str, QPointF pos, bool active, bool plaque, double rise, qint32 owner,
                             QQuickItem* holder)
{
    IGUIM* table = loadedFor("SpawnTextEfx");
    if (!table || !table->m_texts)
        return nullptr;
    QQuickItem* object = table->m_texts->get(table);
    auto* effect = object ? object->findChild<TextEffext*>() : nullptr;
    if (!effect) {
        table->m_texts->release(object);
        return nullptr;
    }
    effect->setPool(table->m_texts.get());
    // A word where another still floats takes its place: the later one says what stands now.
    const QPointF at = table->effectPoint(pos);
    for (QQuickItem* other : table->childItems())
        if (other != object && other->property(wordPlace).toPointF() == at && other->findChild<TextEffext*>())
            table->m_texts->release(other);
    object->setProperty(wordPlace, at);
    object->setProperty(wordOwner, owner);
    // The word's view draws its plaque at full scale.
    object->setScale(plaque ? 1.0 : 0.6);
    centreAt(object, at);
    if (holder) {
        // Where it stands on the table, now in the seat.
        const QPointF inSeat = table->mapToItem(holder, object->position());
        object->setParentItem(holder);
        object->setPosition(inSeat);
    }
    effect->SetData(str, active ? gainColour : lossColour, 0, 0);
    if (rise > 0)
        table->tween(object).moveY(object->y() - rise, Seconds(effect->totalTimeAnimation)).ease(QEasingCurve::OutCubic);
    return object;
}

void IGUIM::CreateCoinBurstEfx(qint32 userId, qint32 fromUserId)
{
    IGUIM* table = loadedFor("CreateCoinBurstEfx");
    if (!table || !table->m_coinBursts)
        return;
    CoinBurst* burst = CoinBurst::take(*table->m_coinBursts, table);
    if (!burst)
        return;
    const std::optional<QPointF> from = fromUserId != 0 ? avatarPosition(fromUserId) : std::nullopt;
    centreAt(burst->parentItem(), table->effectPoint(from.value_or(QPointF(Looks::uniform(-1, 1), Looks::uniform(-0.5, 1)))));
    std::optional<QPointF> to;
    if (userId == 0) {
        PlayerView* own = table->currentUser;
        // The own money's coin, or the money itself where the seat draws no coin.
        if (own && own->moneyView && own->moneyView->moneyImage)
            to = TableSpace::worldOf(own->moneyView->moneyImage);
        else if (own && own->moneyView && own->moneyView->moneyNumber)
            to = TableSpace::worldOf(own->moneyView->moneyNumber->number);
    } else {
        to = avatarPosition(userId);
    }
    if (to && table->folderCard)
        burst->SetDestination(table->folderCard->mapToScene(Space::toCanvas(*to)));
}

void IGUIM::CreateCoinRainEfx()
{
    IGUIM* table = loadedFor("CreateCoinRainEfx");
    if (!table || !table->m_coinRains)
        return;
    ObjectPool* pool = table->m_coinRains.get();
    QQuickItem* rain = pool->get(table);
    if (!rain)
        return;
    centreAt(rain, table->effectPoint(rainOrigin));
    QPointer<QQuickItem> shown(rain);
    table->engine().tweener().delayedCall(table->life(), coinRainTime, [pool, shown] {
        if (shown)
            pool->release(shown);
    });
}
