/*
 * Runs the whole app through the safe's deposit and withdrawal and through two transfer forms, and
 * checks both the screens and the server's own accounts. Each test launches the app, fills input
 * fields, calls the view's methods directly and then waits for labels, toasts or message boxes to
 * show the reply. Only then does it read gold and safe from the accounts, so an amount that is
 * merely displayed is not enough to pass. Accounts start with 100000 Xu, and the expected sums
 * below follow from that.
 */
#include "AppFixture.h"
#include "DonateXu.h"
#include "ReplyRecords.h"
#include "TopUpTransfer.h"
#include "UIViewSendDataToServer.h"
#include "requests/WarpRequest.h"

#include <QQmlComponent>

namespace {
const QString keeper = QStringLiteral("anhkhoa");
const QString recipientName = QStringLiteral("thuhang");
// Seven digits, the length the transfer form demands of an id; the tests get a refusal by typing
// one digit fewer.
constexpr qint32 recipientId = 1234567;

/// The safe's window and the transfer forms on the whole app against the portal.
class SafeScreens : public AppFixture {
protected:
    void type(const char* field, const QString& text) { find<InputField>(QString::fromLatin1(field))->setText(text); }
    // A missing or hidden bubble reads as empty, so the text of a toast that has already gone
    // cannot satisfy a later wait.
    QString toast() const
    {
        const auto* bubble = find<QQuickItem>(QStringLiteral("toast"));
        return bubble && bubble->isVisible() ? text("toast_message") : QString();
    }
    // Both helpers read the server's accounts, not the labels, and dereference the result of
    // find(), so the name must already be registered there.
    qint64 gold(const QString& name) { return site.game().accounts().find(name)->gold; }
    qint64 safe(const QString& name) { return site.game().accounts().safeOf(site.game().accounts().find(name)->id); }
    void registerRecipient()
    {
        // Set right before the registration, so that the new account gets the id the tests type
        // into the forms.
        site.game().accounts().numberNext(recipientId);
        ASSERT_EQ(site.web().accounts().registerAccount(recipientName, QStringLiteral("matkhau-ha"),
                                                        QStringLiteral("0987654321"), {}),
                  PortalAccounts::Registration::Made);
    }
    // Returns void because ASSERT_TRUE can be used only in a function that does.
    void openSafe()
    {
        tap(QStringLiteral("safe_button"));
        ASSERT_TRUE(settleShown(QStringLiteral("safe_window")));
    }
    UIViewSendDataToServer* safeView() const { return UIViewSendDataToServer::instance(); }
    DonateXu* donate() const { return app->window().contentItem()->findChild<DonateXu*>(); }
    // Counts the name requests that reached the portal, which lets a test prove that a bad id was
    // turned down without one.
    int lookups() { return site.web().count("api/user/get_name/"); }
    void agree()
    {
        // The message box is shared, so its second button is called only once it carries the
        // confirming label; before that, Button2Action could belong to another message.
        ASSERT_TRUE(settle([&] { return message().Button2Text == QStringLiteral("Xác nhận"); }));
        message().Button2Action();
    }
};

TEST_F(SafeScreens, TheSafeTakesXuAwayAndGivesThemBackOnceForItsCode)
{
    ASSERT_EQ(site.web().accounts().registerAccount(keeper, QStringLiteral("matkhau-khoa"), QStringLiteral("0912345678"), {}),
              PortalAccounts::Registration::Made);
    launch();
    ASSERT_TRUE(settleShown(QStringLiteral("LoginCanvas")));
    ZODIR::Login(keeper, QStringLiteral("matkhau-khoa"));
    ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    openSafe();
    EXPECT_EQ(safeView()->panel(), 0) << "the safe opens on its deposit";

    // Below the smallest: a toast and nothing sent.
    type("safe_send_amount", QStringLiteral("5000"));
    safeView()->SendMoneyToWallet();
    ASSERT_TRUE(settle([&] { return toast() == QStringLiteral("Giới hạng nhỏ nhất mỗi lần gửi 10k!"); }));
    // 50000 of the 100000 moves, so safe and balance both end at 50000. The two labels are waited
    // for separately because they change on different messages.
    type("safe_send_amount", QStringLiteral("50000"));
    safeView()->SendMoneyToWallet();
    ASSERT_TRUE(settle([&] { return text("safe_amount") == QStringLiteral("50.000"); }));
    ASSERT_TRUE(settle([&] { return text("safe_balance") == QStringLiteral("50.000"); }))
        << "the balance follows the server's notice";
    EXPECT_EQ(safe(keeper), 50000);
    EXPECT_EQ(gold(keeper), 50000);

    // The withdrawal: past the safe refused before any code; then a code, used once.
    safeView()->OpenWallet_Withdraw(1);
    // 60000 is more than the 50000 in the safe, so the form refuses and the 30000 that follows is
    // the first request to bring a code.
    type("safe_withdraw_amount", QStringLiteral("60000"));
    safeView()->GetOTPWallet(find<Button>(QStringLiteral("safe_otp")));
    ASSERT_TRUE(settle([&] { return toast() == QStringLiteral("Số tiền trong két sắt không đủ rút!"); }));
    type("safe_withdraw_amount", QStringLiteral("30000"));
    safeView()->GetOTPWallet(find<Button>(QStringLiteral("safe_otp")));
    // A filled trans_id marks the code request as answered; the code on the portal's side is read
    // only after that.
    ASSERT_TRUE(settle([&] { return !safeView()->trans_id.isEmpty(); }));
    EXPECT_FALSE(find<Button>(QStringLiteral("safe_otp"))->interactable()) << "the code button rests";
    const QString code = site.web().lastCode(keeper);
    ASSERT_FALSE(code.isEmpty());
    // Copied before the withdrawal, since the repeat further down needs the same pair whatever the
    // view does with its own field.
    const QString transId = safeView()->trans_id;
    type("safe_code", code);
    safeView()->WithdrawWalletToGame();
    EXPECT_TRUE(find<InputField>(QStringLiteral("safe_code"))->text().isEmpty()) << "the code leaves its field";
    // The safe falls from 50000 to 20000 and the balance rises from 50000 to 80000.
    ASSERT_TRUE(settle([&] { return text("safe_withdraw_safe") == QStringLiteral("20.000"); }));
    ASSERT_TRUE(settle([&] { return text("safe_withdraw_balance") == QStringLiteral("80.000"); }));
    // Sends the used code and transaction again, past the form. No screen change is expected, so a
    // fixed pause gives a second move time to show in the accounts before they are read.
    WarpRequest::WithdrawWalletToGame(code, transId);
    idle(Seconds{1});
    EXPECT_EQ(safe(keeper), 20000) << "one code moves once";
    EXPECT_EQ(gold(keeper), 80000);
    EXPECT_EQ(site.game().accounts().audit(), QString());
}

TEST_F(SafeScreens, ATransferGoesOnlyToTheIdWhoseNameWasFoundAndArrivesLessTheFee)
{
    registerRecipient();
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    // gold() looks accounts up by username, so it is taken from the session and not assumed to be
    // the name given to the quick login.
    const QString sender = ShellState::me->username;
    openSafe();
    safeView()->OpenWallet_Withdraw(2);
    DonateXu* panel = donate();
    ASSERT_TRUE(panel);
    // The rate is an optional that stays empty until the configuration arrives, and the rules'
    // text needs it. It is the share that arrives: 0.97 means a fee of 3%.
    ASSERT_TRUE(settle([&] { return panel->rateTransfer.has_value(); }));
    EXPECT_EQ(text("transfer_rules"), QStringLiteral("Giá trị giao dịch tối thiếu 10000 Xu với phí giao dịch 3% giá trị "
                                                     "chuyển khoản"));
    // Another configuration's answer is not the transfer's rules.
    panel->Wc_OnGetConfigDone(WarpResponseResultCode::SUCCESS,
                              std::make_shared<RootConfig>(RootConfig{.data = {.min = 1, .rate = 0.5}, .type = 0}));
    EXPECT_EQ(*panel->rateTransfer, 0.97);

    // Six digits are no id: no lookup, the box unticked.
    const int before = lookups();
    type("transfer_id", QStringLiteral("123456"));
    panel->checkToggle->setIsOn(true);
    EXPECT_FALSE(panel->checkToggle->isOn());
    EXPECT_EQ(toast(), QStringLiteral("ID người nhận sai! ID có 7 ký tự"));
    EXPECT_EQ(lookups(), before);
    // Ticked, the box checks only once the name is found; an edit of the id unchecks it.
    type("transfer_id", QString::number(recipientId));
    panel->checkToggle->setIsOn(true);
    // Ticking only starts the lookup; the flag turns true when the answer is handled, which the
    // next line waits for.
    EXPECT_FALSE(panel->isValidateRecipientUser) << "no name yet";
    ASSERT_TRUE(settle([&] { return panel->isValidateRecipientUser; }));
    EXPECT_NE(text("transfer_name"), QStringLiteral("Tên người nhận"));
    // This id also has seven digits, so it is the edit itself, not a wrong length, that drops the
    // name and the tick.
    type("transfer_id", QStringLiteral("1234568"));
    EXPECT_FALSE(panel->checkToggle->isOn());
    EXPECT_FALSE(panel->isValidateRecipientUser);
    EXPECT_EQ(text("transfer_name"), QStringLiteral("Tên người nhận"));
    type("transfer_amount", QStringLiteral("10000"));
    EXPECT_EQ(find<InputField>(QStringLiteral("transfer_amount"))->text(), QStringLiteral("10.000"));
    EXPECT_EQ(text("transfer_left"), QStringLiteral("89.700"));
    // The amount equals the minimum of 10000 and passes; what fails the form is that the edited id
    // has not been looked up.
    EXPECT_FALSE(panel->ValidateSubmitForm());
    EXPECT_EQ(toast(), QStringLiteral("Vui lòng check thông tin người nhận"));

    type("transfer_id", QString::number(recipientId));
    panel->checkToggle->setIsOn(true);
    ASSERT_TRUE(settle([&] { return panel->isValidateRecipientUser; }));
    type("transfer_amount", QStringLiteral("10000"));
    // Opens the confirmation only; the gold moves after agree().
    panel->handleSendXu();
    ASSERT_TRUE(settle([&] { return message().ContentText.startsWith(QStringLiteral("Tôi đồng ý chuyển số 10.000 Xu")); }))
        << message().ContentText.toStdString();
    agree();
    ASSERT_TRUE(settle([&] { return message().TitleText == QStringLiteral("Chuyển khoản thành công"); }));
    EXPECT_EQ(message().ContentText, QStringLiteral("Đã chuyển khoản thành công!\nBạn hiện có 90.000"));
    // The sender pays the full 10000, from 100000 to 90000, while the recipient gets 10000 × 0.97
    // = 9700 and ends at 109700.
    EXPECT_EQ(gold(sender), 90000);
    EXPECT_EQ(gold(recipientName), 109700);
    EXPECT_FALSE(panel->checkToggle->isOn()) << "a reply clears the panel";
    EXPECT_TRUE(find<InputField>(QStringLiteral("transfer_id"))->text().isEmpty());

    // A transfer the panel did not send is not its to answer.
    panel->Wc_OnTransferGoldDone(WarpResponseResultCode::SUCCESS, std::make_shared<UserData>());
    EXPECT_EQ(ShellState::me->gold, 90000);
    EXPECT_EQ(site.game().accounts().audit(), QString());
}

TEST_F(SafeScreens, TheFormForAKnownRecipientKeepsToTheRulesAndHisBalance)
{
    registerRecipient();
    launch();
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    const QString sender = ShellState::me->username;
    // Uses the app's own QML engine, so the form is built with the modules and state the running
    // app has.
    QQmlComponent component(&app->qml());
    component.setData(R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Payments
Item {
  UIAnimation {
    id: form
    objectName: "form_window"
    width: 600; height: 600
    visible: false
    Label { id: title; objectName: "form_title" }
    Label { id: note; objectName: "form_note" }
    Label { id: status; objectName: "form_status" }
    Label { id: money; objectName: "form_money" }
    InputField { id: userId; objectName: "form_id" }
    InputField { id: amount; objectName: "form_amount" }
    InputField { id: content; objectName: "form_content" }
    Button { id: submit; objectName: "form_submit" }
    TopUpTransfer {
        anim: form; title: title; note: note; status: status; moneyView: money
        inputFieldUserId: userId; inputFieldValue: amount; inputFieldContent: content; submitButton: submit
    }
  }
})", QUrl());
    // Owned here: setParentItem sets only the visual parent and passes no ownership. Declared
    // after the component, the form is also destroyed before it.
    std::unique_ptr<QQuickItem> form(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(form) << component.errorString().toStdString();
    form->setParentItem(app->window().contentItem());
    auto* transfer = form->findChild<TopUpTransfer*>();
    idle(Seconds{0.2});
    UserData recipient;
    recipient.id = recipientId;
    // The angle brackets are there for the status line below, where rich text would swallow the
    // part between them as a tag.
    recipient.displayName = QStringLiteral("Thu <Hà>");
    transfer->Show(recipient, false);
    // Nothing is typed until the rate is in, because the amount the recipient will get is worked
    // out from it.
    ASSERT_TRUE(settle([&] { return transfer->rateTransfer == 0.97; }));
    EXPECT_EQ(text("form_title"), QStringLiteral("QUY ĐỊNH CHUYỂN XU"));
    EXPECT_EQ(text("form_id"), QString());
    EXPECT_EQ(find<InputField>(QStringLiteral("form_id"))->text(), QStringLiteral("ID: 1234567"));

    auto* submit = find<Button>(QStringLiteral("form_submit"));
    type("form_amount", QStringLiteral("5000"));
    EXPECT_FALSE(submit->interactable()) << "below the smallest";
    EXPECT_EQ(toast(), QStringLiteral("Giá trị chuyển khoản nhỏ hơn mức yêu cầu"));
    // The field is rewritten to the balance of 100000, and without the thousands dots that the
    // safe's own transfer panel adds.
    type("form_amount", QStringLiteral("900000"));
    EXPECT_EQ(find<InputField>(QStringLiteral("form_amount"))->text(), QStringLiteral("100000")) << "at most the balance";
    // The amount is now within its limits, so the missing message alone keeps the button off.
    type("form_amount", QStringLiteral("20000"));
    EXPECT_FALSE(submit->interactable());
    EXPECT_EQ(toast(), QStringLiteral("Vui lòng nhập nội dung chuyển khoản"));
    // 20000 × 0.97 = 19400, the same rate the server applies when the transfer is made.
    EXPECT_EQ(form->findChild<Label*>(QStringLiteral("form_status"))->shownText(),
              QStringLiteral("Tài khoản \"Thu <Hà>\" sẽ nhận được 19.400 Xu")) << "the name is no markup";
    type("form_content", QStringLiteral("Tiền Tết"));
    EXPECT_TRUE(submit->interactable());

    // As in the safe's panel, this asks first and agree() sends it. The recipient then has 100000
    // + 19400, and the sender 100000 − 20000.
    transfer->Confirm();
    agree();
    ASSERT_TRUE(settle([&] { return gold(recipientName) == 119400; }));
    ASSERT_TRUE(settle([&] { return message().TitleText == QStringLiteral("Chuyển khoản thành công"); }));
    EXPECT_EQ(gold(sender), 80000);
    EXPECT_EQ(site.game().accounts().audit(), QString());
}
}  // namespace
