import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Web

// The rewarded video's place on a screen: a round jade button that offers
// the video, a dark sweep with the seconds left while the cool-down runs,
// and a turning ring while an ad is on its way.
Item {
    id: root
    objectName: "video_ads"
    width: 120; height: 118

    Button {
        id: watch
        objectName: "watch_video_btn"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.roundButton + 8; height: width
        pressScale: 0.92
        picture: glyph
        onTapped: ads.UserChoseToWatchAd()

        Plate {
            anchors.fill: parent
            face: Theme.jadeFace
            radius: width / 2
            edge: Theme.buttonStroke
            shadowDepth: 2
            gloss: true
            glossOpacity: 0.6
            hairline: false
        }
        Picture {
            id: glyph
            anchors.centerIn: parent
            width: 44; height: 44
            source: "qrc:/qt/qml/Halvex/Web/art/ads/icon-video.svg"
        }
        Item {
            id: group
            objectName: "video_countdown"
            anchors.fill: parent
            visible: false
            Picture {
                id: ring
                objectName: "video_countdown_fill"
                anchors.fill: parent
                anchors.margins: Theme.buttonStroke
                source: "qrc:/qt/qml/Halvex/Web/art/ads/cooldown.svg"
                fillMethod: Picture.Radial
                fillOrigin: Picture.Top
            }
            Label {
                id: seconds
                objectName: "video_countdown_seconds"
                anchors.fill: parent
                fontFamily: Theme.textFont
                fontSize: Theme.labelSize
                bold: true
                color: Theme.text
                outlineColor: "#070101"
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Picture {
            id: busy
            objectName: "video_loading"
            anchors.centerIn: parent
            width: parent.width + 14; height: width
            visible: false
            source: "qrc:/qt/qml/Halvex/Ui/art/spinner.svg"
            LoadingCircle { rotateSpeed: -300 }
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: watch.height + 4
        text: "Xem Video"
        fontFamily: Theme.displayFont
        fontSize: Theme.minimumBodySize
        bold: true
        color: Theme.goldText[1]
        outlineColor: "#3A0A06"
    }

    GoogleMobileAdsDemo {
        id: ads
        imageLoading: busy
        groupCountDownAds: group
        imgCountDown: ring
        txtCountDown: seconds
    }
}
