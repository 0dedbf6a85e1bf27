#pragma once
#include "AppFixture.h"
#include "IGUIM.h"
#include "PortalPlaces.h"

/// The player sits at the first table of a lobby from its room list, his
/// seat shown; what else sits there is the test's to say.
class LoneTableFixture : public AppFixture {
protected:
    IGUIM* table() const { return IGUIM::instance(); }

    void sitAlone(qint32 lobby, const char* name)
    {
        launch();
        playQuickAsNewDevice(QStringLiteral("Minh Khôi"), 4);
        PortalPlaces& places = site.game().places();
        ZODIR::SubLobby(std::make_shared<Lobby>(Lobby{.id = lobby, .gameId = 1, .name = QLatin1String(name)}));
        const QString row = QStringLiteral("room_%1").arg(places.tablesOf(lobby)[0]->id);
        ASSERT_TRUE(settle([&] { return find<QQuickItem>(row) != nullptr; }));
        tap(row);
        ASSERT_TRUE(settle([&] { return table() && shown(QStringLiteral("table_seats")); }));
        idle(0.5s);
    }
};
