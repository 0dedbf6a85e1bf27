#pragma once
#include "Clock.h"
#include "Component.h"
#include "SocialRecords.h"
#include "effects/SpriteAnimator.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <functional>

/// One chat line: a row of the chat list (`inListView`), with the sender's
/// name in his colour, the message and how long ago it came; or a seat's
/// speech bubble, which shows the line and hides again after `delayTime`
/// seconds of real time, its text emptied, a newer line starting the wait
/// afresh. A line of type 2 is an emoticon: its number plays in `emotion`
/// in place of the digits.
class PlayerChatView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inListView MEMBER inListView)
    /// The bubble that shows and hides; a row shows itself.
    Q_PROPERTY(QQuickItem* bubble MEMBER bubble)
    Q_PROPERTY(Label* message MEMBER message REQUIRED)
    Q_PROPERTY(Label* displayName MEMBER displayName)
    Q_PROPERTY(Label* time MEMBER time)
    Q_PROPERTY(Picture* emotion MEMBER emotion)
    Q_PROPERTY(SpriteAnimator* emotionPlayer MEMBER emotionPlayer)
    Q_PROPERTY(QColor myColor MEMBER myColor)
    Q_PROPERTY(QColor otherColor MEMBER otherColor)
    /// Seconds a bubble's line stays shown.
    Q_PROPERTY(double delayTime MEMBER delayTime)

public:
    /// A room line of this type carries an emoticon's number.
    static constexpr qint32 emoticonType = 2;
    static constexpr int emoticonCount = 24;
    static inline const QString justNow = QStringLiteral("vài giây trước");

    using Component::Component;

    /// Shows the line; false when there is none or it has no text.
    bool FillData(const RootChatData* data);
    /// A row's time: how long ago it was filled.
    void UpdateTime();

    /// The local date and time that rows are dated by; the app's clock once the app wires it.
    static inline std::function<QDateTime()> localNow;
    /// The player's own id, whose lines take `myColor`.
    static qint32 ownId();

    bool inListView = false;
    QPointer<QQuickItem> bubble;
    QPointer<Label> message;
    QPointer<Label> displayName;
    QPointer<Label> time;
    QPointer<Picture> emotion;
    QPointer<SpriteAnimator> emotionPlayer;
    QColor myColor{0, 255, 0};
    QColor otherColor{255, 235, 4};
    double delayTime = 0;
    QDateTime dateTime;

protected:
    void created() override;
    /// A bubble's line ends with the bubble's showing.
    void deactivated() override;

private:
    /// The emoticon of an emoticon line, else none; the message label shows the rest.
    void showEmoticon(const RootChatData& data);
    void fillRow(const RootChatData& data);
    void hideBubble();
    Routine hideAfter(Seconds delay);
    RoutineHandle m_hiding;
};
