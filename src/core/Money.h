#pragma once
#include "BundleAsset.h"
#include "Enums.h"

#include <QString>

/// A currency as amounts, money widgets and money texts name it.
struct Money {
    MoneyType type{};
    /// Shown in money texts and messages, e.g. "Xu".
    QString name;
    /// The coin shown beside amounts.
    SpriteAsset image;
};
