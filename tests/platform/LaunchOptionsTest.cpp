/*
 * Writes settings files into a temporary folder, hands their paths to LaunchOptions::parse and
 * checks what comes back. The result is a variant holding either the options or a LaunchError. A
 * test starts from the valid object portal() builds, changes as little as it needs, and saves it
 * through write(), which returns the path for --settings. Faults are read through errorOf(), good
 * launches straight from the variant.
 */
#include "LaunchOptions.h"
#include "LocalServer.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The host may carry a port and goes unchanged into the five addresses. Only apiBase ends in a
// slash, as the parser demands of it. The keys "tester", "trustedCertificate" and
// "socialPictureUrl" are left out because a file is valid without them; tests add them when they
// matter.
QJsonObject portal(const QString& host = "127.0.0.1:8443")
{
    return {
        {"configUrl", "https://" + host + "/config.json"},
        {"apiBase", "https://" + host + "/"},
        {"bundleUrl", "https://" + host + "/bundles"},
        {"locationUrl", "https://" + host + "/location"},
        {"reachabilityUrl", "https://" + host + "/reachability"},
        {"apiKey", "key"},
        {"apiSecret", "secret"},
        {"deviceCheckPhrase", "phrase"},
    };
}

class LaunchOptionsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Returns the path rather than the content, ready to follow --settings. The QFile closes as it
    // goes out of scope, so the bytes are on disk before a parse can read them. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    QString write(const QByteArray& content, const QString& name = "settings.json")
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    // Each file its own name, so a table of them can be written up front.
    QString write(const QJsonObject& json)
    {
        return write(QJsonDocument(json).toJson(), QStringLiteral("settings-%1.json").arg(++m_files));
    }
    // Puts the program name in front, as parse expects a whole command line. An accepted launch
    // gives an empty string, so a check for some text in the error also fails when a fault went
    // unnoticed.
    static QString errorOf(const QStringList& arguments)
    {
        auto parsed = LaunchOptions::parse(QStringList{"halvex"} + arguments);
        auto* error = std::get_if<LaunchError>(&parsed);
        return error ? error->message : QString();
    }

private:
    int m_files = 0;
};
}  // namespace

TEST_F(LaunchOptionsTest, AGoodFileGivesEveryKey)
{
    QJsonObject json = portal();
    json["tester"] = true;
    auto parsed = LaunchOptions::parse({"halvex", "--settings", write(json), "--data-dir", dir.filePath("data")});
    // The streamed part is evaluated only when the assertion fails, so reading the LaunchError
    // alternative here does not throw on a good parse.
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed)) << std::get<LaunchError>(parsed).message.toStdString();
    const LaunchOptions& options = std::get<LaunchOptions>(parsed);
    EXPECT_EQ(options.dataDir, dir.filePath("data"));
    EXPECT_EQ(options.portal.apiBase, QUrl("https://127.0.0.1:8443/"));
    EXPECT_EQ(options.portal.reachabilityUrl, QUrl("https://127.0.0.1:8443/reachability"));
    EXPECT_EQ(options.portal.apiSecret, "secret");
    EXPECT_TRUE(options.portal.tester);
    EXPECT_TRUE(options.portal.trustedCertificate.isNull());
}

TEST_F(LaunchOptionsTest, EveryFaultEndsInOneLineThatNamesIt)
{
    // Each object below differs from a valid one in a single key, so the message can only be about
    // that key.
    QJsonObject noSecret = portal();
    noSecret.remove("apiSecret");
    QJsonObject baseWithoutSlash = portal();
    baseWithoutSlash["apiBase"] = "https://127.0.0.1:8443/api";
    QJsonObject notAnAddress = portal();
    notAnAddress["configUrl"] = "file:///etc/config.json";
    QJsonObject numberKey = portal();
    numberKey["apiKey"] = 5;
    QJsonObject testerText = portal();
    testerText["tester"] = "yes";
    QJsonObject noCertificate = portal();
    noCertificate["trustedCertificate"] = "missing.pem";
    QJsonObject pictureFile = portal();
    pictureFile["socialPictureUrl"] = "file:///tmp/";

    // The table pairs the arguments with a text the error must contain. The /dev/zero row has no
    // end of file, so it finishes only if reading stops at the bound, 1024 * 1024 = 1048576 bytes.
    const struct {
        QStringList arguments;
        const char* names;
    } cases[] = {
        {{"--settings", dir.filePath("absent.json")}, "absent.json"},
        {{"--settings", "/dev/zero"}, "/dev/zero: larger than 1048576 bytes"},
        {{"--settings", write("{\"configUrl\": ", "cut.json")}, "not JSON"},
        {{"--settings", write("[1]", "array.json")}, "not a JSON object"},
        {{"--settings", write(noSecret)}, "missing key \"apiSecret\""},
        {{"--settings", write(baseWithoutSlash)}, "\"apiBase\" must end in \"/\""},
        {{"--settings", write(notAnAddress)}, "\"configUrl\" is not an http or https address"},
        {{"--settings", write(numberKey)}, "\"apiKey\" is not a text"},
        {{"--settings", write(testerText)}, "\"tester\" is not true or false"},
        {{"--settings", write(noCertificate)}, "missing.pem"},
        {{"--settings", write(pictureFile)}, "\"socialPictureUrl\" is not an http or https address"},
        {{}, "no settings file"},
        {{"--settings"}, "Missing value"},
        {{"--settings", write(portal()), "--port", "5"}, "Unknown option"},
        {{"--settings", write(portal()), "extra"}, "unexpected argument \"extra\""},
    };
    for (const auto& [arguments, names] : cases) {
        const QString error = errorOf(arguments);
        EXPECT_TRUE(error.startsWith("halvex: ")) << arguments.join(' ').toStdString();
        EXPECT_TRUE(error.contains(names)) << error.toStdString();
        EXPECT_FALSE(error.contains('\n')) << error.toStdString();
        // The comparison is case-sensitive: the value "secret" from portal() must not leak into a
        // message, while the key name "apiSecret", with its capital S, may appear.
        EXPECT_FALSE(error.contains("secret")) << error.toStdString();
    }
}

TEST_F(LaunchOptionsTest, TheTrustedCertificateIsReadBesideTheSettingsFile)
{
    const TestCertificate made = TestCertificate::make(dir);
    QJsonObject json = portal();
    // Only the bare file name goes into the JSON. It resolves because the certificate and the
    // settings file lie in the same temporary folder, whatever the working directory is.
    json["trustedCertificate"] = QFileInfo(made.certificatePath).fileName();
    auto parsed = LaunchOptions::parse({"halvex", "--settings", write(json)});
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(parsed)) << std::get<LaunchError>(parsed).message.toStdString();
    EXPECT_EQ(std::get<LaunchOptions>(parsed).portal.trustedCertificate, made.certificate);

    json["trustedCertificate"] = write("not a certificate", "junk.pem");
    EXPECT_TRUE(errorOf({"--settings", write(json)}).contains("is not one PEM certificate"));
}

TEST_F(LaunchOptionsTest, EachPortalHasItsOwnDataFolderByDefault)
{
    // No --data-dir is passed, so dataDir is the default one. Should the parse fail, std::get
    // throws and the test fails with it.
    const auto folderOf = [&](const QJsonObject& json) {
        auto parsed = LaunchOptions::parse({"halvex", "--settings", write(json)});
        return std::get<LaunchOptions>(parsed).dataDir;
    };
    const QString practice = folderOf(portal("127.0.0.1:8443"));
    EXPECT_EQ(folderOf(portal("127.0.0.1:8443")), practice);
    EXPECT_NE(folderOf(portal("127.0.0.1:9443")), practice);
    EXPECT_NE(folderOf(portal("portal.example")), practice);
    // 443 is the default port of https, so leaving it out or writing it names the same portal and
    // must give the same folder.
    EXPECT_EQ(folderOf(portal("portal.example")), folderOf(portal("portal.example:443")));
    // Whatever the host's text, the folder stays one plain name under the portals folder.
    const QString odd = LaunchOptions::defaultDataDir(QUrl("https://[::1]:8443/config.json"));
    // The address [::1]:8443 brings brackets and colons. The parent still being "portals" shows
    // that none of it became a further path level.
    EXPECT_EQ(QFileInfo(odd).dir().dirName(), "portals");
    EXPECT_FALSE(QFileInfo(odd).fileName().contains(':'));
}
