#pragma once
#include "Component.h"
#include "Wallet.h"
#include "widgets/Label.h"

/// The balance beside the avatar. When the server reports a new balance the
/// figure pulses and counts towards it; it never shows a number of its own.
/// The money's name stands beside the figure.
class BalanceBadge : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* amount MEMBER m_amount REQUIRED)
    Q_PROPERTY(Wallet* wallet MEMBER m_wallet REQUIRED)
    Q_PROPERTY(Label* unit MEMBER m_unit)

public:
    using Component::Component;

    static constexpr Seconds pulse = std::chrono::milliseconds(150);
    static constexpr Seconds countUp = std::chrono::milliseconds(500);
    /// The figures the count shows on its way, the last the balance itself: each is a new text
    /// laid out and drawn, so a figure stands for two frames rather than one.
    static constexpr int countSteps = 15;
    /// The text a balance shows as: "1.250.000".
    static QString format(Coins coins);

    Coins shown() const { return m_shown; }

protected:
    void activated() override;

private:
    Routine pulseTowards(Coins now);
    void show(Coins coins);

    Label* m_amount = nullptr;
    Label* m_unit = nullptr;
    Wallet* m_wallet = nullptr;
    Coins m_shown = 0;
    bool m_showing = false;
    RoutineHandle m_pulse;
};
