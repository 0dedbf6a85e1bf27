/*
 * Tests the HTTP layer from form encoding and address rules up to whole exchanges with a local
 * server. The HttpForm tests call static functions and need no engine. Most of the fixture tests
 * start a request, wait with settle and then read the Completion. Together they fix what may be
 * sent where, which certificates are accepted, how large a reply may be, what the log may show,
 * and that a reply is dropped once its owner has ended.
 */
#include "HttpTransport.h"
#include "LocalServer.h"
#include "LogCapture.h"
#include "NetworkFixture.h"

#include <QUrlQuery>

namespace {
class HttpTransportTest : public NetworkFixture {
protected:
    Lifetime owner;
};
}  // namespace

TEST(HttpForm, EscapesEveryReservedCharacterAndKeepsTheOrder)
{
    // Text is escaped as UTF-8 bytes, so the letter ừ becomes %E1%BB%AB. A space is %20 and a plus
    // %2B, because form readers commonly take a bare plus for a space. Keys are escaped like
    // values, the marks ~._- stay as they are, fields are not sorted, and an empty value keeps its
    // key.
    const struct {
        FormFields fields;
        QByteArray body;
    } cases[] = {
        {{{"password", "a+b"}}, "password=a%2Bb"},
        {{{"mess", "x&y=z"}}, "mess=x%26y%3Dz"},
        {{{"name", "hai từ"}}, "name=hai%20t%E1%BB%AB"},
        {{{"z", "1"}, {"a", "2"}, {"m", ""}}, "z=1&a=2&m="},
        {{{"k&=", "~._-"}}, "k%26%3D=~._-"},
    };
    for (const auto& [fields, body] : cases)
        EXPECT_EQ(HttpTransport::encodeForm(fields), body);
}

TEST(HttpForm, LogsAndErrorsLoseQueriesAndUserInfo)
{
    // Only the address inside a message is trimmed, and the words after it survive. A question
    // mark in text that holds no address is left alone.
    const struct {
        QString text, safe;
    } cases[] = {
        {"Error transferring https://h:1/api/x?token=T&sign=S - server replied: Not Found",
         "Error transferring https://h:1/api/x - server replied: Not Found"},
        {"http://u:pw@127.0.0.1/a#frag", "http://127.0.0.1/a"},
        {"no address here?a=b", "no address here?a=b"},
    };
    for (const auto& [text, safe] : cases)
        EXPECT_EQ(HttpTransport::withoutQueries(text), safe);
}

TEST(HttpForm, ASecretTravelsInPlainHttpOnlyToLoopback)
{
    using S = HttpTransport::Secrecy;
    const struct {
        const char* url;
        S secrecy;
        bool allowed;
    } cases[] = {
        {"http://127.0.0.1:8686/api/auth", S::Secret, true},
        {"http://127.5.0.1/api/auth", S::Secret, true},
        {"http://LOCALHOST/api/auth", S::Secret, true},
        {"http://[::1]:80/api/auth", S::Secret, true},
        {"http://192.0.2.7:8686/api/auth", S::Secret, false},
        {"http://portal.example/api/auth", S::Secret, false},
        {"http://portal.example/banner.json", S::Public, true},
        {"https://portal.example/api/auth", S::Secret, true},
        {"ftp://127.0.0.1/x", S::Public, false},
        {"file:///etc/passwd", S::Public, false},
    };
    for (const auto& [url, secrecy, allowed] : cases)
        EXPECT_EQ(HttpTransport::allows(QUrl(url), secrecy), allowed) << url;
}

TEST_F(HttpTransportTest, PostsTheFormSoTheServerReadsBackEveryValue)
{
    LocalServer server;
    HttpTransport http(engine->scheduler());
    // The values hold a space, plus, ampersand, equals and percent sign, each of which would
    // change the form if sent bare.
    const FormFields fields{{"username", "minh khôi"}, {"password", "p+ss&w=rd"}, {"mess", "Lỗi 100%"}};
    auto done = http.postForm(owner, server.url("/api/auth"), fields, HttpTransport::Secrecy::Secret);
    ASSERT_TRUE(settle(done));
    EXPECT_TRUE(done.value().ok()) << done.value().error.toStdString();
    EXPECT_EQ(done.value().body, "ok");
    EXPECT_EQ(server.lastContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(server.lastBody, HttpTransport::encodeForm(fields));
    // Reading the body back with Qt's own parser is a check independent of encodeForm, which would
    // agree with itself even if it were wrong.
    const QUrlQuery decoded(QString::fromLatin1(server.lastBody));
    for (const auto& [key, value] : fields)
        EXPECT_EQ(decoded.queryItemValue(key, QUrl::FullyDecoded), value);
}

TEST_F(HttpTransportTest, ASecretBoundOffLoopbackIsRefusedBeforeAnythingIsSent)
{
    HttpTransport http(engine->scheduler());
    auto done = http.postForm(owner, QUrl("http://192.0.2.7:8686/api/auth"), {{"password", "x"}},
                              HttpTransport::Secrecy::Secret);
    // The completion is ready without waiting on the event loop, so the refusal comes from the
    // address check and not from a failed connection.
    ASSERT_TRUE(done.isReady());
    EXPECT_FALSE(done.value().ok());
    EXPECT_TRUE(done.value().error.startsWith("refused"));
}

TEST_F(HttpTransportTest, AnUnknownCertificateIsRefusedAndTheTrustedOneAccepted)
{
    QTemporaryDir dir;
    const TestCertificate portal = TestCertificate::make(dir);
    ASSERT_FALSE(portal.certificate.isNull());
    LocalServer server(&portal);

    HttpTransport untrusting(engine->scheduler());
    auto refused = untrusting.get(owner, server.url("/config.json"));
    ASSERT_TRUE(settle(refused));
    EXPECT_FALSE(refused.value().ok());
    // The connection fails before any HTTP answer exists, so there is no status to report, and the
    // server has counted no request.
    EXPECT_EQ(refused.value().status, 0);
    EXPECT_EQ(server.requests, 0);

    // Another self-signed certificate with the same names earns no trust either.
    const TestCertificate stranger = TestCertificate::make(dir, "stranger");
    // Trust belongs to each transport, given at construction, so the three clients here don't
    // affect one another.
    HttpTransport wrongTrust(engine->scheduler(), stranger.certificate);
    auto stillRefused = wrongTrust.get(owner, server.url("/config.json"));
    ASSERT_TRUE(settle(stillRefused));
    EXPECT_FALSE(stillRefused.value().ok());

    HttpTransport trusting(engine->scheduler(), portal.certificate);
    auto accepted = trusting.get(owner, server.url("/config.json"));
    ASSERT_TRUE(settle(accepted));
    EXPECT_TRUE(accepted.value().ok()) << accepted.value().error.toStdString();
    EXPECT_EQ(accepted.value().body, "ok");
    // One request in total: neither refused client got as far as sending its own.
    EXPECT_EQ(server.requests, 1);
}

TEST_F(HttpTransportTest, AReplyWhoseOwnerEndedIsNeverDelivered)
{
    LocalServer server;
    HttpTransport http(engine->scheduler());
    auto early = std::make_unique<Lifetime>();
    auto dropped = http.get(*early, server.url("/ok"));
    auto kept = http.get(owner, server.url("/ok"));
    // Both requests are already started when this owner ends. The kept reply proves that the
    // server answers, and the idle time lets a stray second reply show up.
    early.reset();
    ASSERT_TRUE(settle(kept));
    idle(200);
    EXPECT_FALSE(dropped.isReady());

    Lifetime ended;
    ended.end();
    // An owner that ended before the call is handled the same way: the completion stays unready
    // and reports no error.
    auto never = http.get(ended, server.url("/ok"));
    idle(200);
    EXPECT_FALSE(never.isReady());
}

TEST_F(HttpTransportTest, AnHttpErrorKeepsStatusAndBodyAndLogsNoQuery)
{
    LogCapture log;
    LocalServer server;
    HttpTransport http(engine->scheduler());
    // Qt's error text for a failed transfer quotes the full address, so the token would reach both
    // the error and the log unless the query is taken out.
    auto done = http.get(owner, server.url("/missing?token=T0KEN&sign=S1GN"), HttpTransport::Secrecy::Secret);
    ASSERT_TRUE(settle(done));
    EXPECT_FALSE(done.value().ok());
    EXPECT_EQ(done.value().status, 404);
    EXPECT_EQ(done.value().body, "gone");
    EXPECT_FALSE(done.value().error.isEmpty());
    EXPECT_FALSE(done.value().error.contains("T0KEN"));
    // Makes sure that something was logged, since the two checks on missing text would also pass
    // with an empty log.
    EXPECT_GT(log.count("halvex.http"), 0);
    EXPECT_FALSE(log.all().contains("T0KEN")) << log.all().toStdString();
    EXPECT_FALSE(log.all().contains("S1GN"));
}

TEST_F(HttpTransportTest, AReplyOverTheLimitOfItsKindIsRefusedWithoutItsBody)
{
    LogCapture log;
    LocalServer server;
    HttpTransport http(engine->scheduler());
    // The same 5 MiB reply is fetched under two limits. The default of 4194304 bytes, or 4 MiB,
    // refuses it, while the 6 MiB passed to the second call lets it through.
    auto json = http.get(owner, server.url("/large"));
    auto bundle = http.get(owner, server.url("/large"), HttpTransport::Secrecy::Public, 6 * 1024 * 1024);
    ASSERT_TRUE(settle(json));
    ASSERT_TRUE(settle(bundle));
    EXPECT_FALSE(json.value().ok());
    EXPECT_TRUE(json.value().body.isEmpty());
    EXPECT_EQ(json.value().error, "refused: the reply is larger than 4194304 bytes");
    // Exactly one line shows that the larger limit applied to the second request alone.
    EXPECT_EQ(log.count("larger than 4194304 bytes"), 1) << log.all().toStdString();
    EXPECT_TRUE(bundle.value().ok()) << bundle.value().error.toStdString();
    EXPECT_EQ(bundle.value().body.size(), 5 * 1024 * 1024);
}

TEST_F(HttpTransportTest, APictureIsDecodedAndAnythingElseIsAnError)
{
    LocalServer server;
    HttpTransport http(engine->scheduler());
    auto picture = http.downloadPicture(owner, server.url("/picture"));
    auto text = http.downloadPicture(owner, server.url("/ok"));
    ASSERT_TRUE(settle(picture));
    ASSERT_TRUE(settle(text));
    EXPECT_TRUE(picture.value().ok());
    EXPECT_EQ(picture.value().picture.size(), QSize(3, 2));
    // The request itself succeeds, but its plain text can't be decoded as an image, and that has
    // to count as a failure with a null picture.
    EXPECT_FALSE(text.value().ok());
    EXPECT_TRUE(text.value().picture.isNull());
}
