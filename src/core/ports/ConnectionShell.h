#pragma once

/// What the game-server connection asks of the shell: the steps around a
/// configuration, a lost connection and its recovery that the shell's screens
/// carry out.
class ConnectionShell {
public:
    virtual ~ConnectionShell() = default;
    /// The finish of every configuration attempt: points the channel at the
    /// configured server and asks for the API token.
    virtual void CallbackHostRealtime() = 0;
    /// Shows or hides the full-screen loading screen that covers a recovery.
    virtual void LoadingCanvas(bool shown) = 0;
    /// Leaves the current game, going home when `goHome`.
    virtual void UnLoadGameScene(bool goHome) = 0;
    /// Loads the main scene afresh, as after a start without stored credentials.
    virtual void reloadMainScene() = 0;
    /// The session was lost and the player told: the next login waits for his tap.
    virtual void holdAutoLogin() = 0;
    /// Hides the lobby's loading overlay at once, or two seconds later with `delay`.
    virtual void hideLoadingLobby(bool delay) = 0;
};
