// A match's instant end: the white win that the server announces when a hand
// wins as dealt.
#include "CardGameManager.h"

#include "IGUIM.h"
#include "PlayerView.h"
#include "UIManager.h"
#include "ZODIR.h"

namespace {
const QString whiteWin = QStringLiteral("THẮNG TRẮNG");
/// The match's plaque, under where the hand across is shown, its ribbon over the top of the countdown's banner (world
/// units).
constexpr QPointF whiteWinPlaqueAt{0, -0.65};
/// The winner's own word stands a line further from his avatar than his amount (world units).
constexpr double lineOverAmount = 0.6;
}  // namespace

void CardGameManager::Instance_OnWhiteWin(const TurnData& data)
{
    UIManager::PlaySound(QStringLiteral("white_win"));
    IGUIM::SpawnPlaqueOverBannerEfx(whiteWin, whiteWinPlaqueAt, true);
    const qint32 winner = data.userId;
    whiteWinner = winner;
    if (ZODIR::me && winner == ZODIR::me->id)
        IGUIM::CreateCoinRainEfx();
    else
        IGUIM::CreateCoinBurstEfx(winner, 0);
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
            if (!seat.value())
                continue;
            if (seat.key() == winner) {
                if (const std::optional<QPointF> avatar = IGUIM::avatarPosition(winner)) {
                    IGUIM::MoneyWord word = IGUIM::moneyWordAt(*avatar, seat.value()->isMe);
                    // Away from the ring: up over his own, down under another's. The player's own word and
                    // amount stand still: the plate of the seat at his left leaves no room for them to rise.
                    word.at.ry() += word.rises ? lineOverAmount : -lineOverAmount;
                    if (seat.value()->isMe)
                        word.at.ry() += whiteWinLift;
                    if (word.rises && !seat.value()->isMe)
                        IGUIM::SpawnTextEfx(whiteWin, word.at, true, winner);
                    else
                        IGUIM::SpawnStandingTextEfx(whiteWin, word.at, true, winner);
                }
                ShowCardsEachPlayer(winner, data.cards, false);
            } else {
                seat.value()->SetRemainCard(0);
            }
        }
    // The match is over: none of the card games' buttons applies.
    if (const IGUIM* table = IGUIM::instance(); table && table->cardGameUI)
        table->cardGameUI->SetAllButtons(false, {});
}
