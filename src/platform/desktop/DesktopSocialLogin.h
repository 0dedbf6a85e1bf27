#pragma once
#include "ServicePanel.h"
#include "SocialLogin.h"

class Engine;
class QQuickItem;

/// Social log-in on a desktop: a panel asks for the user id (digits) and
/// hands back a fresh access token for it with the permissions asked for.
class DesktopSocialLogin : public SocialLogin {
public:
    DesktopSocialLogin(Engine& engine, QQuickItem* overlay);

    bool isInitialized() const override { return m_initialized; }
    Completion<bool> initialize() override;
    Completion<SocialLoginResult> logIn(const Lifetime& owner, const QStringList& readPermissions) override;
    bool isLoggedIn() const override { return m_token.has_value(); }
    std::optional<SocialToken> currentToken() const override { return m_token; }

private:
    void answer(SocialLoginResult result);
    void confirmUser(const QString& userId);

    ServicePanel m_panel;
    Lifetime m_life;
    bool m_initialized = false;
    std::optional<SocialToken> m_token;
    QStringList m_asked;
    std::optional<Completion<SocialLoginResult>> m_waiting;
    LifetimeToken m_caller;
};
