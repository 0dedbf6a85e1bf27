#include "WebFixture.h"

namespace {
class BannerTest : public WebFixture {
protected:
    BannerTest()
    {
        channel.ConnectServer();
        EXPECT_TRUE(settle([&] { return shell.configurationsSeen == 1; }));
        shell.runsVersionCheck = false;
        // The configuration, once applied, asks for the list itself.
        EXPECT_TRUE(settle([&] { return HttpRequest::Instance().infoBannerEvent.has_value(); }));
    }
};
}  // namespace

TEST_F(BannerTest, TheListIsReadAndAddressesTheRemoteLog)
{
    ASSERT_TRUE(HttpRequest::Instance().infoBannerEvent.has_value());
    EXPECT_EQ(portal.count("/banner.json"), 1);
    const auto& banners = HttpRequest::Instance().infoBannerEvent->listDataBanner;
    ASSERT_EQ(banners.size(), 3);
    EXPECT_EQ(banners[0].link_url, portal.apiBase().toString() + "events/tet");
    EXPECT_EQ(HandleMessageLog::URL, portal.errorLogUrl().toString());

    // A body that is not a list leaves the one read before.
    portal.setBehaviour("/banner.json", PracticeWebPortal::Behaviour::Html);
    channel.GetListEvent();
    ASSERT_TRUE(settle([&] { return portal.count("/banner.json") == 2; }));
    idle(Seconds(0.1));
    EXPECT_EQ(HttpRequest::Instance().infoBannerEvent->listDataBanner.size(), 3);
}

TEST_F(BannerTest, AFailingListIsRetriedWithGrowingWaitsThenLeftAlone)
{
    // The configuration's own request has read the list; from here on the list fails.
    const int asked = portal.count("/banner.json"), fetches = channel.bannerFetches;
    portal.setBehaviour("/banner.json", PracticeWebPortal::Behaviour::Fail500);
    QList<double> askedAt;
    channel.GetListEvent();
    ASSERT_TRUE(settle([&] {
        if (portal.count("/banner.json") - asked > askedAt.size())
            askedAt << engine->clock().realTime();
        return askedAt.size() == HttpRequest::bannerAttempts;
    }, 60000));
    idle(Seconds(60));
    EXPECT_EQ(portal.count("/banner.json") - asked, HttpRequest::bannerAttempts);
    EXPECT_EQ(channel.bannerFetches - fetches, HttpRequest::bannerAttempts);
    const double waits[] = {1, 2, 4, 8, 16, 30, 30};
    // A request is seen the frame it arrives in, or the one after.
    const double frames = 2.0 / 60;
    for (int i = 1; i < askedAt.size(); ++i)
        EXPECT_GE(askedAt[i] - askedAt[i - 1], waits[i - 1] - frames) << i;
    ASSERT_TRUE(HttpRequest::Instance().infoBannerEvent) << "the list read before stays";
    EXPECT_EQ(HttpRequest::Instance().infoBannerEvent->listDataBanner.size(), 3);
}
