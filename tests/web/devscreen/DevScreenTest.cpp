/*
 * Drives the developer screen through its real scene and checks where its values end up. Choosing
 * an address loads the portal's configuration document, which names a local TCP server as the game
 * server, so an arriving connection shows that the document was used; the token request follows.
 * SaveSetting then passes the fields to GameBase's statics and opens the loading scene. Further
 * tests cover skipping the screen, the growing pauses after failures and the colour markup.
 */
#include "../WebFixture.h"
#include "InfoConfigServer.h"
#include "SceneManager.h"

#include <QFile>
#include <QPointer>
#include <QTcpServer>

namespace {
/// The developer screen as build index 0, a stand-in loading scene as 1.
class DevScreenTest : public WebFixture {
protected:
    DevScreenTest()
    {
        canvas = std::make_unique<QQuickItem>(window->contentItem());
        canvas->setSize({1280, 720});
        scenes = std::make_unique<SceneManager>(*engine, canvas.get());
        QFile loading(clientDir.filePath(QStringLiteral("Loading.qml")));
        EXPECT_TRUE(loading.open(QIODevice::WriteOnly));
        loading.write("import QtQuick\nItem { objectName: \"loading_stand_in\" }\n");
        // Closing writes the buffered text out, so the file is complete when the scene is loaded
        // from it.
        loading.close();
        // The order of registration sets the build index: loadScene(0) opens this scene.
        scenes->registerScene(QStringLiteral("InfoConfigServer"),
                              QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Web/devscreen/InfoConfigServerScene.qml")));
        scenes->registerScene(QStringLiteral("LoadAssetBundles"), QUrl::fromLocalFile(loading.fileName()));
        InfoConfigServer::setServices({&settings, &credentials, scenes.get()});
        // No port is given, so the system picks a free one; the portal has to be told which, and
        // the tests do not spell it out.
        EXPECT_TRUE(gameServer.listen(QHostAddress::LocalHost));
        portal.setGameServer(QStringLiteral("127.0.0.1"), gameServer.serverPort());
        // The portal's default credentials, needed for a token. They also keep the key field from
        // being empty, which openScreen waits for.
        GameBase::api_key = PracticeWebPortal::defaultApiKey;
        GameBase::api_secret = PracticeWebPortal::defaultApiSecret;
    }
    ~DevScreenTest() override
    {
        // The services hold a plain pointer to the scene manager, so they are cleared before it is
        // destroyed. The manager in turn goes while the canvas and WebFixture's services still
        // exist.
        InfoConfigServer::setServices({});
        scenes.reset();
    }

    InfoConfigServer* openScreen()
    {
        scenes->loadScene(0);
        settle([&] { return scenes->isLoaded(QStringLiteral("InfoConfigServer")); });
        // Ready once the stored key and secret are read into their fields.
        settle([&] { return part<InputField>("config_key") && !part<InputField>("config_key")->text().isEmpty(); });
        // Null if the scene did not come up. The waits above do not report a timeout themselves,
        // so callers must check.
        return canvas->findChild<InfoConfigServer*>(QStringLiteral("info_config_server"));
    }
    template <typename T>
    T* part(const char* name) const
    {
        return canvas->findChild<T*>(QString::fromLatin1(name));
    }
    QString stored(const QString& key)
    {
        // A key that was never stored reads as an empty string.
        return await(credentials.read(owner, key)).secret.value_or(QString());
    }

    std::unique_ptr<QQuickItem> canvas;
    std::unique_ptr<SceneManager> scenes;
    QTcpServer gameServer;
};
}  // namespace

TEST_F(DevScreenTest, AStoredSaveSettingPassesOnAtOnceWithTheBuildsKeyAndSecret)
{
    settings.setInt(QStringLiteral("SaveSetting"), 1);
    // Differs from the build's key set below, so the comparison would fail if the stored key were
    // applied on the way through.
    await(credentials.write(owner, QStringLiteral("keyConfig"), QStringLiteral("0123456789abcdef0123456789abcdef")));
    GameBase::api_key = QStringLiteral("build-key");
    GameBase::api_secret = QStringLiteral("build-secret");
    scenes->loadScene(0);
    ASSERT_TRUE(settle([&] { return scenes->isLoaded(QStringLiteral("LoadAssetBundles")); }));
    EXPECT_EQ(GameBase::api_key, "build-key");
    EXPECT_EQ(GameBase::api_secret, "build-secret");
    // The screen moved on without requesting the configuration document at all.
    EXPECT_EQ(portal.count(QStringLiteral("/config.json")), 0);
}

TEST_F(DevScreenTest, TheBuildsAddressShowsItsDocumentReachesTheGameServerAndGetsATokenWithMaskedCredentials)
{
    InfoConfigServer* screen = openScreen();
    ASSERT_TRUE(screen);
    auto* key = part<InputField>("config_key");
    EXPECT_EQ(key->text(), GameBase::api_key);  // nothing stored: the build's key
    EXPECT_NE(key->shownText(), key->text());   // masked
    EXPECT_TRUE(part<Label>("config_version")->text().endsWith(" " + QCoreApplication::applicationVersion()));

    screen->ChangedValue(1);
    EXPECT_EQ(part<Label>("config_link")->text(), ShellState::CONFIG_URL);
    // Checked before another frame is stepped, so the label still has its starting text.
    EXPECT_EQ(part<Label>("config_token")->text(), "Infor Token");
    ASSERT_TRUE(settle([&] { return part<Label>("config_token")->text() == "Đã nhận API token"; }));
    // shownText is the text without colour tags, which lets the lines be compared plainly; markup,
    // used further down, keeps them.
    const QString data = part<Label>("config_data")->shownText();
    EXPECT_TRUE(data.startsWith("Host: 127.0.0.1\nHost2: 127.0.0.1\nportTcp: ")) << data.toStdString();
    EXPECT_TRUE(data.contains("useLog: True\n"));
    EXPECT_TRUE(data.endsWith("httpRequestServer: https://127.0.0.1:" + QString::number(portal.port()) + "/api/\n"));
    EXPECT_TRUE(part<Label>("config_data")->markup().startsWith("<color=#00FF00FF>Host: </color>"));
    ASSERT_TRUE(settle([&] { return part<Picture>("config_token_status")->color() == InfoConfigServer::statusGreen; }));
    // The connection may already be queued from the frames stepped above; if not, it gets one more
    // second.
    EXPECT_TRUE(gameServer.hasPendingConnections() || gameServer.waitForNewConnection(1000));

    // The key and secret are credentials: in the credential store, not in the settings file.
    EXPECT_EQ(stored(QStringLiteral("keyConfig")), GameBase::api_key);
    EXPECT_EQ(stored(QStringLiteral("secretConfig")), GameBase::api_secret);
    QFile file(settings.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes are searched, so the secret would be found under whatever key it had been
    // written.
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains(GameBase::api_secret.toUtf8()));
    EXPECT_TRUE(text.contains(ShellState::CONFIG_URL.toUtf8()));  // "linkConfig"

    // Continue hands the fields on and opens the loading scene.
    key->setText(QStringLiteral("fedcba9876543210fedcba9876543210"));
    screen->GetLinkConfig(1);
    // Becomes null when the scene deletes the screen. The check at the end therefore accepts both
    // outcomes: the screen is gone, or it is still there without its socket.
    const QPointer<InfoConfigServer> leaving = screen;  // goes with its scene
    screen->SaveSetting();
    ASSERT_TRUE(settle([&] { return scenes->isLoaded(QStringLiteral("LoadAssetBundles")); }));
    // The edited text of the field arrives here, not the key stored earlier.
    EXPECT_EQ(GameBase::api_key, "fedcba9876543210fedcba9876543210");
    EXPECT_TRUE(!leaving || !leaving->client_socket) << "the screen lets its socket go when it leaves";
}

TEST_F(DevScreenTest, AnAddressThatFailsIsTriedAgainAfterLongerWaitsAndThenReportedNotForever)
{
    portal.setBehaviour(QStringLiteral("/config.json"), PracticeWebPortal::Behaviour::Fail500);
    InfoConfigServer* screen = openScreen();
    ASSERT_TRUE(screen);
    screen->ChangedValue(2);
    // Each pause starts when the failed reply lands, which takes real time on a busy machine, so the
    // gaps between tries are read on the app's clock rather than at a fixed moment.
    auto nextTry = [&](int count) {
        // Polled after each frame for an exact count, which works because the pauses keep the
        // tries apart.
        EXPECT_TRUE(settle([&] { return portal.count(QStringLiteral("/config.json")) == count; }));
        return engine->clock().time();
    };
    const double first = nextTry(1);
    const double second = nextTry(2);
    const double third = nextTry(3);
    // A lower bound, since frames stepped while the failed reply was under way add to the gap.
    EXPECT_GE(second - first, InfoConfigServer::firstRetry.count());
    EXPECT_GE(third - second, 2 * InfoConfigServer::firstRetry.count());  // the pause doubles
    // Each try waits for its reply in real time, however busy the machine; then no more come.
    ASSERT_TRUE(settle([&] { return portal.count(QStringLiteral("/config.json")) == InfoConfigServer::loadAttempts; },
                       60000));
    // Covers a further pause of up to 120 stepped seconds, while two real seconds give a late
    // request time to reach the portal and be counted.
    idle(Seconds(120), 2000);
    EXPECT_EQ(portal.count(QStringLiteral("/config.json")), InfoConfigServer::loadAttempts);
    EXPECT_EQ(part<Label>("config_data")->text(), "URL loading fail!");
    // Still the starting text: without a document no token was obtained.
    EXPECT_EQ(part<Label>("config_token")->text(), "Infor Token");
}

TEST(InfoConfigServerText, ColourTagsAreRedGreenBlueAlpha)
{
    // QColor's alpha defaults to 255, which gives the final FF. In the next check alpha 0x78 comes
    // last, whereas Qt's own HexArgb name would put it first, as #78123456.
    EXPECT_EQ(InfoConfigServer::ColorString("Host: ", QColor(0, 255, 0)), "<color=#00FF00FF>Host: </color>");
    EXPECT_EQ(InfoConfigServer::ColorString("x", QColor(0x12, 0x34, 0x56, 0x78)), "<color=#12345678>x</color>");
}
