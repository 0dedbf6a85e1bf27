/*
 * Runs the input rules of the safe and of the transfer panel as plain functions over tables of
 * cases, with no scene and no server. A safe rule turns the typed text and its limits into an
 * amount to send, a toast to show, or neither; a transfer rule gives back a text or an estimate.
 * Toasts are compared to the letter, down to a trailing space, so rewording one in the rules
 * breaks a row here.
 */
#include "SafeRules.h"
#include "TransferRules.h"

#include <gtest/gtest.h>

TEST(SafeRules, EachSideStopsWithItsToastOrSendsTheAmount)
{
    // Each row feeds both sides: deposit sees the typed text and the limit, codeRequest sees the
    // wallet as well. An empty optional means that side sends nothing. The limit itself is
    // allowed, as 50000 against 50000 shows, and a limit of 10500 is written as 10k in the toast,
    // without its odd 500.
    const struct {
        const char* typed;
        qint64 limit, wallet;
        std::optional<qint64> deposit, code;
        const char* depositToast;
        const char* codeToast;
    } cases[] = {
        {"", 50000, 90000, {}, {}, "Chưa nhập số tiền cần gửi..!", "Chưa nhập số tiền rút!"},
        {"40000", 50000, 90000, {}, {}, "Giới hạng nhỏ nhất mỗi lần gửi 50k!", "Giới hạng nhỏ nhất mỗi lần rút là 50k!"},
        {"10000", 10500, 90000, {}, {}, "Giới hạng nhỏ nhất mỗi lần gửi 10k!", "Giới hạng nhỏ nhất mỗi lần rút là 10k!"},
        {"50000", 50000, 50000, 50000, 50000, "", ""},
        // The safe's exact balance may go out; one more may not. A deposit is the server's to judge.
        {"50001", 50000, 50000, 50001, {}, "", "Số tiền trong két sắt không đủ rút!"},
        // A text that is no whole number sends nothing and says nothing.
        {"12a", 10000, 90000, {}, {}, "", ""},
    };
    for (const auto& c : cases) {
        const SafeRules::Verdict in = SafeRules::deposit(QString::fromUtf8(c.typed), c.limit);
        const SafeRules::Verdict out = SafeRules::codeRequest(QString::fromUtf8(c.typed), c.limit, c.wallet);
        EXPECT_EQ(in.amount, c.deposit) << c.typed;
        EXPECT_EQ(in.toast, QString::fromUtf8(c.depositToast)) << c.typed;
        EXPECT_EQ(out.amount, c.code) << c.typed;
        EXPECT_EQ(out.toast, QString::fromUtf8(c.codeToast)) << c.typed;
    }
    // A withdrawal needs both the amount and the code, and each has its own toast when it is
    // missing.
    EXPECT_EQ(SafeRules::withdrawal({}, QStringLiteral("246810")), QStringLiteral("Chưa nhập tiền cần rút!"));
    EXPECT_EQ(SafeRules::withdrawal(QStringLiteral("30000"), {}), QStringLiteral("Chưa nhập OTP!"));
    EXPECT_EQ(SafeRules::withdrawal(QStringLiteral("30000"), QStringLiteral("246810")), QString());
}

TEST(TransferRules, ThePanelsChecksComeInOrderAndRefuseWhatTheRequestCannotCarry)
{
    // Each of the first three rows fills in what the row before lacked, so the next check in line
    // is the one that answers. The first row fails several checks at once and still reports only
    // the missing id.
    const struct {
        const char* id;
        const char* amount;
        bool checked;
        const char* fault;
    } cases[] = {
        {"", "", false, "Vui lòng nhập id người chơi nhận chuyển khoản"},
        {"1234567", "", false, "Vui lòng nhập giá trị chuyển khoản"},
        {"1234567", "10.000", false, "Vui lòng check thông tin người nhận"},
        {"1234567", "2.147.483.648", true, "Số Xu giao dịch lớn hơn quy định."},
        {"1234567", "2.147.483.647", true, ""},
        {"1234567", "10.000", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransferRules::firstFault(QString::fromLatin1(c.id), QString::fromLatin1(c.amount), c.checked),
                  QString::fromUtf8(c.fault))
            << c.id << " " << c.amount;
}

TEST(TransferRules, EstimatesNotesAndRefusalsReadAsThePlayerExpects)
{
    EXPECT_EQ(TransferRules::grouped(QStringLiteral("10000")), QStringLiteral("10.000"));
    // The rate is the share left after the fee, and the fee is taken on top of the amount: 50000 -
    // 10000 - 300 = 39700 at 0.97, and 50000 - 10000 - 500 = 39500 at 0.95. The amount may be
    // typed with or without group dots.
    EXPECT_EQ(TransferRules::left(QStringLiteral("10.000"), 50000, 0.97), 39700);
    EXPECT_EQ(TransferRules::left(QStringLiteral("10000"), 50000, 0.95), 39500);
    EXPECT_EQ(TransferRules::left(QStringLiteral("10000"), 50000, std::nullopt), std::nullopt) << "no estimate before the rules";
    EXPECT_EQ(TransferRules::received(10000, 0.97), 9700);
    // The note shows the fee and not the rate: 0.97 leaves 3%.
    EXPECT_EQ(TransferRules::note(10000, 0.97),
              QStringLiteral("Giá trị giao dịch tối thiếu 10000 Xu với phí giao dịch 3% giá trị chuyển khoản"));
    EXPECT_EQ(TransferRules::confirmText(QStringLiteral("10000"), QStringLiteral("Lan"), QStringLiteral("1234567")),
              QStringLiteral("Tôi đồng ý chuyển số 10.000 Xu\ntới tài khoản\nLan (1234567)"));

    // A zero minimum counts as not given. When both are set minRequire wins, so 10000 and 20000
    // give "Tối thiểu 10000"; with neither, the message stands alone.
    const struct {
        qint64 minRequire, minAmout;
        const char* text;
    } refusals[] = {
        {10000, 0, "Quá ít. Tối thiểu 10000"},
        {0, 20000, "Quá ít. Tối thiểu 20000"},
        {10000, 20000, "Quá ít. Tối thiểu 10000"},
        {0, 0, "Quá ít"},
    };
    for (const auto& r : refusals)
        EXPECT_EQ(TransferRules::refusal(QStringLiteral("Quá ít"), r.minRequire, r.minAmout), QString::fromUtf8(r.text));

    const struct {
        int status;
        const char* toast;
    } toasts[] = {
        {19, "Không tìm thấy người chơi."},
        {33, "Không thể giao dịch Xu trong bàn chơi."},
        {34, "Số Xu giao dịch nhỏ hơn quy định. "},
        {35, "Số Xu giao dịch lớn hơn quy định."},
        {15, "Giao dịch Xu thất bại. Vui lòng thử lại."},
    };
    for (const auto& t : toasts)
        EXPECT_EQ(TransferRules::statusToast(t.status), QString::fromUtf8(t.toast)) << t.status;
}
