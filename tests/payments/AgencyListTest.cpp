#include "InfoPopupAngcy.h"
#include "Links.h"
#include "ManagerListView.h"
#include "PaymentListScene.h"
#include "SceneFixture.h"
#include "TopUpAgencyItemView.h"
#include "TopUpAgencyListView.h"
#include "managerTab.h"

namespace {
InfoAgent agency(qint32 id, const QString& nickname, QStringList links = {}, bool canBuy = true, bool canSell = true)
{
    InfoAgent agent;
    agent.agent_id = id;
    agent.name = QStringLiteral("Đại lý ") + nickname;
    agent.nick_name = nickname;
    agent.phone = QStringLiteral("0901000001");
    agent.location = QStringLiteral("12 Hàng Bạc");
    for (const QString& link : links)
        agent.contact_links.append({.contact_link = link});
    agent.can_buy = canBuy;
    agent.can_sell = canSell;
    agent.online = id % 2 == 1;
    agent.user_cashin_rate = 1;
    agent.user_cashout_rate = 0.9f;
    return agent;
}

/// The agency list's rows and buttons on a scene of its own parts, with no server behind it.
class AgencyListTest : public SceneFixture {
protected:
    void SetUp() override
    {
        load(paymentListScene("AgencyRow", R"(
  Item { id: pages; Item {} Item {} Item {} Item { visible: false } }
  ManagerTab { id: tabs; objectName: "tabs"; folderTabs: pages; autoGetChildTabList: true }
  Label { id: l0 } Label { id: l1 } Label { id: l2 } Label { id: l3 } Label { id: l4 } Label { id: l5 }
  Label { id: buyName; objectName: "buy_name" } Label { id: buyFee; objectName: "buy_fee" }
  Label { id: sellName } Label { id: sellFee }
  InfoTabAgent { id: buy; nameAgent: buyName; serveiceCharge: buyFee }
  InfoTabAgent { id: sell; nameAgent: sellName; serveiceCharge: sellFee }
  InfoPopupAngcy { id: trade; objectName: "trade"; inforAgentBuyWin: [l0, l1, l2, l3, l4, l5]; tabs: [buy, sell] }
  ManagerListView { objectName: "list"; itemView: rows; maxItem: 10; popupAgency: trade; managerTab: tabs }
)"));
        list = find<ManagerListView>(QStringLiteral("list"));
        trade = find<InfoPopupAngcy>(QStringLiteral("trade"));
        ASSERT_TRUE(list && trade);
    }
    void reply(QList<InfoAgent> agencies)
    {
        auto answer = std::make_shared<ListAgent>();
        answer->success = true;
        answer->data = std::move(agencies);
        list->OnGetListAgentDone(answer, {});
    }
    ManagerListView* list = nullptr;
    InfoPopupAngcy* trade = nullptr;
};
}  // namespace

TEST_F(AgencyListTest, AtMostMaxItemRowsAreBuiltOneAFrame)
{
    QList<InfoAgent> many;
    for (int i = 1; i <= 25; ++i)
        many.append(agency(i, QStringLiteral("DL%1").arg(i)));
    reply(many);
    EXPECT_EQ(list->rowCount(), 1) << "the first row at once";
    step(4);
    EXPECT_EQ(list->rowCount(), 5);
    step(20);
    EXPECT_EQ(list->rowCount(), 10);
    // A second reply takes the place of the first.
    reply({agency(1, "A"), agency(2, "B")});
    step(3);
    EXPECT_EQ(list->rowCount(), 2);
}

TEST_F(AgencyListTest, ARowShowsItsAgencyAndTradesOnlyWhereTheAgencyDoes)
{
    reply({agency(7, "MinhKhoi", {"https://a/page", "0901"}, false, true), agency(8, "ThuHa")});
    step(3);
    ASSERT_EQ(list->rowCount(), 2);
    ItemAgentList* first = list->listItem[0];
    EXPECT_EQ(first->nickName->text(), "MinhKhoi");
    EXPECT_EQ(first->status->text(), "Onl");
    EXPECT_EQ(list->listItem[1]->status->text(), "Offline");
    EXPECT_EQ(first->linkFB, "https://a/page");
    EXPECT_EQ(first->zalo, "0901");
    EXPECT_EQ(first->skype, "Chưa có");
    EXPECT_EQ(list->listItem[1]->zalo, "Chưa có") << "no links at all";
    EXPECT_FALSE(list->listItem[1]->hasPage());
    EXPECT_FALSE(first->btBuyWin->interactable());
    EXPECT_TRUE(first->btSellWin->interactable()) << "sell follows can_sell on its own";
    EXPECT_TRUE(list->listItem[1]->btBuyWin->interactable());
}

TEST_F(AgencyListTest, BuyAndSellTurnToTheirTabWithTheAgencysCard)
{
    reply({agency(7, "MinhKhoi", {"https://a/page", "0901"}), agency(8, QString())});
    step(3);
    auto* tabs = find<managerTab>(QStringLiteral("tabs"));
    list->listItem[0]->btBuyWin->click();
    EXPECT_EQ(tabs->lastTab(), 2);
    EXPECT_EQ(InfoPopupAngcy::SelectUser, 2);
    EXPECT_EQ(trade->agent_id, 7);
    QStringList card;
    for (Label* line : trade->inforAgentBuyWin)
        card << line->text();
    EXPECT_EQ(card, QStringList({"MinhKhoi", "Đại lý MinhKhoi", "0901000001", "https://a/page", "0901", "Chưa có"}));
    EXPECT_EQ(find<Label>(QStringLiteral("buy_name"))->text(), "MinhKhoi");
    EXPECT_EQ(find<Label>(QStringLiteral("buy_fee"))->text(), QString()) << "no fee until the server names one";

    // A nameless nickname gives the name in its place.
    list->listItem[1]->btSellWin->click();
    EXPECT_EQ(tabs->lastTab(), 3);
    EXPECT_EQ(InfoPopupAngcy::SelectUser, 3);
    EXPECT_EQ(trade->inforAgentBuyWin[0]->text(), "Đại lý ");
}

TEST(AgencyTexts, TheFeeShowsOnlyOnceNamedAndLinksOpenOnlyWhatIsSafe)
{
    EXPECT_EQ(ManagerListView::feeText(0), QString());
    EXPECT_EQ(ManagerListView::feeText(0.02f), "2%");
    EXPECT_EQ(ManagerListView::feeText(0.025f), "2.5%");
    const struct {
        const char* phone;
        const char* dialled;
    } phones[] = {{"0901 000 001", "0901000001"}, {"+84.901-000", "+84901000"}, {"09o1000001", ""}, {"", ""}};
    for (const auto& [phone, dialled] : phones)
        EXPECT_EQ(TopUpAgencyItemView::dialled(QString::fromUtf8(phone)), QString::fromUtf8(dialled)) << phone;
    EXPECT_FALSE(Links::isAllowed(QUrl(QStringLiteral("javascript:alert(1)"))));
}

namespace {
class DealerListTest : public SceneFixture {};
}  // namespace

TEST_F(DealerListTest, TheDealerPageNumbersItsRowsAndClearsEverySecond)
{
    load(paymentListScene("AgencyWebRow", R"(
  Label { id: number; objectName: "number" }
  Item { id: panel; objectName: "panel"; visible: false }
  TopUpAgencyListView { objectName: "dealers"; uiListView: rows; numberPanel: panel; numberText: number }
)"));
    auto* dealers = find<TopUpAgencyListView>(QStringLiteral("dealers"));
    ASSERT_TRUE(dealers);
    QList<UserData> agencies(3);
    for (int i = 0; i < 3; ++i) {
        agencies[i].id = 8800001 + i;
        agencies[i].displayName = QStringLiteral("Đại lý %1").arg(i + 1);
        agencies[i].mobile = QStringLiteral("090100000%1").arg(i + 1);
    }
    agencies[1].mobile = QStringLiteral("gọi tôi");
    agencies[2].faceBookId = QStringLiteral("javascript:alert(1)");
    dealers->HttpRequest_OnGetDealerConfigDone(WarpResponseResultCode::SUCCESS, agencies);
    ASSERT_EQ(dealers->rowCount(), 3);
    QStringList numbers;
    QList<bool> clear;
    for (TopUpAgencyItemView* row : dealers->listView) {
        numbers << row->Stt->text();
        clear << row->parentItem()->property("clear").toBool();
    }
    EXPECT_EQ(numbers, QStringList({"1", "2", "3"}));
    EXPECT_EQ(clear, QList<bool>({false, true, false}));

    // A desktop has no dialler: the number shows to copy. A phone with letters shows nothing.
    dealers->listView[1]->Call();
    EXPECT_FALSE(find<QQuickItem>(QStringLiteral("panel"))->isVisible());
    dealers->listView[0]->Call();
    EXPECT_TRUE(find<QQuickItem>(QStringLiteral("panel"))->isVisible());
    EXPECT_EQ(find<Label>(QStringLiteral("number"))->text(), "0901000001");
}
