#pragma once
#include <QByteArray>

/// A scene as the payment windows hold their lists: a scrolling list whose rows
/// are `row` items (ids `scroll`, `column` and `rows`), then the test's `parts`.
inline QByteArray paymentListScene(const char* row, const char* parts)
{
    return QByteArray(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments
Item {
  width: 1100; height: 700
  ScrollView { id: scroll; width: 1036; height: 600; vertical: true
    content: VerticalGroup { id: column; width: 1036 } }
  UIListView { id: rows; scrollRect: scroll; verticalContent: column; autoFade: false
    detailView: Component { )")
           + row + " {} } }\n" + parts + "}\n";
}
