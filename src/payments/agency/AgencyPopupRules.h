#pragma once
#include <QString>
#include <QStringList>
#include <optional>

struct InfoHistoryCashInAgent;

/// What the agency transaction popup computes, checks and says: the money
/// equivalent and the total with the fee while the player types, the checks
/// of its buy, sale, bank, code and gift forms, the step a sale's reply leads
/// to and the texts of its history rows. The fee is the fund's giving fee, a
/// fraction; until the fund has told it, no figure that holds it is shown.
class AgencyPopupRules {
public:
    static constexpr qint32 moneyMin = 10'000;

    static constexpr auto title = "Thông Báo";
    static constexpr auto noAgencyData = "Lấy dử liệu đại lý thất bại.Vui lòng chọn lại đại lý!";
    static constexpr auto emptyBuy = "Chưa nhập số tiền muốn mua!";
    static constexpr auto emptySell = "Chưa nhập số tiền muốn mưa!";
    static constexpr auto skippedBank = "Bạn đang bỏ qua thông tin ngân hàng!";
    static constexpr auto incompleteBank = "Bạn chưa nhập đầy đủ thông tin ngân hàng!";
    static constexpr auto cancel = "Hủy";
    static constexpr auto emptyCode = "Chưa nhập thông tin OTP!";
    static constexpr auto emptyRecipient = "Chưa nhập tên người nhận!";
    static constexpr auto emptyGift = "Chưa nhập số Kwat muốn tặng!";
    static constexpr auto giftBeyondBalance = "Số tiền của bạn không đủ để tặng!";
    static constexpr auto giftNotPositive = "Số Kwatn phải lớn hơn 0!";
    static constexpr auto giftSent = "Yêu cầu đã được gửi đi!";

    /// "Số tiền mua Kwat nhỏ nhất 10k!" for a minimum of 10000.
    static QString belowMinimum(qint32 minimum = moneyMin);
    /// The fee in per cent, "5%" for 0.05; empty while it is unknown.
    static QString feeText(std::optional<double> fee);

    /// A tab's figures: the equivalent, and the total with the fee (empty while the fee is unknown).
    struct Figures {
        QString value;
        QString total;
    };
    /// The buy tab divides the typed Kwat by its rate, to a whole number (halves to even); the
    /// sell tab multiplies. An empty amount totals "0"; text that is no 64-bit number gives none.
    static std::optional<Figures> figures(bool buyTab, const QString& typed, double cashInRate, double cashOutRate,
                                          std::optional<double> fee);

    /// A form's check, first failure first: the toast, or empty to go on; `silent` when the text is
    /// no number, which sends nothing and says nothing.
    struct Check {
        QString toast;
        bool silent = false;
        bool passes() const { return toast.isEmpty() && !silent; }
    };
    /// A buy's check: it goes from the minimum up, and sends the equivalent's digits.
    static Check buy(const QString& typed, qint32 minimum = moneyMin);
    /// A sale's check at its form: from the minimum up it goes on to the bank step.
    static Check sell(const QString& typed, qint32 minimum = moneyMin);

    enum class Bank { AskToSkip, Incomplete, Send };
    /// The bank step with its four fields: all empty asks first, some empty is refused.
    static Bank bank(const QStringList& fields);

    enum class AfterSale { Code, LockedNotice, Refused };
    static AfterSale afterSale(bool success, bool locked);

    /// What the gift delivers of `typed`: the amount less the fee, in whole Xu as the server books
    /// it; none while the fee is unknown or for text that is no number.
    static std::optional<qint64> giftArrives(const QString& typed, std::optional<double> fee);
    /// A gift's check: an id, an amount within the balance and above 0.
    static Check gift(const QString& id, const QString& typed, qint64 gold);

    /// A history row's texts: the buy row's six, the sale row's seven.
    static QStringList cashInRow(int index, const InfoHistoryCashInAgent& row);
    static QStringList cashOutRow(int index, const InfoHistoryCashInAgent& row);

    /// A typed amount as a 64-bit number, its group dots first removed; none for anything else.
    static std::optional<qint64> amountOf(const QString& typed);
};
