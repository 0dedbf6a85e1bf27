// A Phỏm match's flow: the table's events, the start, each turn and the
// buttons it offers, the lay-down step, the key turn, "Ù K", a refused
// discard and a new screen size.
#include "PHOM_GameManager.h"

#include "CardTableParts.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "UILogView.h"
#include "UIManager.h"
#include "ZODIR.h"

namespace {
using CardTableParts::turnRing;

using Moment = PHOM_GameManager::Moment;

// Namespace-scope objects are built in the order they are written, and buttonRows copies these
// strings, so they must stay above it or its rows would hold names not yet constructed.
const QString submit = QStringLiteral("submit_btn");
const QString take = QStringLiteral("PHOM_an_btn");
const QString draw = QStringLiteral("PHOM_boc_btn");
const QString arrange = QStringLiteral("PHOM_xep_btn");
const QString layDown = QStringLiteral("PHOM_ha_btn");
const QString attach = QStringLiteral("PHOM_gui_btn");

// One moment of the table and the names of the buttons that stay visible in it.
struct ButtonRow {
    Moment moment;
    QStringList shown;
};
// A turn goes in two steps: OwnTurn offers taking or drawing but no submit, and AfterOwnPick then
// offers the submit. The opening turn has no pick, so its row starts at the submit.
const ButtonRow buttonRows[] = {
    {Moment::OwnOpeningTurn, {submit, arrange}},
    {Moment::OwnTurn, {take, draw}},
    {Moment::OthersTurn, {arrange}},
    {Moment::AfterOwnPick, {submit, arrange}},
    {Moment::OwnLayDownStep, {arrange}},
    {Moment::OwnShowHand, {layDown}},
    {Moment::AttachOffered, {submit, attach, arrange}},
    {Moment::AttachRefused, {submit, arrange}},
    {Moment::MatchEnd, {}},
};

constexpr Seconds sizeSettle{0.1};
/// "Ù K" floats this far below the avatar, on its rim: the seat's own badge.
constexpr double belowAvatar = 0.75;
}  // namespace

// A linear search where the first matching row wins, so a second row for the same moment would
// have no effect.
QStringList PHOM_GameManager::buttonsAt(Moment moment)
{
    for (const ButtonRow& row : buttonRows)
        if (row.moment == moment)
            return row.shown;
    // A moment without a row gives the same empty list as MatchEnd, which leaves no button
    // showing.
    return {};
}

void PHOM_GameManager::showButtons(Moment moment) { IGUIM::SetAllButtons(false, buttonsAt(moment)); }

// Null both when there is no seat map and when the user has no seat in it, so callers test the
// result before using it.
PlayerView* PHOM_GameManager::seatOf(qint32 userId) const
{
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    return seats ? seats->value(userId) : nullptr;
}

// False while no own user is known; a true answer therefore also proves ZODIR::me is not null.
bool PHOM_GameManager::isOwn(qint32 userId) const { return ZODIR::me && userId == ZODIR::me->id; }

void PHOM_GameManager::created()
{
    CardGameManager::created();
    if (IGUIM* table = IGUIM::instance(); table && table->iconPhomDeckOfCards)
        table->iconPhomDeckOfCards->setVisible(true);
}

void PHOM_GameManager::AddListener()
{
    CardGameManager::AddListener();
    // Renewed before the first subscribe below: RemoveListener ends this lifetime, and the
    // subscriptions are all tied to it.
    m_phomListening.renew();
    placeStartCountdown(true);
    cardsEachRow = 3;
    m_suites.clear();
    WarpClient* client = WarpClient::wc;
    // Without a client nothing below is subscribed, the size change included; the countdown and
    // the meld registry are already set by then.
    if (!client)
        return;
    const Lifetime& life = m_phomListening;
    // The payload comes as a shared pointer while the handlers take a reference, so a null one is
    // dropped in the lambda, here and in the subscriptions below.
    client->OnUserGetCard.subscribe(life, [this](const std::shared_ptr<PHOM_TurnData>& data) {
        if (data)
            _wc_OnUserGetCard(*data);
    });
    client->OnUserTakeCard.subscribe(life, [this](const std::shared_ptr<PHOM_TurnData>& data) {
        if (data)
            _wc_OnUserTakeCard(*data);
    });
    client->OnAttachCardToSuite.subscribe(life, [this](const std::shared_ptr<PHOM_TurnData>& data) {
        if (data)
            _wc_OnAttachCardToSuite(*data);
    });
    client->OnPHOMUserSubmitSuite.subscribe(life, [this](const std::shared_ptr<PHOM_TurnData>& data) {
        if (data)
            _wc_OnPHOMUserSubmitSuite(*data);
    });
    client->OnCardsChanged.subscribe(life, [this](const std::shared_ptr<TurnData>& data) {
        if (data)
            _wc_OnCardsChanged(*data);
    });
    client->OnSetSubmitSuite.subscribe(life, [this](const std::shared_ptr<TurnData>& data) {
        if (data)
            _wc_OnSetSubmitSuite(*data);
    });
    client->OnSetKeyTurn.subscribe(life, [this](const std::shared_ptr<TurnData>& data) {
        if (data)
            _wc_OnSetKeyTurn(*data);
    });
    client->OnUK.subscribe(life, [this](const std::shared_ptr<TurnData>& data) {
        if (data)
            _wc_OnUK(*data);
    });
    client->OnShowHand.subscribe(life, [this](const std::shared_ptr<TurnData>& data) {
        if (data)
            _wc_OnShowHand(*data);
    });
    client->canNotAttachAnyCard.subscribe(life, [this] { _wc_CanNotAttachAnyCard(); });
    client->OnSubmitSuiteFailed.subscribe(life, [this] { _wc_CanNotSubmitSuite(); });
    if (UIManager* ui = UIManager::instance())
        ui->OnSizeChanged.subscribe(life, [this] { Instance_OnSizeChanged(); });
}

void PHOM_GameManager::RemoveListener()
{
    CardGameManager::RemoveListener();
    m_phomListening.end();
    placeStartCountdown(false);
}

// The start

void PHOM_GameManager::Instance_OnStartMatch(const QByteArray& payLoadBytes)
{
    // No match-started flag: a leave asked mid-match goes out at once, for the server to judge.
    openMatch(payLoadBytes, false);
    // The registry and the spots share their keys, a meld's first card as text. The same card can
    // lead a meld in the next match, so both are emptied together and no old spot is found under a
    // new key.
    m_suites.clear();
    m_meldSpots.clear();
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (PlayerView* seat : *seats) {
            if (!seat)
                continue;
            // What the last match left on a seat goes before the new one is shown: its meld count,
            // the cards it took and its remaining-card count.
            seat->suiteCount = 0;
            seat->userData()->acquiredCards.clear();
            seat->SetRemainCard(0);
        }
    IGUIM::finishOnStartMatch();
}

// Turns

void PHOM_GameManager::Instance_OnSetTurn(const TurnData& data)
{
    // Runs over every seat rather than just the one on turn, so the previous seat's ring stops in
    // the same pass.
    UILogView::Log(QStringLiteral("set turn - userId: ") + QString::number(data.userId));
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
            if (!seat.value())
                continue;
            const bool isTurn = seat.key() == data.userId;
            seat.value()->SetTurn(isTurn, interval, turnRing);
            // The empty string also wipes what other notices wrote, such as "Hạ phỏm" or "Chốt",
            // from every seat not on a key turn.
            seat.value()->SetStatus(isTurn && data.keyTurn ? QStringLiteral("CHỐT") : QString());
            seat.value()->SetRemainCard(0);
        }
    if (isOwn(data.userId)) {
        showButtons(data.newTurn ? Moment::OwnOpeningTurn : Moment::OwnTurn);
        // isOwn has already ruled out a null ZODIR::me. Once set, this flag lets the branch below
        // offer the arrange button on others' turns; someone only watching keeps the buttons as
        // they were.
        ZODIR::me->isPlayer = true;
    } else if (ZODIR::me && ZODIR::me->isPlayer) {
        showButtons(Moment::OthersTurn);
    }
}

// The lay-down step, the key turn and the special notices

void PHOM_GameManager::_wc_OnSetSubmitSuite(const TurnData& turn)
{
    // The status is shown for whichever seat lays down; the buttons and the suggestion that follow
    // are for the own player alone.
    if (PlayerView* seat = seatOf(turn.userId)) {
        seat->userData()->isHaPhom = true;
        seat->SetStatus(QStringLiteral("Hạ phỏm"));
    }
    if (!isOwn(turn.userId))
        return;
    showButtons(Moment::OwnLayDownStep);
    SuggestSuite(true);
}

void PHOM_GameManager::_wc_OnShowHand(const TurnData& turn)
{
    if (!isOwn(turn.userId))
        return;
    UILogView::Log(QStringLiteral("Show hand"));
    // Unlike the lay-down step, this passes false for the submit button: the row shown next offers
    // only the lay-down button.
    SuggestSuite(false);
    showButtons(Moment::OwnShowHand);
}

void PHOM_GameManager::_wc_OnSetKeyTurn(const TurnData& data)
{
    // Only the label changes here; the ring and the buttons wait for the set-turn notice, which
    // writes the status anew.
    if (PlayerView* seat = seatOf(data.userId))
        seat->SetStatus(QStringLiteral("Chốt"));
}

void PHOM_GameManager::_wc_OnUK(const TurnData& turn)
{
    // The sound comes before the seat check, so it plays even when the winner has no seat here.
    UIManager::PlaySound(QStringLiteral("white_win"));
    if (!seatOf(turn.userId))
        return;
    // World y grows upwards, so subtracting lowers the text: an avatar at y 2 puts it at 1.25.
    // With no avatar position nothing floats.
    if (const std::optional<QPointF> at = IGUIM::avatarPosition(turn.userId))
        IGUIM::SpawnSeatTextEfx(QStringLiteral("Ù K"), *at - QPointF(0, belowAvatar), true, turn.userId);
}

// A refused discard and a new size

void PHOM_GameManager::_wc_OnSubmitFailed()
{
    // ReorderCardOnHand would switch the sort order, so the variant that keeps it lays the hand
    // out; then every card is deselected, ready for another choice.
    ReorderCardOnHandNotChangeSortType();
    for (Card* card : std::as_const(cardsOnHand))
        card->SetSelected(false);
}

void PHOM_GameManager::Instance_OnSizeChanged()
{
    // Hand and board are both laid out again after the short delay, the hand in the order the
    // player already sees.
    invoke(QStringLiteral("PhomSizeChanged"), sizeSettle, [this] {
        ReorderCardOnHandNotChangeSortType();
        ChangeCardsOnBoard();
    });
}

// The testers' jump

void PHOM_GameManager::FakeStart()
{
    // Two melds, a partial and loose cards: every mark the hand can show.
    const QList<CardData> hand{CardData(5, 3), CardData(6, 3), CardData(7, 3), CardData(9, 0), CardData(9, 1),
                               CardData(9, 2), CardData(12, 0), CardData(13, 0), CardData(2, 1), CardData(11, 2)};
    // 5-6-7 of one suit and the three nines are the melds; 12 and 13 of suit 0 are the partial.
    // Passing false keeps the dealing animation.
    StartMatch(hand, false);
    invoke(QStringLiteral("PhomFakeSuggest"), Seconds(1), [this] { SuggestSuite(false); });
}
