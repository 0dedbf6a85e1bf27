#pragma once
#include "CardGameManager.h"
#include "Lifetime.h"

#include <QRectF>
#include <QStringList>

class PlayerView;

/// The controller of a Phỏm table. It deals from the pile on the felt, lets
/// the player draw or take the last discard, lays each seat's discards in a
/// row before it and the cards it took in a stack at its seat, sorts the
/// player's hand into melds and suggests the ones to lay, shows melds laid
/// and cards attached to them, and the places at the end. The server decides
/// every rule; this table shows its notices and offers what applies.
class PHOM_GameManager : public CardGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class SortingType { ByCard = 0, ByFace = 1 };
    /// The moments that decide a Phỏm table's buttons.
    enum class Moment {
        OwnOpeningTurn,
        OwnTurn,
        OthersTurn,
        AfterOwnPick,
        OwnLayDownStep,
        OwnShowHand,
        AttachOffered,
        AttachRefused,
        MatchEnd,
    };

    using CardGameManager::CardGameManager;

    /// The buttons shown at `moment`, every other one hidden.
    static QStringList buttonsAt(Moment moment);
    /// Shows exactly the buttons of `moment`.
    static void showButtons(Moment moment);

    // The meld registry, each meld under its first card's text as it was laid
    const Melds* suitesOnGame() const override { return &m_suites; }
    SortingType sortingType = SortingType::ByCard;

    // The flow of a match
    void Instance_OnStartMatch(const QByteArray& payLoadBytes) override;
    void Instance_OnSetTurn(const TurnData& data) override;
    void _wc_OnSetSubmitSuite(const TurnData& turn);
    void _wc_OnShowHand(const TurnData& turn);
    void _wc_OnSetKeyTurn(const TurnData& data);
    void _wc_OnUK(const TurnData& turn);
    void _wc_OnSubmitFailed() override;
    void Instance_OnSizeChanged();
    /// The testers' jump: a fixed hand of ten dealt here alone, the melds suggested a second later.
    Q_INVOKABLE void FakeStart();

    // Card movements
    void StartMatch(const QList<CardData>& cards, bool skipAnimate) override;
    void _wc_OnUserGetCard(const PHOM_TurnData& data);
    void _wc_OnUserTakeCard(const PHOM_TurnData& data) override;
    void Instance_OnSubmitTurn(const TurnData& data) override;
    void _wc_OnCardsChanged(const TurnData& turn);
    /// Lays every seat's discards in their rows again.
    void ChangeCardsOnBoard();

    // The hand in melds
    /// Marks every card of the hand and gives their records in mark order.
    QList<CardData> SortSuite(int sortType);
    /// Switches the order and lays the hand out in it.
    void ReorderCardOnHand() override;
    /// Lays the hand out again in the order shown.
    void ReorderCardOnHandNotChangeSortType();
    /// Raises the melds to lay, a moment later; it always answers false.
    bool SuggestSuite(bool isEnableSubmitButton) override;
    /// Whether two cards could share a meld: one rank in two suits, or one suit at most two ranks apart.
    static bool related(const CardData& a, const CardData& b);

    // Melds on the table
    /// Registers a meld, or extends the registered meld holding one of its cards; its key.
    QString AddSuiteOnGame(const QList<CardData>& oldSuite, const QList<CardData>& attachs = {});
    void _wc_OnPHOMUserSubmitSuite(const PHOM_TurnData& turn);
    /// A rebuilt match's melds, laid again where their owners had laid them.
    void restoreSuites(const QList<PHOM_SuiteData>& suites) override;
    void _wc_OnAttachCardToSuite(const PHOM_TurnData& data);
    void checkAttachCard() override;
    void _wc_CanNotAttachAnyCard();
    void _wc_CanNotSubmitSuite();
    /// The registered meld under `key`; none when no meld has it.
    const QList<CardData>* suite(const QString& key) const;

    // The end
    void Instance_OnEndMatch(const QByteArray& payLoadBytes) override;
    static QString GetRankByOrder(int order);

    /// The delayed steps of a suggestion, cancelled with the controller.
    static constexpr Seconds suggestLayout{0.2};
    static constexpr Seconds suggestRaise{0.75};

protected:
    void created() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    PlayerView* seatOf(qint32 userId) const;
    bool isOwn(qint32 userId) const;
    /// A card that was in flight goes back to the pool.
    void letGo(Card* card);
    /// Takes a card out of the own hand onto the board; none when the hand lacks it.
    Card* fromHand(const CardData& data);
    void layHand(const QList<CardData>& order);
    void raiseSuggested(bool isEnableSubmitButton);
    /// How a meld lies at a seat's spot: its cards' world scale and their step in world units.
    struct MeldLayout {
        double scale;
        double step;
    };
    MeldLayout meldLayout(const PlayerView& seat, int spot, qsizetype cards) const;
    /// Places card `i` of a meld of `cards` at the seat's next spot.
    void layMeldCard(Card* card, PlayerView& seat, int i, qsizetype cards, qint32 owner);
    /// The start countdown moves below the felt here, where no row, meld or hand lies, and goes back when the table goes.
    void placeStartCountdown(bool here);
    /// Where a player's end words float: clear of the hand shown at his seat and of his rows.
    QPointF endWordsAt(const PlayerView& seat, bool own) const;
    /// Another's seat across the felt, rather than at a side.
    bool isAcross(const PlayerView& seat) const;
    /// Lays the hand shown at another's seat in its spot's box, where the scene has one: in as many
    /// rows and as large as keeps every card's corner readable, ending before the invite when
    /// `inviting` and it stands beside the box.
    void layShownHand(const PlayerView& seat, const QList<CardData>& cards, bool inviting);
    /// The right edge (world x) of the seat's laid melds in the row at height `y`; minus infinity when none lies there.
    double meldsRightEdge(const PlayerView& seat, double y) const;

    Melds m_suites;
    /// The meld spot each registered meld was laid at, by its key.
    QHash<QString, int> m_meldSpots;
    Lifetime m_phomListening;
    /// The countdown plaque's place at the other tables.
    QRectF m_countdownHome;
};
