/*
 * Drives the card and chip panels directly, without a table, and looks at which parts they show.
 * SetUp loads a small scene, finds both panels in it and fills the static ShellState that the chip
 * panel is tested against; TearDown empties that state again. The tests then call a panel's method
 * and read the labels, buttons or slider back.
 */
#include "SceneFixture.h"
#include "ShellState.h"
#include "panels/CardGameUI.h"
#include "panels/CasinoGameUI.h"
#include "widgets/Slider.h"

namespace {
/// The two panels with their parts and nothing of a table around them.
class Panels : public SceneFixture {
protected:
    void SetUp() override
    {
        // Labels and the slider sit inside named parent items because the panels show and hide the
        // parent, and the tests look for that parent by name. The button names matter too:
        // SetAllButtons and GetCurrentBtnState work with them.
        load(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table
Item {
    Item { id: submit; objectName: "submit_btn" }
    Item { id: pass; objectName: "pass_btn" }
    Item { id: ready; objectName: "ready_btn" }
    Item { objectName: "plate_1"; Label { id: chi1 } }
    Item { objectName: "plate_2"; Label { id: chi2 } }
    Item { objectName: "plate_3"; Label { id: chi3 } }
    CardGameUI {
        objectName: "cards"
        buttonsInGame: [submit, pass, ready]
        chiInfoTxts: [chi1, chi2, chi3]
        colorOfLung: "#ff6b5a"
        colorDefault: "#ffe9a8"
    }
    Item { objectName: "stake"; Slider { maximum: 10; UISlider { id: stake } } }
    Item { objectName: "pot"; visible: false; Label { id: pot } }
    CasinoGameUI { objectName: "chips"; sliderBet: stake; gaMoneyTxt: pot }
})");
        cards = find<CardGameUI>("cards");
        chips = find<CasinoGameUI>("chips");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use both
        // pointers unchecked.
        ASSERT_TRUE(cards && chips);
        ShellState::me = std::make_shared<UserData>();
        ShellState::currentMoney.name = QStringLiteral("Xu");
    }
    // ShellState is static, so whatever stayed here would reach the next test.
    void TearDown() override
    {
        ShellState::me.reset();
        ShellState::currentLobby.reset();
        ShellState::currentMoney = {};
    }

    // Asks the plate and not the label, since the plate is what disappears with an empty name.
    bool plateShown(int chi) const { return find<QQuickItem>(QStringLiteral("plate_%1").arg(chi))->isVisible(); }

    // Both belong to the loaded scene and are found again for each test.
    CardGameUI* cards = nullptr;
    CasinoGameUI* chips = nullptr;
};
}  // namespace

TEST_F(Panels, ChiLabelsShowTheirNamesHideTheEmptyOneAndColourTheBrokenArrangement)
{
    // Colour and visibility are decided label by label: the broken third arrangement leaves the
    // first in the default colour, and the empty second hides alone.
    cards->SetChiInfo({QStringLiteral("Mậu binh"), QString(), QStringLiteral("Binh lủng")});
    EXPECT_TRUE(plateShown(1));
    EXPECT_FALSE(plateShown(2));
    EXPECT_TRUE(plateShown(3));
    EXPECT_EQ(cards->chiInfoTxts[0]->text(), QStringLiteral("Mậu binh"));
    EXPECT_EQ(cards->chiInfoTxts[0]->property("color").value<QColor>(), cards->colorDefault);
    EXPECT_EQ(cards->chiInfoTxts[2]->property("color").value<QColor>(), cards->colorOfLung);

    // A list with fewer than three names clears the whole display, even when its two names are
    // good ones.
    for (const QStringList& few : {QStringList{}, QStringList{QString()}, QStringList{"Thùng", "Sảnh"}}) {
        // Fills the three plates first, so that the hiding below must come from the short list and
        // not from an earlier round.
        cards->SetChiInfo({QStringLiteral("Sảnh"), QStringLiteral("Thùng"), QStringLiteral("Đôi")});
        cards->SetChiInfo(few);
        for (int chi = 1; chi <= 3; ++chi)
            EXPECT_FALSE(plateShown(chi)) << few.size() << " names, chi " << chi;
        EXPECT_EQ(cards->chiInfoTxts[0]->text(), QString());
    }
}

TEST_F(Panels, OnlyTheNamedButtonsStayShownInThePanelsOrder)
{
    // The names are passed in reverse on purpose: the answer follows buttonsInGame, not the
    // argument.
    cards->SetAllButtons(false, {QStringLiteral("pass_btn"), QStringLiteral("submit_btn")});
    EXPECT_EQ(cards->GetCurrentBtnState(), (QStringList{"submit_btn", "pass_btn"}));
    // With true the name list may be empty, and the ready button hidden above comes back.
    cards->SetAllButtons(true, {});
    EXPECT_EQ(cards->GetCurrentBtnState(), (QStringList{"submit_btn", "pass_btn", "ready_btn"}));
}

TEST_F(Panels, TheStakeSliderShowsBeforeTheMatchForAPlayerWhoDoesNotOwnTheTableStepsByTheBetAndNeverAtXiDach)
{
    // The first row is the one that shows the slider; the next two each change one condition,
    // owner or started, and lose it. Lobby 34 hides it even when both are favourable, while 35
    // behaves like 11.
    const struct {
        qint32 lobby;
        bool started, owner, shown;
    } cases[] = {{11, false, false, true}, {11, false, true, false}, {11, true, false, false}, {34, false, false, false},
                 {35, false, false, true}};
    QQuickItem* panel = find<QQuickItem>("stake");
    for (const auto& c : cases) {
        ShellState::currentLobby = std::make_shared<Lobby>(Lobby{.id = c.lobby});
        ShellState::me->owner = c.owner;
        RoomInfo room;
        room.bet = 2000;
        room.started = c.started;
        // Starts from the opposite state, so UpdateRoom has to set the visibility itself in both
        // directions.
        panel->setVisible(!c.shown);
        chips->UpdateRoom(room);
        EXPECT_EQ(panel->isVisible(), c.shown) << "lobby " << c.lobby << (c.started ? " started" : "")
                                               << (c.owner ? " owner" : "");
        // The step and currency name are set even when the slider is hidden.
        EXPECT_EQ(chips->sliderBet->scaleValue, 2000);
        EXPECT_EQ(chips->sliderBet->nameValue, QStringLiteral("Xu"));
        EXPECT_FALSE(find<QQuickItem>("pot")->isVisible());
    }
}
