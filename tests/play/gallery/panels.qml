import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table

// The card table's panels on a felt of their own: the last seconds before a
// deal, the Mậu Binh timer, Ba Cây Gà's chicken pot and the stake slider,
// Poker's community cards and dealer mark, and the chi labels on the dimmed
// felt; a button turns the arrangement into a broken one.
Item {
    id: page
    width: 1280
    height: 720

    Backdrop { title: "Bảng của bàn chơi" }

    Rectangle {
        x: 20; y: 76
        width: 1240; height: 630
        radius: 90
        border.color: Theme.goldLeaf[2]
        border.width: 4
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.felt[0] }
            GradientStop { position: 0.6; color: Theme.felt[1] }
            GradientStop { position: 1.0; color: Theme.felt[2] }
        }
    }

    PokerExtras {
        id: poker
        x: -140
        Component.onCompleted: {
            for (const card of [card0, card1, card2, card3, card4])
                card.visible = true;
            dealer.visible = true;
        }
    }
    ChipPanel {
        id: chips
        Component.onCompleted: {
            stakePanel.visible = true;
            pot.visible = true;
            gaMoneyTxt.text = "25.000 Xu";
            sliderBet.scaleValue = 10000;
            sliderBet.nameValue = "Xu";
            sliderBet.UpdateSliderValue();
        }
    }
    StartCountdownPlaque {
        x: 60; y: 96
        width: 560
        visible: true
        Component.onCompleted: text.text = "Ván mới sẽ bắt đầu sau 3 giây"
    }
    ArrangementTimer {
        x: 700; y: 92
        visible: true
        Component.onCompleted: {
            ring.visible = true;
            ring.fillAmount = 0.6;
            text.text = "54";
        }
    }

    // The arrangement's side: the felt dims behind the chi labels.
    Rectangle {
        x: 880; y: 150
        width: 360; height: 520
        radius: 40
        color: "#070101"
        opacity: 0.55
    }
    ChiLabels {
        id: chiLabels
        x: 930; y: 210
    }
    CardGameUI {
        id: arrangement
        chiInfoTxts: [chiLabels.chi1, chiLabels.chi2, chiLabels.chi3]
        colorOfLung: "#FF6B5A"
        colorDefault: "#FFE9A8"
        Component.onCompleted: SetChiInfo(["Thùng phá sảnh", "Cù lũ", "Đôi"])
    }
    ActionButton {
        objectName: "chi_broken"
        x: 930; y: 580
        width: 260
        kind: "black"
        text: "Binh lủng"
        onTapped: arrangement.SetChiInfo(["", "Binh lủng", ""])
    }
}
