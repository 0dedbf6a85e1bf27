// Trên Dưới's window: a draw played out, and the end of a game.
#include "MiniTrenDuoi.h"

#include "CheckedCoins.h"
#include "GameBase.h"
#include "LongConverter.h"
#include "MiniGames.h"
#include "MiniPlayShared.h"
#include "UILogView.h"
#include "UIManager.h"
#include "UIToast.h"
#include "Ultility.h"
#include "ZODIR.h"

#include <QVector3D>

namespace {
constexpr double lostToastFor = 5;
/// A win of nothing is a loss when the balance has not grown past the shown one by this.
constexpr qint64 lossMargin = 1000;
}  // namespace

// Starts the reel on a draw the server has already decided, and holds the card's details back
// until reveal(). A draw without a card changes the balance and nothing else.
void MiniTrenDuoi::StartMatch(const Mini_RootData& data)
{
    if (data.cards.isEmpty()) {
        UILogView::Log(QStringLiteral("MiniTrenDuoi: a draw came with no card"));
        MiniPlayShared::takeBalance(data.chips);
        return;
    }
    // Only ever switched on here; a draw with no win leaves it as it was, and the end of the game
    // switches it off.
    if (data.winChips > 0)
        m_collectOn = true;
    m_startShown = false;
    m_isSpin = true;
    m_isStart = true;
    MiniPlayShared::shuffle(m_allCards);
    // Set after the shuffle, which would otherwise move the server's card away from the place
    // where the column stops.
    m_allCards[resultPlace] = MiniPlayShared::fromWire(data.cards.first());
    if (slotMachine)
        slotMachine->Spin(m_allCards);
    SetTime(data.timeCountDown);
    MiniPlayShared::takeBalance(data.chips);
    emit changed();
    // The data is captured by value, as the wait of 1.9 seconds outlasts this call.
    later(revealAfter, [this, data] { reveal(data); });
}

void MiniTrenDuoi::reveal(const Mini_RootData& data)
{
    m_mydata = data;
    ++m_curSession;
    // The count has just been raised, so the first draw already passes. Whenever the row was
    // hidden since, it comes back with the multiple at 1, and a choice made earlier does not carry
    // over.
    if (m_curSession > 0 && !m_luckyShown) {
        m_luckyShown = true;
        m_curLuckyBets = 1;
    }
    // An amount of 0 means the guess cannot be made: its button goes off and its text is emptied.
    m_highOn = data.high > 0;
    m_txtHigh = m_highOn ? LongConverter::ToK(data.high) : QString();
    m_lowOn = data.low > 0;
    m_txtLow = m_lowOn ? LongConverter::ToK(data.low) : QString();
    m_txtWin = LongConverter::ToK(data.winChips);
    m_historyShown = true;
    // Cards add up over the draws of one game, until Reset() clears them.
    for (const CardData& card : data.cards)
        m_resultCards.append(MiniPlayShared::fromWire(card));
    if (data.isWinJackpot) {
        UIManager::PlaySound(QStringLiteral("white_win"));
        if (effect_Jackpot)
            effect_Jackpot->ActionEffect(0, data.winChips);
    }
    for (const CardData& card : data.cards) {
        if (card.card != 1)
            continue;
        // Only a count the slots hold lights one.
        if (data.numA < 1 || data.numA > m_aces.size()) {
            UILogView::Log(QStringLiteral("MiniTrenDuoi: an ace came with %1 aces counted").arg(data.numA));
            continue;
        }
        // numA counts from 1: the second ace goes to slot 1. The range test above keeps the index
        // inside the list.
        m_aces[data.numA - 1] = MiniPlayShared::fromWire(card);
    }
    // Writes the two amounts again with the multiple in force, over the plain ones set above.
    if (m_curSession > 0)
        DoChangeValue(m_curLuckyBets);
    // Cleared before the leave below, because Close_Click() hands this flag to the subscription.
    m_isSpin = false;
    emit changed();
    if (autoLeave()) {
        m_subscription.setAutoLeave(false);
        Close_Click();
    }
}

// Multiplies the amounts the server sent, not the texts shown, so changing the multiple again does
// not compound it: 5,000 at 3 is 15,000, and then at 2 is 10,000.
void MiniTrenDuoi::DoChangeValue(int index)
{
    m_curLuckyBets = index;
    // Indexes 0 and 1 both mean the plain amount.
    const qint64 factor = index < 2 ? 1 : index;
    // The amounts shown are what the guess pays, as the server counts it.
    if (m_mydata.low > 0)
        if (const std::optional<Coins> low = CheckedCoins::multiply(factor, m_mydata.low))
            m_txtLow = LongConverter::ToK(*low);
    if (m_mydata.high > 0)
        if (const std::optional<Coins> high = CheckedCoins::multiply(factor, m_mydata.high))
            m_txtHigh = LongConverter::ToK(*high);
    emit changed();
}

void MiniTrenDuoi::EndMatch(const Mini_RootData& data)
{
    // During a spin the wait of 2.4 seconds outlasts the reveal at 1.9, so the last card is seen
    // before Reset() clears it. Otherwise the end comes almost at once.
    later(m_isSpin ? endAfterDraw : endAfterIdle, [this, data] { endGame(data); });
}

void MiniTrenDuoi::endGame(const Mini_RootData& data)
{
    if (data.winChips > 0)
        m_collectOn = false;
    m_startShown = true;
    m_isStart = false;
    m_isSpin = false;
    const qint64 balance = data.chips, win = data.winChips;
    Reset();
    // The fund won is celebrated over the whole layer, the win itself floating as every win does.
    if (data.isWinJackpot) {
        UIManager::PlaySound(QStringLiteral("white_win"));
        if (MiniGames* host = MiniGames::instance(); host && host->jackpotEfx())
            host->jackpotEfx()->Active();
    }
    if (win > 0) {
        UIManager::PlaySound(QStringLiteral("winchip"));
        if (MiniGames* host = MiniGames::instance())
            host->SpawnTextEfx(Ultility::CoinToString(win) + QLatin1Char(' ') + GameBase::MONEY_CASH.name,
                               QVector3D(0, 0, 0), true);
        later(doneAfterWin, [this, balance] { SpinDone(balance); });
    } else {
        // Read before SpinDone() takes the new balance, or the comparison would set the balance
        // against itself.
        const qint64 shown = ZODIR::me ? ZODIR::me->gold : 0;
        // With 50,000 shown, a balance of 50,500 still counts as a loss, while 51,000 does not.
        if (win == 0 && balance < shown + lossMargin) {
            UIToast::Show(QString::fromUtf8(lostText), UIToast::ToastType::Notification, lostToastFor);
            // The next draw then counts as the first session again, with the lucky row hidden
            // until its reveal.
            m_curSession = 0;
            showLucky(false);
        }
        // Whatever the end, the balance is the server's.
        SpinDone(balance);
    }
    emit changed();
}

// Takes the final balance and frees the buttons. A win gets here 0.1 seconds after the end, any
// other result straight away.
void MiniTrenDuoi::SpinDone(qint64 gold)
{
    m_isSpin = false;
    MiniPlayShared::takeBalance(gold);
    emit changed();
    if (autoLeave()) {
        Close_Click();
        m_subscription.setAutoLeave(false);
    }
}
