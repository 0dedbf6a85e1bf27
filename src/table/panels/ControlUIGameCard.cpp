/*
 * Logs the lobby at the start and, in the TLMNDL_SOLO lobby alone, hides the listed items; null
 * entries are passed over.
 */
#include "ControlUIGameCard.h"

#include "PlaceState.h"
#include "UILogView.h"

void ControlUIGameCard::started()
{
    const LobbyId lobby = PlaceState::lobbyId();
    UILogView::Log(QStringLiteral("ControlUIGameCard: lobby ") + QString::number(static_cast<int>(lobby)));
    if (lobby != LobbyId::TLMNDL_SOLO)
        return;
    for (QQuickItem* object : std::as_const(objects))
        if (object)
            object->setVisible(false);
}
