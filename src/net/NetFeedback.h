#pragma once
#include "Clock.h"

#include <QString>

/// Where the connection tells people things: the in-app log panel, the toast
/// and the toast's input-blocking layer. The app wires it to the UI; tests
/// record it. Lines name a message's code and length, never its payload.
class NetFeedback {
public:
    /// The toast kinds, numbered as the toast numbers them.
    enum class ToastKind { Loading = 0, Notification = 1, Warning = 2, Error = 3 };

    virtual ~NetFeedback() = default;

    /// A line on the log panel; errors stand out.
    virtual void log(const QString& text, bool isError) = 0;
    virtual void toast(const QString& text, ToastKind kind, Seconds shown) = 0;
    /// Lets taps through again once an answer or a time-out ends a wait.
    virtual void releaseInputBlock() = 0;
};
