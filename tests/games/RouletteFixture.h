/*
 * Puts a live RouletteBoard under test: it sets a player with 700 000 gold, loads the board, finds
 * its controller and gives it a floating text to show. Tests then bet by emitting a button's tap,
 * count spin requests among the frames the link recorded, and answer them by raising the client's
 * own event. The player is set before the board loads and cleared in TearDown, because ZODIR::me
 * is shared and would outlast the test.
 */
#pragma once
#include "../table/DealerTableFixture.h"
#include "../net/RecordedClient.h"
#include "ItemTree.h"
#include "RoulltetGameManager.h"

#include <QJsonDocument>
#include <QJsonObject>

/// The board on the stepped clock, its controller talking to a recording link.
class RouletteTest : public WithRecordedClient<SceneFixture> {
protected:
    RoulltetGameManager* manager = nullptr;

    void SetUp() override
    {
        auto me = std::make_shared<UserData>(user(7, 0, "Minh Khôi"));
        me->gold = 700000;
        ZODIR::me = me;
        connectClient();
        board = load("import QtQuick\nimport Halvex.Games\nRouletteBoard {}\n");
        ASSERT_TRUE(board);
        manager = board->findChild<RoulltetGameManager*>();
        ASSERT_TRUE(manager);
        // The shell's floating text, which the app's main scene gives.
        floating.setData("import QtQuick\nimport Halvex.Engine\nimport Halvex.Ui\nItem { width: 600; height: 80\n"
                         "  Label { id: words; objectName: \"floating\" }\n"
                         "  TextEffext { contentTxt: words; totalTimeAnimation: 2 } }\n",
                         QUrl());
        manager->textEfxPrefab = &floating;
        step();
    }
    void TearDown() override { ZODIR::me.reset(); }

    QQuickItem* board = nullptr;
    QQmlComponent floating{&qml};

    /// An item of the board by name, through the item tree (repeaters' items included).
    static QQuickItem* named(QQuickItem* item, const QString& name) { return itemNamed(item, name); }
    RoulletPotNumber* area(const QString& name) const
    {
        QQuickItem* item = named(board, name);
        return item ? item->findChild<RoulletPotNumber*>() : nullptr;
    }
    // True means only that the button was found and its signal emitted; whether a bet was taken is
    // read from the manager's lists.
    bool tapArea(const QString& name)
    {
        auto* button = qobject_cast<Button*>(named(board, name));
        if (!button)
            return false;
        emit button->tapped();
        return true;
    }
    qsizetype spins() const
    {
        return std::count_if(link.frames.begin(), link.frames.end(),
                             [](const QByteArray& frame) { return frame.contains("\"bets\""); });
    }
    void reply(qint32 face, qint64 change, qint64 gold)
    {
        // Each arg call fills the lowest marker left, so the calls go face, change, gold although
        // %3 stands first in the text.
        const QByteArray json = QStringLiteral(R"({"type":202,"gold":%3,"result":{"vi":{"face":%1},"chipchange":%2}})")
                                    .arg(face)
                                    .arg(change)
                                    .arg(gold)
                                    .toUtf8();
        client->OnStartSpinRoullet.raise(QJsonDocument::fromJson(json).object());
    }
};
