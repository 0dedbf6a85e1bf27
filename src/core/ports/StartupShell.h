#pragma once
#include "AccountRecords.h"
#include "ReplyRecords.h"

class Lifetime;

/// What the start-up and account requests need of the shell: its object, on
/// which they run, and the screens they fill.
class StartupShell {
public:
    virtual ~StartupShell() = default;
    /// The shell object's life; null while there is no shell. The token and
    /// version requests run on it and end with it.
    virtual const Lifetime* life() const = 0;
    /// Clears the lobby list and, with `reload`, asks the game server for it again.
    virtual void Get_Data(bool reload) = 0;
    /// Hides the home screen's quick-play button, if a home screen is shown with it.
    virtual void hideQuickPlay() = 0;
    /// The device's account, as the device check found it, for quick play.
    /// Its password is in the credential store, not in the record.
    virtual void setLoginUserInfor(const ModelData<InforUser>& userInfor) = 0;
    /// The account that quick registration made, likewise.
    virtual void setRegisterUserInfor(const ModelData<InforUser>& userInfor) = 0;
};
