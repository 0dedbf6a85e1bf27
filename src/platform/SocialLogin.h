#pragma once
#include "Event.h"
#include "Lifetime.h"
#include "Routine.h"

#include <QString>
#include <QStringList>
#include <optional>

/// The social network's access token: who the player is there, and the proof.
struct SocialToken {
    QString userId;
    QString token;
    QStringList permissions;
};

struct SocialLoginResult {
    std::optional<SocialToken> token;
    bool cancelled = false;
    QString error;
    bool loggedIn() const { return token.has_value(); }
};

/// Log-in through a social network.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;
    virtual bool isInitialized() const = 0;
    virtual Completion<bool> initialize() = 0;
    /// Asks the player to log in with `readPermissions`; dropped if `owner` ends first.
    virtual Completion<SocialLoginResult> logIn(const Lifetime& owner, const QStringList& readPermissions) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::optional<SocialToken> currentToken() const = 0;

    /// True while the service covers the game, false when the game shows again.
    Event<bool> gameHidden;
};
