#pragma once
#include <QtGlobal>
#include <limits>
#include <optional>

/// A chip amount whose sums and products are checked. One that would not fit
/// in 64 bits is no amount at all, and stays none through whatever follows,
/// so a stake, a pot, a payout or a settlement is either exact or refused,
/// never wrapped.
class Chips {
public:
    constexpr Chips() = default;
    // An amount read from a request or the book is an amount as it stands.
    constexpr Chips(qint64 value) : m_value(value) {}
    static constexpr Chips none()
    {
        Chips chips;
        chips.m_valid = false;
        return chips;
    }

    constexpr bool valid() const { return m_valid; }
    constexpr std::optional<qint64> value() const { return m_valid ? std::optional(m_value) : std::nullopt; }
    /// The amount; only for one known valid.
    constexpr qint64 operator*() const { return m_value; }

    friend constexpr Chips operator+(Chips a, Chips b)
    {
        qint64 sum = 0;
        return a.m_valid && b.m_valid && !__builtin_add_overflow(a.m_value, b.m_value, &sum) ? Chips(sum) : none();
    }
    friend constexpr Chips operator-(Chips a, Chips b)
    {
        qint64 difference = 0;
        return a.m_valid && b.m_valid && !__builtin_sub_overflow(a.m_value, b.m_value, &difference) ? Chips(difference)
                                                                                                    : none();
    }
    friend constexpr Chips operator*(Chips a, Chips b)
    {
        qint64 product = 0;
        return a.m_valid && b.m_valid && !__builtin_mul_overflow(a.m_value, b.m_value, &product) ? Chips(product)
                                                                                                 : none();
    }
    constexpr Chips operator-() const { return Chips(0) - *this; }
    constexpr Chips& operator+=(Chips other) { return *this = *this + other; }
    constexpr Chips& operator-=(Chips other) { return *this = *this - other; }
    constexpr Chips& operator*=(Chips other) { return *this = *this * other; }
    /// Both valid and equal.
    friend constexpr bool operator==(Chips a, Chips b) { return a.m_valid && b.m_valid && a.m_value == b.m_value; }

    /// The sum of `amounts`, none when it would not fit.
    template <typename Range>
    static constexpr Chips sum(const Range& amounts)
    {
        Chips total;
        for (const auto& amount : amounts)
            total += amount;
        return total;
    }
    /// Whether `balance` covers `multiple` times `stake` (false when the product would not fit).
    static constexpr bool covers(qint64 balance, qint64 stake, qint64 multiple)
    {
        const Chips needed = Chips(stake) * multiple;
        return needed.valid() && *needed <= balance;
    }
    /// Whether `amount` lies within [least, most].
    static constexpr bool within(qint64 amount, qint64 least, qint64 most) { return amount >= least && amount <= most; }

private:
    qint64 m_value = 0;
    bool m_valid = true;
};
