/*
 * Checks that the derived device id is a well-formed version 5 UUID that repeats for equal input
 * and changes with either the machine or the app.
 */
#include "DeviceIdentity.h"

#include <QUuid>
#include <gtest/gtest.h>

TEST(DeviceIdentity, IsAStableUuidOfTheMachineAndTheAppThatGivesTheMachineIdAway)
{
    const QByteArray machine = "0f5c3e6a9d2b4c7e8a1f3b5d7c9e2a4b";
    const QString id = DeviceIdentity::derive(machine, QStringLiteral("Halvex"));
    EXPECT_EQ(DeviceIdentity::derive(machine, QStringLiteral("Halvex")), id) << "the same after a reinstall";
    const QUuid uuid = QUuid::fromString(id);
    ASSERT_FALSE(uuid.isNull());
    EXPECT_EQ(uuid.version(), QUuid::Sha1);
    EXPECT_EQ(uuid.variant(), QUuid::DCE);
    // A UUID's text starts with eight hex digits, so a machine id merely reformatted as one would
    // show here as 0f5c3e6a.
    EXPECT_FALSE(id.contains(QString::fromLatin1(machine).left(8)));
    EXPECT_NE(DeviceIdentity::derive(machine, QStringLiteral("Other")), id);
    EXPECT_NE(DeviceIdentity::derive("another machine", QStringLiteral("Halvex")), id);
}
