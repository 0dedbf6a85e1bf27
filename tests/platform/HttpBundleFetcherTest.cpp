/*
 * Fetches one address that exists and one that doesn't from a local server, and checks that the
 * result carries either the bytes or a failure without them.
 */
#include "HttpBundleFetcher.h"
#include "HttpTransport.h"
#include "LocalServer.h"
#include "NetworkFixture.h"

namespace {
class HttpBundleFetcherTest : public NetworkFixture {
protected:
    Lifetime owner;
};
}  // namespace

TEST_F(HttpBundleFetcherTest, BringsTheBytesOrSaysWhyNot)
{
    LocalServer server;
    HttpTransport http(engine->scheduler());
    HttpBundleFetcher fetcher(http, engine->scheduler());
    const auto found = fetcher.fetch(owner, server.url("/Android/manifest.json"));
    ASSERT_TRUE(settle(found));
    EXPECT_TRUE(found.value().ok());
    EXPECT_EQ(found.value().data, "ok");
    const auto missing = fetcher.fetch(owner, server.url("/missing"));
    ASSERT_TRUE(settle(missing));
    EXPECT_FALSE(missing.value().ok());
    // Whatever text the server sends along with an error must not pass for bundle data.
    EXPECT_TRUE(missing.value().data.isEmpty());
}
