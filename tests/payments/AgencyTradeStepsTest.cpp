/*
 * Drives the agency popup through buying, selling and giving by calling its reply handlers
 * directly and then reading labels and visibility. The fixture loads a small scene in which each
 * step is a plain Item, so the visible Item tells which step the popup is on. Rates come from the
 * list row handed over in SetUp, and the fee from a static that outlives a test. A sale also
 * carries a transaction id from its reply to the code step, and the tests follow when that id is
 * replaced, kept or cleared.
 */
#include "InfoPopupAngcy.h"
#include "ItemAgentList.h"
#include "ManagerJackpotSuperBig.h"
#include "SceneFixture.h"

namespace {
/// The trade's steps on a scene of its own parts, fed the replies the server may send, with no server behind it.
class AgencyTradeStepsTest : public SceneFixture {
protected:
    // The rates are put in the row before showAgency receives it, and the fee is set before a test
    // feeds its first reply.
    void SetUp() override
    {
        load(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments
Item {
  width: 1100; height: 700
  Label { id: buyName } Label { id: buyFee; objectName: "buy_fee" } Label { id: sellName } Label { id: sellFee }
  InputField { id: buyKwat; objectName: "buy_kwat" } Label { id: buyMoney; objectName: "buy_money" }
  Label { id: buyTotal; objectName: "buy_total" } Label { id: order; objectName: "order" }
  InputField { id: sellKwat; objectName: "sell_kwat" }
  Item { id: buyForm; objectName: "buy_form" } Item { id: buyDone; objectName: "buy_done"; visible: false }
  Item { id: sellForm; objectName: "sell_form" } Item { id: sellCode; objectName: "sell_code_step"; visible: false }
  Item { id: sellBank; objectName: "sell_bank"; visible: false }
  InfoTabAgent { id: buy; nameAgent: buyName; serveiceCharge: buyFee; numberWin: buyKwat; numberVND: buyMoney
    totalPayment: buyTotal; showInforAgent: order; tabs: [buyForm, buyDone] }
  InfoTabAgent { id: sell; nameAgent: sellName; serveiceCharge: sellFee; numberWin: sellKwat; tabs: [sellForm, sellCode, sellBank] }
  InputField { id: b0; objectName: "bank_no" } InputField { id: b1 } InputField { id: b2 } InputField { id: b3 }
  InforViewAllObjec { id: bank; inputs: [b0, b1, b2, b3] }
  InputField { id: code; objectName: "code" } Label { id: notice; objectName: "notice" }
  InputField { id: giveId } InputField { id: giveAmount; objectName: "give_amount" } InputField { id: giveNote }
  Label { id: result } Label { id: giveFee; objectName: "give_fee" } Label { id: arrives; objectName: "arrives" }
  InforViewAllObjec { id: give; inputs: [giveId, giveAmount, giveNote]; labels: [result, giveFee, arrives] }
  InfoPopupAngcy { id: trade; objectName: "trade"; tabs: [buy, sell]; infoBankSellWin: bank; inputOTPAgent: code
    notifiSellWin: notice; infoDonatWin: give }
})");
        trade = find<InfoPopupAngcy>(QStringLiteral("trade"));
        // A fatal failure here makes the framework skip the test body, so the tests can use the
        // pointer without checking it again.
        ASSERT_TRUE(trade);
        // The list's row, as the list keeps it.
        row.user_cashin_rate = 2;
        row.user_cashout_rate = 1;
        row.agent_id = 8800001;
        trade->showAgency(&row, {});
        ManagerJackpotSuperBig::givingGoldFee = 0.05f;
    }
    // The fee is static and would leak into whichever test runs next in the process, so it goes
    // back to 0, which the popup treats as not yet known.
    void TearDown() override { ManagerJackpotSuperBig::givingGoldFee = 0; }
    QString text(const char* name) { return find<Label>(QString::fromLatin1(name))->text(); }
    // isVisible() gives the effective state: an Item under a hidden parent counts as hidden even
    // if its own flag is set.
    bool shown(const char* name) { return find<QQuickItem>(QString::fromLatin1(name))->isVisible(); }
    static std::shared_ptr<ModelData<AmountData>> amount(bool success, const QString& message = {})
    {
        auto reply = std::make_shared<ModelData<AmountData>>();
        reply->success = success;
        reply->message = message;
        return reply;
    }
    // The message is the same whatever the outcome, so a test tells sales apart by their flags and
    // transaction id.
    static std::shared_ptr<ModelData<SellWinFromAgent>> sale(bool success, bool locked, const QString& transId)
    {
        auto reply = std::make_shared<ModelData<SellWinFromAgent>>();
        reply->success = success;
        reply->message = QStringLiteral("Mã xác nhận đã được gửi");
        reply->data.i_lock = locked;
        reply->data.trans_id = transId;
        return reply;
    }
    // A member and not a local of SetUp, because the popup is given its address and the test body
    // runs after SetUp has returned.
    ItemAgentList row;
    InfoPopupAngcy* trade = nullptr;
};
}  // namespace

TEST_F(AgencyTradeStepsTest, TheBuyTabFiguresOnceTheRatesHaveComeAndItsOrderShowsInTheDoneStep)
{
    // The reply comes before any typing, as the figures are expected only once the rates are in.
    trade->OnConvertCashInWinDone(amount(true));
    find<InputField>(QStringLiteral("buy_kwat"))->setText(QStringLiteral("5"));
    EXPECT_EQ(text("buy_money"), QStringLiteral("2")) << "2.5 rounds to the even 2";
    EXPECT_EQ(text("buy_fee"), QStringLiteral("5%"));
    find<InputField>(QStringLiteral("buy_kwat"))->setText(QStringLiteral("100000"));
    // 100000 at a cash-in rate of 2 is 50000, and 5% on top makes 52.500.
    EXPECT_EQ(text("buy_total"), QStringLiteral("52.500"));

    // The order's text is the reply's own message; the popup passes it on to the label of the done
    // step.
    trade->OnBuyWinFromAgentDone(amount(true, QStringLiteral("Lệnh mua #12: chuyển 50.000 VNĐ, nhận 49.019 Xu")));
    EXPECT_TRUE(shown("buy_done"));
    EXPECT_FALSE(shown("buy_form"));
    EXPECT_TRUE(text("order").startsWith(QStringLiteral("Lệnh mua #12")));
    trade->ApplayBuyWin();
    EXPECT_TRUE(shown("buy_form"));
    EXPECT_FALSE(shown("buy_done"));
}

TEST_F(AgencyTradeStepsTest, SaleRepliesLeadToTheirStepsAndTheLatestSaleKeepsTheCode)
{
    find<InputField>(QStringLiteral("sell_kwat"))->setText(QStringLiteral("10000"));
    // A valid amount does not sell at once: it first opens the step that asks for bank details.
    trade->SellWinFromAgent();
    EXPECT_TRUE(shown("sell_bank"));
    // One field of four is refused; nothing is sent and the step stays.
    find<InputField>(QStringLiteral("bank_no"))->setText(QStringLiteral("0123456789"));
    trade->SubmitSellToBank();
    EXPECT_TRUE(shown("sell_bank"));

    // Handlers are called without a request having gone out, so this reply alone has to move the
    // popup from the bank step to the code step.
    trade->OnSellWinFromAgentDone(sale(true, false, QStringLiteral("t1")));
    EXPECT_TRUE(shown("sell_code_step"));
    EXPECT_EQ(text("notice"), QStringLiteral("Mã xác nhận đã được gửi"));
    // A second reply while a code is awaited replaces t1 by t2, so the code typed next belongs to
    // the newer sale.
    trade->OnSellWinFromAgentDone(sale(true, false, QStringLiteral("t2")));
    EXPECT_EQ(trade->trans_id, QStringLiteral("t2"));
    // A refused code keeps the step with the reason.
    auto refused = amount(false, QStringLiteral("Mã OTP không đúng"));
    // Only the notice changes on a refusal. The transaction id has to survive it, as the later
    // check for t2 shows, or the seller could not try another code.
    trade->OnOTPSellWinFromAgentDone(refused);
    EXPECT_TRUE(shown("sell_code_step"));
    EXPECT_EQ(text("notice"), QStringLiteral("Mã OTP không đúng"));
    find<InputField>(QStringLiteral("code"))->setText(QStringLiteral("246810"));
    trade->SubmitOTPSellWin();
    EXPECT_EQ(find<InputField>(QStringLiteral("code"))->text(), QString()) << "the code stays in no field once sent";

    // A locked seller stays where he is; an accepted code returns to the form.
    trade->OnSellWinFromAgentDone(sale(true, true, QStringLiteral("t3")));
    EXPECT_EQ(trade->trans_id, QStringLiteral("t2"));
    trade->OnOTPSellWinFromAgentDone(amount(true, QStringLiteral("Bán thành công")));
    EXPECT_TRUE(shown("sell_form"));
    EXPECT_FALSE(shown("sell_code_step"));
    // With the sale finished its id is dropped, so a later code cannot be tied to it.
    EXPECT_EQ(trade->trans_id, QString());
}

TEST_F(AgencyTradeStepsTest, TheGiftShowsWhatArrivesOnlyOnceTheFeeIsKnown)
{
    // With the fee known and no amount typed the result is 0, which differs from the blank
    // expected at the end of this test.
    trade->ShowGivingDonat();
    EXPECT_EQ(text("give_fee"), QStringLiteral("5%"));
    EXPECT_EQ(text("arrives"), QStringLiteral("0"));
    find<InputField>(QStringLiteral("give_amount"))->setText(QStringLiteral("1000"));
    // 5% of 1000 is 50, leaving 950 for the recipient.
    EXPECT_EQ(text("arrives"), QStringLiteral("950"));
    // Zero stands for a fee that has not arrived, not for a free gift, so after reopening both
    // labels must be blank instead of showing 0% and the full amount.
    ManagerJackpotSuperBig::givingGoldFee = 0;
    trade->ShowGivingDonat();
    EXPECT_EQ(text("give_fee"), QString());
    EXPECT_EQ(text("arrives"), QString()) << "no figure before the fund tells the fee";
}
