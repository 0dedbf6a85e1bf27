#pragma once
#include "Component.h"
#include "ReplyRecords.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"
#include "widgets/Toggle.h"

#include <QQmlListProperty>

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class CredentialStore;
class SceneManager;
class SettingsStore;
class TCPSocket;

/// The testers' first screen: choose the address of a remote configuration
/// document and see its values, check that the game server's TCP port takes
/// a connection and that the HTTP API hands out a token, and set the web
/// API's key and secret, which go on to GameBase when the tester continues
/// to the loading scene. A non-zero stored "SaveSetting" passes on at once.
/// The key and secret are kept in the credential store and shown masked.
class InfoConfigServer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList listconfig MEMBER listconfig NOTIFY listconfigChanged)
    /// The address chooser, one switch per option of `listconfig`.
    Q_PROPERTY(QQmlListProperty<Toggle> options READ options)
    Q_PROPERTY(Label* version MEMBER version REQUIRED)
    Q_PROPERTY(Label* textConfig MEMBER textConfig REQUIRED)
    Q_PROPERTY(Label* textDataConfig MEMBER textDataConfig REQUIRED)
    Q_PROPERTY(Label* textToken MEMBER textToken REQUIRED)
    /// The mark beside the token line: red, or green once the game server took a connection.
    Q_PROPERTY(Picture* tokenStatus MEMBER tokenStatus REQUIRED)
    Q_PROPERTY(InputField* input_URL MEMBER input_URL REQUIRED)
    Q_PROPERTY(InputField* input_key MEMBER input_key REQUIRED)
    Q_PROPERTY(InputField* input_secret MEMBER input_secret REQUIRED)

public:
    /// What the screen reaches outside itself; the app wires it before the first scene.
    struct Services {
        SettingsStore* settings = nullptr;
        CredentialStore* credentials = nullptr;
        SceneManager* scenes = nullptr;
    };
    static void setServices(Services services);
    static const Services& services();

    static inline const QColor statusRed{0xC0, 0x16, 0x1A};
    static inline const QColor statusGreen{0x1E, 0x9E, 0x5C};
    static inline const QColor lineColor{0x00, 0xFF, 0x00};
    /// Document loads that may fail in a row, and the waits between them.
    static constexpr int loadAttempts = 8;
    static constexpr Seconds firstRetry{1.0};
    static constexpr Seconds longestRetry{30.0};

    explicit InfoConfigServer(QQuickItem* parent = nullptr);
    ~InfoConfigServer() override;

    /// The first screen object while it lives. Its checks end with its scene:
    /// once the tester has moved on, nothing reads what they would find.
    static InfoConfigServer* instance() { return s_instance; }
    /// The configuration-document address in use.
    static inline QString linkConfigIndex;

    /// Continue: hands the key and secret to GameBase and opens the loading scene.
    Q_INVOKABLE void SaveSetting();
    /// The address chooser moved to `dropdown`.
    Q_INVOKABLE void ChangedValue(int dropdown);
    /// Chooses the address of option `value` and loads it.
    Q_INVOKABLE void GetLinkConfig(int value);
    /// The token check.
    Routine GetAPIToken(std::function<void()> Callback = {});
    /// Stores a text setting.
    Q_INVOKABLE void savePropertiesInput(const QString& key, const QString& value);
    /// `input` shows `keyPlayer`, or `keyDeauflt` when that is empty.
    static void EditValueInputText(InputField* input, const QString& keyPlayer, const QString& keyDeauflt);
    /// "<color=#RRGGBBAA>text</color>" in the client's markup.
    static QString ColorString(const QString& text, const QColor& color);
    /// The document's values, one coloured line each, as the data label shows them.
    static QString describe(const InforServerConfig& config, const QString& httpRequestServer);

    QQmlListProperty<Toggle> options() { return {this, &m_options}; }

    QStringList listconfig;
    QPointer<Label> version;
    QPointer<Label> textConfig;
    QPointer<Label> textDataConfig;
    QPointer<Label> textToken;
    QPointer<Picture> tokenStatus;
    QPointer<InputField> input_URL;
    QPointer<InputField> input_key;
    QPointer<InputField> input_secret;

    QString api_key;
    QString api_secret;
    std::optional<InforServerConfig> inforServerConfig;
    QString httpRequestServer;
    QString url_initialize;
    std::unique_ptr<TCPSocket> client_socket;

signals:
    void listconfigChanged();

protected:
    void created() override;
    void started() override;
    void destroying() override;

private:
    Routine readStored();
    Routine LoadDataConfig(std::function<void()> callback);
    bool readDocument(const QString& text);
    Routine ConnectToServer(InforServerConfig config);
    void closeSocket();
    void setStatus(const QColor& color);
    void store(const QString& key, const QString& secret);

    QList<Toggle*> m_options;
    static inline QPointer<InfoConfigServer> s_instance;
    bool m_passedOn = false;
    RoutineHandle m_load;
    RoutineHandle m_connect;
    RoutineHandle m_token;
    Lifetime m_socketLife;
};
