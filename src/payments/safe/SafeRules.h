#pragma once
#include "UIToast.h"

#include <QString>
#include <optional>

/// The safe's own checks of what the player typed, before anything is sent:
/// the smallest move (`moneyLimit`) both ways and, for a withdrawal, the safe's
/// known balance. The server checks again; these spare it what it would refuse.
class SafeRules {
public:
    /// A check's outcome: the amount to send, or the toast that stops it (none
    /// for a text that is no whole number: that sends nothing and says nothing).
    struct Verdict {
        std::optional<qint64> amount;
        QString toast;
        UIToast::ToastType kind = UIToast::ToastType::Warning;
    };
    /// The figure before "k!" in the minimum toasts.
    static qint64 kFigure(qint64 moneyLimit) { return moneyLimit / 1000; }
    static Verdict deposit(const QString& typed, qint64 moneyLimit);
    static Verdict codeRequest(const QString& typed, qint64 moneyLimit, qint64 wallet);
    /// The toast that stops a withdrawal, empty when it may be sent.
    static QString withdrawal(const QString& amount, const QString& code);
    /// The amount typed as plain digits, or none.
    static std::optional<qint64> whole(const QString& typed);
};
