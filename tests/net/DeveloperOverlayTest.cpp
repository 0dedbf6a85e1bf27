/*
 * Checks the overlay's status line for fixed inputs, then places its view in the running client's
 * window and uses the two buttons to open and drop the connection, checking the client's state and
 * the portal's connection count.
 */
#include "ChannelFixture.h"
#include "FPSDisplayNew.h"

#include <QQmlComponent>

namespace {
class DeveloperOverlayTest : public ChannelFixture {};
}  // namespace

TEST_F(DeveloperOverlayTest, ShowsTheFrameRateAndStateAndWorksTheConnectionByHand)
{
    // The frame time is in seconds: 0.0167 shows as 16.7 ms, and 1 / 0.0167 = 59.9 rounds to 60
    // fps.
    EXPECT_EQ(FPSDisplayNew::statusText(0.0167, WarpConnectionState::CONNECTED), "16.7 ms (60 fps) -  CONNECTED");
    // A frame time of zero has no reciprocal, so the rate shown is 0.
    EXPECT_EQ(FPSDisplayNew::statusText(0, WarpConnectionState::DISCONNECTED), "0.0 ms (0 fps) -  DISCONNECTED");

    startClient();
    QQmlComponent view(&qml);
    view.setData("import Halvex.Net\nFPSDisplayNewView {}\n", QUrl(QStringLiteral("qrc:/test/Overlay.qml")));
    ASSERT_TRUE(engine->instantiate(view, window->contentItem()->childItems().first())) << view.errorString().toStdString();
    run(2s);
    // 16 ms frames, smoothed.
    EXPECT_EQ(find<Label>("fps_status")->text(), "16.0 ms (63 fps) -  DISCONNECTED");

    find<Button>("fps_connect")->click();
    ASSERT_TRUE(live([&] { return state() == WarpConnectionState::CONNECTED; }));
    ASSERT_TRUE(live([&] { return portal.game().connectionCount() == 1; }));
    step();
    EXPECT_TRUE(find<Label>("fps_status")->text().endsWith("CONNECTED"));

    find<Button>("fps_disconnect")->click();
    // Dropped before any login, it connects anew at once.
    EXPECT_EQ(state(), WarpConnectionState::CONNECTING);
    ASSERT_TRUE(live([&] { return state() == WarpConnectionState::CONNECTED && portal.game().connectionCount() == 1; }));
}
