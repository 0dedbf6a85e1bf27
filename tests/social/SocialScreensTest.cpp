#include "../net/RecordedClient.h"
#include "../ui/UiFixture.h"
#include "FriendItemListView.h"
#include "PopupFriends.h"
#include "InforViewAllObjec.h"
#include "KivoMessagePack.h"
#include "LogCapture.h"
#include "ManagerMessageCategorys.h"
#include "ManagerPopupNotification_Event_Guid.h"
#include "PopupAllMes.h"
#include "PopupAvatars.h"
#include "PopupSendMes.h"
#include "PopupUpdatePass.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "widgets/InputField.h"

namespace {
using namespace std::chrono_literals;
using Code = WarpRequestTypeCode;

/// The social screens on the stepped clock, their requests going to a recording link.
class SocialScreensTest : public WithRecordedClient<UiFixture> {
protected:

    void SetUp() override
    {
        connectClient();
        ZODIR::me = std::make_shared<UserData>();
        ZODIR::me->id = 1000001;
        ZODIR::me->avatar = QStringLiteral("5");
    }
    void TearDown() override { ZODIR::me.reset(); }

    QQuickItem* root = nullptr;

    /// Loads the screens of `body` together: a later load replaces them.
    template <typename T>
    T* screen(const QByteArray& body)
    {
        root = loadUi(body, "import Halvex.Social");
        return find<T>();
    }
    template <typename T>
    T* find() const
    {
        return root ? root->findChild<T*>() : nullptr;
    }
    QList<QByteArray> sent(Code code) const
    {
        QList<QByteArray> out;
        for (const QByteArray& frame : link.frames)
            if (frame.size() > 1 && static_cast<quint8>(frame.at(1)) == static_cast<quint8>(code))
                out << frame;
        return out;
    }
    void answer(Code code, int result, const QByteArray& json = {})
    {
        client->OnResponse(code, result, json.isEmpty() ? QByteArray() : KivoMessagePack::pack(json));
        step();
    }
};

Message mail(qint32 id, int type, int status, const QString& title, const QString& content = QStringLiteral("Chào bạn"))
{
    Message made;
    made.id = id;
    made.type = type;
    made.status = status;
    made.title = title;
    made.content = content;
    return made;
}

QString labelText(const InforViewAllObjec* view, int label) { return view->labels.value(label)->text(); }
}  // namespace

TEST_F(SocialScreensTest, TheMailboxListsEveryMailAndAnOpenedPrizeLowersTheBadgeOnce)
{
    auto* badge = screen<PopupAllMes>("PopupAllMes {}\nPopupNotificationEventView {}");
    auto* box = find<ManagerPopupNotification_Event_Guid>();
    ASSERT_TRUE(badge && box);
    const QList<Message> list{
        mail(10, 0, 0, QStringLiteral("Giải thưởng"), QStringLiteral("Giải nhì\nMã thẻ: 7311 2290\nSố Seri: 1000 22")),
        mail(11, 1, 0, QStringLiteral("Quà")), mail(12, 3, 1, QStringLiteral("Chào")),
        mail(13, 0, 0, QStringLiteral("Chào mừng"))};
    badge->takeMail(list);
    badge->countMail(0, list);
    step(2);
    // The mail that carries a reward has its row: opened, it offers the claim.
    ASSERT_EQ(box->mailCount(), 4);
    EXPECT_EQ(badge->count(), 2);
    QList<InforViewAllObjec*> rows;
    for (QQuickItem* row : box->listMailbox->objectList)
        rows << UIListView::GetUIView<InforViewAllObjec>(row);
    const QList<int> index[] = {{0, 10}, {1, 11}, {2, 12}, {3, 13}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[i]->index, index[i]);
    EXPECT_EQ(labelText(rows[2], 0), QStringLiteral("Chào"));
    EXPECT_TRUE(rows[0]->labels[0]->property("bold").toBool());
    EXPECT_FALSE(rows[2]->labels[0]->property("bold").toBool());

    {
        LogCapture log;
        rows[0]->Buttons[1]->clicked.raise();
        rows[0]->Buttons[1]->clicked.raise();
        step();
        for (const QString& line : log.lines())
            EXPECT_FALSE(line.contains(QStringLiteral("7311"))) << line.toStdString();
    }
    EXPECT_EQ(badge->count(), 1);
    EXPECT_FALSE(rows[0]->labels[0]->property("bold").toBool());
    ASSERT_FALSE(sent(Code::READ_MESSAGE).isEmpty());
    EXPECT_TRUE(sent(Code::READ_MESSAGE)[0].contains("10"));

    rows[3]->Buttons[0]->clicked.raise();
    ASSERT_EQ(sent(Code::DELETE_MESSAGES).size(), 1);
    EXPECT_TRUE(sent(Code::DELETE_MESSAGES)[0].contains("\"13\""));
    // A refused list leaves the count; the next one replaces it.
    badge->countMail(4, {});
    EXPECT_EQ(badge->count(), 1);
}

TEST_F(SocialScreensTest, AMailThatCarriesARewardIsClaimedByItsIdAndTheBoxAskedAgain)
{
    screen<ManagerPopupNotification_Event_Guid>(
        "PopupNotificationEventView {}\nUIToastView {}\n"
        "PopupManager { popups: [ PopupObject { name: 1; sortingOrder: 120; popupTemplate: Component { PopupMessengerView {} } } ] }");
    auto* box = find<ManagerPopupNotification_Event_Guid>();
    ASSERT_TRUE(box);
    root->findChild<QQuickItem*>(QStringLiteral("notices_window"))->setVisible(true);
    const QList<Message> list{mail(21, 1, 0, QStringLiteral("Quà tặng"), QStringLiteral("Nhận 25.000 Xu"))};
    box->takeMail(list);
    step(2);
    ASSERT_EQ(box->mailCount(), 1);
    const auto text = [this](const char* name) {
        auto* label = root->findChild<Label*>(QString::fromLatin1(name));
        return label ? label->text().trimmed() : QString();
    };
    const auto claim = [&] {
        UIListView::GetUIView<InforViewAllObjec>(box->listMailbox->objectList[0])->Buttons[1]->clicked.raise();
        step(3);
        EXPECT_EQ(text("message_text"), QStringLiteral("Nhận 25.000 Xu"));
        root->findChild<Button*>(QStringLiteral("message_button_1"))->click();
        step(40);
    };
    // The list the popup asked for at its showing has come.
    answer(Code::GET_MESSAGES, 4);
    const qsizetype asked = sent(Code::GET_MESSAGES).size();
    claim();
    ASSERT_EQ(sent(Code::CLAIM_REWARD).size(), 1);
    EXPECT_TRUE(sent(Code::CLAIM_REWARD)[0].contains("\"type\":1"));
    EXPECT_TRUE(sent(Code::CLAIM_REWARD)[0].contains("\"value\":\"21\""));
    answer(Code::CLAIM_REWARD, 0, R"({"koin":0,"gold":25000})");
    EXPECT_EQ(text("toast_message"), QStringLiteral("Nhận thưởng thành công...!"));
    EXPECT_EQ(sent(Code::GET_MESSAGES).size(), asked + 1) << "the claimed mail comes back plain";
    // Claimed again from a stale list: the server books nothing more and says so.
    claim();
    answer(Code::CLAIM_REWARD, 27);
    EXPECT_EQ(text("toast_message"), QStringLiteral("Bạn đã nhận thưởng...!"));
    // A reply to a claim of another kind is not this mail's.
    answer(Code::CLAIM_REWARD, 26);
    EXPECT_EQ(text("toast_message"), QStringLiteral("Bạn đã nhận thưởng...!"));
}

TEST_F(SocialScreensTest, CategoriesBuildTheirListsOnceAndThePopupBrowsesThemWithTheGuide)
{
    auto* lists = screen<ManagerMessageCategorys>("EventNews {}\nEventsPanel {}\nPopupNotificationEventView {}");
    auto* popup = find<ManagerPopupNotification_Event_Guid>();
    ASSERT_TRUE(lists && popup);
    const auto category = [](int type, int articles) {
        listCategory made;
        made.type = type;
        made.label = QStringLiteral("Mục %1").arg(type);
        for (int i = 0; i < articles; ++i)
            made.details.append({.id = qint16(type * 10 + i), .type = qint16(type),
                                 .title = QStringLiteral("Bài %1.%2").arg(type).arg(i)});
        return made;
    };
    lists->Wc_OnMessageCategoryDone({{category(1, 2), category(2, 3), category(3, 2), category(7, 4)}});
    popup->FillData();
    lists->Wc_OnMessageCategoryDone({{category(1, 5), category(2, 5), category(3, 5)}});
    popup->FillData();
    step();
    EXPECT_EQ(lists->listNotifi->count(), 2);
    EXPECT_EQ(lists->listEvent->count(), 3);
    EXPECT_EQ(lists->listGuid->count(), 2);
    EXPECT_EQ(popup->listEvent->count(), 3);
    EXPECT_EQ(popup->listGuid->count(), 2);

    root->findChild<QQuickItem*>(QStringLiteral("notices_window"))->setVisible(true);
    popup->ShowInforMessageCategoryEvent(2);
    EXPECT_EQ(labelText(popup->infoShowContentEve, 0), QStringLiteral("Bài 2.2"));
    popup->NextEvent();
    EXPECT_EQ(popup->indexItem(), 0);
    EXPECT_EQ(labelText(popup->infoShowContentEve, 0), QStringLiteral("Bài 2.0"));
    popup->openTab(3);
    popup->OpenInfoData(3, 1);
    EXPECT_EQ(labelText(popup->infoShowContentGuid, 0), QStringLiteral("Bài 3.1"));
    EXPECT_TRUE(popup->infoShowContentGuid->contents->isVisible());
}

TEST_F(SocialScreensTest, TheAvatarPickerSendsOnlyANewChoiceAndShowsTheRecordsAgainWhenRefused)
{
    auto* picker = screen<PopupAvatars>("PopupAvatarsView {}");
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->toggles.size(), 32);
    UserData other;
    for (const char* avatar : {"33", ""}) {
        other.avatar = QString::fromUtf8(avatar);
        picker->Show(other);
        EXPECT_TRUE(picker->toggles[0]->isOn()) << avatar;
    }
    picker->Show(*ZODIR::me);
    EXPECT_TRUE(picker->toggles[4]->isOn());
    picker->UpdateAvatar(picker->toggles[4]);
    step();
    EXPECT_TRUE(sent(Code::UPDATE_AVATAR).isEmpty());

    picker->UpdateAvatar(picker->toggles[7]);
    step();
    ASSERT_EQ(sent(Code::UPDATE_AVATAR).size(), 1);
    EXPECT_TRUE(sent(Code::UPDATE_AVATAR)[0].contains("\"8\""));
    answer(Code::UPDATE_AVATAR, 4);
    EXPECT_TRUE(picker->toggles[4]->isOn());
    EXPECT_EQ(ZODIR::me->avatar, QStringLiteral("5"));
    // The same choice again goes to the server again.
    picker->UpdateAvatar(picker->toggles[7]);
    step();
    EXPECT_EQ(sent(Code::UPDATE_AVATAR).size(), 2);
    answer(Code::UPDATE_AVATAR, 0);
    EXPECT_EQ(ZODIR::me->avatar, QStringLiteral("8"));
}

TEST_F(SocialScreensTest, ThePasswordFormSendsOnlyAValidChangeAndNeverLogsIt)
{
    auto* form = screen<PopupUpdatePass>("PopupUpdatePassView {}");
    ASSERT_TRUE(form);
    LogCapture log;
    struct Case {
        const char *old, *fresh, *repeat;
        bool sends;
    };
    const Case cases[] = {
        {"12345", "matkhau-moi", "matkhau-moi", false},
        {"matkhau-cu", "matkhau-moi", "matkhau-khac", false},
        {"matkhau-cu", "ngan", "ngan", false},
        {"matkhau-cu", "matkhau-moi", "matkhau-moi", true},
    };
    for (const Case& c : cases) {
        form->Show();
        form->inputFieldOldPass->setText(QString::fromUtf8(c.old));
        form->inputFieldNewPass->setText(QString::fromUtf8(c.fresh));
        form->inputFieldReNewPass->setText(QString::fromUtf8(c.repeat));
        const qsizetype before = sent(Code::CHANGE_PASS).size();
        form->UpdatePass();
        EXPECT_EQ(sent(Code::CHANGE_PASS).size(), before + (c.sends ? 1 : 0)) << c.old << " " << c.repeat;
    }
    answer(Code::CHANGE_PASS, 1);
    EXPECT_EQ(form->inputFieldOldPass->text(), QStringLiteral("matkhau-cu"));
    answer(Code::CHANGE_PASS, 0);
    EXPECT_TRUE(form->inputFieldOldPass->text().isEmpty());
    EXPECT_TRUE(form->inputFieldReNewPass->text().isEmpty());
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("matkhau"))) << line.toStdString();
}

TEST_F(SocialScreensTest, AMailWithoutARecipientGoesToTheTypedIdOrNowhere)
{
    auto* form = screen<PopupSendMes>("PopupSendMesView {}");
    ASSERT_TRUE(form);
    form->Show(nullptr);
    EXPECT_TRUE(form->inputFieldSearchId->isVisible());
    EXPECT_EQ(form->status->text(), QStringLiteral("Vui lòng nhập id người nhận"));
    form->inputFieldTitle->setText(QStringLiteral("Hẹn chơi bài"));
    form->inputFieldContent->setText(QStringLiteral("Tối nay vào bàn 3 nhé"));
    form->Send();
    EXPECT_TRUE(sent(Code::SEND_MESSAGE).isEmpty());
    form->inputFieldSearchId->setText(QStringLiteral("1000050"));
    form->inputFieldContent->setText(QStringLiteral("Ngắn quá ."));
    form->Send();
    EXPECT_TRUE(sent(Code::SEND_MESSAGE).isEmpty());
    form->inputFieldContent->setText(QStringLiteral("Tối nay vào bàn 3 nhé"));
    form->Send();
    ASSERT_EQ(sent(Code::SEND_MESSAGE).size(), 1);
    EXPECT_TRUE(sent(Code::SEND_MESSAGE)[0].contains("1000050"));
    answer(Code::SEND_MESSAGE, 0);
    EXPECT_TRUE(form->inputFieldTitle->text().isEmpty());

    // A named recipient hides the id and shows his name as plain text.
    auto lan = std::make_shared<UserData>();
    lan->id = 1000050;
    lan->displayName = QStringLiteral("<b>Lan</b>");
    form->Show(lan);
    EXPECT_FALSE(form->inputFieldSearchId->isVisible());
    EXPECT_TRUE(form->status->shownText().contains(QStringLiteral("<b>Lan</b>")));

    form->ShowFeedback();
    form->inputFieldFeedback->setText(QStringLiteral("Góp ý ngắn."));
    form->SendFeedback();
    EXPECT_TRUE(sent(Code::FEEDBACK).isEmpty());
    form->inputFieldFeedback->setText(QStringLiteral("Bàn Tiến Lên nên có thêm mức cược 2K."));
    form->SendFeedback();
    EXPECT_EQ(sent(Code::FEEDBACK).size(), 1);
}

TEST_F(SocialScreensTest, FriendsAreListedEverySecondRowOnAClearBar)
{
    auto* list = screen<FriendItemListView>("PopupFriendsView {}");
    auto* popup = find<PopupFriends>();
    ASSERT_TRUE(list && popup);
    popup->Show();
    run(0.5s);
    EXPECT_EQ(sent(Code::GET_FRIENDS).size(), 1);
    answer(Code::GET_FRIENDS, 0,
           R"({"friends":[{"id":7,"displayName":"Bảo Anh","avatar":"3"},{"id":8,"displayName":"Lan"},)"
           R"({"id":9,"displayName":"Minh"}]})");
    ASSERT_EQ(list->count(), 3);
    const QList<bool> clear{false, true, false};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->uiListView->objectList[i]->property("clearBar").toBool(), clear[i]);
    EXPECT_EQ(list->listView[0]->userData->displayName, QStringLiteral("Bảo Anh"));
}
