/*
 * Covers two separate parts: the payment history list and the voucher exchange form. History
 * entries are handed over oldest first and read back from the created rows through their named
 * labels. The voucher form links a count field to a price field: a typed count is parsed,
 * multiplied by the current price, checked for overflow and shown with dots. Applying a rate
 * resets the count to 1, which starts that same path.
 */
#include "ExchangeVoucher.h"
#include "ManageHistoryData.h"
#include "PaymentListScene.h"
#include "SceneFixture.h"
#include "widgets/Picture.h"

namespace {
// Only the date and the code vary. The tests use single letters as dates, so the order of rows can
// be read from them without any date being parsed.
HistoryModel payment(const char* date, const char* code)
{
    HistoryModel entry;
    entry.date = QString::fromLatin1(date);
    entry.type = QStringLiteral("Thẻ cào");
    entry.value = QStringLiteral("50.000");
    entry.info.code = QString::fromLatin1(code);
    entry.info.serial = QStringLiteral("12345678901");
    entry.info.status = QStringLiteral("Thành công");
    return entry;
}

class HistoryTest : public SceneFixture {
protected:
    void SetUp() override
    {
        load(paymentListScene("HistoryRow", R"(
  ManageHistoryData { objectName: "history"; itemView: rows }
)"));
        history = find<ManageHistoryData>(QStringLiteral("history"));
        ASSERT_TRUE(history);
    }
    QString text(int row, const char* name) const
    {
        // The index is a position on screen, 0 at the top. The label is found by object name
        // anywhere below the row, so renaming a label in the row's scene breaks this lookup.
        return history->itemHistory[row]->findChild<Label*>(QLatin1String(name))->text();
    }
    ManageHistoryData* history = nullptr;
};
}  // namespace

TEST_F(HistoryTest, TheNewestComesFirstEverySecondRowDarkRedAndCodesMasked)
{
    // The entries go in as A, B, C and must come out reversed, while the numbering still starts at
    // 1 in the top row. The code of C has twelve characters, so nine stars precede its last three.
    history->ICreateListView({payment("A", "111122223331"), payment("B", "***222"), payment("C", "111122223246")});
    ASSERT_EQ(history->rowCount(), 3);
    EXPECT_EQ(text(0, "Time_Text"), "C");
    EXPECT_EQ(text(1, "Time_Text"), "B");
    EXPECT_EQ(text(2, "Time_Text"), "A");
    EXPECT_EQ(text(0, "Stt_text"), "1");
    EXPECT_EQ(text(0, "Code_Text"), "*********246");
    EXPECT_EQ(text(0, "Serial_Text"), "12345678901");
    EXPECT_EQ(text(0, "Status_Text"), "Thành công");
    // The first row shows the colour that undyed rows have; the third must match it, which proves
    // the dark red alternates and does not simply start at the second row.
    const QColor templateColour = qobject_cast<Picture*>(history->itemHistory[0].data())->color();
    EXPECT_NE(templateColour, QColor("#6D0707"));
    EXPECT_EQ(qobject_cast<Picture*>(history->itemHistory[1].data())->color(), QColor("#6D0707"));
    EXPECT_EQ(qobject_cast<Picture*>(history->itemHistory[2].data())->color(), templateColour);

    // A second load leaves only its own rows.
    history->getHistory();
    history->ICreateListView({payment("D", "1")});
    // Gives the scene a turn before counting, so that rows of the first load have had the chance
    // to go.
    step();
    ASSERT_EQ(history->rowCount(), 1);
    EXPECT_EQ(text(0, "Time_Text"), "D");
    EXPECT_EQ(text(0, "Code_Text"), "1") << "three or fewer characters show as they are";
}

namespace {
class VoucherTest : public SceneFixture {};
}  // namespace

TEST_F(VoucherTest, TheCountsPriceShowsGroupedAndASecondRateWiresNothingMore)
{
    load(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments
Item {
  InputField { id: count; objectName: "count" }
  InputField { id: xu; objectName: "xu"; readOnly: true }
  Button { id: submit; objectName: "submit" }
  Label { id: rule; objectName: "rule" }
  Label { id: minimum; objectName: "minimum"; text: "Số dư tối thiểu còn lại:" }
  ExchangeVoucher { objectName: "voucher"; voucherInput: count; xuInput: xu; exchangeVoucherBtn: submit
    ruleExchange: rule; ruleExchange1: minimum }
})");
    auto* voucher = find<ExchangeVoucher>(QStringLiteral("voucher"));
    auto* count = find<InputField>(QStringLiteral("count"));
    auto* xu = find<InputField>(QStringLiteral("xu"));
    ASSERT_TRUE(voucher && count && xu);
    EXPECT_EQ(voucher->price, 150000) << "the scene's price before any rate";
    // The minimum label keeps the text it had in the scene and gets the number appended without
    // dots, unlike the price.
    voucher->applyRate({.price = 150000, .min_remain_amount = 50000});
    EXPECT_EQ(count->text(), "1");
    EXPECT_EQ(xu->text(), "150.000");
    EXPECT_EQ(find<Label>(QStringLiteral("rule"))->text(), "1 Voucher = 150.000 xu");
    EXPECT_EQ(find<Label>(QStringLiteral("minimum"))->text(), "Số dư tối thiểu còn lại: 50000 xu");
    count->setText(QStringLiteral("2"));
    EXPECT_EQ(xu->text(), "300.000");
    // Text that is no number counts as 0 vouchers, so the price falls to 0 instead of keeping the
    // last valid figure.
    count->setText(QStringLiteral("x"));
    EXPECT_EQ(xu->text(), "0");

    // A second rate takes its values; the count's handler runs once for a change, not twice.
    voucher->applyRate({.price = 100000, .min_remain_amount = 50000});
    EXPECT_EQ(xu->text(), "100.000");
    int changes = 0;
    xu->valueChanged.subscribe(engine->life(), [&](const QString&, bool) { ++changes; });
    // One run of the handler sets the price twice, 300000 and then 300.000. If the second rate had
    // subscribed the handler again, the counter would go past 2.
    count->setText(QStringLiteral("3"));
    EXPECT_EQ(xu->text(), "300.000");
    EXPECT_EQ(changes, 2) << "the price as digits, then grouped";
}

TEST(VoucherPrice, APriceThatWouldNotFitIsNoPrice)
{
    EXPECT_EQ(ExchangeVoucher::priceText(150000, 2), "300000");
    // Half the 64-bit maximum times three is about 1.4e19, above the limit of about 9.2e18, so the
    // product must be caught before it wraps and is shown as 0.
    EXPECT_EQ(ExchangeVoucher::priceText(std::numeric_limits<qint64>::max() / 2, 3), "0");
    // Spaces around the count are ignored, but a fraction is not rounded: it counts as no vouchers
    // at all.
    EXPECT_EQ(ExchangeVoucher::voucherCount(" 7 "), 7);
    EXPECT_EQ(ExchangeVoucher::voucherCount("2.5"), 0);
}
