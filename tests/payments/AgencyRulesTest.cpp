/*
 * Exercises the agency popup's and purchase screen's rules as plain function calls, with no scene
 * and no server. Text goes in as a player would type it, with or without dots between groups of
 * three digits, and formatted text, a fault message or a next step comes out. Two kinds of bad
 * input are kept apart throughout: a rule that is broken gives a message, while text that is no
 * number gives an empty optional or a silent refusal. Many cases are tables walked by one loop, so
 * a new rule usually means a new row.
 */
#include "agency/AgencyPopupRules.h"
#include "agency/PurchaseRules.h"
#include "records/PaymentRecords.h"

#include <gtest/gtest.h>

namespace {
using Rules = AgencyPopupRules;

// Sets the same rate and the same fee for buying and selling, so a case gives one pair of numbers
// whichever direction it tests. Fields not set here, such as the currency's name, keep their
// defaults until a test fills them.
InfoAgent agency(float rate, float fee, const char* currency = "VND")
{
    InfoAgent made;
    made.user_cashin_rate = made.user_cashout_rate = rate;
    made.user_cashin_fee = made.user_cashout_fee = fee;
    made.currency = QString::fromLatin1(currency);
    return made;
}
}  // namespace

TEST(AgencyPopupRules, TabFiguresRoundHalvesToEvenAndWaitForTheFee)
{
    // Buying divides the typed amount by the cash-in rate and selling multiplies it by the
    // cash-out rate; the fee is then added for the total. So 5 / 2 = 2.5 shows 2 and 7 / 2 = 3.5
    // shows 4, while selling 50000 at 2 gives 100.000 and, with 5% on top, 105.000. An empty field
    // counts as 0, but letters or twenty digits, more than 64 bits can hold, give no figures.
    const struct {
        bool buy;
        const char* typed;
        double cashIn, cashOut;
        std::optional<double> fee;
        std::optional<Rules::Figures> shown;
    } cases[] = {
        {true, "5", 2, 1, 0.0, Rules::Figures{"2", "2"}},
        {true, "7", 2, 1, 0.0, Rules::Figures{"4", "4"}},
        {true, "100.000", 1, 1, 0.05, Rules::Figures{"100.000", "105.000"}},
        {false, "50000", 1, 2, 0.05, Rules::Figures{"100.000", "105.000"}},
        // Until the fund tells the fee, no total holds one.
        {true, "100000", 1, 1, std::nullopt, Rules::Figures{"100.000", ""}},
        {true, "", 1, 1, 0.05, Rules::Figures{"0", "0"}},
        {true, "12a", 1, 1, 0.05, std::nullopt},
        {true, "99999999999999999999", 1, 1, 0.05, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto shown = Rules::figures(c.buy, QString::fromLatin1(c.typed), c.cashIn, c.cashOut, c.fee);
        // Must be an ASSERT: it ends the test when only one side has a value, so the block below
        // never reads an empty optional.
        ASSERT_EQ(shown.has_value(), c.shown.has_value()) << c.typed;
        if (shown) {
            EXPECT_EQ(shown->value, c.shown->value) << c.typed;
            EXPECT_EQ(shown->total, c.shown->total) << c.typed;
        }
    }
    // The float nearest 0.05 is slightly off, so the percentage has to be rounded to read as a
    // plain 5.
    EXPECT_EQ(Rules::feeText(0.05f), QStringLiteral("5%"));
    EXPECT_EQ(Rules::feeText(std::nullopt), QString());
}

TEST(AgencyPopupRules, FormsStopAtTheirFirstFault)
{
    // The checks run while this table is built; the loop only compares their results. The minimum
    // of 10000 is itself accepted, with or without its dot. A gift is checked for its recipient
    // first, then for a missing amount, so a row with one fault fills in whatever is checked
    // before it. A recipient that is not a number is refused silently.
    const struct {
        const char* form;
        Rules::Check check;
        const char* toast;
        bool silent;
    } cases[] = {
        {"buy empty", Rules::buy(""), "Chưa nhập số tiền muốn mua!", false},
        {"buy 9999", Rules::buy("9999"), "Số tiền mua Kwat nhỏ nhất 10k!", false},
        {"buy 10.000", Rules::buy("10.000"), "", false},
        {"buy text", Rules::buy("mười"), "", true},
        {"sell empty", Rules::sell(""), "Chưa nhập số tiền muốn mưa!", false},
        {"sell 10000", Rules::sell("10000"), "", false},
        {"sell 9999", Rules::sell("9999"), "Số tiền mua Kwat nhỏ nhất 10k!", false},
        {"gift no id", Rules::gift("", "1000", 5000), "Chưa nhập tên người nhận!", false},
        {"gift no amount", Rules::gift("1234567", "", 5000), "Chưa nhập số Kwat muốn tặng!", false},
        {"gift past the balance", Rules::gift("1234567", "5001", 5000), "Số tiền của bạn không đủ để tặng!", false},
        {"gift of 0", Rules::gift("1234567", "0", 5000), "Số Kwatn phải lớn hơn 0!", false},
        {"gift to a name", Rules::gift("minh", "1000", 5000), "", true},
        {"gift", Rules::gift("1234567", "1.000", 5000), "", false},
    };
    for (const auto& c : cases) {
        // The messages hold Vietnamese letters of several bytes each, so they must be read as
        // UTF-8; fromLatin1 would turn each byte into a character of its own.
        EXPECT_EQ(c.check.toast, QString::fromUtf8(c.toast)) << c.form;
        EXPECT_EQ(c.check.silent, c.silent) << c.form;
    }
}

TEST(AgencyPopupRules, BankFieldsAndRepliesLeadToTheirSteps)
{
    // A field holding only a space counts as empty, so this form is still wholly blank and leads
    // to the question about skipping. One filled field is enough to make the rest required.
    EXPECT_EQ(Rules::bank({"", "", " ", ""}), Rules::Bank::AskToSkip);
    EXPECT_EQ(Rules::bank({"0123", "", "", ""}), Rules::Bank::Incomplete);
    EXPECT_EQ(Rules::bank({"0123", "Nguyen Van A", "VCB", "Ha Noi"}), Rules::Bank::Send);
    EXPECT_EQ(Rules::afterSale(true, false), Rules::AfterSale::Code);
    EXPECT_EQ(Rules::afterSale(true, true), Rules::AfterSale::LockedNotice);
    EXPECT_EQ(Rules::afterSale(false, false), Rules::AfterSale::Refused);
}

TEST(AgencyPopupRules, AGiftDeliversWhatTheServerBooks)
{
    // The fee is taken out of the gift instead of being added to it: 1000 less 50 is 950. For 1001
    // the share is 50.05, which drops to 50 and leaves 951.
    EXPECT_EQ(Rules::giftArrives("1000", 0.05f), 950);
    EXPECT_EQ(Rules::giftArrives("20.000", 0.05f), 19000);
    EXPECT_EQ(Rules::giftArrives("1001", 0.05f), 951) << "the house's share is rounded down";
    EXPECT_EQ(Rules::giftArrives("1000", std::nullopt), std::nullopt) << "no figure before the fund's fee";
    EXPECT_EQ(Rules::giftArrives("x", 0.05f), std::nullopt);
}

TEST(AgencyPopupRules, HistoryRowsTellTheirFields)
{
    InfoHistoryCashInAgent row;
    row.agent.nick_name = QStringLiteral("ThuHa");
    row.amount = 100000;
    // Set to a value no other field has, so the two rows below show that it appears only in the
    // cash-out row, between the amount and the date.
    row.sevice_fee = 2000;
    row.date = QStringLiteral("31/12/2026 11:00");
    row.trans_id = QStringLiteral("12");
    row.description = QStringLiteral("Thành công");
    EXPECT_EQ(Rules::cashInRow(0, row),
              QStringList({"0", "ThuHa", "100000", "31/12/2026 11:00", "12", "Thành công"}));
    EXPECT_EQ(Rules::cashOutRow(3, row),
              QStringList({"3", "ThuHa", "100000", "2000", "31/12/2026 11:00", "12", "Thành công"}));
}

TEST(PurchaseRules, ConversionsFeesAndRateLines)
{
    // The fee is contained in what the buyer pays: 10200 / 1.02 = 10000. The sale below goes the
    // other way, 10000 * 1.02 = 10200, and its result is written without dots. The "1O" case ends
    // in a letter, not a zero.
    EXPECT_EQ(PurchaseRules::buyResult("10200", agency(1, 0.02f)), QStringLiteral("10.000 Xu"));
    EXPECT_EQ(PurchaseRules::buyResult("", agency(1, 0.02f)), QStringLiteral("0 Xu"));
    EXPECT_EQ(PurchaseRules::buyResult("1O", agency(1, 0.02f)), std::nullopt);
    EXPECT_EQ(PurchaseRules::sellResult("10.000", agency(1, 0.02f)), QStringLiteral("10200 VND"));
    // Here a sale divides by the rate, 10000 / 3, and keeps two decimals.
    EXPECT_EQ(PurchaseRules::sellResult("10000", agency(3, 0, "KHR")), QStringLiteral("3333.33 KHR"));
    EXPECT_EQ(PurchaseRules::sellResult("", agency(3, 0, "KHR")), QStringLiteral("0 KHR"));
    EXPECT_EQ(PurchaseRules::feeLine(0.02f), QStringLiteral("2% số tiền chuyển"));
    EXPECT_TRUE(PurchaseRules::saleRules(0.02f).contains(QStringLiteral("Phí giao dịch 2% người gửi chịu phí.")));

    InfoAgent vnd = agency(1, 0), khr = agency(6, 0);
    vnd.currency_name = QStringLiteral("VNĐ");
    khr.currency_name = QStringLiteral("Riel");
    const PurchaseRules::RateLines lines = PurchaseRules::rateLines({vnd, khr});
    // The runs of spaces are part of the expected text, since they are what separates one currency
    // from the next.
    EXPECT_EQ(lines.buy, QStringLiteral("       1 VNĐ = 1       1 Riel = 6"));
    EXPECT_EQ(lines.sell, QStringLiteral("      1 Xu = 1 VNĐ      6 Xu = 1 Riel"));
}

TEST(PurchaseRules, ASaleKeepsItsMinimumAndWhatItLeaves)
{
    const struct {
        const char* typed;
        qint64 gold;
        const char* fault;
    } cases[] = {
        {"", 15000, "Hãy nhập số Xu cần bán!"},
        {"10000", 15000, ""},
        {"10000", 14999, "Số Xu sau khi bán phải từ 5.000 Xu!"},
        {"9999", 15000, "Số Xu phải từ 10.000 Xu!"},
        {"20000", 15000, "Số Xu không đủ để thực hiện!"},
    };
    // At least 5000 must stay after a sale: 15000 - 10000 just meets it and 14999 - 10000 = 4999
    // does not. Selling 20000 of 15000 would also fall short of that remainder, so the balance has
    // to be checked first for its own message to appear.
    for (const auto& c : cases)
        EXPECT_EQ(PurchaseRules::sale(QString::fromLatin1(c.typed), c.gold).fault, QString::fromUtf8(c.fault))
            << c.typed << " of " << c.gold;
    EXPECT_TRUE(PurchaseRules::sale("abc", 15000).silent);
}
