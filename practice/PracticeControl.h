#pragma once
#include "PracticePortal.h"

#include <QObject>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

/// A command port beside the portal, on loopback only, through which a road
/// played on the real app has the server speak up while the app runs. One
/// command a line, each answered with one line, `ok` or `fail: ` and why:
///
///     notify CODE JSON       pushes notice CODE with the JSON object to every connection
///     money USERNAME CHANGE [TYPE] [popup]
///                            books CHANGE on that player's account (* for every connected
///                            player) with cause TYPE (1 unless given) and tells him his
///                            new balance, with the reason in a popup when asked
///     refuse CODE RESULT     answers the next request CODE with that result and nothing more;
///                            refuse 36 RESULT refuses the roulette's next spin, refuse 18
///                            RESULT the slots' next
///     withhold CODE          leaves the next request CODE unanswered
///     code DIGITS            the next one-time code sent to a phone is DIGITS (six of them)
///     account NAME PASSWORD MOBILE
///                            registers an account with that phone, as the web API does
///     drop                   hangs up on every connection
///     deal LOBBY HANDS       fixes the next deal at that lobby's tables: hands by seat order,
///                            "/" between hands and "," between cards (3_0 the three of
///                            spades); an empty hand is dealt from the rest of the deck; at
///                            the house's tables the next throw, a face a word (deal 20 3 3 5);
///                            at the roulette the number the wheel stops on (deal 36 17)
///                            at the slots fifteen faces, row by row (deal 18 6 7 4 6 7 5 5 5 2 4 3 6 3 7 3)
///                            at mini poker its next five cards, faces 1 to 4 (deal 98 1_1,1_3,12_2,12_4,7_2);
///                            at Trên Dưới its next draws in order (deal 110 7_1,9_2)
///     hurry 96               mini Tài Xỉu's running phase passes four times as fast until it ends
///     delay 36 SECONDS       holds the roulette's (or with 18, the slots') next spin reply that long;
///                            the spin is settled at once
///     finish TABLE           ends the match running at that table as if its mover had gone out,
///                            with no money moved
///     hurry TABLE            the match running at that table plays on four times as fast until it ends
///     idle TABLE             ok when neither a match nor the countdown to one runs at that table
///     audit                  ok when the book adds up: every running balance replayed whole and
///                            never below zero to its balance, every settlement summing to zero
///                            with the fee its gains give, money held only in open pots; else the
///                            first fault, named
///     quicken LOBBY TIMES    at that card lobby's tables, from now on, the pauses the pace divides
///                            (the countdown, the bots' thinking, the beats between plays, the rest
///                            between matches) pass TIMES (1 to 20) times faster still; a turn's time
///                            and a declarations' window stay whole
///     next LOBBY             at a card lobby, the countdown running at its tables ends: the deal
///                            comes now (ok too where a player's match has just been dealt)
///     sit TABLE              a bot sits down or gets up there, as between matches
///     bet TABLE WHO POT AMOUNT
///                            at a house table, that seated bot bets AMOUNT on POT (from 1) at the
///                            next betting, or now while bets are open, checked as any bet
///     kick TABLE WHO         removes a player from that table at once
///     chips TABLE FROM TO AMOUNT
///                            moves AMOUNT from one seated player to another in one booking
///                            and tells the table; WHO, FROM and TO are account ids or
///                            seat:N for whoever sits at seat order N
///     say TABLE WHO TEXT     that seated player's line shows in his speech bubble
///     emoticon TABLE WHO N   that seated player's emoticon N plays over his seat
///     world WHO TEXT         a world chat line from that account (a user name), or from one of
///                            the portal's own players with WHO "bot"; kept in the history
///     chatbox LOBBY WHO TEXT a chat-box line, WHO as for world, to that lobby's room list and tables
/// and those its host adds (`further`), such as the payments':
///     flags CARDS EWALLET    later logins offer card top-ups (and the other payment tabs) and
///                            the e-wallet, each 0 or 1
///     paid WHO AMOUNT        the e-wallet transfer with WHO's newest code (* anyone's) arrives
///                            with AMOUNT, once
///     web PATH answer|fail|refuse|withhold
///                            how the HTTPS side answers at PATH from now on
///     judge                  the card network judges every card it is checking now, not after its
///                            seconds; with none being checked, the next card sent, a moment after
/// and the news and the gift codes':
///     event on|off           the current event starts, with its picture, or ends
///     giftcode CODE AMOUNT USES
///                            a gift code worth AMOUNT that USES accounts may redeem, once each
/// and the agencies':
///     agency confirm ORDER|last
///                            the agency confirms that buy order (or the newest waiting), booked once
///     agency reject ORDER|last
///                            the agency turns that buy order down; it closes unbooked
/// and the mailbox's:
///     mail USERNAME TITLE CONTENT
///                            a mail from the portal in that player's box: TITLE one word ("_" a
///                            space), CONTENT the rest of the line ("\n" a line break)
class PracticeControl : public QObject {
    Q_OBJECT

public:
    /// A command line longer than this is refused and its connection closed.
    static constexpr qsizetype longestLine = 64 * 1024;

    explicit PracticeControl(PracticePortal& portal, QObject* parent = nullptr);

    /// Listens on 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    QString error() const { return m_server.errorString(); }

    /// Carries out one command line; the answer without its line end.
    QString perform(const QString& line);

    /// Fixes the next one-time code, where the portal sends codes; none refuses `code`.
    std::function<void(const QString&)> fixCode;
    /// Registers an account with a phone, where the portal keeps accounts; none refuses `account`.
    std::function<bool(const QString& username, const QString& password, const QString& mobile)> makeAccount;
    /// The host's further commands: an answer, or none for a command it does not know.
    std::function<std::optional<QString>(const QString& command, const QStringList& words)> further;

private:
    void read(QTcpSocket* socket);
    /// The house's tables: `next LOBBY` ends the running state, `lucky LOBBY POT RATE` makes the next match lucky.
    QString houseTable(const QString& command, const QStringList& words);
    /// `bet TABLE WHO POT AMOUNT`: a seated bot's bet at a house table's next betting.
    QString houseBet(const QStringList& words);
    QString money(const QStringList& words);
    QString deal(const QStringList& words);
    /// Mini Tài Xỉu's dice, its phase and a bet of the portal's own players.
    QString miniTaiXiu(const QString& command, const QStringList& words);
    /// The table and the one who sits there, of "TABLE WHO" (an id or seat:N) and nothing more.
    std::optional<std::pair<qint32, qint32>> tableAndSeated(const QStringList& words);
    QString kick(const QStringList& words);
    QString takeBack(const QStringList& words);
    QString chips(const QStringList& words);
    QString say(const QString& rest);
    QString emoticon(const QStringList& words);
    QString world(const QString& rest);
    QString chatbox(const QString& rest);
    /// The account id of an id or of "seat:N" at a table; none when it names nobody there.
    std::optional<qint32> seated(qint32 tableId, const QString& who);

    PracticePortal& m_portal;
    QTcpServer m_server;
};
