#pragma once
#include "ServicePanel.h"
#include "SocialLogin.h"

#include <QUrl>

class Engine;
class HttpTransport;
class QQuickItem;

/// Social log-in on a desktop: a panel asks for the user id (digits), and the
/// network's token page issues the access token for it (a POST of "user_id",
/// answered with {"token"}). Without a page it can log no one in.
class DesktopSocialLogin : public SocialLogin {
public:
    DesktopSocialLogin(Engine& engine, QQuickItem* overlay, HttpTransport* http = nullptr, QUrl tokenPage = {});

    bool isInitialized() const override { return m_initialized; }
    Completion<bool> initialize() override;
    Completion<SocialLoginResult> logIn(const Lifetime& owner, const QStringList& readPermissions) override;
    bool isLoggedIn() const override { return m_token.has_value(); }
    std::optional<SocialToken> currentToken() const override { return m_token; }

private:
    void answer(SocialLoginResult result);
    void confirmUser(const QString& userId);
    Routine fetchToken(QString userId);

    Engine& m_engine;
    HttpTransport* m_http;
    QUrl m_tokenPage;
    ServicePanel m_panel;
    Lifetime m_life;
    bool m_initialized = false;
    std::optional<SocialToken> m_token;
    QStringList m_asked;
    std::optional<Completion<SocialLoginResult>> m_waiting;
    LifetimeToken m_caller;
};
