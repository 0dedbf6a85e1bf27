import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Shell
import Halvex.Social
import Halvex.Table

// A seat of the card table: the avatar in its gold ring, the owner's crown,
// and the name plate with the money under or beside it; a chat emoticon
// plays over the avatar and a chat line shows in a bubble over it (under it
// at the seat across, whose top is the screen's). While nobody sits there a
// faint ring keeps the place.
Item {
    id: root
    width: 156
    height: 160

    property alias view: seatView
    /// Where the plate sits: under the avatar, or to its right.
    property bool plateBeside: false
    property bool isMe: false
    /// Someone sits here.
    readonly property bool taken: seated.visible
    /// The card badge sits before the avatar (to its left) rather than after it.
    property bool badgeBefore: plateBeside
    /// The chat bubble hangs under the avatar rather than over it.
    property bool bubbleBelow: plateBeside
    /// The player's action reads on a tag of its own, his name staying on the plate.
    property bool actionTag: false
    /// Where that tag reads: 0 over the avatar's top (or beside the plate, or right of the own
    /// avatar), 1 right of the avatar's middle, -1 left of it, 2 over the plate beside the avatar,
    /// 3 on the plate's lower line, in the balance's place while it shows.
    property int actionSide: 0
    /// Phỏm's discard row and meld spots of this seat, where the scene has them.
    property Item phomRow: null
    property Item phomMeld0: null
    property Item phomMeld1: null
    property Item phomMeld2: null
    property Item phomShown: null

    /// The gold ring round the picture; a compact seat draws it smaller, its texts staying whole.
    property real ringSize: 106
    property real plateWidth: 156
    property real plateHeight: 62
    /// Between the ring and the plate under it.
    property real plateGap: 6
    /// The least size the seat's texts shrink to where a long one has to fit.
    property int leastText: Theme.minimumBodySize
    property real avatarX: plateBeside ? 0 : (width - ringSize) / 2
    /// The stake's badge: how far it reaches over the ring's edge, and its top and width.
    property real stakeOverlap: 24
    property real stakeY: ringSize - 24
    property real stakeWidth: 84
    /// No text but the seat's own covers the seated player's face (its tag, badge and amounts may touch it).
    readonly property Item seatedFace: seated.visible ? ring : null

    // The empty place.
    Item {
        id: empty
        objectName: "seat_empty"
        x: root.avatarX; y: 0
        width: root.ringSize; height: root.ringSize
        // Opaque, as a seated player's ring is, so the rim never shows through where the place overlaps it.
        Rectangle {
            anchors.centerIn: parent
            width: root.ringSize - 10; height: width; radius: width / 2
            color: "#2A0F0B"
            border.color: Theme.ornament
            border.width: 2
            opacity: 0.9
        }
        Rectangle {
            anchors.centerIn: parent
            width: root.ringSize * 0.74; height: width; radius: width / 2
            color: "transparent"
            border.color: Theme.ornament
            border.width: 1
            opacity: 0.35
        }
    }

    Item {
        id: seated
        objectName: root.isMe ? "seat_own" : "seat_taken"
        anchors.fill: parent
        visible: false

        Item {
            id: ring
            x: root.avatarX; y: 0
            width: root.ringSize; height: root.ringSize
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.goldLeaf[0] }
                    GradientStop { position: 0.5; color: Theme.goldLeaf[2] }
                    GradientStop { position: 1.0; color: Theme.goldLeaf[4] }
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: root.ringSize - 10; height: width; radius: width / 2
                color: "#1E0A08"
            }
            Picture {
                id: picture
                anchors.centerIn: parent
                width: root.ringSize - 16; height: width
            }
            // The turn ring: it empties as the turn runs out.
            Picture {
                id: turnRing
                objectName: root.isMe ? "own_turn_ring" : "seat_turn_ring"
                anchors.fill: parent
                source: "qrc:/qt/qml/Halvex/Table/art/turn-ring.svg"
                fillMethod: Picture.Radial
                fillOrigin: Picture.Top
                fillAmount: 0
                visible: false
            }
            // The ring's head: a bright bead where the turn's time runs out.
            Item {
                anchors.fill: turnRing
                rotation: turnRing.fillAmount * 360
                visible: turnRing.visible && turnRing.fillAmount > 0
                Rectangle {
                    x: (parent.width - width) / 2; y: -2.5
                    width: 12; height: 12; radius: 6
                    color: "#FFFDF4"
                    border.color: Theme.turnRing
                    border.width: 2
                }
            }
            // A tap on another player's avatar or plate opens his profile.
            TapHandler {
                enabled: !root.isMe
                onTapped: avatar.ShowUserInfo()
            }
            Picture {
                id: crown
                objectName: "seat_owner"
                x: ring.width - width; y: -6
                width: Math.min(40, root.ringSize * 0.4); height: width * 0.9
                source: "qrc:/qt/qml/Halvex/Ui/art/widgets/crown-gold.svg"
                visible: false
            }
        }

        Plate {
            id: plate
            x: root.plateBeside ? ring.width + 8 : 0
            y: root.plateBeside ? (ring.height - height) / 2 : ring.height + root.plateGap
            width: root.plateWidth; height: root.plateHeight
            face: Theme.panel
            radius: Theme.plateRadius
            edge: Theme.hairline
            shadowDepth: 2
            hairline: false

            TapHandler {
                enabled: !root.isMe
                onTapped: avatar.ShowUserInfo()
            }
            Label {
                id: name
                objectName: root.isMe ? "own_name" : "seat_name"
                x: 8; width: parent.width - 16
                y: (parent.height - 52) / 2; height: 26
                // The body size at the least: a name too long for the plate ends in an ellipsis.
                fontSize: root.leastText
                minimumFontSize: root.leastText
                fit: true
                bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                id: money
                objectName: root.isMe ? "own_money" : "seat_money"
                x: 8; width: parent.width - 16
                y: (parent.height - 52) / 2 + 26; height: 26
                fontSize: 22
                minimumFontSize: root.leastText
                fit: true
                bold: true
                color: Theme.brand
                horizontalAlignment: Text.AlignHCenter
                // A tag on the plate's lower line reads in the balance's place.
                visible: root.actionSide !== 3 || !actionTagItem.visible
                // The player's own money opens the top-up.
                MouseArea {
                    anchors.fill: parent
                    enabled: root.isMe
                    onClicked: purse.ShowTopUp()
                }
            }
        }

        // The last action: on the avatar's top edge, or beside it.
        Item {
            id: actionTagItem
            objectName: "seat_action"
            visible: action.text !== ""
            // On the plate it keeps to the plate's width, its words shrinking to fit.
            width: root.actionSide === 3 ? plate.width : Math.min(200, Math.max(96, action.implicitWidth + 28))
            height: root.actionSide === 3 ? money.height : 36
            // The player's own reads right of his avatar's top, clear of his hand and of the cards left above his seat.
            x: root.actionSide >= 2 ? plate.x + (plate.width - width) / 2
             : root.actionSide > 0 ? root.avatarX + root.ringSize + 4
             : root.actionSide < 0 ? root.avatarX - width - 4
             : root.plateBeside ? plate.x + plate.width + 8 : root.isMe ? root.avatarX + root.ringSize + 4
             : root.avatarX + root.ringSize / 2 - width / 2
            y: root.actionSide === 3 ? plate.y + money.y
             : root.actionSide === 2 ? plate.y - height - 4
             : root.actionSide !== 0 ? (root.ringSize - height) / 2
             : root.plateBeside ? plate.y + (plate.height - height) / 2 : root.isMe ? -12 : -height + 6
            z: 2
            Plate {
                anchors.fill: parent
                face: Theme.eggshell
                radius: height / 2
                edge: 1.5
                shadowDepth: 2
                hairline: false
                // Its width follows each action's words.
                keepsArt: true
            }
            Label {
                id: action
                objectName: "seat_action_text"
                // On the plate's line it has the plate's width, less the pill's round ends.
                x: root.actionSide === 3 ? 8 : 14; width: parent.width - 2 * x
                y: 0; height: parent.height
                fontSize: Theme.bodySize
                minimumFontSize: root.leastText
                fit: true
                bold: true
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    // The others' cards: a small fan of backs with the count beside it.
    CardView {
        id: badge
        objectName: "seat_cards"
        remainCard: count
        visible: false
        x: root.badgeBefore ? root.avatarX - 62 : (root.avatarX + root.ringSize + 4)
        y: root.plateBeside ? 20 : 18
        width: 54; height: 72
        Picture {
            x: 6; y: 2
            width: 40; height: 55
            rotation: 8
            source: "qrc:/qt/qml/Halvex/Table/art/card-back.svg"
        }
        Picture {
            x: 0; y: 4
            width: 40; height: 55
            source: "qrc:/qt/qml/Halvex/Table/art/card-back.svg"
        }
        Rectangle {
            x: 24; y: 40
            width: 34; height: 34; radius: 17
            color: "#1E0A08"
            border.color: Theme.goldLeaf[1]
            border.width: 2
            Label {
                id: count
                objectName: "seat_card_count"
                anchors.fill: parent
                fontSize: Theme.minimumBodySize
                bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    // The seat's stake at the tables played for chips, shown while there is one.
    // The amount stays shown on its own (empty or 0 it draws nothing), so that it keeps counting.
    Plate {
        x: betAmount.x; y: betAmount.y
        width: betAmount.width; height: betAmount.height
        face: Theme.well
        radius: height / 2
        edge: 1.5
        shadowDepth: 1
        hairline: false
        // Its width follows the stake, which comes and goes with each round of bets.
        keepsArt: true
        visible: betAmount.text !== "" && betAmount.text !== "0"
    }
    Label {
        id: betAmount
        objectName: "seat_bet"
        // Under the avatar on the table's side: a side seat whose badge stands before it has the table on its left.
        x: root.badgeBefore && !root.plateBeside ? root.avatarX + root.stakeOverlap - width
                                                 : root.avatarX + root.ringSize - root.stakeOverlap
        y: root.stakeY
        width: root.stakeWidth; height: 30
        fontSize: 22
        minimumFontSize: root.leastText
        fit: true
        bold: true
        color: Theme.brand
        horizontalAlignment: Text.AlignHCenter
        opacity: text !== "0" ? 1 : 0
    }
    NumberAddEffect {
        id: betCounter
        number: betAmount
        type: NumberAddEffect.ToK
    }
    PlayerMoneyView {
        id: bet
        moneyNumber: betCounter
    }

    // The chat's emoticon, over the avatar while it plays.
    Picture {
        id: emoticon
        objectName: "seat_emoticon"
        x: root.avatarX + (root.ringSize - width) / 2; y: (root.ringSize - height) / 2
        width: Math.min(88, root.ringSize - 6); height: width
        visible: false
        z: 3
    }
    SpriteAnimator {
        id: emoticonPlayer
        target: emoticon
    }

    // The chat bubble: eggshell, its tail towards the avatar.
    Item {
        id: bubble
        objectName: "seat_bubble"
        // A passing line over the table, gone in a few seconds: the drive's overlap check passes it by.
        property bool passing: true
        readonly property real centreX: root.avatarX + root.ringSize / 2
        width: bubbleFace.visible ? 96 : Math.min(320, line.implicitWidth + 40)
        height: bubbleFace.visible ? 72 : 48
        x: Math.max(root.avatarX - 20, centreX - width / 2)
        y: root.bubbleBelow ? root.ringSize + 12 : -height - 12
        z: 4
        Rectangle {
            width: 18; height: 18
            rotation: 45
            x: bubble.centreX - bubble.x - width / 2
            y: root.bubbleBelow ? -7 : bubble.height - 11
            color: Theme.eggshell[root.bubbleBelow ? 0 : 1]
        }
        Plate {
            anchors.fill: parent
            face: Theme.eggshell
            radius: height / 2
            edge: 1.5
            shadowDepth: 2
            hairline: false
            // Its width follows each line said.
            keepsArt: true
        }
        Label {
            id: line
            objectName: "seat_bubble_text"
            x: 20; width: parent.width - 40
            y: 0; height: parent.height
            fontSize: Theme.bodySize
            bold: true
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        // An emoticon sent to the table's chat plays in the bubble.
        Picture {
            id: bubbleFace
            objectName: "seat_bubble_emoticon"
            anchors.centerIn: parent
            width: 60; height: 60
            visible: false
        }
        SpriteAnimator { id: bubbleFacePlayer; target: bubbleFace }
    }
    PlayerChatView {
        id: chat
        bubble: bubble
        message: line
        emotion: bubbleFace
        emotionPlayer: bubbleFacePlayer
        delayTime: 4
    }

    AvatarView {
        id: avatar
        imageAvatar: picture
        displayName: name
        imageCoolDown: turnRing
    }
    NumberAddEffect {
        id: counter
        number: money
        type: NumberAddEffect.ToFull
    }
    PlayerMoneyView {
        id: purse
        moneyNumber: counter
    }
    PlayerView {
        id: seatView
        avatarView: avatar
        moneyView: purse
        betMoneyView: bet
        seat: seated
        owner: crown
        iconDefault: empty
        isMe: root.isMe
        cardView: root.isMe ? null : badge
        iconChat: emoticon
        iconChatAnimator: emoticonPlayer
        textChat: chat
        statusText: root.actionTag ? action : null
        phomRow: root.phomRow
        phomMeldSpots: [root.phomMeld0, root.phomMeld1, root.phomMeld2]
        phomShown: root.phomShown
    }
}
