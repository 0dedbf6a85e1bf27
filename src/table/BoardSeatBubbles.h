#pragma once
#include "PlayerView.h"
#include "SeatBubbles.h"

#include <QHash>

/// A table's seats by user id, as the chat panel reaches them.
class BoardSeatBubbles : public SeatBubbles {
public:
    explicit BoardSeatBubbles(const QHash<qint32, PlayerView*>& board) : m_board(board) {}

    bool showSeatLine(const RootChatData& line) override
    {
        PlayerView* seat = m_board.value(line.userId);
        if (!seat)
            return false;
        seat->SetTextChat(line);
        return true;
    }

private:
    const QHash<qint32, PlayerView*>& m_board;
};
