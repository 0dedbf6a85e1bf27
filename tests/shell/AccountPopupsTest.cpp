/*
 * Drives the account popups without a server: the tests raise the reply events or call the popups'
 * reply handlers themselves, then read steps, labels, toasts and stored settings back. SetUp hands
 * the fixture's services to UIManager first, and each fixture test then calls loadPopups, which
 * builds the scene and gives it a fresh player. Popups open and close over time that the tests
 * advance with run and step, so an outcome that waits for a popup to close is checked after such a
 * wait. The texts of LinkAcc need no scene and are checked as a plain table.
 */
#include "EventManager.h"
#include "LinkAcc.h"
#include "PopupRecoverPassword.h"
#include "PopupSettings.h"
#include "PopupUserProfile.h"
#include "PopupVerifyPhone.h"
#include "PushMessaging.h"
#include "ShellFixture.h"
#include "audio/AudioPlayer.h"
#include "audio/Vibration.h"

namespace {
using Assets::PopUp::PopupRecoverPassword::PopupRecoverPassword;
using Code = WarpResponseResultCode;

// Counts the calls instead of noting that one came, so a test can tell a single vibration from a
// repeated one.
struct CountingVibration : Vibration {
    void vibrate() override { ++count; }
    int count = 0;
};

/// The account's popups in the cut-down main scene: settings, the profile's
/// chat switch, password recovery and the phone check.
class AccountPopups : public ShellFixture {
protected:
    void SetUp() override
    {
        // Installed before any scene is loaded, because the switches read the stored settings when
        // they start. The services are passed by address and belong to the fixture.
        UIManager::setServices({.settings = &settings, .vibration = &vibration, .panels = &ports, .invites = &ports});
    }
    // Kept apart from SetUp so that a test can store settings first and have the scene start from
    // them, as the vibration test does.
    void loadPopups()
    {
        loadShell(R"(
    PopupSettingsView { objectName: "settings_view" }
    PopupRecoverPasswordView {}
    PopupVerifyPhoneView {}
    PopupUserProfile {
        objectName: "profile_popup"
        m_toggleChat: SettingSwitch { objectName: "chat" }
    })");
        // The player's record and the verified flag are static, so what an earlier test left in
        // them would carry over. The new record has a name but no phone number, which makes the
        // phone check open on its number step.
        ZODIR::me = std::make_shared<UserData>();
        ZODIR::me->username = QStringLiteral("minhkhoi88");
        ZODIR::isVerified = false;
    }
    // Gives an empty string both when the bubble is hidden and when there is none, so comparing
    // with an empty string means "no toast in sight", whatever text a hidden bubble still holds.
    QString toast()
    {
        auto* bubble = find<QQuickItem>(QStringLiteral("toast"));
        return bubble && bubble->isVisible() ? find<Label>(QStringLiteral("toast_message"))->text() : QString();
    }
    // The name must belong to a label in the loaded scene, since the result of the search is used
    // without a check.
    QString label(const char* name) { return find<Label>(QString::fromLatin1(name))->text(); }
    Toggle* toggle(const char* name) { return find<Toggle>(QString::fromLatin1(name)); }

    CountingVibration vibration;
};

TEST_F(AccountPopups, EachSettingsSwitchIsStoredAtOnceAndTheVibrationSwitchShowsWhatIsStored)
{
    // Stored before the load: the switch takes its first state from the setting, and a value
    // written later would not test that.
    settings.setInt(QStringLiteral("vibrateState"), 1);
    loadPopups();
    EXPECT_TRUE(toggle("settings_music")->isOn()) << "no stored music reads as on";
    EXPECT_TRUE(toggle("settings_vibrate")->isOn()) << "the stored vibration is read at start";

    toggle("settings_music")->setIsOn(false);
    // The default of -1 is neither of the stored values 0 and 1, so a switch that stored nothing
    // would read as -1 and fail here instead of passing for "off".
    EXPECT_EQ(settings.getInt(QStringLiteral("musicState"), -1), 0);
    EXPECT_TRUE(UIManager::instance()->musicAudioSource().isMusicMuted());

    toggle("settings_vibrate")->setIsOn(false);
    EXPECT_EQ(settings.getInt(QStringLiteral("vibrateState"), -1), 0);
    EXPECT_EQ(vibration.count, 0) << "switching vibration off does not vibrate";
    toggle("settings_vibrate")->setIsOn(true);
    EXPECT_EQ(settings.getInt(QStringLiteral("vibrateState"), -1), 1);
    EXPECT_EQ(vibration.count, 1) << "switching it on vibrates once";

    toggle("settings_invite")->setIsOn(false);
    EXPECT_EQ(settings.getInt(QStringLiteral("showInvite"), -1), 0);
}

TEST_F(AccountPopups, TheChatSwitchIsHeardBeforeItIsStored)
{
    loadPopups();
    ASSERT_TRUE(toggle("chat")->isOn()) << "no stored chat reads as on";
    QList<std::pair<bool, qint64>> heard;
    // The listener reads the setting while the event is still being raised. A -1 recorded there
    // means that nothing had been stored yet, which pins the order of event first, setting second.
    EventManager::Instance().OnToggleChat.subscribe(life, [&](bool on) {
        heard.append({on, settings.getInt(QStringLiteral("chatState"), -1)});
    });
    toggle("chat")->setIsOn(false);
    // Comparing the whole list also proves that the event came once: a second call would add
    // another pair.
    EXPECT_EQ(heard, (QList<std::pair<bool, qint64>>{{false, -1}}));
    EXPECT_EQ(settings.getInt(QStringLiteral("chatState"), -1), 0);
}

TEST_F(AccountPopups, TheRecoveryCodeRepliesMoveOrExplainTheAccountStep)
{
    loadPopups();
    auto* recovery = find<PopupRecoverPassword>(QString());
    ASSERT_TRUE(recovery);
    // Each row gives a reply, the step the popup must stand on afterwards, and the label with its
    // expected text. OK and MAX_REQUEST both lead to step 1 with an empty note, while a wrong code
    // is explained in the second note although the step is 0.
    const struct {
        RECOVERPASSWORD status;
        int step;
        const char* note;
        QString text;
    } cases[] = {
        {RECOVERPASSWORD::OK, 1, "recover_note_1", {}},
        {RECOVERPASSWORD::MAX_REQUEST, 1, "recover_note_1", {}},
        {RECOVERPASSWORD::USERNAME_IS_NOT_EXIST, 0, "recover_note_1", QStringLiteral("Tên tài khoản không tồn tại")},
        {RECOVERPASSWORD::ACCOUNT_DO_NOT_HAVE_MOBILE, 0, "recover_note_1",
         QStringLiteral("Tài khoản chưa cập nhật số điện thoại")},
        {RECOVERPASSWORD::INVALID_OTP, 0, "recover_note_2", QStringLiteral("Sai mã xác thực")},
    };
    for (const auto& c : cases) {
        // The popup is shown again for each row, and nothing of the row before may remain.
        // MAX_REQUEST ends on step 1, for example, yet the next row expects step 0 and its own
        // note.
        recovery->Show();
        run(0.5s);
        HttpRequest::OnRequestOTPToChangePasswordDone.raise(c.status);
        EXPECT_EQ(recovery->step(), c.step) << static_cast<int>(c.status);
        EXPECT_EQ(label(c.note), c.text) << static_cast<int>(c.status);
    }
    // Stands outside the table because this reply closes the popup instead of moving or explaining
    // a step. The second that follows lets the hiding finish before the state is read.
    HttpRequest::OnRequestOTPToChangePasswordDone.raise(RECOVERPASSWORD::BAD_REQUEST);
    run(1s);
    EXPECT_EQ(recovery->anim->state(), UIAnimation::State::IsHide) << "a failed request closes the popup";
    EXPECT_TRUE(shown("LoginCanvas")) << "and goes home";
}

TEST_F(AccountPopups, ANewPasswordIsToldOnceTheRecoveryHasClosed)
{
    loadPopups();
    auto* recovery = find<PopupRecoverPassword>(QString());
    recovery->Show();
    run(0.5s);
    // The two entries differ in their last digit, so UpdateNewPassword must answer with the note
    // about unequal passwords. The replies below are raised by hand and do not depend on a request
    // having gone out.
    recovery->password->setText(QStringLiteral("matkhau1"));
    recovery->repassword->setText(QStringLiteral("matkhau2"));
    recovery->UpdateNewPassword();
    EXPECT_EQ(label("recover_note_2"), "Mật khẩu phải trùng nhau");
    HttpRequest::OnRecoverPasswordDone.raise(RECOVERPASSWORD::INVALID_OTP);
    EXPECT_EQ(label("recover_note_2"), "Sai mã xác thực");
    HttpRequest::OnRecoverPasswordDone.raise(RECOVERPASSWORD::OK);
    // Read with no time passed since the reply, while the popup is still closing. The same toast
    // is expected a second later, so it has to hang on the end of the hiding and not on the reply.
    EXPECT_EQ(toast(), QString()) << "not before the popup has gone";
    run(1s);
    EXPECT_EQ(toast(), "Mật khẩu đã đưược thay đổi, vui lòng đăng nhập lại");
}

TEST_F(AccountPopups, VerificationRepliesShowTheirOutcome)
{
    loadPopups();
    auto* verify = find<PopupVerifyPhone>(QString());
    // Builds a reply body that differs in its type alone. In these tests type 0 stands for a code
    // that was sent and type 1 for a number that was verified.
    const auto data = [](qint32 type) { return std::make_shared<BaseData>(BaseData{type, {}}); };
    // Success takes both a good status and a body: SUCCESS with a null body is told as a failure,
    // and so is BAD_REQUEST with a body of type 1. The two known errors have their own texts, and
    // the others name the status.
    const struct {
        Code status;
        std::shared_ptr<BaseData> data;
        QString toast;
    } cases[] = {
        {Code::MOBILE_VERIFIED_OTHER, nullptr, QStringLiteral("Số điện thoại này đã được xác thực trên một tài khoản khác!")},
        {Code::INVALID_OTP_CODE, nullptr, QStringLiteral("Mã OTP không đúng, vui lòng thử lại")},
        {Code::SUCCESS, nullptr, QStringLiteral("Xác thực số điện thoại thất bại!\nMã lỗi: SUCCESS")},
        {Code::BAD_REQUEST, data(1), QStringLiteral("Xác thực số điện thoại thất bại!\nMã lỗi: BAD_REQUEST")},
    };
    for (const auto& c : cases) {
        verify->Show();
        run(0.5s);
        verify->Wc_OnUserVerityMobileDone(c.status, c.data);
        EXPECT_EQ(toast(), c.toast);
        run(1.5s);
    }
    verify->Show();
    run(0.5s);
    ASSERT_EQ(verify->step(), 0) << "a player without a number starts at his number";
    verify->Wc_OnUserVerityMobileDone(Code::SUCCESS, data(0));
    EXPECT_EQ(verify->step(), 1) << "a sent code moves on to the code";
    // A code request that never came back is this popup's failure, not the registration's.
    HttpRequest::OnRequestOTPFailed.raise(Code::BAD_REQUEST);
    EXPECT_EQ(toast(), "Xác thực số điện thoại thất bại!\nMã lỗi: BAD_REQUEST");
}

TEST_F(AccountPopups, AVerifiedPhoneIsTheNumberTheCodeWentTo)
{
    loadPopups();
    auto* verify = find<PopupVerifyPhone>(QString());
    verify->Show();
    run(0.5s);
    verify->mobileInputField->setText(QStringLiteral("0912345678"));
    // GetToken fixes the number that the code is sent to. The field is changed afterwards, so
    // reading it again when the reply comes would store 0900000000 instead of 0912345678.
    verify->GetToken();
    verify->mobileInputField->setText(QStringLiteral("0900000000"));  // changed after the code went
    verify->Wc_OnUserVerityMobileDone(Code::SUCCESS, std::make_shared<BaseData>(BaseData{1, {}}));
    run(1s);
    EXPECT_EQ(ZODIR::me->mobile, "0912345678");
    EXPECT_EQ(ZODIR::me->verified, 1);
    EXPECT_TRUE(ZODIR::isVerified);
    EXPECT_EQ(messageTitle(), "XÁC THỰC SỐ ĐIỆN THOẠI THÀNH CÔNG");

    // Opened on the code step, the popup sent no number: the record's stays.
    ZODIR::me = std::make_shared<UserData>();
    ZODIR::me->mobile = QStringLiteral("0987654321");
    // The popup still remembers the number from the first half of the test. Left in place, it
    // could be written over the new record's number and hide what is being checked.
    verify->mobile.clear();
    verify->Show();
    run(0.5s);
    // The record has a number now, so the popup opens on the code step and GetToken is not called
    // this time.
    ASSERT_EQ(verify->step(), 1);
    verify->Wc_OnUserVerityMobileDone(Code::USER_HAS_VERIFIED, nullptr);
    run(1s);
    EXPECT_EQ(ZODIR::me->mobile, "0987654321");
}

TEST_F(AccountPopups, TheResendWaitCountsFromSixtyAndTheThirdResendHidesTheButtonForGood)
{
    loadPopups();
    ZODIR::me->mobile = QStringLiteral("0912345678");  // the popup opens on the code step
    auto* verify = find<PopupVerifyPhone>(QString());
    verify->Show();
    run(0.5s);
    verify->RequestOTP();
    // One frame lets the countdown appear with its first figure. With the 59.5 seconds below the
    // wait is still running, and one more second takes it past 60.
    step();
    EXPECT_TRUE(verify->countDown->isVisible());
    EXPECT_EQ(verify->countDown->text(), "60");
    EXPECT_FALSE(verify->requestButton->interactable());
    run(59.5s);
    EXPECT_TRUE(verify->countDown->isVisible()) << verify->countDown->text().toStdString();
    run(1s);
    EXPECT_FALSE(verify->countDown->isVisible()) << "gone after the 60th second";
    EXPECT_TRUE(verify->requestButton->interactable());

    verify->RequestOTP();
    // Longer than the 60-second wait, so the second countdown is over before the third request is
    // made.
    run(61s);
    verify->RequestOTP();
    EXPECT_FALSE(verify->requestButton->isVisible()) << "the third resend takes the button away";
    // Closing and showing the popup again must not bring the button back: the number of resends
    // belongs to the popup object and not to one opening of it.
    verify->anim->Hide();
    run(1s);
    verify->Show();
    run(0.5s);
    EXPECT_FALSE(verify->requestButton->isVisible()) << "for as long as the popup lives";
}

TEST(LinkAccTexts, EachOutcomeHasItsText)
{
    // An empty expected text means that the status has no message of its own. Signing up explains
    // six of the seven statuses, with one text shared by the two invalid name codes, while the
    // social login explains two.
    const struct {
        Code status;
        QString account;
        QString social;
    } cases[] = {
        {Code::SUCCESS, "Đăng ký tài khoản thành công. Phần thưởng đã được gửi tới hòm thư của bạn.",
         "Đăng nhập tài khoản facebook thành công. Phần thưởng đã được gửi tới hòm thư của bạn."},
        {Code::REG_USER_EXIST, "Đăng ký tài khoản thất bại. Tài khoản đã tồn tại.",
         "Tài khoản facebook này đã kết nối với một tài khoản khác. Vui lòng sử dụng tài khoản facebook khác."},
        {Code::REG_PASS_LEN_WRONG, "Đăng ký tài khoản thất bại. Độ dài mật khẩu không hợp lệ.", {}},
        {Code::REG_USER_EQ_PASS, "Đăng ký tài khoản thất bại. Tài khoản và mật khẩu giống nhau.", {}},
        {Code::INVALID_REG_USERNAME, "Đăng ký tài khoản thất bại. Tài khoản không hợp lệ.", {}},
        {Code::INVALID_USERNAME, "Đăng ký tài khoản thất bại. Tài khoản không hợp lệ.", {}},
        {Code::BAD_REQUEST, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinkAcc::linkAccText(c.status), c.account) << static_cast<int>(c.status);
        EXPECT_EQ(LinkAcc::linkFBText(c.status), c.social) << static_cast<int>(c.status);
    }
}

TEST_F(AccountPopups, APushMessageWithAVisiblePartShowsTitleAndBodyAndADataMessageNothing)
{
    loadPopups();
    // A message without a notification part must leave the title empty. It comes first, because a
    // box already opened by the visible message would hide a wrong one.
    ZODIR::OnMessageReceived({QStringLiteral("sender"), std::nullopt});
    run(1s);
    EXPECT_EQ(messageTitle(), QString());
    ZODIR::OnMessageReceived({QStringLiteral("sender"), PushNotification{"Tết", "Quà đã về", {}}});
    run(1s);
    EXPECT_EQ(messageTitle(), "NOTIFICATION");
    // The box carries a fixed heading, so the push's own title becomes the first line of the text,
    // followed by its body, with a line break before and after.
    EXPECT_EQ(find<Label>(QStringLiteral("message_text"))->text(), "\nTết\nQuà đã về\n");
}

}  // namespace
