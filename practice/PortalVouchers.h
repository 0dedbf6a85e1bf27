#pragma once
#include "AccountBook.h"
#include "PortalLobby.h"
#include "PortalPayments.h"
#include "PortalSessions.h"
#include "PracticeWebPortal.h"

#include <QByteArray>
#include <QString>

/// The web API's side of what a player paid: his payment history, and the
/// vouchers he buys with Xu. A voucher exchange is one debit of the account
/// book, booked once by the request's id; a card's code is shown masked.
class PortalVouchers {
public:
    /// What one voucher costs, the balance an exchange must leave and the most vouchers at once.
    static constexpr qint64 price = 100'000;
    static constexpr qint64 minRemain = 50'000;
    static constexpr int mostAtOnce = 100;

    struct Parts {
        PracticeWebPortal& web;
        AccountBook& book;
        PortalLobby& lobby;
        PortalSessions& sessions;
        PortalPayments& payments;
    };
    explicit PortalVouchers(Parts parts);

    /// The kind a history row names for a payment's kind, empty for one the history leaves out.
    static QString historyType(const QString& kind);

private:
    using Form = PracticeWebPortal::FormFields;
    using Answer = std::pair<int, QByteArray>;
    Answer history(const Form& form, bool tokenGranted) const;
    Answer rate(bool tokenGranted) const;
    Answer exchange(const Form& form, bool tokenGranted);

    Parts m_parts;
};
