#pragma once
#include "../../net/dispatch/DispatchFixture.h"
#include "SceneFixture.h"
#include "TextEffext.h"
#include "ZODIR.h"
#include "mini/MiniGames.h"

namespace mini_window {
using namespace std::chrono_literals;

/// A hidden scene on the stepped clock.
struct Stage : SceneFixture {
    void TestBody() override {}
    using SceneFixture::find;
    using SceneFixture::load;
    using SceneFixture::run;
    using SceneFixture::step;
};

/// A mini game's window behind its real popup, subscribed and shown, with its floating texts on a
/// layer and a player of 100.000.
class MiniWindowFixture : public DispatchFixture {
protected:
    MiniGames host;
    Stage stage;

    /// Builds the window of QML type `type`, opens the game of `kind` and answers its subscription.
    template <typename Window>
    Window* open(const char* type, int kind, int code)
    {
        auto me = std::make_shared<UserData>();
        me->gold = 100'000;
        ZODIR::me = me;
        host.AddListener(client.get());
        stage.load(QByteArray("import QtQuick\nimport Halvex.Ui\nimport Halvex.Games\n"
                              "Item { width: 1280; height: 720\n"
                              "  MiniGameLayer { textEffectRoot: texts; jackpotPanel: fund\n"
                              "    textSource: \"qrc:/qt/qml/Halvex/Table/FloatingText.qml\" }\n"
                              "  ScreenHolder { id: fund; screenSource: \"qrc:/qt/qml/Halvex/Games/mini/slot/SlotBigWin.qml\"\n"
                              "    onMade: screen.objectName = \"mini_jackpot\" }\n  ")
                   + type + " { objectName: \"game\" }\n  Item { id: texts; anchors.fill: parent } }\n");
        Window* window = stage.find<Window>("game");
        if (!window)
            return nullptr;
        host.ShowGame(kind);
        respond(code, 0, R"({"type":23,"id":)" + QByteArray::number(code) + R"(,"jackpot":100000})");
        link.frames.clear();
        return window;
    }
    void TearDown() override { ZODIR::me.reset(); }
    /// The request codes sent since the last look.
    QList<int> sent()
    {
        QList<int> codes;
        for (const QByteArray& frame : link.frames)
            codes << wireCode(frame);
        link.frames.clear();
        return codes;
    }
    QStringList floating()
    {
        QStringList texts;
        for (QQuickItem* item : host.textsShown())
            texts << item->findChild<TextEffext*>()->contentTxt->text();
        return texts;
    }
};
}  // namespace mini_window
