// A match's instant end: the white win that the server announces when a hand
// wins as dealt.
#include "CardGameManager.h"

#include "IGUIM.h"
#include "PlayerView.h"
#include "UIManager.h"
#include "ZODIR.h"

namespace {
const QString whiteWin = QStringLiteral("THẮNG TRẮNG");
}  // namespace

void CardGameManager::Instance_OnWhiteWin(const TurnData& data)
{
    UIManager::PlaySound(QStringLiteral("white_win"));
    IGUIM::SpawnTextEfx(whiteWin, {}, true);
    const qint32 winner = data.userId;
    if (ZODIR::me && winner == ZODIR::me->id)
        IGUIM::CreateCoinRainEfx();
    else
        IGUIM::CreateCoinBurstEfx(winner, 0);
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
            if (!seat.value())
                continue;
            if (seat.key() == winner) {
                IGUIM::SpawnTextEfx(whiteWin, IGUIM::avatarPosition(winner).value_or(QPointF()), true);
                ShowCardsEachPlayer(winner, data.cards, false);
            } else {
                seat.value()->SetRemainCard(0);
            }
        }
    // The match is over: none of the card games' buttons applies.
    if (const IGUIM* table = IGUIM::instance(); table && table->cardGameUI)
        table->cardGameUI->SetAllButtons(false, {});
}
