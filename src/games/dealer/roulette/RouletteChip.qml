import QtQuick
import Halvex.Engine

// A chip laid on the roulette's board; the board gives it its value's picture.
Picture {
    width: 36
    height: 36
}
