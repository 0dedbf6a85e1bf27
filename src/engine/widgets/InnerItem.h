#pragma once
#include <QQuickItem>

/// The Qt Quick item a widget is built over (a Text, a TextInput, a Flickable),
/// made from a small QML source that is compiled once per QML engine. The item
/// becomes the owner's child and binds to the owner's properties through
/// `parent`; it never decides anything itself.
namespace InnerItem {
/// Null, with a logged reason, when `owner` has no QML engine or `source` fails.
QQuickItem* create(QQuickItem& owner, const char* name, const char* source);
}  // namespace InnerItem
