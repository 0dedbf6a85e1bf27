import QtQuick
import Halvex.Games

// The floating mini games' layer alone, as the lobby holds it.
Item {
    objectName: "taixiu_bench"
    width: 1280
    height: 720
    MiniGameCanvas {}
}
