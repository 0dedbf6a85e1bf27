#include "InforViewAllObjec.h"
#include "PaymentRecords.h"
#include "PopupPaymentsNew.h"
#include "ReplyRecords.h"
#include "SceneFixture.h"
#include "UIAnimation.h"

namespace {
InfoAgent entry(qint32 id, const char* name)
{
    InfoAgent made;
    made.agent_id = id;
    made.name = made.nick_name = QString::fromUtf8(name);
    made.phone = QStringLiteral("0901000001");
    made.location = QStringLiteral("12 Hàng Bạc, Hà Nội");
    made.online = true;
    made.user_cashin_rate = made.user_cashout_rate = 1;
    made.user_cashin_fee = made.user_cashout_fee = 0.02f;
    made.currency = QStringLiteral("VND");
    made.currency_name = QStringLiteral("VNĐ");
    return made;
}

PopupPaymentsNew::Countries reply(QList<InfoAgent> data)
{
    auto made = std::make_shared<ModelData<QList<InfoAgent>>>();
    made->success = true;
    made->data = std::move(data);
    return made;
}

/// The directory by country on its own window, fed the replies the server may send, with no server behind it.
class AgencyCountryWindowTest : public SceneFixture {
protected:
    void SetUp() override
    {
        load("import QtQuick\nimport Halvex.Payments\nAgencyCountryWindow {}");
        directory = find<PopupPaymentsNew>(QString());
        ASSERT_TRUE(directory);
        find<UIAnimation>(QStringLiteral("agency_country_window"))->setVisible(true);
        step();
    }
    QString label(InforViewAllObjec* holder, int index) const { return holder->labels[index]->text(); }

    PopupPaymentsNew* directory = nullptr;
};
}  // namespace

TEST_F(AgencyCountryWindowTest, CountriesBecomeTogglesAndTheFirstIsChosen)
{
    directory->OnGetListAgentCountry(reply({entry(1, "Việt Nam"), entry(2, "Campuchia")}));
    ASSERT_EQ(directory->listToggleCountry.size(), 2);
    EXPECT_EQ(label(directory->listToggleCountry[1], 0), QStringLiteral("Campuchia"));
    EXPECT_EQ(directory->listToggleCountry[1]->index, QList<int>{2});
    EXPECT_TRUE(directory->listToggleCountry[0]->toggles[0]->isOn());
    // A second reply replaces the toggles.
    directory->OnGetListAgentCountry(reply({entry(2, "Campuchia")}));
    step();
    EXPECT_EQ(directory->listToggleCountry.size(), 1);
    directory->OnGetListAgentCountry(nullptr);
    EXPECT_EQ(directory->listToggleCountry.size(), 1) << "an absent reply changes nothing";
}

TEST_F(AgencyCountryWindowTest, RatesRunTogetherAndARowsSaleOpensItsFormWithTheRules)
{
    InfoAgent riel = entry(0, "");
    riel.currency_name = QStringLiteral("Riel");
    riel.user_cashin_rate = riel.user_cashout_rate = 6;
    directory->OnGetListCurrency(reply({entry(0, ""), riel}));
    PopupPurchasePayment* trade = directory->popupPurchasePayment;
    EXPECT_EQ(label(trade->inforViewAllBuyPayment, 6), QStringLiteral("       1 VNĐ = 1       1 Riel = 6"));

    directory->OnGetListAgentCountryDetail(reply({entry(8800001, "MinhKhoi88"), entry(8800002, "ThuHa")}));
    step(4);
    ListViewItem* rows = directory->listViewItemAgentCountry;
    ASSERT_EQ(rows->count(), 2);
    InforViewAllObjec* second = rows->GetListItem_InforViewAll(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(label(second, 0), QStringLiteral("1")) << "rows count from 0";
    EXPECT_EQ(label(second, 4), QStringLiteral("Online"));

    // The window itself slides in through the shell's manager, which this scene has not.
    trade->window->setVisible(true);
    // The row's sell button, as a tap gives it.
    QMetaObject::invokeMethod(second->Buttons[0], "click");
    step();
    EXPECT_TRUE(trade->windowPopupPurchase1[PopupPurchasePayment::SellForm]->isVisible());
    EXPECT_FALSE(trade->windowPopupPurchase1[PopupPurchasePayment::BuyForm]->isVisible());
    EXPECT_EQ(label(trade->inforViewAllSellPayment, 0), QStringLiteral("ThuHa"));
    EXPECT_EQ(label(trade->inforViewAllSellPayment, 5), QStringLiteral("2% số tiền chuyển"));
    EXPECT_TRUE(label(trade->inforViewAllSellPayment, 8).startsWith(QStringLiteral("Số tiền chuyển ít nhất: 10.000Xu.")));
    EXPECT_EQ(label(trade->inforViewAllSellPayment, 9), QStringLiteral("Số VND nhận được: "));
    EXPECT_EQ(label(trade->inforViewAllSellPayment, 3), QStringLiteral("0 VND"));
    trade->inforViewAllSellPayment->inputs[0]->setText(QStringLiteral("10000"));
    EXPECT_EQ(label(trade->inforViewAllSellPayment, 3), QStringLiteral("10200 VND"));

    // The buy form keeps its own agency.
    directory->MethodBuyXu(rows->GetListItem_InforViewAll(0));
    trade->inforViewAllBuyPayment->inputs[0]->setText(QStringLiteral("10200"));
    EXPECT_EQ(label(trade->inforViewAllBuyPayment, 3), QStringLiteral("10.000 Xu"));
    EXPECT_EQ(trade->infoAgentSell->agent_id, 8800002);
    EXPECT_EQ(trade->infoAgentBuy->agent_id, 8800001);
}
