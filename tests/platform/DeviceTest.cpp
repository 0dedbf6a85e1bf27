/*
 * Checks that a device keeps one id per data folder and that back presses come from real key
 * events. The id test makes a new Device for each read, so an id that stays equal must have come
 * from the folder and not from memory.
 */
#include "Device.h"
#include "QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

TEST(Device, KeepsItsIdPerDataFolderAndRemakesACorruptOne)
{
    QTemporaryDir first, second;
    const QString id = Device(first.path()).uniqueId();
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(Device(first.path()).uniqueId(), id);
    EXPECT_NE(Device(second.path()).uniqueId(), id);

    QFile file(first.filePath("device.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON is well formed but the value looks like a path, so it has to be refused for its
    // content. The new id must then be saved, or the next Device would make yet another.
    file.write("{\"uniqueId\": \"s:../../etc\"}");
    file.close();
    const QString remade = Device(first.path()).uniqueId();
    EXPECT_NE(remade, id);
    EXPECT_EQ(Device(first.path()).uniqueId(), remade);
    EXPECT_FALSE(Device(first.path()).model().isEmpty());
}

TEST(Device, TheBackKeyAndEscapeRaiseBackOncePerPress)
{
    QTemporaryDir dir;
    Device device(dir.path());
    QWindow window;
    device.watchBackKey(&window);
    Lifetime owner;
    int presses = 0;
    device.backPressed.subscribe(owner, [&] { ++presses; });

    QTest::keyClick(&window, Qt::Key_Back);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_A);
    QTest::keyPress(&window, Qt::Key_Escape, Qt::NoModifier);
    // The last argument marks the event as auto-repeat. Back, the Escape click and the first press
    // of the held Escape make 3; the letter A and the repeat add nothing.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, {}, true);
    QCoreApplication::sendEvent(&window, &repeat);
    EXPECT_EQ(presses, 3);
}
