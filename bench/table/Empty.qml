import QtQuick

Item {
    width: 1280
    height: 720
}
