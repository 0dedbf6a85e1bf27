/*
 * Adds the Sâm declarations to the shedding game shared through SheddingGameManager. A match opens
 * with the declare and decline buttons up and the play buttons down; a declaration by any player
 * closes that window, while a refusal closes it just for the player who refused. The match's end
 * closes it too. The calls and end words are fixed tables that the base reads through the calls()
 * and endStyle() overrides.
 */
#include "SAM_GameManager.h"

#include "CardTableParts.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "UIManager.h"
#include "ZODIR.h"
#include "cards/CardLogic.h"

namespace {
using CardTableParts::turnRing;

// Names and flags pair up by position, so a button added here needs a flag in both
// SetButtonsActive calls.
const QStringList declarationButtons{QStringLiteral("SAM_bao_btn"), QStringLiteral("SAM_huy_btn")};

void hideDeclarationButtons() { IGUIM::SetButtonsActive(declarationButtons, {false, false}); }
}  // namespace

// The list is a function-local static, built on first use, so the returned reference stays valid
// for the rest of the program.
const QList<SheddingEnd::Call>& SAM_GameManager::samCalls()
{
    static const QList<SheddingEnd::Call> list{{CardLogic::IsTuQuy, QStringLiteral("chặt tứ quý")}};
    return list;
}

// Maps an end's specialty to the words for gain and loss. Specialty 4, for instance, shows "Thắng"
// to a gainer and "Phạt báo" to a loser, with "Phạt báo" also as the second word, placed at the
// cards. Designated initialisers must keep the order in which the struct declares its fields.
const SheddingEnd::Style& SAM_GameManager::samStyle()
{
    using SheddingEnd::Second;
    static const SheddingEnd::Style style{
        .fewestToWait = 1,
        .words = {{.specialty = 0, .onlyWithoutReason = true, .gain = QStringLiteral("Thắng"), .loss = QStringLiteral("Thua")},
                  {.specialty = 2,
                   .gain = QStringLiteral("Thắng"),
                   .loss = QStringLiteral("phạt sâm"),
                   .second = Second::GainAtCentreWithRain,
                   .secondWord = QStringLiteral("phạt sâm")},
                  {.specialty = 3,
                   .gain = QStringLiteral("Thắng sâm"),
                   .loss = QStringLiteral("thua"),
                   .second = Second::GainAtCentreWithRain,
                   .secondWord = QStringLiteral("Thắng sâm")},
                  {.specialty = 4,
                   .gain = QStringLiteral("Thắng"),
                   .loss = QStringLiteral("Phạt báo"),
                   .second = Second::LossAtCards,
                   .secondWord = QStringLiteral("Phạt báo")},
                  {.specialty = 5, .gain = QStringLiteral("Thắng"), .loss = QStringLiteral("Thối 2")}}};
    return style;
}

void SAM_GameManager::AddListener()
{
    SheddingGameManager::AddListener();
    m_gameListening.renew();
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    // Ties an event to a member handler under m_gameListening and drops null data, so the handlers
    // can take a plain reference.
    const auto hear = [this](auto& event, void (SAM_GameManager::*handler)(const TurnData&)) {
        event.subscribe(m_gameListening, [this, handler](const std::shared_ptr<TurnData>& data) {
            if (data)
                (this->*handler)(*data);
        });
    };
    hear(client->OnRequestTurn, &SAM_GameManager::Instance_OnRequestTurn);
    hear(client->OnCancelTurn, &SAM_GameManager::Instance_OnCancelTurn);
    hear(client->OnRedAlert, &SAM_GameManager::Instance_OnRedAlert);
}

void SAM_GameManager::Instance_OnStartMatch(const QByteArray& payLoadBytes)
{
    SheddingGameManager::Instance_OnStartMatch(payLoadBytes);
    // Comes after the base's start so that these button states are the ones that remain. The first
    // two flags raise the declaration buttons, the last two keep pass and submit down.
    IGUIM::SetButtonsActive(declarationButtons + QStringList{QStringLiteral("pass_btn"), QStringLiteral("submit_btn")},
                            {true, true, false, false});
    // Until the first turn every seat may declare: every ring runs.
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (PlayerView* seat : *seats)
            if (seat)
                seat->SetTurn(true, interval, turnRing);
}

void SAM_GameManager::Instance_OnEndMatch(const QByteArray& payLoadBytes)
{
    // The base ends the match first, so nothing it does to the buttons can bring the declaration
    // pair back.
    SheddingGameManager::Instance_OnEndMatch(payLoadBytes);
    hideDeclarationButtons();
}

void SAM_GameManager::Instance_OnRequestTurn(const TurnData& data)
{
    UIManager::PlaySound(QStringLiteral("pass"));
    // A declarer without a seat here gets no words, but the sound plays and the buttons still go.
    if (const PlayerView* seat = seated(data.userId))
        sayAt(QStringLiteral("Báo sâm"), cardsOf(*seat), true);
    hideDeclarationButtons();
}

void SAM_GameManager::Instance_OnCancelTurn(const TurnData& data)
{
    UIManager::PlaySound(QStringLiteral("pass"));
    if (PlayerView* seat = seated(data.userId))
        seat->SetStatus(QStringLiteral("Hủy báo"));
    // Someone else's refusal must leave this player's buttons up, since he may still declare.
    if (ZODIR::me && data.userId == ZODIR::me->id)
        hideDeclarationButtons();
}

void SAM_GameManager::Instance_OnRedAlert(const TurnData& data)
{
    if (const PlayerView* seat = seated(data.userId))
        sayAt(QStringLiteral("Báo 1"), cardsOf(*seat), true);
}
