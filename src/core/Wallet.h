#pragma once
#include "Event.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// An amount of the portal's money. Balances are always 64-bit.
using Coins = qint64;

/// The player's balance as the server last reported it. Screens that show it
/// subscribe to `changed`; nothing but a server reply sets it.
class Wallet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the app owns the wallet")

public:
    using QObject::QObject;

    Coins balance() const { return m_balance; }
    /// Records a balance the server reported; subscribers hear only real changes.
    void report(Coins balance)
    {
        if (balance == m_balance)
            return;
        m_balance = balance;
        changed.raise(balance);
    }

    Event<Coins> changed;

private:
    Coins m_balance = 0;
};
