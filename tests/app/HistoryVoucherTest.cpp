#include "AppFixture.h"
#include "ExchangeVoucher.h"
#include "LogCapture.h"
#include "ManageHistoryData.h"
#include "widgets/Toggle.h"

// The top-up window's history and voucher exchange against the portal: what
// the exchange posts, what the book makes of it, and each payment listed once.
namespace {
class HistoryVoucher : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        launch();
        playQuickAsNewDevice(QStringLiteral("Minh Châu"), 2);
        tap(QStringLiteral("topup_plus"));
        ASSERT_TRUE(settleShown(QStringLiteral("topup_window")));
    }
    QString toast() const
    {
        const auto* bubble = find<QQuickItem>(QStringLiteral("toast"));
        return bubble && bubble->isVisible() ? text("toast_message") : QString();
    }
    void openTab(const char* name) { find<Toggle>(QString::fromLatin1(name))->setIsOn(true); }
    AccountBook& book() { return site.game().accounts(); }
    qint32 me() { return book().find(ShellState::me->username)->id; }
    qint64 balance() { return book().find(ShellState::me->username)->gold; }
    QByteArray lastExchange()
    {
        for (auto r = site.web().received().crbegin(); r != site.web().received().crend(); ++r)
            if (r->path.endsWith(QLatin1String("lucky_spin/exchange/")))
                return r->body;
        return {};
    }
    // From before the launch, so every rate the client is answered shows in it.
    LogCapture log;
};
}  // namespace

TEST_F(HistoryVoucher, AnExchangePostsTheCountAndIsDebitedOnceOrRefusedWithWhy)
{
    openTab("tab_voucher");
    auto* exchange = find<QQuickItem>(QStringLiteral("voucher_page"))->findChild<ExchangeVoucher*>();
    ASSERT_TRUE(settle([&] { return exchange->price == 100'000 && exchange->minRemainAmount == 50'000; }));
    // The tab asks again as it opens; a rate that comes sets the count back to one, so the count
    // is typed once both answers are in, however late a busy machine brings the second.
    ASSERT_TRUE(settle([&] { return log.count(QStringLiteral("lucky_spin/exchange/rate -> 200")) == 2; }));
    idle(Seconds(1));
    EXPECT_EQ(site.web().count(QStringLiteral("/api/lucky_spin/exchange/rate")), 2);

    exchange->voucherInput->setText(QStringLiteral("2"));
    tap(QStringLiteral("voucher_exchange"));
    ASSERT_TRUE(settle([&] { return toast() == QStringLiteral("Số dư sau khi đổi phải còn ít nhất 50.000 xu"); }));
    EXPECT_TRUE(lastExchange().contains("amount=2&")) << "the count, not its price";
    EXPECT_EQ(balance(), 100'000);

    ASSERT_TRUE(book().book(me(), 150'000, 4));
    tap(QStringLiteral("voucher_exchange"));
    ASSERT_TRUE(settle([&] { return toast() == QStringLiteral("Đổi thành công 2 Voucher"); }));
    EXPECT_EQ(balance(), 50'000);
    EXPECT_EQ(book().vouchersOf(me()), 2);
    EXPECT_TRUE(settle([&] { return app->wallet().balance() == 50'000; })) << "the balance is told";
    EXPECT_EQ(book().audit(), QString());
}

TEST_F(HistoryVoucher, EachPaymentIsListedOnceTheNewestFirst)
{
    site.payments().setCardCheck(std::chrono::hours(1));
    AccountBook::Payment card{me(), QStringLiteral("card"), QStringLiteral("VMS:12345678901"), 50'000, AccountBook::cardTopUp};
    card.shown = PortalPayments::maskedPin(QStringLiteral("111122223246"));
    ASSERT_EQ(book().bookPayment(card), AccountBook::PaymentResult::Booked);
    // A card the network has not judged yet.
    ASSERT_EQ(site.payments().takeCard(ShellState::me->username, QStringLiteral("VTT"), QStringLiteral("55555555555"),
                                       QStringLiteral("999988887776"), 20'000).status, 0);

    openTab("tab_history");
    auto* history = find<QQuickItem>(QStringLiteral("history_page"))->findChild<ManageHistoryData*>();
    ASSERT_TRUE(settle([&] { return history->rowCount() == 2; }));
    idle(Seconds(0.5));
    ASSERT_EQ(history->rowCount(), 2);
    const auto cell = [&](int row, const char* name) {
        return history->itemHistory[row]->findChild<Label*>(QLatin1String(name))->text();
    };
    EXPECT_EQ(cell(0, "Status_Text"), "Đang xử lý");
    EXPECT_EQ(cell(0, "Code_Text"), "*********776");
    EXPECT_EQ(cell(1, "Status_Text"), "Thành công");
    EXPECT_EQ(cell(1, "Code_Text"), "*********246");
    EXPECT_EQ(cell(1, "Money_Text"), "50.000");
    EXPECT_EQ(cell(1, "Type_Text"), "Thẻ cào");
}
