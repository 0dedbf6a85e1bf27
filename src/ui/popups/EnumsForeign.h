#pragma once
#include "Enums.h"

#include <QtQml/qqmlregistration.h>

/// The shared enumerations, as scenes name them: `Enums.Popup.Messenger`.
namespace EnumsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Enums)
QML_NAMED_ELEMENT(Enums)
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
}  // namespace EnumsForeign
