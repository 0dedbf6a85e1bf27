/*
 * Checks how ImageHelper fetches pictures and puts them into a Picture item: the address it asks,
 * the round cut, what stays after a failure and which of two downloads wins. The fixture replaces
 * the transport with one that notes each request in asked and leaves it open. A test completes a
 * request with reply.set, in the order it wants, and then calls step before it looks at the
 * avatar. Pictures that arrive are shown from local files, which shown() reads back.
 */
#include "ImageHelper.h"
#include "UiFixture.h"
#include "widgets/Picture.h"

#include <QImageReader>
#include <QTemporaryDir>

namespace {
using namespace std::chrono_literals;

/// Picture downloads on a transport that answers when the test says.
class ImageHelperTest : public UiFixture {
protected:
    struct Asked {
        QUrl url;
        Completion<PictureReply> reply;
    };

    void SetUp() override
    {
        ImageHelper::setServices({.fetch =
                                      [this](const Lifetime&, const QUrl& url) {
                                          asked.push_back({url, Completion<PictureReply>()});
                                          // Returned as a copy that shares its state with the one
                                          // in asked, so setting that one completes the download.
                                          // The copy also keeps a later push_back, which may move
                                          // the elements, from mattering to the helper.
                                          return asked.back().reply;
                                      },
                                  .folder = folder.path(),
                                  .socialPictureBase = QUrl(QStringLiteral("https://127.0.0.1:9/social/"))});
        loadUi("Picture { objectName: \"avatar\"; width: 90; height: 90; source: \"qrc:/qt/qml/Halvex/Ui/art/drum.svg\" }");
        avatar = find<Picture>(QStringLiteral("avatar"));
        ASSERT_TRUE(avatar);
    }
    // The fetch function holds this fixture's address, so it must be taken out before the fixture
    // is destroyed.
    void TearDown() override { ImageHelper::setServices({}); }

    static PictureReply picture(QSize size, QColor colour)
    {
        // This format has no alpha, so a transparent pixel read back later can only come from the
        // helper's cut.
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return {.status = 200, .picture = image};
    }
    /// The picture the avatar shows, as its file reads.
    QImage shown() const { return QImageReader(avatar->source().toLocalFile()).read(); }

    QTemporaryDir folder;
    std::vector<Asked> asked;
    Picture* avatar = nullptr;
    const QUrl drum{QStringLiteral("qrc:/qt/qml/Halvex/Ui/art/drum.svg")};
    const QUrl fallback{QStringLiteral("qrc:/qt/qml/Halvex/Ui/art/spinner.svg")};
};
}  // namespace

TEST_F(ImageHelperTest, AProfilePictureIsAskedByItsNumberAndShownAtItsOwnSize)
{
    ImageHelper::GetFBProfilePicture(QStringLiteral("100200300"), avatar);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].url.toString(), QStringLiteral("https://127.0.0.1:9/social/100200300/picture?width=500&height=500"));
    asked[0].reply.set(picture({500, 500}, Qt::red));
    step();
    EXPECT_TRUE(avatar->source().isLocalFile());
    EXPECT_EQ(shown().size(), QSize(500, 500));
    EXPECT_EQ(shown().pixelColor(250, 250), QColor(Qt::red));
    // The circle has a radius of 250 about (250, 250), and (3, 3) lies about 349 away from that
    // centre, well outside it.
    EXPECT_EQ(shown().pixelColor(3, 3).alpha(), 0) << "cut to the avatars' round frame";
}

TEST_F(ImageHelperTest, AnIdThatIsNotANumberAsksNothing)
{
    // "0" is a number and is still refused, while "12/a" and "../3" would change the path of the
    // address. The default is set at once, with no step before the check.
    for (const char* id : {"12/a", "0", "", "1 2", "../3"})
        ImageHelper::GetFBProfilePicture(QString::fromLatin1(id), avatar, fallback);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(avatar->source(), fallback);
}

TEST_F(ImageHelperTest, AFailedDownloadLeavesTheDefaultElseThePictureShownBefore)
{
    // Three ways to fail: a bad status with an error, an error despite status 200, and status 200
    // without an error but with no picture in it.
    struct Case {
        PictureReply reply;
        bool withDefault;
    } cases[] = {
        {{.status = 404, .error = QStringLiteral("not found")}, true},
        {{.status = 200, .error = QStringLiteral("the picture does not decode")}, false},
        {{.status = 200}, false},
    };
    for (Case& c : cases) {
        // Put back for each case, since the one before may have left the default on the avatar.
        avatar->setSource(drum);
        asked.clear();
        ImageHelper::GetFromUrl(QUrl(QStringLiteral("https://127.0.0.1:9/a.png")), avatar,
                                c.withDefault ? std::optional(fallback) : std::nullopt);
        ASSERT_EQ(asked.size(), 1u);
        asked[0].reply.set(c.reply);
        step();
        EXPECT_EQ(avatar->source(), c.withDefault ? fallback : drum) << c.reply.error.toStdString();
    }
}

TEST_F(ImageHelperTest, OfTwoDownloadsIntoOneImageTheLaterAskedIsShownInEitherOrder)
{
    for (const bool laterFirst : {true, false}) {
        asked.clear();
        ImageHelper::GetFromUrl(QUrl(QStringLiteral("https://127.0.0.1:9/earlier.png")), avatar);
        ImageHelper::GetFromUrl(QUrl(QStringLiteral("https://127.0.0.1:9/later.png")), avatar);
        ASSERT_EQ(asked.size(), 2u);
        // The colour goes with the address, not with the order of the replies: later.png is blue
        // and earlier.png green in both rounds. Blue must remain even when green arrives last.
        asked[laterFirst ? 1 : 0].reply.set(picture({40, 40}, laterFirst ? Qt::blue : Qt::green));
        step();
        asked[laterFirst ? 0 : 1].reply.set(picture({40, 40}, laterFirst ? Qt::green : Qt::blue));
        step();
        // Pictures fetched by address are not cut round; otherwise this corner would be
        // transparent.
        EXPECT_EQ(shown().pixelColor(1, 1), QColor(Qt::blue)) << laterFirst;
    }
    // A stop, as a seat that empties does, ends the download under way.
    asked.clear();
    avatar->setSource(drum);
    ImageHelper::GetFromUrl(QUrl(QStringLiteral("https://127.0.0.1:9/gone.png")), avatar);
    ImageHelper::Stop(avatar);
    asked[0].reply.set(picture({40, 40}, Qt::red));
    step();
    EXPECT_EQ(avatar->source(), drum);
}
