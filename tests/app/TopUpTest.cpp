/*
 * Drives the top-up window against a practice portal and checks that money from a card, an
 * e-wallet transfer or a store pack is credited once, and that refused or failed attempts change
 * nothing. A card test opens the window, waits for the telco list, fills the form and agrees to a
 * warning; the outcome then comes back as a message, and the cover over the window ends with it or
 * with the balance. Balances are read from the portal's own accounts, so a check does not lean on
 * what the client believes. The store tests build on the same fixture with other portal flags, and
 * restart the app over the same client folder to see what becomes of unfinished purchases.
 */
#include "AppFixture.h"
#include "Clipboard.h"
#include "DropdownList.h"
#include "HandleMomo.h"
#include "ManageUIInteract.h"
#include "PopupShowCardWin.h"
#include "PurchaserManagement.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
const QString goodSerial = QStringLiteral("12345678901");
// The tests expect a card with this PIN to be credited. The bad card further down has a PIN that
// differs only in its last digit, 3 instead of 4, along with a serial of its own.
const QString evenPin = QStringLiteral("111122223334");

/// A new player's top-up window against the portal: its card page, its e-wallet and its store.
class TopUp : public AppFixture {
protected:
    // The base comes first, since it sets up the site used next. A test can still change the check
    // time after this, as the one about the success notice does to keep the verdict from coming.
    void SetUp() override
    {
        AppFixture::SetUp();
        // The card network judges in a moment of real time, not the portal's three seconds.
        site.payments().setCardCheck(std::chrono::milliseconds(200));
        launch();
    }

    // Returns once the telco list has arrived and not merely when the window shows, because a card
    // sent without that list is turned away with a notice. A failed ASSERT in a helper like this
    // leaves the helper alone; the calling test runs on.
    void openTopUp()
    {
        tap(QStringLiteral("topup_plus"));
        ASSERT_TRUE(settleShown(QStringLiteral("topup_window")));
        ASSERT_TRUE(settle([&] { return controller() && controller()->listTelcoCard.has_value(); }));
    }
    ManageUIInteract* controller() const
    {
        // Looked up afresh at each call, as the popup may not exist yet and a restart of the app
        // replaces it. Null until then, which is why waits test the pointer before reading from
        // it.
        QQuickItem* popup = find(QStringLiteral("popup_topup"));
        return popup ? popup->findChild<ManageUIInteract*>() : nullptr;
    }
    DropdownList* list(const char* name) const { return find<DropdownList>(QString::fromLatin1(name)); }
    void chooseAmount(const char* list, const QString& amount)
    {
        // The parameter hides the method of the same name, hence this->. The amount has to be
        // spelled as the list shows it, "50.000" and not "50000", because it is found by its text.
        DropdownList* chooser = this->list(list);
        ASSERT_TRUE(chooser);
        chooser->choose(chooser->options().indexOf(amount));
    }
    void typeCard(const QString& serial, const QString& pin)
    {
        find<InputField>(QStringLiteral("card_serial"))->setText(serial);
        find<InputField>(QStringLiteral("card_code"))->setText(pin);
    }
    /// Taps the button and agrees to the warning.
    void sendCard()
    {
        tap(QStringLiteral("card_submit"));
        ASSERT_TRUE(settle([&] { return message().Button2Text == "Xem Lại"; }));
        // Runs the action directly instead of tapping the button, so the sending has started when
        // this returns. Callers rely on that: they check the cover and the emptied fields with no
        // wait in between.
        message().Button1Action();
    }
    /// Closes the message shown, if one is.
    void dismiss()
    {
        // Held as a copy, so the action stays alive while it runs, even if running it replaces or
        // clears the current message.
        if (const auto shown = message(); shown.Button1Action)
            shown.Button1Action();
    }
    bool waiting() const
    {
        // A cover that has not been made yet counts as not waiting.
        const QQuickItem* cover = find(QStringLiteral("topup_waiting"));
        return cover && cover->isVisible();
    }
    // The portal's figure, not the client's. The account is looked up by the player's name, so
    // this needs a player who has logged in.
    qint64 balance() { return site.game().accounts().find(username())->gold; }
    QString username() const { return ShellState::me ? ShellState::me->username : QString(); }
    int posts(const char* path) { return site.web().count(QString::fromLatin1(path)); }
};

TEST_F(TopUp, ACardIsCreditedOnceAndItsWaitLastsUntilTheBalance)
{
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    openTopUp();
    // Each telco lights its own button, names its card type and lists its amounts.
    const struct {
        const char* telco;
        const char* type;
        std::array<const char*, 3> pictures;
    } telcos[] = {
        {"Mobifone", "VMS", {"viettel.svg", "mobi_selected.svg", "vina.svg"}},
        {"Vinaphone", "VNP", {"viettel.svg", "mobi.svg", "vina_selected.svg"}},
        {"Viettel", "VTT", {"viettel_selected.svg", "mobi.svg", "vina.svg"}},
    };
    for (const auto& t : telcos) {
        // An amount is chosen before the telco changes, so that the fall back to the placeholder
        // can be seen; on an untouched list the checks below would pass without any reset.
        chooseAmount("card_amount", QStringLiteral("20.000"));
        controller()->updateSelectedBranding(QString::fromLatin1(t.telco));
        EXPECT_EQ(controller()->cardType, t.type) << t.telco;
        EXPECT_EQ(controller()->valueCard, QString()) << t.telco << ": a new telco chooses no amount";
        EXPECT_EQ(list("card_amount")->options(),
                  QStringList({"Mệnh giá", "10.000", "20.000", "50.000", "100.000", "200.000", "500.000"}));
        EXPECT_EQ(list("card_amount")->shownText(), "Mệnh giá");
        // Same order as the pictures in the table above: Viettel, Mobifone, Vinaphone. For
        // Mobifone only index 1 ends in "mobi_selected.svg", and the other two keep their plain
        // pictures.
        const Picture* buttons[] = {controller()->viettel, controller()->mobi, controller()->vina};
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(buttons[i]->source().toString().endsWith(QLatin1String(t.pictures[i]))) << t.telco << i;
    }

    controller()->updateSelectedBranding(QStringLiteral("Mobifone"));
    chooseAmount("card_amount", QStringLiteral("50.000"));
    typeCard(goodSerial, evenPin);
    const qint64 before = balance();
    sendCard();
    EXPECT_TRUE(waiting());
    EXPECT_EQ(find<InputField>(QStringLiteral("card_serial"))->text(), QString()) << "the card leaves the form once sent";
    EXPECT_EQ(find<InputField>(QStringLiteral("card_code"))->text(), QString());
    ASSERT_TRUE(settle([&] { return message().ContentText.startsWith(QStringLiteral("Nạp thẻ thành công")); }));
    // Waited for apart from the notice, because the success notice does not lift the cover; the
    // new balance does.
    ASSERT_TRUE(settle([&] { return !waiting(); }));
    EXPECT_EQ(balance(), before + 50'000);
    // The portal's book is already right at this point, but the client learns of it by a message,
    // so its wallet gets time to follow. From 100,000 both end at 150,000.
    EXPECT_TRUE(settle([&] { return app->wallet().balance() == before + 50'000; }));

    // The same card again is refused, and says why.
    dismiss();
    controller()->updateSelectedBranding(QStringLiteral("Mobifone"));
    chooseAmount("card_amount", QStringLiteral("50.000"));
    // Same serial with another PIN, so the refusal can only rest on the serial.
    typeCard(goodSerial, QStringLiteral("999988887776"));
    sendCard();
    ASSERT_TRUE(settle([&] { return message().ContentText == "Thẻ đã được sử dụng"; }));
    EXPECT_FALSE(waiting());
    // Leaves far more than the 200 ms of the card check, so a second credit that came late would
    // show in the balance.
    idle(5s);
    EXPECT_EQ(balance(), before + 50'000);
    EXPECT_EQ(site.game().accounts().audit(), QString());
    QFile book(portalDir.filePath(QStringLiteral("portal/accounts.sqlite")));
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    // The raw bytes of the database are searched, so the check does not depend on which table or
    // column would hold the card.
    const QByteArray kept = book.readAll();
    EXPECT_TRUE(kept.contains(goodSerial.toLatin1())) << "the card is known by its serial";
    EXPECT_FALSE(kept.contains(evenPin.toLatin1())) << "and its PIN by a hash alone";
}

TEST_F(TopUp, TheShortPursePromptAndTheBalanceOpenTheTopUp)
{
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    ZODIR::showPopopTopUp();
    ASSERT_TRUE(settle([&] { return message().Button1Text == "Nạp thêm"; }));
    EXPECT_EQ(message().Button2Text, "Xem Video");
    tap(QStringLiteral("message_button_1"));
    ASSERT_TRUE(settleShown(QStringLiteral("topup_window")));
    tap(QStringLiteral("topup_close"));
    // The window has to be gone before the balance is tapped, or the last check would be met by
    // the window the prompt had opened.
    ASSERT_TRUE(settle([&] { return !shown(QStringLiteral("topup_window")); }));
    tap(QStringLiteral("balance_button"));
    EXPECT_TRUE(settleShown(QStringLiteral("topup_window")));
}

TEST_F(TopUp, ACardGoesOnlyWithASerialAPinAndAnAmount)
{
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    openTopUp();
    const struct {
        const char* what;
        QString serial, pin, amount;
        const char* told;
    } cases[] = {
        {"no serial", {}, evenPin, QStringLiteral("50.000"), "Số Seri hoặc Mã Thẻ không được để trống"},
        {"no PIN", goodSerial, {}, QStringLiteral("50.000"), "Số Seri hoặc Mã Thẻ không được để trống"},
        {"no amount", goodSerial, evenPin, QStringLiteral("Mệnh giá"), "Vui lòng chọn mệnh giá thẻ"},
    };
    for (const auto& c : cases) {
        // All three inputs are set again for each case, so nothing is left over from the one
        // before: an empty serial clears the field, and "Mệnh giá" puts the list back on its
        // placeholder.
        chooseAmount("card_amount", c.amount);
        typeCard(c.serial, c.pin);
        // Tapped directly and not through sendCard(), which waits for the warning; an incomplete
        // card gets a refusal in its place. The zero posts below show that the client refuses by
        // itself.
        tap(QStringLiteral("card_submit"));
        ASSERT_TRUE(settle([&] { return message().ContentText == QString::fromUtf8(c.told); })) << c.what;
        dismiss();
    }
    EXPECT_EQ(posts("/api/payment/card/cashin/"), 0);
    EXPECT_FALSE(waiting());
}

TEST_F(TopUp, ACardListThatFailedIsAskedForAtTheNextShowingAndNoCardGoesWithoutIt)
{
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    site.web().setBehaviour(QStringLiteral("/api/payment/card/list"), PracticeWebPortal::Behaviour::Fail500);
    // openTopUp() would not do here, since it waits for the list that this portal refuses to give.
    tap(QStringLiteral("topup_plus"));
    ASSERT_TRUE(settleShown(QStringLiteral("topup_window")));
    ASSERT_TRUE(settle([&] { return posts("/api/payment/card/list") == 1; }));
    idle(1s);
    // No amount is chosen, yet the notice is about the list: its absence is told before a missing
    // amount is.
    typeCard(goodSerial, evenPin);
    tap(QStringLiteral("card_submit"));
    ASSERT_TRUE(settle([&] { return message().ContentText.startsWith(QStringLiteral("Đang tải danh sách thẻ")); }));
    dismiss();
    EXPECT_EQ(posts("/api/payment/card/cashin/"), 0);
    site.web().setBehaviour(QStringLiteral("/api/payment/card/list"), PracticeWebPortal::Behaviour::Answer);
    tap(QStringLiteral("topup_close"));
    ASSERT_TRUE(settle([&] { return !shown(QStringLiteral("topup_window")); }));
    // Only a new showing asks again, so the window is closed and opened once more. With the list
    // in, the form starts on Viettel, whose card type is VTT.
    tap(QStringLiteral("topup_plus"));
    ASSERT_TRUE(settle([&] { return controller() && controller()->listTelcoCard.has_value(); }));
    EXPECT_EQ(controller()->cardType, "VTT");
}

TEST_F(TopUp, APrizeCardOpensTheCardFormFilledAndLeavesItOnceSent)
{
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    auto* popups = Popups::PopupManager::instance();
    auto* prize = qobject_cast<Popups::MainMenu::PopupShowCardWin*>(popups->GetPopupByName(Enums::Popup::ShowCardWin));
    ASSERT_TRUE(prize);
    prize->Setup({.Title = QStringLiteral("Thẻ Mobifone 10.000"), .CardCode = evenPin, .CardSerial = goodSerial});
    popups->Display(prize);
    ASSERT_TRUE(settleShown(QStringLiteral("card_win_window")));
    // Only the last four digits stay readable: 111122223334 becomes eight dots and 3334. The copy
    // button must therefore take the code from the data, not from the text shown.
    EXPECT_EQ(text("card_win_code"), QStringLiteral("••••••••3334")) << "the code shows masked";
    EXPECT_EQ(text("card_win_serial"), goodSerial);
    tap(QStringLiteral("card_win_copy_code"));
    EXPECT_EQ(Clipboard::text(), evenPin) << "and copies whole";
    tap(QStringLiteral("card_win_copy_serial"));
    EXPECT_EQ(Clipboard::text(), goodSerial);

    tap(QStringLiteral("card_win_topup"));
    ASSERT_TRUE(settleShown(QStringLiteral("topup_window")));
    ASSERT_TRUE(settle([&] { return controller() && controller()->listTelcoCard.has_value(); }));
    EXPECT_TRUE(find<Toggle>(QStringLiteral("tab_card"))->isOn());
    EXPECT_EQ(find<InputField>(QStringLiteral("card_serial"))->text(), goodSerial);
    EXPECT_EQ(find<InputField>(QStringLiteral("card_code"))->text(), evenPin);
    // The amount is chosen by hand, since the form accepts no card without one.
    chooseAmount("card_amount", QStringLiteral("10.000"));
    sendCard();
    EXPECT_EQ(find<InputField>(QStringLiteral("card_serial"))->text(), QString());
    EXPECT_EQ(find<InputField>(QStringLiteral("card_code"))->text(), QString());
}

TEST_F(TopUp, TheWaitEndsOnTheWebApisAnswerOrTheCardsOutcome)
{
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    openTopUp();
    const struct {
        const char* what;
        PracticeWebPortal::Behaviour behaviour;
        QString serial, pin;
        const char* told;
    } cases[] = {
        {"a failed post", PracticeWebPortal::Behaviour::Fail500, goodSerial, evenPin, "có thể chưa đến"},
        {"a refused card", PracticeWebPortal::Behaviour::Answer, QStringLiteral("123"), evenPin, "Số seri phải có"},
        {"a bad card", PracticeWebPortal::Behaviour::Answer, QStringLiteral("55555555555"),
         QStringLiteral("111122223333"), "Nạp thẻ thất bại"},
    };
    // The cases fail at three stages: the post itself gets a 500, the web API turns down a serial
    // of three digits, and a well-formed card fails its check. Each has to lift the cover and
    // leave the balance alone.
    for (const auto& c : cases) {
        site.web().setBehaviour(QStringLiteral("/api/payment/card/cashin/"), c.behaviour);
        chooseAmount("card_amount", QStringLiteral("10.000"));
        typeCard(c.serial, c.pin);
        const qint64 before = balance();
        sendCard();
        ASSERT_TRUE(settle([&] { return message().ContentText.contains(QString::fromUtf8(c.told)); })) << c.what;
        EXPECT_FALSE(waiting()) << c.what;
        EXPECT_EQ(balance(), before) << c.what;
        // Clears this case's message, so that the next case waits for its own.
        dismiss();
    }
}

TEST_F(TopUp, ASuccessNoticeKeepsTheWaitUntilTheBalanceOrItsEnd)
{
    // An hour is longer than the whole test, so no verdict or balance comes from the portal by
    // itself. What ends the wait is then either the countdown or a message the test sends.
    site.payments().setCardCheck(std::chrono::hours(1));
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    openTopUp();
    chooseAmount("card_amount", QStringLiteral("10.000"));
    typeCard(goodSerial, evenPin);
    sendCard();
    ASSERT_TRUE(settle([&] { return posts("/api/payment/card/cashin/") == 1; }));
    idle(1s);
    ASSERT_TRUE(waiting());
    const qint32 session = site.game().sessions().sessionOf(username());
    // A success notice sent by hand with no balance behind it, which separates the two signals
    // that normally arrive together.
    site.game().lobby().notify(25, R"({"type":0,"title":"Thông báo","message":"Nạp thẻ thành công: +10.000 Xu"})",
                               session);
    idle(2s);
    EXPECT_TRUE(waiting()) << "the balance that follows ends it";
    // With no balance, the wait ends 180 s after the card went, and not before.
    idleInSlowFrames(170s);
    // About 1 + 2 + 170 = 173 s have gone by since the card was sent, short of the 180. The next
    // ten seconds bring it to 183 and past the end.
    EXPECT_TRUE(waiting());
    idle(10s);
    EXPECT_FALSE(waiting());

    // A second card restarts the one countdown, which ends at its own 180 s: 185 s after the
    // first of these two cards and 175 s after the second, the wait still stands.
    dismiss();
    typeCard(QStringLiteral("22222222222"), evenPin);
    chooseAmount("card_amount", QStringLiteral("10.000"));
    sendCard();
    idle(10s);
    typeCard(QStringLiteral("33333333333"), evenPin);
    chooseAmount("card_amount", QStringLiteral("10.000"));
    sendCard();
    idleInSlowFrames(175s);
    // A countdown left running from the first card would have ended at 180 s and lifted the cover
    // by now.
    EXPECT_TRUE(waiting());
    // The balance message ends the wait by arriving: its change is 0, so no amount has to match
    // the card.
    site.game().lobby().notify(8, R"({"total":1,"change":0,"type":2,"chipType":1})", session);
    EXPECT_TRUE(settle([&] { return !waiting(); }));
}

TEST_F(TopUp, TheEwalletShowsTheLatestAmountsDetailsAndCopiesThem)
{
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    openTopUp();
    find<Toggle>(QStringLiteral("tab_ewallet"))->setIsOn(true);
    ASSERT_TRUE(settle([&] { return find(QStringLiteral("ewallet_amount"))->isVisible(); }));
    EXPECT_EQ(posts("/api/payment/momo/info"), 0) << "the placeholder asks for nothing";
    // The first amount's reply comes after the second's: the second's stays.
    site.web().setBehaviour(QStringLiteral("/api/payment/momo/info"), PracticeWebPortal::Behaviour::Withhold);
    chooseAmount("ewallet_amount", QStringLiteral("50.000"));
    // The first request must have reached the portal before the behaviour goes back to Answer;
    // otherwise it could be answered at once and the replies would not cross.
    ASSERT_TRUE(settle([&] { return posts("/api/payment/momo/info") == 1; }));
    site.web().setBehaviour(QStringLiteral("/api/payment/momo/info"), PracticeWebPortal::Behaviour::Answer);
    chooseAmount("ewallet_amount", QStringLiteral("100.000"));
    ASSERT_TRUE(settle([&] { return !text("ewallet_content").isEmpty(); }));
    const QString second = text("ewallet_content");
    // The reply for 50.000 arrives only now, after the one for 100.000. The pause gives it time to
    // do harm, and the content must still be the second's.
    site.web().releaseWithheld();
    idle(2s);
    EXPECT_EQ(text("ewallet_content"), second);
    EXPECT_EQ(text("ewallet_name"), "TRAN THI MAI");
    EXPECT_EQ(text("ewallet_number"), "0901234567");
    EXPECT_TRUE(find<DecodedPicture>(QStringLiteral("ewallet_qr"))->hasPicture());
    const QByteArray asked = site.web().received().last().body;
    // The list shows "100.000", but the request carries the plain number without the separator.
    EXPECT_TRUE(asked.contains("amount=100000")) << asked.constData();

    tap(QStringLiteral("copy_content"));
    EXPECT_EQ(Clipboard::text(), second);
    EXPECT_TRUE(settle([&] { return text("toast_message") == "Đã Copy"; }));

    // The transfer with that code is credited once.
    const qint64 before = balance();
    EXPECT_EQ(site.payments().perform(QStringLiteral("paid"), {QStringLiteral("*"), QStringLiteral("100000")}), "ok");
    // The very same command again must be turned down. The balance is then read straight from the
    // portal, up by 100,000 and not 200,000.
    EXPECT_NE(site.payments().perform(QStringLiteral("paid"), {QStringLiteral("*"), QStringLiteral("100000")}), "ok");
    EXPECT_EQ(balance(), before + 100'000);
    // The card list's picture, coming again, does not cover the transfer's code picture.
    const QImage code = find<DecodedPicture>(QStringLiteral("ewallet_qr"))->image();
    // Hands the card list already held to the same method again, standing in for a second arrival
    // while the e-wallet page is open.
    controller()->renderImage(*controller()->listTelcoCard);
    EXPECT_EQ(find<DecodedPicture>(QStringLiteral("ewallet_qr"))->image(), code);
    // A refusal says why.
    ASSERT_EQ(site.payments().perform(QStringLiteral("flags"), {QStringLiteral("1"), QStringLiteral("0")}), "ok");
    find<Button>(QStringLiteral("ewallet_refresh"))->click();
    ASSERT_TRUE(settle([&] { return message().ContentText.startsWith(QStringLiteral("Ví điện tử đang bảo trì")); }));
    dismiss();
    // A new amount empties what the one before showed until its own reply.
    site.web().setBehaviour(QStringLiteral("/api/payment/momo/info"), PracticeWebPortal::Behaviour::Withhold);
    chooseAmount("ewallet_amount", QStringLiteral("20.000"));
    // Read with no wait while the reply is held back, so choosing the amount must itself empty the
    // text. A code left from the previous amount could otherwise be paid with the wrong sum.
    EXPECT_EQ(text("ewallet_content"), QString());
    EXPECT_EQ(site.game().accounts().audit(), QString());
}
}  // namespace

namespace {
/// The store alone, as a portal shows it with its cards off.
class StoreTopUp : public TopUp {
protected:
    void SetUp() override
    {
        TopUp::SetUp();
        app->window().show();  // the store's panel takes real presses
        // Set before a test opens the window, which then hides its tabs and shows the store alone.
        ASSERT_EQ(site.payments().perform(QStringLiteral("flags"), {QStringLiteral("0"), QStringLiteral("1")}), "ok");
    }
    // Starts the app again on the same client folder and portal, so the stored login, the pending
    // purchases and the accounts carry over.
    void playAgain()
    {
        launch();
        app->window().show();
        // With a secret service the stored login takes the player in by itself.
        ASSERT_TRUE(settle([&] { return shown(QStringLiteral("LoginCanvas")) || shown(QStringLiteral("mainLobiesCanvas")); }));
        // Either screen may come first, and quick play is needed only where the login screen did.
        if (!shown(QStringLiteral("mainLobiesCanvas")))
            tap(QStringLiteral("quick_play"));
        ASSERT_TRUE(settleShown(QStringLiteral("mainLobiesCanvas")));
    }
    void buy(const char* pack)
    {
        ASSERT_TRUE(settle([&] { return find(QString::fromLatin1(pack)) != nullptr; }));
        tap(QString::fromLatin1(pack));
        ASSERT_TRUE(settle([&] { return find(QStringLiteral("service_confirm")) != nullptr; }));
        // A condition that never holds makes settle() run out its short limit while events are
        // handled; its result is ignored. Without this the button's place would be read before the
        // layout is done, and the click could miss.
        settle([] { return false; }, 100);  // lets the panel lay itself out
        QQuickItem* confirm = find(QStringLiteral("service_confirm"));
        // The click goes to the window and not to the item, so the button's centre is turned into
        // scene coordinates first.
        const QPoint centre = confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2)).toPoint();
        QTest::mouseClick(&app->window(), Qt::LeftButton, {}, centre);
    }
    QString pendingFile() const { return clientDir.filePath(QStringLiteral("store-pending.json")); }
    QJsonArray pending() const
    {
        QFile file(pendingFile());
        // A file that is absent or cannot be opened reads as no purchases, so an empty result does
        // not prove that a file exists.
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array() : QJsonArray();
    }
};

TEST_F(StoreTopUp, APackIsCreditedOnceAndAFailedFinishIsFinishedAtTheNextStart)
{
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    openTopUp();
    EXPECT_FALSE(find(QStringLiteral("topup_tabs"))->isVisible()) << "the store shows alone";
    const qint64 start = balance();
    buy("buy_xu_pack_1");
    ASSERT_TRUE(settle([&] { return balance() == start + 1'000'000; }));
    ASSERT_TRUE(settle([&] { return pending().isEmpty(); })) << "completed once credited";

    // The finish fails: the store keeps the purchase, which the next start finishes under a fresh id.
    site.web().setBehaviour(QStringLiteral("/api/iap/gg/finish"), PracticeWebPortal::Behaviour::Fail500);
    dismiss();
    buy("buy_xu_pack_2");
    ASSERT_TRUE(settle([&] { return message().ContentText.contains(QStringLiteral("chưa được ghi nhận")); }));
    EXPECT_EQ(balance(), start + 1'000'000);
    ASSERT_EQ(pending().size(), 1);
    // The file holds receipts, so neither the group nor others may read it.
    EXPECT_EQ(QFile::permissions(pendingFile()) & (QFile::ReadGroup | QFile::ReadOther), 0);
    // Put right before the restart, so that the attempt made after the new start can succeed.
    site.web().setBehaviour(QStringLiteral("/api/iap/gg/finish"), PracticeWebPortal::Behaviour::Answer);
    playAgain();
    openTopUp();
    // 1,000,000 from the first pack and 2,000,000 from the second, which is credited only now and
    // without being bought again. The further start below must add nothing.
    ASSERT_TRUE(settle([&] { return balance() == start + 3'000'000; }));
    ASSERT_TRUE(settle([&] { return pending().isEmpty(); }));
    playAgain();
    openTopUp();
    idle(3s);
    EXPECT_EQ(balance(), start + 3'000'000);
    EXPECT_EQ(site.game().accounts().audit(), QString());
}

TEST_F(StoreTopUp, OnePurchaseAtATimeAndOnlyUnderAnOpenedTransaction)
{
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    openTopUp();
    auto* seller = find(QStringLiteral("popup_topup"))->findChild<PurchaserManagement*>();
    ASSERT_TRUE(seller);
    // The portal opens no transaction: the store sells nothing, and says why.
    site.web().setBehaviour(QStringLiteral("/api/iap/gg/initialize/"), PracticeWebPortal::Behaviour::Fail500);
    seller->BuyProductIDEvent(QStringLiteral("xu_pack_1"));
    ASSERT_TRUE(settle([&] { return message().ContentText.startsWith(QStringLiteral("Không mở được giao dịch")); }));
    EXPECT_EQ(find(QStringLiteral("service_confirm")), nullptr);
    // With no purchase marked as current the seller is free again, which the next buy depends on.
    EXPECT_FALSE(seller->kProductIdCurrent);
    dismiss();
    // A second buy while the first is open waits its turn: the first is the one sold.
    site.web().setBehaviour(QStringLiteral("/api/iap/gg/initialize/"), PracticeWebPortal::Behaviour::Answer);
    const qint64 start = balance();
    seller->BuyProductIDEvent(QStringLiteral("xu_pack_3"));
    // No event is handled between the two calls, so the first must mark itself as open before the
    // portal has replied. The second is refused within its own call, and its message is there at
    // once.
    seller->BuyProductIDEvent(QStringLiteral("xu_pack_1"));
    EXPECT_TRUE(message().ContentText.startsWith(QStringLiteral("Giao dịch trước")));
    EXPECT_EQ(seller->kProductIdCurrent, "xu_pack_3");
    ASSERT_TRUE(settle([&] { return find(QStringLiteral("service_confirm")) != nullptr; }));
    settle([] { return false; }, 100);
    QQuickItem* confirm = find(QStringLiteral("service_confirm"));
    QTest::mouseClick(&app->window(), Qt::LeftButton, {},
                      confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2)).toPoint());
    ASSERT_TRUE(settle([&] { return balance() == start + 3'000'000; }));
    // "gold" is the client's word; the portal credits by its own price list.
    bool finishSeen = false;
    for (const auto& request : site.web().received())
        if (request.path == QLatin1String("/api/iap/gg/finish")) {
            // Without this flag the loop would pass unnoticed if no finish request had been sent
            // at all.
            finishSeen = true;
            EXPECT_TRUE(request.body.contains("ggProductId=xu_pack_3"));
            EXPECT_TRUE(request.body.contains("gold=3000000"));
        }
    EXPECT_TRUE(finishSeen);
}

TEST_F(StoreTopUp, AForgedReceiptIsRefusedAndKept)
{
    playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
    const qint64 start = balance();
    // A receipt for the biggest pack under a signature of its own making.
    const auto [transactionId, receipt] = site.payments().storePurchase(QStringLiteral("xu_pack_1"));
    // Keeps the receipt's text up to the first dot and replaces what follows: "A.B" becomes "A."
    // and 64 zeros. Product and transaction stay real, so only the signature can be the reason for
    // the refusal.
    const QString forged = receipt.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".") + QString(64, QLatin1Char('0'));
    // The app is down while the file is written, so the purchase is met as one left over from an
    // earlier run, in the shape the store keeps: an array of product, transaction and receipt.
    stop();
    QFile file(pendingFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonArray{QJsonObject{{"productId", "xu_pack_1"},
                                                    {"transactionId", transactionId},
                                                    {"receipt", forged}}})
                   .toJson());
    // Closing flushes the buffered text to disk before the next start reads it.
    file.close();
    playAgain();
    openTopUp();
    ASSERT_TRUE(settle([&] { return message().ContentText.contains(QStringLiteral("Hoá đơn không hợp lệ")); }));
    EXPECT_EQ(balance(), start);
    // A refusal does not drop the record: the purchase stays with the store although nothing was
    // credited.
    EXPECT_EQ(pending().size(), 1) << "kept by the store";
    EXPECT_EQ(site.game().accounts().audit(), QString());
}
}  // namespace
