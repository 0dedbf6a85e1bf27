/*
 * Feeds replies to the cash-out page and checks how its form, value list, cost label and code
 * field respond. The page works through two list owners, each bound to its own dropdown, and the
 * tests choose entries on the dropdown itself to see the cost follow. A transaction id kept from
 * the code reply links the later submission to its request, and a submission blocks the next one
 * until its answer is fed in.
 */
#include "DropdownList.h"
#include "ManagerWithDrawPayment.h"
#include "PaymentRecords.h"
#include "ReplyRecords.h"
#include "SceneFixture.h"

namespace {
// The cash-out page's handlers against the replies the server may send, with no server behind them.
class CashOutPageTest : public SceneFixture {
protected:
    void SetUp() override
    {
        load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Payments\n"
             "Item { Item { id: form; objectName: \"form\" }\n"
             "  DropdownList { id: telcos; objectName: \"telcos\" }\n"
             "  DropdownList { id: values; objectName: \"values\" }\n"
             "  DropdownListCard { id: telcoOwner; dropdown: telcos }\n"
             "  DropdownListCard { id: valueOwner; dropdown: values }\n"
             "  Label { id: cost; objectName: \"cost\" }\n"
             "  InputField { id: code; objectName: \"code\" }\n"
             "  ManagerWithDrawPayment { objectName: \"page\"; txt_AmountResult: cost; inputOTP: code;\n"
             "    dropdownListNetwork: telcoOwner; dropdownListValueAmount: valueOwner; canvasGroupCashOut: form } }");
        page = find<ManagerWithDrawPayment>(QStringLiteral("page"));
        values = find<DropdownList>(QStringLiteral("values"));
        cost = find<Label>(QStringLiteral("cost"));
        code = find<InputField>(QStringLiteral("code"));
        form = find<QQuickItem>(QStringLiteral("form"));
        // Stops before the body if a name in the scene text no longer matches, since the tests use
        // these pointers unchecked.
        ASSERT_TRUE(page && values && cost && code && form);
    }
    // Success and code are separate: a reply can succeed and still carry a nonzero code, which is
    // how the server says the player may not cash out.
    static ManagerWithDrawPayment::CodeReply answer(bool success, qint32 code = 0)
    {
        auto reply = std::make_shared<DataCardPayment<qint32>>();
        reply->success = success;
        reply->code = code;
        reply->message = QStringLiteral("Tài khoản cần có số điện thoại để đổi thưởng");
        return reply;
    }
    ManagerWithDrawPayment* page = nullptr;
    DropdownList* values = nullptr;
    Label* cost = nullptr;
    InputField* code = nullptr;
    QQuickItem* form = nullptr;
};
}  // namespace

TEST_F(CashOutPageTest, EligibilityDimsAndLocksTheFormThenRestoresIt)
{
    // The request succeeded, so it is the code of 1 that locks the form; the same reply with code
    // 0 must undo both the dimming and the lock.
    page->OnVerifyCashOutWinDone(answer(true, 1));
    EXPECT_DOUBLE_EQ(form->opacity(), ManagerWithDrawPayment::dimmed);
    EXPECT_FALSE(form->isEnabled());
    page->OnVerifyCashOutWinDone(answer(true, 0));
    EXPECT_DOUBLE_EQ(form->opacity(), 1.0);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(CashOutPageTest, TheCostFollowsTheChosenValueAndAnEmptyListLeavesNoCost)
{
    auto reply = std::make_shared<DataCardPayment<QList<CashinCardPayment>>>();
    reply->success = true;
    // The two amounts differ on purpose: the list offers the first, and the label shows the second
    // as the cost.
    reply->data = {CashinCardPayment{.amount = 10000, .amount_game = 12000},
                   CashinCardPayment{.amount = 50000, .amount_game = 60000}};
    page->OnListCashOutWinDone(reply);
    EXPECT_EQ(values->options(), QStringList({"10.000", "50.000"}));
    // Nothing has been chosen yet, so the first entry's cost must appear as soon as the list
    // arrives.
    EXPECT_EQ(cost->text(), "12.000");
    values->choose(1);
    EXPECT_EQ(cost->text(), "60.000");
    // The same reply object is emptied and fed in again. Both the cost and the owner's chosen
    // entry must go, or the page would still offer a value that the list no longer has.
    reply->data.clear();
    page->OnListCashOutWinDone(reply);
    EXPECT_EQ(cost->text(), QString());
    EXPECT_TRUE(page->dropdownListValueAmount->amountIndex.isEmpty());
}

TEST_F(CashOutPageTest, ACodeIsSentOnceItHasThreeCharactersAndOnceUntilItsAnswer)
{
    auto otp = std::make_shared<DataCardPayment<DataAccuracyPhone>>();
    otp->success = true;
    otp->data.trans_id = QStringLiteral("t1");
    page->OnGetOTPCashOutWinDone(otp);
    // A refusal that carries a transaction still replaces the one kept.
    otp->success = false;
    otp->data.trans_id = QStringLiteral("t2");
    page->OnGetOTPCashOutWinDone(otp);
    EXPECT_EQ(page->trans_id, "t2");

    // Two characters are one short of the minimum. The field keeps them so the player can go on
    // typing.
    code->setText(QStringLiteral("24"));
    page->Submit(nullptr);
    EXPECT_EQ(code->text(), "24") << "too short a code is refused where it is";
    code->setText(QStringLiteral("246"));
    page->Submit(nullptr);
    EXPECT_EQ(code->text(), QString()) << "a code leaves its field as it goes";
    // The previous submission has no answer yet, so this code must stay in the field; the field
    // emptying is the sign that a code was sent.
    code->setText(QStringLiteral("999"));
    page->Submit(nullptr);
    EXPECT_EQ(code->text(), "999") << "nothing goes while the answer is awaited";

    // A failed answer ends the wait and keeps t2, so the 999 still in the field goes out with the
    // next Submit. Success instead clears the id.
    page->OnSubmitCashOutDone(answer(false));
    EXPECT_EQ(page->trans_id, "t2");
    page->Submit(nullptr);
    EXPECT_EQ(code->text(), QString());
    page->OnSubmitCashOutDone(answer(true));
    EXPECT_EQ(page->trans_id, QString());
}
