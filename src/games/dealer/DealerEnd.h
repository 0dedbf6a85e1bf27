#pragma once
#include "CasinoGameManager.h"
#include "Routine.h"

#include <optional>
#include <span>

/// What the three dealer games share at the end of a match: the result record
/// read from the notice, the payout's steps played 2 s apart, and the seats'
/// result texts.
namespace DealerEnd {
/// The pause before each step of a payout.
inline constexpr Seconds stepGap{2};

/// The end-of-match record, with what the server put in it: a key that is
/// absent reads as zero in the record, which is not the same as a zero sent.
struct Record {
    CasinoTurnData data;
    bool hasUsers = false, hasUser = false, hasProperties = false, hasGold = false;
};
/// The bowl's countdown put out, and the record with its result; none when it does not decode or has no result.
std::optional<Record> result(const QByteArray& payLoadBytes);

/// One step of a payout: what it does, when it is left out (its wait too), and what of it still holds once
/// the next match has been dealt (the balances the record tells).
struct Step {
    void (*act)(const Record& record) = nullptr;
    bool (*leftOut)(const Record& record) = nullptr;
    void (*keep)(const Record& record) = nullptr;
};
/// Plays the steps `stepGap` apart, the first `stepGap` after the start. Once the table deals its next match,
/// the steps still to come draw nothing on its board: each only keeps what it keeps, at once.
Routine play(std::span<const Step> steps, Record record);

/// The pots of a list that lie on the board (1 to 6), in order: a pot outside them is no pot.
QList<qint32> onBoard(const QList<qint32>& pots);

/// Who the end shows at the current lobby: every listed user at the new tables, the player's own record alone at
/// the old ones; nobody without a user list.
QList<UserData> shown(const Record& record);
/// Places those it shows on their seats.
void placeShown(const Record& record);
/// Gives those it shows who still sit where the board has them their balance from the record, and nothing else.
void keepBalances(const Record& record);
/// Each shown user with a seat view and a change: "Thắng" or "Thua" at his avatar, the amount below.
void resultTexts(const Record& record);
/// The signed amount and the money's name: "+30.000 Xu".
QString coinText(qint64 change);
}  // namespace DealerEnd
