#pragma once
#include "Enums.h"

#include <QLatin1String>
#include <QString>

class SettingsStore;

/// The shell's own stored settings, written straight to the settings store so
/// that a logout really clears them. An absent integer reads as its default.
/// The password and the social-login token are not here: they live in the
/// protected credential store.
class ShellSettings {
public:
    struct Integer {
        QLatin1String key;
        qint64 fallback;
    };
    static constexpr Integer autoLogin{QLatin1String("autoLogin"), 1};
    static constexpr Integer loginType{QLatin1String("loginType"), 0};
    static constexpr Integer logoutFromLobby{QLatin1String("logoutFromLobby"), 0};
    static constexpr Integer lastLobbyId{QLatin1String("lastLobbyId"), 0};
    static constexpr Integer showInvite{QLatin1String("showInvite"), 1};
    static constexpr Integer currentMoney{QLatin1String("currentMoney"), 1};
    static constexpr QLatin1String username{"username"};
    static constexpr QLatin1String faceBookId{"faceBookId"};

    /// Settings over `store`; without one every read gives its default and writes are dropped.
    explicit ShellSettings(SettingsStore* store = nullptr) : m_store(store) {}

    qint64 get(const Integer& setting) const;
    void set(const Integer& setting, qint64 value);
    QString text(QLatin1String key) const;

    bool autoLoginOn() const { return get(autoLogin) == 1; }
    bool loggedOutFromLobby() const { return get(logoutFromLobby) == 1; }
    LoginType storedLoginType() const { return fromNumber<LoginType>(get(loginType)); }
    /// Neither an account name nor a social-network id is stored.
    bool noLastLogin() const { return text(username).isEmpty() && text(faceBookId).isEmpty(); }

    /// Every stored setting goes, then "logoutFromLobby" becomes 1, so the next
    /// start does not log in by itself.
    void clearForLogout();

private:
    SettingsStore* m_store;
};
