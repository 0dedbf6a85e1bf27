/*
 * Drives the testers' check screen: it loads a remote configuration document, then runs two checks
 * on what that names, a TCP connect to the game server and a token request to the HTTP API.
 * Control goes from readStored, which fills the inputs, through GetLinkConfig, LoadDataConfig and
 * readDocument, which starts ConnectToServer; the follow-up then starts GetAPIToken. The routines
 * share one status mark and the members holding the key, the secret and the addresses. A new
 * address choice stops the earlier routines through their handles, while the socket hangs on a
 * lifetime of its own that closeSocket renews.
 */
#include "InfoConfigServer.h"

#include "CredentialStore.h"
#include "Engine.h"
#include "GameBase.h"
#include "HttpCall.h"
#include "HttpRequestHelper.h"
#include "Json.h"
#include "SceneManager.h"
#include "SettingsStore.h"
#include "ShellState.h"
#include "TCPSocket.h"
#include "widgets/Markup.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// Shared by all instances of the screen. Each pointer in it may be null, and the code below tests
// it before use.
InfoConfigServer::Services s_configServices;

const QString saveSettingKey = QStringLiteral("SaveSetting");
const QString keyConfigKey = QStringLiteral("keyConfig");
const QString secretConfigKey = QStringLiteral("secretConfig");
/// The loading scene's place in the build.
constexpr int loadingScene = 1;

QString applicationVersion() { return QCoreApplication::applicationVersion(); }
}  // namespace

InfoConfigServer::InfoConfigServer(QQuickItem* parent) : Component(parent) {}

InfoConfigServer::~InfoConfigServer() = default;

void InfoConfigServer::setServices(Services services) { s_configServices = services; }

const InfoConfigServer::Services& InfoConfigServer::services() { return s_configServices; }

QString InfoConfigServer::ColorString(const QString& text, const QColor& color)
{
    // Two hex digits per channel, padded with a zero: lineColor gives 00FF00FF, where the last
    // pair is the default full opacity. The text goes in as it stands, so a caller with outside
    // text must escape it first, as describe does.
    const QString rgba = QStringLiteral("%1%2%3%4")
                             .arg(color.red(), 2, 16, QLatin1Char('0'))
                             .arg(color.green(), 2, 16, QLatin1Char('0'))
                             .arg(color.blue(), 2, 16, QLatin1Char('0'))
                             .arg(color.alpha(), 2, 16, QLatin1Char('0'))
                             .toUpper();
    return QStringLiteral("<color=#") + rgba + QLatin1Char('>') + text + QStringLiteral("</color>");
}

QString InfoConfigServer::describe(const InforServerConfig& config, const QString& httpRequestServer)
{
    const std::pair<const char*, QString> lines[] = {
        {"Host: ", config.host},
        {"Host2: ", config.host2},
        {"portTcp: ", config.portTcp},
        {"portWeb: ", config.portWeb},
        {"websocketPort: ", QString::number(config.websocketPort)},
        {"httpLog: ", config.httpLog},
        {"useLog: ", config.useLog ? QStringLiteral("True") : QStringLiteral("False")},
        {"p_url: ", config.p_url},
        {"c_url: ", config.c_url},
        {"imageURLCO: ", config.imageURLCO},
        {"imageURLCI: ", config.imageURLCI},
        {"imageURLHis: ", config.imageURLHis},
        {"imageURLNap: ", config.imageURLNap},
        {"show_inapp: ", config.show_inapp},
        {"banner_config_url: ", config.banner_config_url},
        {"event_tx_kpdt_url: ", config.event_tx_kpdt_url},
        {"httpRequestServer: ", httpRequestServer},
    };
    QString text;
    // The values come from a server: escaped, so they show as they are.
    for (const auto& [label, value] : lines)
        text += ColorString(QString::fromLatin1(label), lineColor) + Markup::escape(value) + QLatin1Char('\n');
    return text;
}

void InfoConfigServer::EditValueInputText(InputField* input, const QString& keyPlayer, const QString& keyDeauflt)
{
    if (input)
        input->setText(keyPlayer.isEmpty() ? keyDeauflt : keyPlayer);
}

void InfoConfigServer::created()
{
    // Until the tester chooses otherwise, the build's own key and secret.
    api_key = GameBase::api_key;
    api_secret = GameBase::api_secret;
    if (s_configServices.settings && s_configServices.settings->getInt(saveSettingKey) != 0) {
        // SaveSetting sets m_passedOn, which turns the later started into a no-op. The return also
        // leaves s_instance untouched and the switches unwatched.
        SaveSetting();
        return;
    }
    // The first living screen keeps the place. The QPointer goes null by itself when that object
    // is destroyed, so a later screen can take over.
    if (!s_instance)
        s_instance = this;
    for (qsizetype i = 0; i < m_options.size(); ++i)
        m_options[i]->valueChanged.subscribe(life(), [this, i](bool isOn, bool byPlayer) {
            // A switch turning off, or one changed by code, starts no load. The index i doubles as
            // the option value that GetLinkConfig expects.
            if (isOn && byPlayer)
                ChangedValue(int(i));
        });
}

void InfoConfigServer::started()
{
    if (m_passedOn)
        return;
    if (version)
        version->setText(version->text() + QLatin1Char(' ') + applicationVersion());
    engine().scheduler().start(life(), readStored());
}

void InfoConfigServer::destroying() { closeSocket(); }

Routine InfoConfigServer::readStored()
{
    QString key, secret;
    if (s_configServices.credentials) {
        // Both reads are started before the first co_await, so neither waits for the other to
        // begin. A missing secret becomes an empty string, which EditValueInputText replaces with
        // the build's own value.
        const Completion<CredentialReply> storedKey = s_configServices.credentials->read(life(), keyConfigKey);
        const Completion<CredentialReply> storedSecret = s_configServices.credentials->read(life(), secretConfigKey);
        key = (co_await storedKey).secret.value_or(QString());
        secret = (co_await storedSecret).secret.value_or(QString());
    }
    EditValueInputText(input_key, key, GameBase::api_key);
    EditValueInputText(input_secret, secret, GameBase::api_secret);
    // The fields must be filled by now, because GetLinkConfig takes the key and secret from them
    // and stores them again.
    GetLinkConfig(0);
}

void InfoConfigServer::store(const QString& key, const QString& secret)
{
    if (s_configServices.credentials)
        s_configServices.credentials->write(life(), key, secret);
}

void InfoConfigServer::savePropertiesInput(const QString& key, const QString& value)
{
    if (s_configServices.settings)
        s_configServices.settings->setString(key, value);
}

void InfoConfigServer::ChangedValue(int dropdown)
{
    qCInfo(lcWeb) << "value: " << dropdown;
    GetLinkConfig(dropdown);
}

void InfoConfigServer::GetLinkConfig(int value)
{
    const QString url = input_URL ? input_URL->text() : QString();
    savePropertiesInput(QStringLiteral("URLConfig"), url);
    // Without an input the former value stays. A field the tester cleared is stored as empty, and
    // readStored then shows the build's value on the next start.
    api_key = input_key ? input_key->text() : api_key;
    api_secret = input_secret ? input_secret->text() : api_secret;
    store(keyConfigKey, api_key);
    store(secretConfigKey, api_secret);

    // The labels and the mark return to their starting state, so no result of the previous address
    // stays in view during the load.
    if (textToken)
        textToken->setText(QStringLiteral("Infor Token"));
    if (textConfig)
        textConfig->setText(QStringLiteral("link config"));
    if (textDataConfig)
        textDataConfig->setText(QStringLiteral("Data config"));
    setStatus(statusRed);

    // Option 0 takes the typed address, and options 1 and 2 both take ShellState::CONFIG_URL.
    QString address = QStringLiteral("null");
    if (!listconfig.isEmpty() && value == 0)
        address = url;
    else if (!listconfig.isEmpty() && (value == 1 || value == 2))
        address = ShellState::CONFIG_URL;
    qCInfo(lcWeb).noquote() << "URL: " << HttpCall::safeAddress(QUrl(address));
    linkConfigIndex = address;
    savePropertiesInput(QStringLiteral("linkConfig"), address);
    if (textConfig)
        textConfig->setText(address);

    // A new choice ends the checks of the last one.
    m_load.stop();
    m_token.stop();
    // This has to stop before the socket is closed: a ConnectToServer still waiting for its next
    // frame would otherwise open a new socket afterwards.
    m_connect.stop();
    closeSocket();
    if (address.isEmpty())
        return;
    // LoadDataConfig calls this after a document has arrived. url_initialize is empty until a
    // first document was parsed, and without it there is nowhere to send the key.
    auto followUp = [this] {
        qCInfo(lcWeb) << "Load config Done!";
        if (!url_initialize.isEmpty())
            m_token = engine().scheduler().start(life(), GetAPIToken());
    };
    m_load = engine().scheduler().start(life(), LoadDataConfig(followUp));
}

Routine InfoConfigServer::LoadDataConfig(std::function<void()> callback)
{
    // Eight attempts leave seven waits: 1, 2, 4, 8, 16, 30 and 30 seconds, 91 in all. The doubled
    // 32 is cut to longestRetry.
    Seconds retry = firstRetry;
    for (int attempt = 1;; ++attempt) {
        const HttpRequestHelper<QString> helper;
        bool failed = false;
        // The flag lives in the coroutine frame, which outlasts the awaited request, so capturing
        // it by reference holds. It is new for each attempt, so an earlier failure does not count
        // again.
        auto fail = [&failed] { failed = true; };
        Routine request = helper.IGetRequest(QUrl(linkConfigIndex), fail, {}, HttpTransport::Secrecy::Public);
        co_await request;
        if (!failed) {
            readDocument(helper.getData());
            break;
        }
        if (attempt == loadAttempts) {
            // The tester is told instead of the screen asking for ever.
            if (textDataConfig)
                textDataConfig->setText(QStringLiteral("URL loading fail!"));
            co_return;
        }
        co_await waitReal(retry);
        retry = std::min(retry * 2, longestRetry);
    }
    if (callback)
        callback();
}

bool InfoConfigServer::readDocument(const QString& text)
{
    // Its length only: a document's text stays out of the log.
    qCInfo(lcWeb) << "Data: " << text.size() << "characters";
    if (text.isEmpty() && textDataConfig)
        textDataConfig->setText(QStringLiteral("URL loading fail!"));
    // A text that does not parse leaves the record and both addresses as they were; they change
    // together, and only after this test.
    auto config = Json::tryRead<InforServerConfig>(text.toUtf8());
    if (!config)
        return false;
    inforServerConfig = config;
    // The HTTP API is reached at host2 with portWeb, while the TCP check uses host with portTcp.
    // The slash at the end is needed because endpoint names are appended directly.
    httpRequestServer = QStringLiteral("https://%1:%2/api/").arg(config->host2, config->portWeb);
    url_initialize = httpRequestServer + QStringLiteral("initialize");
    if (textDataConfig)
        textDataConfig->setMarkup(describe(*config, httpRequestServer));
    // The routine takes its own copy of the record, since the local config is gone before the
    // routine gets past its first frame.
    m_connect = engine().scheduler().start(life(), ConnectToServer(*config));
    return true;
}

Routine InfoConfigServer::ConnectToServer(InforServerConfig config)
{
    qCInfo(lcWeb) << "Infor Config Server ConnectToServer called";
    co_await nextFrame();
    bool isNumber = false;
    // portTcp is text in the document. An empty or non-numeric one ends the check with no socket
    // made and the mark unchanged.
    const qint32 port = config.portTcp.toInt(&isNumber);
    if (!isNumber)
        co_return;
    closeSocket();
    client_socket = std::make_unique<TCPSocket>(config.host, port);
    // The connect runs on m_socketLife and not under the m_connect handle. Stopping that handle
    // therefore does not end a connect already started; closeSocket does.
    std::function<void()> connected = [this] {
        qCInfo(lcWeb) << "isConnect: " << "True";
        setStatus(statusGreen);
    };
    // A connect that fails waits for its owner; closing the socket ends it.
    engine().scheduler().start(m_socketLife, client_socket->Connect(connected));
}

Routine InfoConfigServer::GetAPIToken(std::function<void()> Callback)
{
    Q_UNUSED(Callback);
    // The mark is shared with the TCP check, so the last of the two to write decides its colour.
    // Only a successful connect turns it green.
    setStatus(statusRed);
    const HttpRequestHelper<InitializeData> helper;
    bool failed = false;
    auto fail = [&failed] { failed = true; };
    const FormFields form{{QStringLiteral("api_key"), api_key},
                          {QStringLiteral("api_secret"), api_secret},
                          {QStringLiteral("version"), applicationVersion()}};
    Routine request = helper.IPostRequest(QUrl(url_initialize), form, fail, {});
    co_await request;
    if (failed) {
        if (textToken)
            textToken->setText(QStringLiteral("Not Data"));
        setStatus(statusRed);
        co_return;
    }
    const auto reply = helper.getValue();
    if (!reply || !textToken)
        co_return;
    // The token is a credential: the tester learns only that one came.
    if (!reply->data.token.isEmpty())
        textToken->setText(QStringLiteral("Đã nhận API token"));
    else
        textToken->setText(QStringLiteral("Not Data"));
}

void InfoConfigServer::SaveSetting()
{
    m_passedOn = true;
    // GameBase must hold the pair before loadScene is called, so that the next scene finds the
    // chosen values there.
    GameBase::api_key = api_key;
    GameBase::api_secret = api_secret;
    if (s_configServices.scenes)
        s_configServices.scenes->loadScene(loadingScene);
    if (input_URL)
        savePropertiesInput(QStringLiteral("URLConfig"), input_URL->text());
    m_connect.stop();
    closeSocket();
}

void InfoConfigServer::closeSocket()
{
    // Renewing the lifetime first ends a Connect still running on the socket. In the other order
    // that routine could resume on an object already freed. With no socket open, only the lifetime
    // changes.
    m_socketLife.renew();
    if (client_socket)
        client_socket->Close();
    client_socket.reset();
}

void InfoConfigServer::setStatus(const QColor& color)
{
    if (tokenStatus)
        tokenStatus->setColor(color);
}
