/*
 * Turns a player's raw badges into exactly three for display, each with a name looked up by type
 * and a picture name built from its slot and tier.
 */
#include "PlayersArchHelper.h"

#include <array>

namespace {
// The progress each tier asks, from the top tier down, for the badges in the first, second and third place.
constexpr std::array<std::array<qint64, 5>, 3> tierFloors{{
    {10000, 5000, 500, 50, 5},
    {5000, 2500, 250, 25, 5},
    {500, 100, 10, 5, 1},
}};

// Indexed by the badge's type, so the order must not change; types 0 to 16 have a name.
constexpr std::array kindNames{"Thắng trận",  "Thua trận", "Cầu hòa",    "Hiếu chiến",  "Chặt 2",    "Ăn gà",
                               "Liêng",       "Sập làng",  "Ù K",        "Báo sâm",     "Cướp chương", "Tới trắng",
                               "Đút 3 bích",  "10 Át cụ",  "Sáp",        "Sám chi cuối", "Ù tròn"};
}  // namespace

QString PlayersArchHelper::TypeToName(int type)
{
    if (type < 0 || type >= static_cast<int>(kindNames.size()))
        return {};
    return QString::fromUtf8(kindNames[static_cast<std::size_t>(type)]);
}

int PlayersArchHelper::tierOf(int slot, qint64 actual)
{
    if (slot < 0 || slot >= shown)
        return 0;
    const auto& floors = tierFloors[static_cast<std::size_t>(slot)];
    // The first floor reached wins, so floors must fall from left to right. At slot 0, 600 first
    // meets 500 at i = 2: tier 5 - 2 = 3.
    for (std::size_t i = 0; i < floors.size(); ++i)
        if (actual >= floors[i])
            return static_cast<int>(floors.size() - i);
    return 0;
}

QList<Arch> PlayersArchHelper::Update(QList<Arch> archs)
{
    archs.resize(shown);
    for (int slot = 0; slot < shown; ++slot) {
        Arch& arch = archs[slot];
        arch.name = TypeToName(arch.type);
        arch.image = QStringLiteral("avatar_achievement_%1%2").arg(slot).arg(tierOf(slot, arch.actual));
    }
    return archs;
}
