#pragma once
#include "../net/RecordedClient.h"
#include "SceneFixture.h"
#include "UIToggle.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "dealer/IGUIM_Casino.h"
#include "pool/ObjectPool.h"
#include "widgets/Toggle.h"

using namespace std::chrono_literals;

/// A dealer table of the look's parts without its art: seven seats, the own
/// widget, six pots, four chips, the buttons by name and the sell toggles.
/// %1 is the game controllers' templates, %2 the imports they need, %3 the
/// seats s0 (the dealer's) to s6, %4 the template of the floating words and
/// %5 the pots p1 to p6.
const QString tableQml = QStringLiteral(R"(
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table
%2
Item {
    width: 1280; height: 720
    component Pot: Item {
        property alias info: potInfo
        property alias sellLook: sellLook
        width: 120; height: 90
        Label { id: all } Label { id: own } Label { id: lucky; visible: false } Item { id: glow; visible: false }
        Toggle { id: sell; visible: false; UIToggle { id: sellLook; toggle: sell } }
        PotInfo { id: potInfo; txtAllBet: all; txtOwnerBet: own; txtLucky: lucky; winEfx: glow }
    }
    component Chip: Toggle {
        property alias label: amount
        group: chips
        Label { id: amount }
        UIToggle { textContent: amount }
    }
    %3
    PlayerSeat { id: me; isMe: true; plateBeside: true; actionTag: true; actionSide: 2; leastText: Theme.minimumBodySize; x: 28; y: 600 }
    Item { id: others; x: 640; y: 120 }
    %5
    Item {
        objectName: "chips"
        ToggleGroup { id: chips }
        Chip { objectName: "chip_1" } Chip { objectName: "chip_2" } Chip { objectName: "chip_3" } Chip { objectName: "chip_4" }
        UIToggleGroup { id: group; toggleGroup: chips }
    }
    Item { id: cancel; objectName: "CASINO_huycuoc_btn" } Item { id: giveUp; objectName: "CASINO_bo_btn" }
    Item { id: takeAll; objectName: "CASINO_cancua_btn" } Item { id: become; objectName: "CASINO_lamcai_btn" }
    Item { id: sit; objectName: "CASINO_seat_btn" }
    Toggle { id: seatToggle }
    UISellPot { id: sellPots; toggles: [p1.sellLook, p2.sellLook, p3.sellLook, p4.sellLook, p5.sellLook, p6.sellLook] }
    Item {
        id: bowl
        Picture { id: v1 } Picture { id: v2 } Picture { id: v3 } Picture { id: v4 }
        Label { id: countdown } Picture { id: ring }
        Animator { id: lid }
        BatDia {
            id: bat
            objectName: "bowl"
            vis: [v1, v2, v3, v4]
            xocdiaVisSpite: [art + "coin-white.svg", art + "coin-red.svg"]
            baucuaVisSpite: [art + "pot-deer.svg", art + "pot-gourd.svg", art + "pot-rooster.svg",
                             art + "pot-fish.svg", art + "pot-crab.svg", art + "pot-shrimp.svg"]
            taixiuVisSprite: [art + "die-1.svg", art + "die-2.svg", art + "die-3.svg",
                              art + "die-4.svg", art + "die-5.svg", art + "die-6.svg"]
            txtCoolDown: countdown
            imgCoolDown: ring
            batAnim: lid
        }
    }
    readonly property string art: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    Label { id: ownTotal; objectName: "own_total" }
    Item { id: dicePanel; objectName: "dice_panel"; visible: false }
    UIManager {}
    UIAnimation { id: shownTable; objectName: "dealer_table"; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut }
    IGUIM_Casino {
        id: casino
        objectName: "casino"
        batDia: bat
        txtMoneyBet: ownTotal
        goDiceResult: dicePanel
        anim: shownTable
        textEfxPrefab: Component { %4 }
        anchors.fill: parent
        currentUser: me.view
        players: [s0.view, s1.view, s2.view, s3.view, s4.view, s5.view, s6.view]
        anotherPlayers: others
        buttonsInGame: [cancel, giveUp, takeAll, become, sit]
        betToggelGroup: group
        seatToggle: seatToggle
        baucuaPots: [p1.info, p2.info, p3.info, p4.info, p5.info, p6.info]
        taixiuPots: [p1.info, p2.info]
        xocdiaPots: [p1.info, p2.info, p3.info, p4.info, p5.info, p6.info]
        baucuaSellBuyPotsToggle: sellPots
        chipSpritePrefab: Component { Item { width: 40; height: 40; Picture { id: face } ChipSprite { imgChip: face } } }
        gmPrefabs: [%1]
    }
}
)");

/// The seats of the fixture's table, each full size, three down either side.
const QString plainSeats = QStringLiteral(R"(
    PlayerSeat { id: s0; x: 560; y: 10 }
    PlayerSeat { id: s1; x: 20; y: 200 } PlayerSeat { id: s2; x: 20; y: 360 } PlayerSeat { id: s3; x: 20; y: 520 }
    PlayerSeat { id: s4; x: 1100; y: 200 } PlayerSeat { id: s5; x: 1100; y: 360 } PlayerSeat { id: s6; x: 1100; y: 520 }
)");
/// The table scene's own seats where it puts them: the dealer's at the head, six round the felt.
const QString sceneSeats = QStringLiteral(R"(
    Item { id: felt; x: 24; y: 210; width: 1232; height: 376 }
    DealerSeat { id: s0; x: 440; y: 96 }
    TableSeat { id: s1; index: 0; tableArea: felt } TableSeat { id: s2; index: 1; tableArea: felt }
    TableSeat { id: s3; index: 2; tableArea: felt } TableSeat { id: s4; index: 3; tableArea: felt }
    TableSeat { id: s5; index: 4; tableArea: felt } TableSeat { id: s6; index: 5; tableArea: felt }
)");
/// Six small pots in a grid.
const QString plainPots = QStringLiteral(R"(
    Grid {
        x: 300; y: 220; columns: 3; spacing: 40
        Pot { id: p1 } Pot { id: p2 } Pot { id: p3 } Pot { id: p4 } Pot { id: p5 } Pot { id: p6 }
    }
)");
/// The table scene's own pots where it lays them, with their words: Bầu Cua's three across and two down...
const QString bauCuaPots = QStringLiteral(R"(
    Grid {
        x: 428; y: 230; columns: 3; spacing: 12
        PotCard { id: p1; pot: 1; animal: "deer"; name: "Hươu"; casino: casino }
        PotCard { id: p2; pot: 2; animal: "gourd"; name: "Bầu"; casino: casino }
        PotCard { id: p3; pot: 3; animal: "rooster"; name: "Gà"; casino: casino }
        PotCard { id: p4; pot: 4; animal: "fish"; name: "Cá"; casino: casino }
        PotCard { id: p5; pot: 5; animal: "crab"; name: "Cua"; casino: casino }
        PotCard { id: p6; pot: 6; animal: "shrimp"; name: "Tôm"; casino: casino }
    }
)");
/// ...and Xóc Đĩa's even and odd over the four coin counts.
const QString xocDiaPots = QStringLiteral(R"(
    Column {
        x: 428; y: 230; spacing: 12
        Row {
            spacing: 12
            PotCard { id: p1; pot: 1; name: "Chẵn"; word: "CHẴN"; width: 336; wordAside: true; casino: casino }
            PotCard { id: p2; pot: 2; name: "Lẻ"; word: "LẺ"; width: 336; wordAside: true; casino: casino }
        }
        Row {
            spacing: 12
            PotCard { id: p3; pot: 3; name: "4Đ"; coins: [1, 1, 1, 1]; width: 162; casino: casino }
            PotCard { id: p4; pot: 4; name: "4T"; coins: [0, 0, 0, 0]; width: 162; casino: casino }
            PotCard { id: p5; pot: 5; name: "3T1Đ"; coins: [0, 0, 0, 1]; width: 162; casino: casino }
            PotCard { id: p6; pot: 6; name: "3Đ1T"; coins: [1, 1, 1, 0]; width: 162; casino: casino }
        }
    }
)");
/// A floating word as small as can be, and the table's own.
const QString plainWords = QStringLiteral(
    "Item { width: 100; height: 20; Label { id: words } TextEffext { contentTxt: words; totalTimeAnimation: 2.5 } }");
const QString sceneWords = QStringLiteral("FloatingText {}");

inline UserData user(qint32 id, qint32 seatOrder, const char* name = "")
{
    UserData record;
    record.id = id;
    record.seatOrder = seatOrder;
    record.displayName = QString::fromUtf8(name);
    return record;
}

class DealerTableFixture : public WithRecordedClient<SceneFixture> {
protected:
    static constexpr qint32 ownId = 7, dealerId = 100;
    IGUIM_Casino* table = nullptr;

    /// The game controllers' templates the table makes its controller from, and their imports.
    QString templates, imports;
    /// The seats, the floating words' template and the pots.
    QString seatLayout = plainSeats, wordTemplate = plainWords, potLayout = plainPots;

    /// Opens the table in `lobby`'s mode; unless told otherwise, waits till its pools are full.
    void open(qint32 lobby, bool untilPooled = true)
    {
        PlaceState::currentLobby = std::make_shared<Lobby>();
        PlaceState::currentLobby->id = lobby;
        auto me = std::make_shared<UserData>(user(ownId, UserData::standing, "Minh Khôi"));
        me->username = QStringLiteral("minh");
        me->mobile = QStringLiteral("0912345678");
        me->verified = 1;
        ZODIR::me = me;
        connect();
        load(tableQml.arg(templates, imports, seatLayout, wordTemplate, potLayout).toUtf8());
        table = find<IGUIM_Casino>(QStringLiteral("casino"));
        ASSERT_TRUE(table);
        if (!untilPooled)
            return;
        // Its effects' pools fill a few objects a frame once it has come in.
        ASSERT_TRUE(driver->runUntil([this] { return !table->chipPool() || table->chipPool()->size() == IGUIM_Casino::chipPoolSize; }, Seconds(2)));
    }
    void connect() { connectClient(); }
    void TearDown() override
    {
        ZODIR::me.reset();
        PlaceState::currentLobby.reset();
    }

    PlayerView* seat(int view) const { return table->players[view]; }
    bool filled(int view) const { return seat(view)->seat->isVisible(); }
    bool shown(const char* button) const { return table->buttons.value(QLatin1String(button))->isVisible(); }
    QString total(int pot) const { return table->BAUCUA_pots[pot - 1]->txtAllBet->text(); }
    QStringList chipTexts() const
    {
        QStringList texts;
        for (const char* name : {"chip_1", "chip_2", "chip_3", "chip_4"})
            texts << find<Toggle>(QLatin1String(name))->findChild<Label*>()->text();
        return texts;
    }
    void room(qint32 state, qint64 bet = 1000, QList<Slot> pots = {{1, 0}})
    {
        auto record = std::make_shared<RoomInfo>();
        record->id = 29002;
        record->bet = bet;
        record->stateNew = state;
        record->potSlots = pots;
        IGUIM_Casino::SetRoomData(record);
    }
    /// `count` chips of `owner` on `pot`, landed.
    void bet(qint32 owner, qint32 pot, int count)
    {
        for (int i = 0; i < count; ++i)
            IGUIM_Casino::SpawnChipSprite(owner, pot, -2);
        run(0.6s);
    }
    QList<ChipSprite*> chipsOn(qint32 pot) const
    {
        QList<ChipSprite*> chips;
        for (const QPointer<ChipSprite>& chip : table->allChipsOnBoard)
            if (chip && chip->pot == pot)
                chips << chip;
        return chips;
    }
    static QPointF at(const ChipSprite* chip) { return chip->rect()->position(); }
    BatDia* bowl() const { return find<BatDia>(QStringLiteral("bowl")); }
};
