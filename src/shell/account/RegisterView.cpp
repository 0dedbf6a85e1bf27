/*
 * Drives one name form in two modes: quick registration with a choice of avatar, and a name change
 * for a logged-in player. The method that opens the form sets its layout and stores an action; the
 * confirm button runs updateUserName if it is set, and registerAction otherwise. Both
 * registerQuick() and changeName() check the name with validateUserName() before they start a web
 * call, and success hides the form. The avatars are made on request, and after a registration they
 * are let go once the form has finished hiding.
 */
#include "RegisterView.h"

#include "AvatarView.h"
#include "HttpRequest.h"
#include "HttpRequestHelper.h"
#include "LoginView.h"
#include "TilteText.h"
#include "UIToast.h"
#include "WebApi.h"
#include "ZODIR.h"
#include "widgets/Picture.h"

#include <QRegularExpression>

namespace {
using Popups::MainMenu::Model::TilteText;

/// The last step of a converted name: letters of the basic Latin alphabet, digits and blanks.
const QRegularExpression plainName(QStringLiteral("^[a-zA-Z0-9 ]+$"));
}  // namespace

QString RegisterView::utf8Convert(const QString& s)
{
    QString decomposed = s.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    // Decomposition turns a letter such as "ồ" into "o" and two combining marks; the loop keeps
    // the letter and drops the marks.
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    // Đ and đ have no Unicode decomposition, so the loop leaves them as they are and they are
    // replaced by hand.
    bare.replace(QChar(0x0110), QLatin1Char('D')).replace(QChar(0x0111), QLatin1Char('d'));
    return bare.normalized(QString::NormalizationForm_D);
}

std::optional<QString> RegisterView::nameRuleFailure(const QString& name)
{
    // Both tests use the converted name: "Đồng Nai" becomes "Dong Nai", 8 characters, and passes;
    // "Đồng" becomes 4 characters and is too short. An empty name fails the character test first,
    // since the pattern needs at least one character, and so gets that message.
    const QString converted = utf8Convert(name);
    if (!plainName.match(converted).hasMatch())
        return QStringLiteral("Tên hiển thị không được chứa ký tự đặc biệt");
    if (converted.size() < shortestName || converted.size() > longestName)
        return QStringLiteral("Tên hiển thị phải từ 6-12 ký tự");
    return std::nullopt;
}

void RegisterView::created()
{
    whileAlive(confirmButton->clicked, [this] { inputUserNameDone(); });
    whileAlive(aniPopupInputUserName->eventOnHideCompleted, [this] {
        // The flag is read and cleared in one step, so only the hide after a registration releases
        // the avatars; closing the form without one keeps them for the next opening.
        if (std::exchange(m_letGoOnHide, false))
            letGoOfAvatars();
    });
}

// The avatars

void RegisterView::makeAvatars()
{
    // Cancels a release still waiting for the form to hide, since the avatars are wanted again.
    m_letGoOnHide = false;
    if (std::exchange(m_avatarsMade, true))
        return;
    // The signal must come before the call below: listeners make the avatars in response to it,
    // and until then the group has no new pictures to ask art for.
    emit avatarsMadeChanged();
    // The form is hidden: its new pictures ask for their art only when told to.
    Picture::askAheadWithin(avatarGroup);
}

void RegisterView::letGoOfAvatars()
{
    if (std::exchange(m_avatarsMade, false))
        emit avatarsMadeChanged();
}

// Layouts

void RegisterView::showRegisterQuickPlay()
{
    bodyContent->setSize(registerBody);
    if (avatarGroup)
        avatarGroup->setVisible(true);
    if (avatarTitle)
        avatarTitle->setVisible(true);
    if (changeNamerule)
        changeNamerule->setVisible(false);
}

void RegisterView::showUpdateFBname()
{
    bodyContent->setSize(changeNameBody);
    if (avatarGroup)
        avatarGroup->setVisible(false);
    if (avatarTitle)
        avatarTitle->setVisible(false);
    if (changeNamerule)
        changeNamerule->setVisible(true);
}

// Opening and confirming

void RegisterView::showPopupInputUserName(Action action)
{
    makeAvatars();
    showRegisterQuickPlay();
    if (!aniPopupInputUserName)
        return;
    aniPopupInputUserName->Show();
    registerAction = std::move(action);
}

void RegisterView::showPopupUpdateUserName()
{
    showUpdateFBname();
    if (!aniPopupInputUserName)
        return;
    aniPopupInputUserName->Show();
    // Stays set until a change succeeds, so a player whose name was refused can confirm again from
    // the open form.
    updateUserName = [this] { changeName(); };
}

void RegisterView::inputUserNameDone()
{
    if (!aniPopupInputUserName)
        return;
    if (updateUserName)
        updateUserName();
    else if (registerAction)
        registerAction();
}

void RegisterView::setSelectAvatar(int index)
{
    // Avatars are numbered from 1. An index out of range, or the one already chosen, changes
    // nothing and sends no signal.
    if (index < 1 || index > AvatarView::avatarCount || index == numSelectedAvatar)
        return;
    numSelectedAvatar = index;
    emit selectedAvatarChanged();
}

void RegisterView::Show(Action onDone)
{
    actionOnDone = std::move(onDone);
    if (anim)
        anim->Show();
}

void RegisterView::Reset()
{
    if (userName)
        userName->setText(QString());
}

// The name rule

bool RegisterView::validateUserName()
{
    // A missing field is read as an empty name, which fails the rule, so callers may use userName
    // directly once this returns true.
    const auto failure = nameRuleFailure(userName ? userName->text() : QString());
    if (failure)
        ZODIR::ShowMessage({.TitleText = QString::fromUtf8(TilteText::kThongBao), .ContentText = *failure});
    return !failure;
}

// Quick registration

void RegisterView::registerQuick(Action action)
{
    if (!validateUserName())
        return;
    // The name goes as typed; only the check reads it without its marks.
    start(HttpRequest::Instance().IRegisterQuick(userName->text(), numSelectedAvatar,
                                                 [this, action] { actionRegisterQuick(action); }));
}

void RegisterView::actionRegisterQuick(const Action& action)
{
    if (!userInfor)
        return;
    // A reply with a username counts as a registered account; without one, its message is shown
    // and the form stays open.
    if (!userInfor->data.username.isEmpty()) {
        // Handed to the login view before the action runs, so the action can already rely on it
        // there.
        LoginView::userInfor = userInfor;
        if (action)
            action();
        // Set before Hide(), so the flag is in place whenever the hide-completed event arrives.
        m_letGoOnHide = true;
        if (aniPopupInputUserName)
            aniPopupInputUserName->Hide();
        return;
    }
    UIToast::Show(userInfor->message, UIToast::ToastType::Warning, messageToast.count());
    ZODIR::ShowMessage({.TitleText = QString::fromUtf8(TilteText::kWarning), .ContentText = userInfor->message});
}

// The name change of a logged-in player

void RegisterView::changeName()
{
    if (!validateUserName())
        return;
    start(sendNameChange(userName->text()));
}

// The name is taken by value because the coroutine is suspended during the call and must not refer
// to a string its caller owned.
Routine RegisterView::sendNameChange(QString name)
{
    const HttpRequestHelper<MessageRequest<QString>> helper;
    const qint32 uid = ZODIR::me ? ZODIR::me->id : 0;
    bool replied = false;
    // The reference stays valid across the wait, as `replied` lives in the coroutine's own frame.
    auto finished = [&replied] { replied = true; };
    Routine call = WebApi::userChangeName(uid, name).send(helper, {}, finished);
    co_await call;
    // A failed call shows nothing; the form stays open for another try.
    if (!replied)
        co_return;
    const auto reply = helper.getValue();
    if (!reply)
        co_return;
    // A status of -1 is a refusal: the player record, the form and updateUserName stay as they
    // are. The reply's message is shown in either case.
    if (reply->status != -1) {
        if (ZODIR::me) {
            ZODIR::me->displayName = name;
            ZODIR::me->verified = 1;
        }
        if (ZODIR* shell = ZODIR::instance(); shell && shell->meView)
            shell->meView->FillData(ZODIR::me);
        if (aniPopupInputUserName)
            aniPopupInputUserName->Hide();
        updateUserName = {};
    }
    UIToast::Show(reply->message, UIToast::ToastType::Loading, messageToast.count());
}
