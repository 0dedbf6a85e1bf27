#pragma once
#include <QString>
#include <optional>

/// What both transfer forms say and check: the texts, the checks of the
/// panel's fields in their order, the estimate of the balance left, the
/// rules note and the words for a refusal. The money's name comes from the
/// game's cash.
class TransferRules {
public:
    static constexpr auto defaultEmpIdMes = "Vui lòng nhập id người chơi nhận chuyển khoản";
    static constexpr auto defaultEmpValueMes = "Vui lòng nhập giá trị chuyển khoản";
    static constexpr auto defaultEmptyCheckRecipient = "Vui lòng check thông tin người nhận";
    static constexpr auto defaultMinValueMes = "Giá trị chuyển khoản nhỏ hơn mức yêu cầu";
    static constexpr auto defaultEmpContentMes = "Vui lòng nhập nội dung chuyển khoản";
    static constexpr auto recipientPlaceholder = "Tên người nhận";
    static constexpr auto wrongIdMes = "ID người nhận sai! ID có 7 ký tự";
    static constexpr auto lookupFailedMes = "Không kiểm tra được người nhận, vui lòng thử lại";
    static constexpr auto defaultUserMes =
        "Tài khoản \"<color=#FFFFFF>{0}</color>\" sẽ nhận được <color=#FFFFFF>{1}</color> {2}";
    static constexpr int idLength = 7;

    static QString moneyName();
    /// "50.000" for "50000"; the text as it is when it is no whole number.
    static QString grouped(const QString& digits);
    static QString grouped(qint64 amount);
    /// The fee in per cent as a general number: 3 for a rate of 0.97.
    static QString feePercent(double rate);
    /// The panel's rules line.
    static QString note(qint64 minimum, double rate);
    /// The balance left after sending the typed amount and its fee; none until the rules are known.
    static std::optional<qint64> left(const QString& typed, qint64 gold, std::optional<double> rate);
    /// What the recipient receives of `amount`.
    static qint64 received(qint64 amount, double rate);
    /// The panel's first fault, in its order, empty when it may confirm; an amount the
    /// request cannot carry is refused here, before any confirmation.
    static QString firstFault(const QString& id, const QString& amount, bool checked);
    /// The confirmation's text.
    static QString confirmText(const QString& amountDigits, const QString& name, const QString& id);
    /// A refusal: the server's reason and, when it gives one, its minimum.
    static QString refusal(const QString& desc, qint64 minRequire, qint64 minAmout);
    /// The success text with the new balance.
    static QString successText(qint64 gold);
    /// The form's toast for a refused transfer's status.
    static QString statusToast(int status);
};
