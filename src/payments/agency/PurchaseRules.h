#pragma once
#include <QList>
#include <QString>
#include <optional>

struct InfoAgent;

/// What the agency directory's buy and sell forms compute, check and say:
/// the game money a payment gives, the agency's money a sale gives, the fee
/// and rules lines, the rate lines of every currency and the sale's checks.
/// "Xu" in its texts is the game money's name.
class PurchaseRules {
public:
    /// The least a sale moves, and what it must leave.
    static constexpr qint64 smallestSale = 10'000;
    static constexpr qint64 leftAfterSale = 5'000;
    static constexpr auto title = "Thông Báo";
    static constexpr auto emptyBuy = "Chưa nhập số tiền muốn mua!";

    static QString moneyName();
    /// A fee fraction in per cent as a general number: "2" for 0.02.
    static QString percent(float fee);
    /// Label 5 of both forms: "2% số tiền chuyển".
    static QString feeLine(float fee);
    /// Label 8 of the sell form.
    static QString saleRules(float cashOutFee);
    /// Label 9 of the sell form: "Số VND nhận được: ".
    static QString receivedLabel(const QString& currency);

    /// Label 3 of the buy form: rate × (amount ÷ (fee + 1)) in dotted form and the money's name;
    /// "0 Xu" for an empty amount; none for text that is no number.
    static std::optional<QString> buyResult(const QString& typed, const InfoAgent& agency);
    /// Label 3 of the sell form: amount ÷ (rate ÷ (fee + 1)), to 2 decimals (halves to even), and
    /// the agency's currency; "0 VND" for an empty amount; none for text that is no number.
    static std::optional<QString> sellResult(const QString& typed, const InfoAgent& agency);

    /// The buy and the sell lines of every currency, each run together.
    struct RateLines {
        QString buy;
        QString sell;
    };
    static RateLines rateLines(const QList<InfoAgent>& currencies);

    /// A sale's first fault, in the popup's words; empty when it may be sent, and `silent` for
    /// text that is no number, which sends nothing and says nothing.
    struct SaleCheck {
        QString fault;
        bool silent = false;
        bool sends() const { return fault.isEmpty() && !silent; }
    };
    static SaleCheck sale(const QString& typed, qint64 gold);
};
