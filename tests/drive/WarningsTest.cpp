/*
 * Checks which messages count as QML warnings, and that such a warning fails a run even if its
 * steps replied "ok".
 */
#include "DriveFixture.h"

namespace {
class WarningsTest : public DriveFixture {};
}  // namespace

TEST_F(WarningsTest, CountsWhatQmlReportsAsWrongAndNothingElse)
{
    // The unknown name in the binding is one warning and console.warn the other.
    load(R"(import QtQuick
Item {
    property int broken: missing.width
    Component.onCompleted: { console.log("a note"); console.warn("odd") }
})");
    qWarning("a warning of the app's own");
    EXPECT_EQ(warnings.count(), 2);
}

TEST_F(WarningsTest, AWarningFailsARunWhoseStepsAllPassed)
{
    load(R"(import QtQuick
Item {
    property real t: 0
    NumberAnimation on t { to: 1; duration: 500 }
    onTChanged: if (t === 1) console.warn("late")
})");
    // The scene warns when t reaches 1, after 500 ms: 0.2 s falls short of it, 0.2 + 0.5 = 0.7 s
    // passes it.
    EXPECT_EQ(drive("wait 0.2"), QStringList({"ok"}));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(drive("wait 0.5"), QStringList({"ok"}));
    EXPECT_EQ(status, 1);
    EXPECT_NE(log.str().find("QML warned 1 time"), std::string::npos);
}
