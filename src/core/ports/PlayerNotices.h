#pragma once
#include "Clock.h"

#include <QString>
#include <functional>

/// What the player sees of the start-up from layers beneath the UI toolkit:
/// the shell's toast, the message popup and the version label.
class PlayerNotices {
public:
    /// The toast's kinds, as the toast itself names them.
    enum class ToastType { Loading = 0, Notification = 1, Warning = 2, Error = 3 };

    virtual ~PlayerNotices() = default;
    virtual void showToast(const QString& text, ToastType type, Seconds time) = 0;
    /// The message popup with one button; `action` runs once the popup has hidden.
    virtual void showMessage(const QString& title, const QString& text, const QString& button,
                             std::function<void()> action) = 0;
    /// Appends `text` to the version label of the UI.
    virtual void appendToVersionLabel(const QString& text) = 0;
};
