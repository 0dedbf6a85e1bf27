import QtQuick
import Halvex.Engine

// One symbol on a turning reel's strip.
Picture {
    width: 140
    height: 118
}
