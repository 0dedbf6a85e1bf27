// The plaques that name the hands shown at the end: made ahead while a match is played, kept for the next.
#include "BettingTable.h"

#include "CardGameManager.h"
#include "Engine.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "Space.h"

#include <QQmlComponent>
#include <algorithm>

int BettingTable::sparePlaques() const
{
    return static_cast<int>(std::count_if(m_sparePlaques.cbegin(), m_sparePlaques.cend(),
                                          [](const QPointer<QQuickItem>& plaque) { return !plaque.isNull(); }));
}

// Reuses a spare before making a new plaque. A spare comes back still hidden, so the caller
// decides when it shows: `ShowHand` waits for the second card to land.
QQuickItem* BettingTable::takePlaque(const QString& text, QPointF world)
{
    // Plaques deleted elsewhere leave null pointers behind; with those gone, `takeLast` can't hand
    // one out.
    m_sparePlaques.removeAll(QPointer<QQuickItem>());
    if (m_sparePlaques.isEmpty())
        return makeLabel(text, world, false);
    QQuickItem* plaque = m_sparePlaques.takeLast();
    plaque->setProperty("text", text);
    // `ShowHand` lifts a plaque above its landed card, so a reused one needs its starting height
    // again.
    plaque->setZ(300);
    // Centring reads the size after the new text is set, in case the width follows it.
    plaque->setPosition(Space::toCanvas(world) - QPointF(plaque->width() / 2, plaque->height() / 2));
    return plaque;
}

void BettingTable::makePlaquesAhead()
{
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    const int wanted = seats ? static_cast<int>(seats->size()) : 0;
    // Plaques in use count too, since `newMatch` turns them into spares: with 4 seats, 1 spare and
    // 1 shown, two are queued.
    for (int k = sparePlaques() + static_cast<int>(m_shownLabels.size()); k < wanted; ++k)
        m_plaquesAhead.add([this] {
            if (QQuickItem* plaque = makeLabel(QString(), {}, false)) {
                plaque->setVisible(false);
                m_sparePlaques.append(plaque);
            }
        });
}

// Null without a table, its component or its card folder, so callers check the result.
QQuickItem* BettingTable::makeLabel(const QString& text, QPointF world, bool pot) const
{
    const IGUIM* table = IGUIM::instance();
    QQmlComponent* component = table && table->casinoGameUI ? table->casinoGameUI->valueCardTxt.data() : nullptr;
    if (!component || !table->folderCard)
        return nullptr;
    QQuickItem* label =
        m_owner.engine().instantiate(*component, table->folderCard, {{QStringLiteral("text"), text}, {QStringLiteral("pot"), pot}});
    if (!label)
        return nullptr;
    label->setZ(pot ? 400 : 300);
    const QPointF centre = Space::toCanvas(world);
    label->setPosition(centre - QPointF(label->width() / 2, label->height() / 2));
    return label;
}
