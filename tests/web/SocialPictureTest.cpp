#include "WebFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
class SocialPictureTest : public WebFixture {
protected:
    /// The picture the HTTPS side answers for `id`, over the app's transport.
    PictureReply fetch(const QString& id)
    {
        Lifetime owner;
        QUrl url = portal.socialTokenUrl();
        url.setPath(QStringLiteral("/social/") + id + QStringLiteral("/picture"));
        url.setQuery(QStringLiteral("width=500&height=500"));
        Completion<PictureReply> reply = http->downloadPicture(owner, url);
        EXPECT_TRUE(settle([&] { return reply.isReady(); }));
        return reply.isReady() ? reply.value() : PictureReply{};
    }
};
}  // namespace

TEST_F(SocialPictureTest, OnlyAnAccountTheTokenPageIssuedHasItsSquarePicture)
{
    EXPECT_EQ(fetch(QStringLiteral("100200300")).status, 404);
    Lifetime owner;
    Completion<HttpReply> token =
        http->postForm(owner, portal.socialTokenUrl(), {{QStringLiteral("user_id"), QStringLiteral("100200300")}});
    ASSERT_TRUE(settle([&] { return token.isReady(); }));
    ASSERT_TRUE(token.value().ok());
    const PictureReply picture = fetch(QStringLiteral("100200300"));
    ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
    EXPECT_EQ(picture.picture.size(), QSize(500, 500));
    EXPECT_EQ(picture.picture, fetch(QStringLiteral("100200300")).picture) << "the same account, the same picture";
    EXPECT_EQ(fetch(QStringLiteral("12a")).status, 404);
}
