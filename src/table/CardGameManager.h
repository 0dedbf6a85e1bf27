#pragma once
#include "GameManager.h"
#include "WarpClient.h"

#include <QByteArray>

/// The controller of a card table. Its life cycle: the table events are
/// heard from its creation, the room's information rebuilds the table, and
/// leaving clears the player's ownership and the table's room. Each card
/// game derives from it; until a game's own controller comes, this one runs
/// its table.
class CardGameManager : public GameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameManager::GameManager;

    /// Seconds of a turn; the room's own length replaces it when the room's information arrives.
    float interval = 30;

    void LoadScene() override;
    /// The table's full rebuild from the room's information.
    void Instance_OnGetRoomInfo(qint32 requestType, qint32 resultCode, const QByteArray& payLoad);

protected:
    void AddListener() override;
    void RemoveListener() override;
    void OnUnloadScene() override;
    bool isCardTable() const override { return true; }

private:
    /// The table's events, heard from creation until the controller unsubscribes.
    Lifetime m_listening;
};
