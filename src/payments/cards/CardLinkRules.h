#pragma once
#include <QString>
#include <optional>

/// The checks of the telco-card forms that go over the game connection: what
/// the player typed, judged before anything is sent.
namespace CardLinkRules {
/// The first fault of a card about to be sent, in the order the form tells
/// them; empty when the card may go.
QString cardFault(const QString& telcoId, const QString& serial, const QString& pin, const QString& amount);
/// Every character of a PIN but the last three as "*", whatever the server sent.
QString maskedPin(const QString& pin);
/// A whole number shown with "." between groups of three ("50.000"), as a
/// 32-bit value; none when it is not one.
std::optional<qint32> shownNumber(const QString& shown);
/// Whether a typed one-time code is long enough to send.
bool codeSendable(const QString& code);
}  // namespace CardLinkRules
