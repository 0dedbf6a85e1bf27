/*
 * Moves one line of text at a time across the strip and picks the next when it has run out. Server
 * replies refill the default list and pushed notices join a queue; `frame` alone advances the
 * clock and, at the end of a pass, takes from the queue first and from the defaults only when it
 * is empty. Each pass is timed by `totalTime`, which `show` sets from the text's length, so text
 * and duration change together. Nothing moves until `isRunning` is set by a reply, a notice,
 * `Action` or a later showing.
 */
#include "HeadlineManager.h"

#include "Engine.h"
#include "WarpClient.h"
#include "WarpRequest.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Seconds askAgainAfter{1.0};
}

void HeadlineManager::started()
{
    WarpRequest::GetSystemMessage(SystemMessageType::HEADLINE_MESSAGE);
    if (WarpClient* client = WarpClient::wc) {
        whileAlive(client->OnGetSystemMessagesDone,
                   [this](WarpResponseResultCode status, const QList<Message>& data) { Wc_OnGetSystemMessagesDone(status, data); });
        whileAlive(client->OnNewHeadLine, [this](const std::shared_ptr<MessageUserWin>& notice) {
            if (notice)
                Wc_OnNewHeadLine(*notice);
        });
    }
}

void HeadlineManager::activated()
{
    requestFrames();
    // `isStart` holds until a reply has given a first line to show, so the first showing waits for
    // that reply, while later ones move at once with what is already held.
    if (!isStart)
        isRunning = true;
    rewind();
    invoke(QStringLiteral("onLoaded"), askAgainAfter, [this] { onLoaded(); });
}

void HeadlineManager::deactivated() { isRunning = false; }

void HeadlineManager::onLoaded() { WarpRequest::GetSystemMessage(SystemMessageType::HEADLINE_MESSAGE); }

void HeadlineManager::Action()
{
    isRunning = true;
    NextText();
}

double HeadlineManager::scrollTime(qsizetype length) const
{
    // The cap is applied before the cast, so a huge length can't overflow `int`. With the
    // defaults, 40 characters count as 100 and take 20 s, and 150 take 30 s.
    const int counted = std::max<int>(static_cast<int>(std::min<qsizetype>(length, 1 << 20)), shortestCounted);
    return defaultTotalTime * counted / std::max(defaultMaxTextLength, 1);
}

void HeadlineManager::rewind()
{
    currentContentIndex = -1;
    if (!messages.isEmpty())
        NextText();
    elapsedTime = 0;
    beginX = originX;
    // Only a placeholder: `frame` works out the real end from the line's width before it uses it.
    endX = 0;
    placeLine(originX);
}

void HeadlineManager::show(const QString& text)
{
    if (contentTxt)
        contentTxt->setText(text);
    totalTime = scrollTime(text.size());
}

void HeadlineManager::placeLine(double x)
{
    // Whole pixels: a line between two pixels is filtered afresh each frame.
    if (rect)
        rect->setX(std::round(x));
}

double HeadlineManager::unseenLeadIn() const
{
    const QQuickItem* room = rect ? rect->parentItem() : nullptr;
    const double travel = beginX - endX;
    if (!room || travel <= 0 || beginX <= room->width())
        return 0;
    return totalTime * std::min(beginX - room->width(), travel) / travel;
}

void HeadlineManager::frame()
{
    if (!isRunning || !rect)
        return;
    endX = -rect->width();
    if (elapsedTime < totalTime) {
        // The lead-in is skipped by moving the clock forward, not the line, so the pace stays the
        // same. After the first frame the elapsed time is normally past it and the maximum changes
        // nothing.
        elapsedTime = std::max(elapsedTime, unseenLeadIn()) + engine().clock().deltaTime();
        const double t = std::min(elapsedTime / totalTime, 1.0);
        placeLine(beginX + (endX - beginX) * t);
        return;
    }
    if (!messages.isEmpty())
        NextText();
    else
        NextTextMessDeaflt();
    placeLine(originX);
    beginX = originX;
    elapsedTime = 0;
}

void HeadlineManager::NextText()
{
    if (messages.isEmpty() || currentContentIndex >= messages.size() - 1)
        return;
    ++currentContentIndex;
    isRunDefault = false;
    show(messages[currentContentIndex].message);
    // The last notice stays on screen for its scroll; the queue is free for new ones.
    if (currentContentIndex == messages.size() - 1) {
        // Clearing at the last notice means a queue that isn't empty still has one to show, which
        // `frame` relies on. Of three notices the indexes run 0, 1, 2, then back to -1, so the
        // next one pushed is found at 0.
        currentContentIndex = -1;
        messages.clear();
    }
}

void HeadlineManager::NextTextMessDeaflt()
{
    if (messagesDefault.isEmpty()) {
        // A blank line still counts as the shortest length, so it lasts a full pass, and a notice
        // pushed meanwhile waits for its end.
        show(QString());
        return;
    }
    isRunDefault = true;
    // The modulo also brings the index back into range when a reply has replaced the list with a
    // shorter one.
    currentContentDefaultIndex = (currentContentDefaultIndex + 1) % messagesDefault.size();
    show(messagesDefault[currentContentDefaultIndex].content);
}

void HeadlineManager::Wc_OnNewHeadLine(const MessageUserWin& notice)
{
    messages.append(notice);
    isRunning = true;
}

void HeadlineManager::Wc_OnGetSystemMessagesDone(WarpResponseResultCode status, const QList<Message>& data)
{
    Q_UNUSED(status);
    if (isRunDefault) {
        currentContentIndex = -1;
        isRunDefault = false;
    }
    if (data.isEmpty())
        return;
    bool first = true;
    for (Message message : data) {
        if (message.senderId != 0 || !message.senderName.isEmpty() || message.type != 3 || !message.defaultHeadline)
            continue;
        // The old defaults go only once a fitting entry turns up, so a reply without one leaves
        // the loop as it was.
        if (first)
            messagesDefault.clear();
        first = false;
        message.typeMessage = 0;
        messagesDefault.append(message);
    }
    // Later replies only refresh the list; the line now on screen runs on. If neither list has
    // anything, `isStart` stays set and the next reply tries again.
    if (!isStart)
        return;
    if (messages.isEmpty() && !messagesDefault.isEmpty()) {
        currentContentDefaultIndex = -1;
        NextTextMessDeaflt();
        isStart = false;
        isRunning = true;
    } else if (!messages.isEmpty()) {
        currentContentIndex = -1;
        isRunning = true;
        NextText();
        isStart = false;
    }
}
