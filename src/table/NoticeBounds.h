#pragma once
#include "Enums.h"
#include "NoticeGate.h"

#include <QJsonValue>
#include <QString>
#include <optional>

/// The table's check of every notice before its handler makes anything of
/// it: each list must fit the game at the table (a list of cards its hand,
/// the players its seats, other rows a table's worth) and every card must be
/// a card. A notice beyond that is refused whole and logged with its code and
/// size, so the table stays as it was; the lobby's own notices (money, chat,
/// the mini games' windows) are not the table's to judge.
class NoticeBounds : public NoticeGate {
public:
    struct Limits {
        /// The most cards one list may hold: the game's hand, or its board where that is larger.
        int cards = 0;
        /// The most players a list may name.
        int users = 0;
        /// The most rows any other list may hold: histories, pots, bets, chips.
        int rows = 0;
    };

    /// What the game of `lobby` can hold.
    static Limits of(LobbyId lobby);
    /// Why `tree` does not fit `limits`; none when it fits.
    static std::optional<QString> fault(const QJsonValue& tree, const Limits& limits);
    /// Whether `payLoad` fits the current lobby's game; a refusal is logged with `code` and the payload's size.
    static bool fits(qint32 code, const QByteArray& payLoad);

    bool admits(qint32 code, const QByteArray& payLoad) override;
};
