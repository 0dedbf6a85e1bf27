#pragma once
#include "CardGameManager.h"
#include "TableState.h"

#include <QPointer>
#include <QQmlComponent>
#include <QStringList>

struct MAUBINH_Chi;

/// Where the own hand stands: in the 13 arrangement slots, or closed into one row.
enum class MAUBINH_State : qint32 { SORTING = 0, SORTED = 1, COMPARE = 2 };

/// The Mậu Binh table: thirteen cards dealt into three rows of 5, 5 and 3,
/// two taps swap two cards, the labels name each chi as it stands, the done
/// button submits, and the server's three compare notices lay every
/// player's chi on the felt before the end settles the match. The cards'
/// moves and delayed sorts of the arrangement all run under one tween id,
/// so a later sort cancels a pending one.
class MAUBINH_GameManager : public CardGameManager {
    Q_OBJECT
    QML_ELEMENT
    /// The "MẬU BINH" word laid on the felt over an instant winner's chi.
    Q_PROPERTY(QQmlComponent* valueCardTxt READ wordTemplate WRITE setWordTemplate)

public:
    using CardGameManager::CardGameManager;

    static inline const QString tweenSortCardId = QStringLiteral("sortingCard");
    /// Seconds to arrange, and the full length of the rings that show them.
    static constexpr float arrangementTime = 90, arrangementRing = 91, takeBackRing = 72;
    static inline const QStringList buttonGroup{QStringLiteral("MAUBINH_xepxong_btn"),
                                                QStringLiteral("MAUBINH_huyxep_btn"),
                                                QStringLiteral("MAUBINH_swapchi_btn")};

    // What the arrangement decides, apart from the cards' moves
    /// The word of a dealt hand that wins at once; empty for an ordinary hand.
    static QString instantWinWord(const Properties& properties);
    /// The three labels of chi laid out in slot order: their names when each
    /// is at least as strong as the next, else "Binh lủng" in the middle.
    static QStringList chiLabels(const QList<CardData>& bySlot);
    /// A compared chi's label: the instant win, the lủng or the hand's name, then the chi won or lost.
    static QString compareLabel(const QList<CardData>& cards, qint32 numOfChiTaken, bool maubinh, bool binhlung);
    /// The end's words over a seat; empty where nothing floats.
    static QString endWords(const UserData& user, qint32 specialty, const QString& moneyName);

    MAUBINH_State state = MAUBINH_State::SORTED;
    QPointer<Card> selectedCard;
    /// Where the player's compared rows lie: right of the table's number, the first card's middle
    /// about this far right of the middle.
    static constexpr double ownRowsX = 2.9;
    /// A seat this far (world units) from the middle sits at a side.
    static constexpr double sideSeat = 4;
    bool isStarting = false;
    bool isEndMatch = false;
    QPointer<QQmlComponent> valueCardTxt;
    QQmlComponent* wordTemplate() const { return valueCardTxt; }
    /// The table keeps the template it is given: a component made in script would otherwise be collected.
    void setWordTemplate(QQmlComponent* component);

    // The arrangement
    void StartMatch(const QList<CardData>& cards, bool skipAnimate) override;
    void SortCards(bool animate);
    /// Two cards trade their slots; nothing for a missing card or the same one.
    void SwapCard(Card* first, Card* second);
    bool SwapChi() override;
    void ShowChiInfo();
    std::optional<QList<QList<CardData>>> GetSuites() const override;
    void ReorderCardOnHand() override;
    /// The own cards, in slot order.
    QList<Card*> cardsBySlot() const;
    /// Where the own card at `k` of a hand of `m` lies in the row.
    QPointF handSlot(int k, int m) const;
    /// Where a seat's words float: beside its cards, towards the felt, kept on the screen.
    static QPointF besideSeat(const PlayerView& seat);
    /// Where the own instant win's word floats: over the hand's first row of five, clear of every card and the
    /// seat, whatever the word's length; beside the seat while the hand is not out.
    QPointF overOwnHand(const PlayerView& seat) const;
    /// Where the sweep's ribbon stands: of a few places about the felt's middle, the first whose box of
    /// `size` (canvas pixels) covers the least of `laid`, the canvas boxes of the laid rows and their badges.
    static QPointF sweepPlace(const QList<QRectF>& laid, QSizeF size);

    // Notices
    void _wc_OnUserSubmitSuite(const TurnData& data);
    void _wc_OnUserCancelSubmitSuite(const TurnData& data);
    void _wc_OnCompareChi(const MAUBINH_Chi* data);
    void SubmitChi(int index, const QList<CardData>& cards, qint32 userId, qint32 numOfChiTaken, bool maubinh,
                   bool binhlung);
    void Instance_OnStartMatch(const QByteArray& payLoadBytes) override;
    void Instance_OnEndMatch(const QByteArray& payLoadBytes) override;
    void touchAt(QPointF scenePoint) override;

protected:
    void AddListener() override;
    void RemoveListener() override;
    void frame() override;

private:
    void showButtons(bool shown);
    void startArrangement();
    void winAtOnce(const QString& word);
    void clearSelection();
    QPointF slotAnchor(int slot) const;
    /// Lays a compared card at `target`, tilted a little unless `level`; once it lands, the instant
    /// win's word stands at `wordAt`, if given.
    void laySubmittedCard(Card* card, int order, QPointF target, std::optional<QPointF> wordAt, bool level);
    void placeMauBinhWord(const Card* card, QPointF at);
    void floatEnd(const UserData& user, qint32 specialty);
    /// The canvas boxes of the cards on the felt and of their shown badges.
    QList<QRectF> laidBoxes() const;
    /// The start countdown moved clear of the compared rows, which lie on the felt until the deal.
    static void placeCountdown();

    void clearBoardWords();

    Lifetime m_mauBinhEvents;
    /// The "MẬU BINH" words laid on the felt, gone with the next deal.
    QList<QPointer<QQuickItem>> m_boardWords;
    /// The player's compared rows lie on the felt, right of his hand: the cards left keep clear of them.
    bool m_ownRowsLaid = false;
};
