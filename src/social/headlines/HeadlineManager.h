#pragma once
#include "Component.h"
#include "WarpCodes.h"
#include "records/SocialRecords.h"
#include "widgets/Label.h"

#include <QList>
#include <QPointer>

/// The lobby's ticker: one line at a time scrolls from `originX` to its own
/// width left of the strip. Big wins that the server pushes come first, each
/// once; between them the default headlines, the server's system messages of
/// the headline kind, repeat in a loop. A line of up to `defaultMaxTextLength`
/// characters takes `defaultTotalTime`; a longer one takes longer, in
/// proportion, so every line moves at about the same speed.
class HeadlineManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* contentTxt MEMBER contentTxt REQUIRED)
    Q_PROPERTY(QQuickItem* rect MEMBER rect REQUIRED)
    Q_PROPERTY(int defaultMaxTextLength MEMBER defaultMaxTextLength)

public:
    using Component::Component;

    /// The shortest length that counts for a line's scroll time.
    static constexpr int shortestCounted = 100;

    void Wc_OnGetSystemMessagesDone(WarpResponseResultCode status, const QList<Message>& data);
    void Wc_OnNewHeadLine(const MessageUserWin& notice);
    void NextText();
    void NextTextMessDeaflt();
    /// Asks for the headlines again; runs a second after each showing.
    void onLoaded();
    /// Starts the line moving with the next notice.
    Q_INVOKABLE void Action();

    /// The scroll time of a line of `length` characters.
    double scrollTime(qsizetype length) const;

    bool running() const { return isRunning; }
    const QList<MessageUserWin>& queued() const { return messages; }
    const QList<Message>& defaults() const { return messagesDefault; }
    double lineTime() const { return totalTime; }

    QPointer<Label> contentTxt;
    QPointer<QQuickItem> rect;
    int defaultMaxTextLength = 100;

protected:
    void started() override;
    void activated() override;
    void deactivated() override;
    void frame() override;

private:
    void rewind();
    void show(const QString& text);
    void placeLine(double x);
    /// The part of a line's scroll spent right of a strip narrower than `originX`, where nobody
    /// sees it: a line enters at the strip's edge as soon as it is there, at the pace it keeps.
    double unseenLeadIn() const;

    QList<MessageUserWin> messages;
    QList<Message> messagesDefault;
    double defaultTotalTime = 20;
    double originX = 1000;
    double totalTime = 20;
    double elapsedTime = 0, beginX = 0, endX = 0;
    int currentContentIndex = -1;
    int currentContentDefaultIndex = -1;
    bool isRunning = false;
    bool isRunDefault = false;
    bool isStart = true;
};
