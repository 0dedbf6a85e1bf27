import QtQuick
import QtWebView as Native
import Halvex.Platform

// The browser view, made only when a page opens.
Item {
    id: root
    required property WebView host
    property alias url: view.url
    property list<real> margins: [0, 0, 0, 0]
    anchors.fill: parent
    z: 900

    function run(script, id) {
        view.runJavaScript(script, function (result) { root.host.reportScript(id, String(result)) })
    }
    function stop() { view.stop() }

    Native.WebView {
        id: view
        objectName: "web_view"
        anchors {
            fill: parent
            leftMargin: root.margins[0]; topMargin: root.margins[1]
            rightMargin: root.margins[2]; bottomMargin: root.margins[3]
        }
        onLoadingChanged: function (request) {
            root.host.reportLoading(request.url, request.status, request.errorString)
        }
    }
}
