/*
 * Drives a Liêng match from the client's notices, handing the work at the seats to m_betting and
 * keeping the buttons, the bet slider and the own hand's label here. Each match start clears what
 * the last one left; turns and bets then decide when the slider shows. At the end each user's hand
 * becomes a step in m_showdown, and a pot split goes through m_showdown too, so that chips move
 * after the hands. LiengLabel names both the own hand and, through column(), the hands m_betting
 * turns up. The betting subscriptions hang on m_liengEvents, from AddListener until RemoveListener
 * ends it.
 */
#include "LIENG_GameManager.h"

#include "CardTableParts.h"
#include "GameBase.h"
#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "PlayerView.h"
#include "Space.h"
#include "TableSpace.h"
#include "Ultility.h"
#include "ZODIR.h"
#include "cards/CardLogic.h"

namespace {
using CardTableParts::turnRing;
using CardTableParts::isMe;
using CardTableParts::seatOf;
using CardTableParts::showBetSlider;

constexpr int endCountdown = 5;

// Values above KING come down by 13, so the face test and the point sum in LiengLabel work on one
// numbering.
int faceRank(const CardData& card) { return card.card > CardData::KING ? card.card - 13 : card.card; }
}  // namespace

LIENG_GameManager::LIENG_GameManager(QQuickItem* parent)
    : CardGameManager(parent), m_betting(std::make_unique<BettingTable>(*this, column()))
{
}

LIENG_GameManager::~LIENG_GameManager()
{
    // The label is built through m_betting->makeLabel under the table's card folder, so it is
    // taken down here; the QPointer reads null if the item has already gone.
    if (m_handLabel)
        m_handLabel->deleteLater();
}

// The order of the tests settles hands that fit two names: three kings are also three faces, but
// are caught as "SÁP" first.
QString LIENG_GameManager::LiengLabel(const QList<CardData>& cards)
{
    if (CardLogic::IsSanh(cards))
        return QStringLiteral("LIÊNG");
    if (CardLogic::isSamCo(cards))
        return QStringLiteral("SÁP");
    // An empty list would pass this test as well, so showHandLabel turns an empty hand away before
    // asking for a name.
    if (std::none_of(cards.begin(), cards.end(), [](const CardData& c) { return faceRank(c) <= 10; }))
        return QStringLiteral("ẢNH");
    int sum = 0;
    // Tens and faces add nothing and only the last digit counts: 7, 8 and a king give 7 + 8 + 0 =
    // 15, so "5".
    for (const CardData& card : cards)
        sum += faceRank(card) >= 10 ? 0 : faceRank(card);
    return QString::number(sum % 10);
}

BettingColumn LIENG_GameManager::column()
{
    return BettingColumn{
        .ownShownHides = {QStringLiteral("BACAY_submit_btn")},
        .order = BettingColumn::CardOrder::TensFirst,
        .label = [](const QList<CardData>& cards, const TurnData&) { return LiengLabel(cards); },
    };
}

// Another's turn gives an empty list, which leaves the player with no turn buttons; a new turn
// leaves out the fold button.
QStringList LIENG_GameManager::turnButtons(bool mine, bool newTurn)
{
    if (!mine)
        return {};
    QStringList shown{BettingTable::callButton, BettingTable::raiseButton};
    if (!newTurn)
        shown.append(BettingTable::foldButton);
    return shown;
}

// Listening

void LIENG_GameManager::AddListener()
{
    m_liengEvents.renew();
    if (WarpClient* client = WarpClient::wc) {
        finishShowdownBefore(*client, m_liengEvents);
        BettingTable::listen(*client, m_liengEvents, *this);
    }
    CardGameManager::AddListener();
}

void LIENG_GameManager::RemoveListener()
{
    m_liengEvents.end();
    CardGameManager::RemoveListener();
}

// The match

void LIENG_GameManager::Instance_OnStartMatch(const QByteArray& payLoadBytes)
{
    statusLieng = StatusLieng::StartMath;
    isUserFold = false;
    // The last match's names go with its cards.
    m_betting->newMatch();
    hideHandLabel();
    CardGameManager::Instance_OnStartMatch(payLoadBytes);
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
            PlayerView* view = seat.value();
            if (!view)
                continue;
            // Every seat view is reset, but only ready players get the running ring below.
            view->Reset();
            const UserData& user = *view->userData();
            if (!user.isPlayer || !user.isReady)
                continue;
            view->SetTurn(true, interval, turnRing);
            // The player's own buttons and slider are put away only when he takes part in this
            // match.
            if (isMe(seat.key())) {
                IGUIM::SetAllButtons(false, {});
                showBetSlider(false);
            }
        }
}

void LIENG_GameManager::Instance_OnSetTurn(const TurnData& data)
{
    statusLieng = StatusLieng::UpdateUI;
    const bool mine = isMe(data.userId);
    m_betting->OnSetTurn(data, turnButtons(mine, data.newTurn));
    showBetSlider(mine);
}

void LIENG_GameManager::Instance_OnSubmitTurn(const TurnData& data) { m_betting->ShowHand(data); }

void LIENG_GameManager::Instance_OnEndMatch(const QByteArray& payLoadBytes)
{
    // Set before the payload is decoded, so the status holds even when endOf gives nothing and the
    // rest is skipped.
    statusLieng = StatusLieng::EndMath;
    CardGameManager::Instance_OnEndMatch(payLoadBytes);
    const std::optional<TurnData> data = m_betting->endOf(payLoadBytes);
    if (!data)
        return;
    placeCountdown();
    // With one user left the room goes to STOP; with two or more it goes to WAIT.
    IGUIM::UpdateRoomState(data->users.size() < 2 ? CardRoomState::STOP : CardRoomState::WAIT, endCountdown);
    const bool special = data->specialty != 0;
    // Each step holds its own copy of the user, since it may run after the decoded data has gone.
    for (const UserData& user : data->users)
        m_showdown.add([this, user, special] {
            m_betting->ShowListedHand(user);
            // refill gives null for a user who is not seated, so no money floats for him; nor does
            // it after a special end or for a change of zero.
            if (BettingTable::refill(user, true, true) && !special && user.chipChange != 0)
                BettingTable::floatMoney(user);
        }, user.id);
    m_showdown.runNext();
    const IGUIM* table = IGUIM::instance();
    IGUIM::SetAllButtons(false, {});
    IGUIM::SetButtonActive(QStringLiteral("invite_btn"), table && data->users.size() < table->maxPlayerInGame()
                                                             && ZODIR::currentMoney.type == MoneyType::FREE);
    showBetSlider(false);
}

// Centres the plaque on the height countdownY: if that maps to canvas y 300 and the plaque is 40
// high, its top goes to 280.
void LIENG_GameManager::placeCountdown()
{
    const IGUIM* table = IGUIM::instance();
    QQuickItem* plaque = table ? table->coundownTimeStartMatch.data() : nullptr;
    if (plaque)
        plaque->setY(Space::toCanvas({0, countdownY}).y() - plaque->height() / 2);
}

// The betting notices

void LIENG_GameManager::_wc_OnUserCall(const TurnData& turn)
{
    statusLieng = StatusLieng::UpdateUI;
    m_betting->OnUserCall(turn);
    if (isMe(turn.userId))
        showBetSlider(false);
}

void LIENG_GameManager::_wc_OnUserFold(const TurnData& turn)
{
    statusLieng = StatusLieng::UpdateUI;
    // Any seated user's fold sets this flag, not just the player's own; the next match start
    // clears it.
    if (m_betting->OnUserFold(turn))
        isUserFold = true;
    if (isMe(turn.userId)) {
        // Comes after OnUserFold because the label's text depends on isFolded.
        showHandLabel();
        showBetSlider(false);
    }
}

void LIENG_GameManager::_wc_OnUserRaise(const TurnData& turn)
{
    statusLieng = StatusLieng::UpdateUI;
    m_betting->OnUserRaise(turn);
    if (isMe(turn.userId))
        showBetSlider(false);
}

// The notice is copied into the step, as the pots may fly well after this call returns.
void LIENG_GameManager::_wc_OnCalculatePot(const TurnData& turn)
{
    statusLieng = StatusLieng::UpdateUI;
    // The end's pots fly once its hands are up, as the server sent them.
    m_showdown.after([this, turn] { m_betting->OnCalculatePot(turn); });
}

void LIENG_GameManager::_wc_OnNotifyChickenBet(const CasinoTurnData& turn)
{
    statusLieng = StatusLieng::UpdateUI;
    for (const UserData& user : turn.users) {
        if (!user.isPlayer || user.id <= 0)
            continue;
        PlayerView* seat = seatOf(user.id);
        if (!seat)
            continue;
        seat->userData()->total_chips = user.total_chips;
        seat->userData()->properties = user.properties;
        // The bet shown is the user's running total, not the amount just added.
        seat->SetBet(user.total_chips);
    }
}

// The own hand's name

void LIENG_GameManager::ReorderCardOnHand()
{
    CardGameManager::ReorderCardOnHand();
    if (cardsOnHand.isEmpty()) {
        cancelInvoke(QStringLiteral("handLabel"));
        hideHandLabel();
        return;
    }
    // The hand is read when the delayed call runs, not now, so the label names the cards held by
    // then.
    invoke(QStringLiteral("handLabel"), labelAfter, [this] { showHandLabel(); });
}

void LIENG_GameManager::showHandLabel()
{
    const IGUIM* table = IGUIM::instance();
    if (cardsOnHand.isEmpty() || !table) {
        hideHandLabel();
        return;
    }
    QList<CardData> cards;
    for (const Card* card : std::as_const(cardsOnHand))
        cards.append(card->cardData);
    // A fold takes precedence over the hand's name; without a known player the cards are named as
    // usual.
    const QString text = ZODIR::me && m_betting->isFolded(ZODIR::me->id) ? BettingTable::foldLabel : LiengLabel(cards);
    const QPointF at(0, TableSpace::worldOf(table->cardOnHandTransform).y() + handLabelRise);
    // The position counts only when the label is made; later calls change its text and show it
    // again. If the item was deleted meanwhile, the QPointer is null and a new one is made.
    if (!m_handLabel)
        m_handLabel = m_betting->makeLabel(text, at, false);
    if (!m_handLabel)
        return;
    m_handLabel->setProperty("text", text);
    m_handLabel->setVisible(true);
}

void LIENG_GameManager::hideHandLabel()
{
    if (m_handLabel)
        m_handLabel->setVisible(false);
}
