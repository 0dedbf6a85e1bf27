/*
 * Builds a payment page from inline QML and checks how card values reach the drop-down and when
 * the form counts as sent. SetUp loads the scene and finds its items by objectName; valuesReply
 * then takes the server's part by calling the page's reply handler directly. The tests read the
 * outcome from the drop-down, the card's amountIndex and the text of the two input fields.
 */
#include "DropdownList.h"
#include "ManagerPayment.h"
#include "PaymentRecords.h"
#include "ReplyRecords.h"
#include "SceneFixture.h"

namespace {
// The card page over the game connection: its drop-down and its form, with no server behind them.
class LinkCardPageTest : public SceneFixture {
protected:
    void SetUp() override
    {
        load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Payments\n"
             "Item { DropdownList { id: values; objectName: \"values\" }\n"
             "  DropdownListCard { id: owner; dropdown: values }\n"
             "  InputField { id: serial; objectName: \"serial\" }\n"
             "  InputField { id: pin; objectName: \"pin\" }\n"
             "  ManagerPayment { objectName: \"page\"; dropdownListCard: owner; inputSeri: serial; inputSpin: pin } }");
        page = find<ManagerPayment>(QStringLiteral("page"));
        values = find<DropdownList>(QStringLiteral("values"));
        serial = find<InputField>(QStringLiteral("serial"));
        pin = find<InputField>(QStringLiteral("pin"));
        // A missing item fails here, and a fatal failure in SetUp keeps the test body from running
        // on null pointers.
        ASSERT_TRUE(page && values && serial && pin);
    }
    void valuesReply(QList<qint64> amounts)
    {
        auto reply = std::make_shared<DataCardPayment<QList<CashinCardPayment>>>();
        reply->success = true;
        for (const qint64 amount : amounts)
            reply->data.append(CashinCardPayment{.amount = amount, .win = amount});
        page->OnListCashinWinDone(reply);
    }
    ManagerPayment* page = nullptr;
    DropdownList* values = nullptr;
    InputField *serial = nullptr, *pin = nullptr;
};
}  // namespace

TEST_F(LinkCardPageTest, TheValuesFillTheDropDownInDigitsAndAnEmptyReplyChoosesNothing)
{
    valuesReply({10000, 50000});
    EXPECT_EQ(values->options(), QStringList({"10000", "50000"}));
    // No choose call has been made yet, so the reply itself selects its first value.
    EXPECT_EQ(page->dropdownListCard->amountIndex, "10000");
    values->choose(1);
    EXPECT_EQ(page->dropdownListCard->amountIndex, "50000");
    valuesReply({});
    EXPECT_TRUE(values->options().isEmpty());
    // The 50000 chosen before must not outlive the list it came from.
    EXPECT_TRUE(page->dropdownListCard->amountIndex.isEmpty());
}

TEST_F(LinkCardPageTest, ACardIsHeldUntilItIsWholeAndLeavesTheFormOnceSent)
{
    valuesReply({50000});
    serial->setText(QStringLiteral("12345678901"));
    page->SendCardToSever(nullptr);
    EXPECT_EQ(serial->text(), "12345678901") << "no telco chosen: nothing goes";
    page->Select_Telco_Id(QStringLiteral("1"));
    page->SendCardToSever(nullptr);
    EXPECT_EQ(serial->text(), "12345678901") << "no PIN: nothing goes";
    pin->setText(QStringLiteral("111122223334"));
    page->SendCardToSever(nullptr);
    // Emptied fields are the evidence that the card went out. The reply had already chosen 50000,
    // so the telco and the PIN were the last two gaps.
    EXPECT_EQ(serial->text(), QString());
    EXPECT_EQ(pin->text(), QString());
}
