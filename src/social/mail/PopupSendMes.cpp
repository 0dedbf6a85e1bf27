/*
 * Runs two forms, one for a mail to a player and one for feedback to the house. Other screens
 * reach them through the callbacks set in created, which go through s_instance. Show fixes the
 * recipient or leaves it to the id field, Send checks the input and sends the request, and the
 * reply handler clears and hides the form. Feedback takes the same path with its own field and
 * animation.
 */
#include "PopupSendMes.h"

#include "Mailbox.h"
#include "Markup.h"
#include "PopupSettings.h"
#include "PopupUserInfo.h"
#include "SubmitFormExtend.h"
#include "UIToast.h"
#include "requests/WarpRequest.h"

void PopupSendMes::created()
{
    // The first form made stays the registered one.
    if (!s_instance)
        s_instance = this;
    // The profile writes to its player through this form.
    PopupUserInfo::mailForm = [](std::shared_ptr<UserData> user) {
        if (s_instance)
            s_instance->Show(std::move(user));
    };
    Popups::MainMenu::PopupSettings::feedbackForm = [] {
        if (s_instance)
            s_instance->ShowFeedback();
    };
    if (WarpClient* client = WarpClient::wc) {
        // Bound to the form's life rather than its showing, so a reply is still handled after the
        // form was hidden.
        whileAlive(client->OnSentMessageDone, [this](WarpResponseResultCode code) { Wc_OnSentMessageDone(code); });
        whileAlive(client->OnFeedbackDone, [this](WarpResponseResultCode code) { Wc_OnFeedbackDone(code); });
    }
}

void PopupSendMes::destroying()
{
    // A form that isn't the registered one must leave the callbacks alone, since they serve the
    // other.
    if (s_instance != this)
        return;
    s_instance = nullptr;
    PopupUserInfo::mailForm = nullptr;
    Popups::MainMenu::PopupSettings::feedbackForm = nullptr;
}

void PopupSendMes::Show(std::shared_ptr<UserData> recipient)
{
    // A null recipient is the mode in which the id field is shown and Send reads it.
    m_userData = std::move(recipient);
    if (inputFieldSearchId) {
        inputFieldSearchId->setText(QString());
        inputFieldSearchId->setVisible(!m_userData);
    }
    // The name is escaped because the label reads markup, and a name with tags would otherwise
    // change the text. The replacement works on a copy, which keeps {0} in statusDefault for the
    // next recipient.
    if (status)
        status->setMarkup(m_userData ? QString(statusDefault).replace(QLatin1String("{0}"), Markup::escape(m_userData->displayName))
                                     : QString::fromUtf8(askRecipient));
    if (anim)
        anim->Show();
}

void PopupSendMes::Send()
{
    qint32 to = 0;
    QString name;
    if (m_userData) {
        to = m_userData->id;
        name = m_userData->displayName;
    } else if (const std::optional<qint32> typed = Mailbox::typedRecipient(inputFieldSearchId ? inputFieldSearchId->text() : QString())) {
        to = *typed;
        name = QStringLiteral("ID ") + QString::number(to);
    } else {
        UIToast::Show(QString::fromUtf8(askRecipient), UIToast::ToastType::Warning, SubmitFormExtend::toastTime.count());
        return;
    }
    if (!SubmitFormExtend::ValidateString(inputFieldTitle, SubmitFormExtend::messageTitle, true)
        || !SubmitFormExtend::ValidateString(inputFieldContent, SubmitFormExtend::messageContent, true))
        return;
    // The reply brings just a code, so the name is kept here for the success notice.
    m_sentTo = name;
    UIToast::ShowLoading(QStringLiteral("Đang gửi tin nhắn..."), sendWait);
    WarpRequest::SendMessage(to, inputFieldTitle->text(), inputFieldContent->text());
}

void PopupSendMes::Wc_OnSentMessageDone(WarpResponseResultCode code)
{
    // On failure the form stays open with its text, ready to be sent again.
    if (code != WarpResponseResultCode::SUCCESS)
        return;
    if (inputFieldTitle)
        inputFieldTitle->setText(QString());
    if (inputFieldContent)
        inputFieldContent->setText(QString());
    if (anim)
        anim->Hide();
    UIToast::ShowNotification(QStringLiteral("Đã gửi tin nhắn tới ") + m_sentTo);
}

void PopupSendMes::ShowFeedback()
{
    if (inputFieldFeedback)
        inputFieldFeedback->setText(QString());
    if (feedbackAnim)
        feedbackAnim->Show();
}

void PopupSendMes::SendFeedback()
{
    if (!inputFieldFeedback || !SubmitFormExtend::ValidateString(inputFieldFeedback, SubmitFormExtend::feedback, true))
        return;
    // The position of the tab that is on is the kind; with none on, it stays 0.
    int kind = 0;
    for (int i = 0; i < toggleGroup.size(); ++i)
        if (toggleGroup[i] && toggleGroup[i]->isOn())
            kind = i;
    WarpRequest::Feedback(static_cast<FeedbackType>(kind), inputFieldFeedback->text());
}

void PopupSendMes::Wc_OnFeedbackDone(WarpResponseResultCode code)
{
    if (code != WarpResponseResultCode::SUCCESS)
        return;
    UIToast::ShowNotification(
        QStringLiteral("Cảm ơn bạn đã gửi góp ý, chúng tôi sẽ xem xét và phản hồi sớm nhất!"));
    if (inputFieldFeedback)
        inputFieldFeedback->setText(QString());
    if (feedbackAnim)
        feedbackAnim->Hide();
}
