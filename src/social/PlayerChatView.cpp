/*
 * Shows a chat line either as a list row or as a timed speech bubble, with inListView choosing the
 * path. FillData sets the text or emoticon for both, then a row gets its name and time while a
 * bubble is shown and a hiding routine started. m_hiding holds that routine, so a newer line or
 * deactivation can stop it.
 */
#include "PlayerChatView.h"

#include "DateTimeConverter.h"
#include "ImageSheet.h"
#include "ShellState.h"

namespace {
QDateTime nowOr()
{
    // Without a clock this is an invalid date, and UpdateTime() then leaves the row's label alone.
    return PlayerChatView::localNow ? PlayerChatView::localNow() : QDateTime();
}

/// The emoticon number an emoticon line carries, or 0.
int emoticonNumber(const RootChatData& data)
{
    if (data.type != PlayerChatView::emoticonType)
        return 0;
    bool ok = false;
    const int number = data.message.toInt(&ok);
    // "7" gives 7, while "0", "25" and "abc" give 0, and such a line is shown as plain text.
    return ok && number >= 1 && number <= PlayerChatView::emoticonCount ? number : 0;
}
}  // namespace

qint32 PlayerChatView::ownId() { return ShellState::me ? ShellState::me->id : 0; }

void PlayerChatView::created()
{
    // A bubble waits hidden for its first line; a row shows what it is filled with.
    if (!inListView) {
        if (bubble)
            bubble->setVisible(false);
        if (emotion)
            emotion->setVisible(false);
    }
}

void PlayerChatView::deactivated()
{
    if (inListView)
        return;
    m_hiding.stop();
    hideBubble();
}

bool PlayerChatView::FillData(const RootChatData* data)
{
    if (!data || data->message.isEmpty() || !message)
        return false;
    showEmoticon(*data);
    if (inListView) {
        fillRow(*data);
        return true;
    }
    if (!bubble)
        return false;
    bubble->setVisible(true);
    // The previous line's wait is stopped first; left running, it would hide this line too early.
    m_hiding.stop();
    m_hiding = start(hideAfter(Seconds(delayTime)));
    return true;
}

void PlayerChatView::showEmoticon(const RootChatData& data)
{
    const int number = emoticonNumber(data);
    const ImageSheet* sheet = ImageSheet::Instance();
    // A valid number can still lack a clip. The picture then stays hidden, and the text is empty
    // all the same.
    SpriteClip* clip = number > 0 && sheet ? sheet->emoticon(number) : nullptr;
    const bool playing = clip && emotion && emotionPlayer;
    if (playing)
        emotionPlayer->Play(clip);
    else if (emotionPlayer)
        emotionPlayer->Clear();
    if (emotion)
        emotion->setVisible(playing);
    // The digits of an emoticon line are never shown as its text.
    message->setText(number > 0 ? QString() : data.message);
}

void PlayerChatView::fillRow(const RootChatData& data)
{
    if (displayName) {
        // Without a signed-in player ownId() is 0, so lines from real ids take otherColor.
        displayName->setColor(data.userId == ownId() ? myColor : otherColor);
        displayName->setText(data.userName + QStringLiteral(": "));
    }
    dateTime = nowOr();
    if (time)
        time->setText(justNow);
}

void PlayerChatView::UpdateTime()
{
    if (time && dateTime.isValid())
        time->setText(DateTimeConverter::ToRelativeTime(dateTime, nowOr()));
}

void PlayerChatView::hideBubble()
{
    if (bubble)
        bubble->setVisible(false);
    if (message)
        message->setText(QString());
    if (emotionPlayer)
        emotionPlayer->Clear();
    if (emotion)
        emotion->setVisible(false);
}

Routine PlayerChatView::hideAfter(Seconds delay)
{
    co_await waitUnscaled(delay);
    hideBubble();
}
