/*
 * Supplies the Tiến Lên data that the shared shedding table runs on, and announces the two
 * three-of-spades events. The base asks for the calls and the end style when a play or an end
 * arrives; the two events come straight from the client, through subscriptions tied to
 * m_gameListening, which the base's RemoveListener ends.
 */
#include "TLMN_GameManager.h"

#include "IGUIM.h"
#include "PlayerView.h"
#include "UIManager.h"
#include "ZODIR.h"
#include "cards/CardLogic.h"

namespace {
const QString wonOnThree = QStringLiteral("ĐÚT 3 BÍCH");
}  // namespace

const QList<SheddingEnd::Call>& TLMN_GameManager::tienLenCalls()
{
    static const QList<SheddingEnd::Call> list{{CardLogic::IsTuQuy, QStringLiteral("TỨ QUÝ")},
                                               {CardLogic::Is3DoiThong, QStringLiteral("BA ĐÔI THÔNG")},
                                               {CardLogic::Is4DoiThong, QStringLiteral("BỐN ĐÔI THÔNG")}};
    return list;
}

const SheddingEnd::Style& TLMN_GameManager::tienLenStyle()
{
    // At specialty 0 and reason 2 the words are skipped: a losing player reads "Thua" and the
    // amount beside his cards, a winner only the amount. With fewestToWait 2, an end listing one
    // user stops the room.
    static const SheddingEnd::Style style{
        .fewestToWait = 2,
        .words = {{.specialty = 0, .onlyWithoutReason = true, .gain = QStringLiteral("Thắng"), .loss = QStringLiteral("Thua")}},
        .besideCardsReason = 2,
        .amountForTheRest = true};
    return style;
}

void TLMN_GameManager::AddListener()
{
    SheddingGameManager::AddListener();
    m_gameListening.renew();
    if (WarpClient* client = WarpClient::wc) {
        client->OnDut3Bich.subscribe(m_gameListening, [this](qint32 userId) { Instance_OnDut3Bich(userId); });
        client->OnThoi3Bich.subscribe(m_gameListening,
                                      [this](qint32 loserId, qint32 winnerId) { Instance_OnThoi3Bich(loserId, winnerId); });
    }
}

void TLMN_GameManager::Instance_OnDut3Bich(qint32 userId)
{
    UIManager::PlaySound(QStringLiteral("white_win"));
    if (ZODIR::me && userId == ZODIR::me->id)
        IGUIM::SpawnPlaqueEfx(wonOnThree, endPlaqueAt, false);
    // Where the seat's end words stand, clear of its avatar.
    if (const PlayerView* seat = seated(userId); seat && seat->userData() && seat->userData()->isPlayer)
        sayAt(wonOnThree, endWordsOf(*seat), false);
}

void TLMN_GameManager::Instance_OnThoi3Bich(qint32 loserId, qint32 winnerId)
{
    UIManager::PlaySound(QStringLiteral("white_win"));
    // The loser's word is placed first, so if the two would overlap, sayAt moves the winner's
    // down.
    if (const PlayerView* loser = seated(loserId))
        sayAt(QStringLiteral("THỐI 3 BÍCH"), endWordsOf(*loser), false);
    if (const PlayerView* winner = seated(winnerId))
        sayAt(QStringLiteral("CỨU LÀNG"), endWordsOf(*winner), true);
}
