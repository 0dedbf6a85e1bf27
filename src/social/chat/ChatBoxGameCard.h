#pragma once
#include "Component.h"
#include "SocialRecords.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/LayoutGroup.h"
#include "widgets/ScrollView.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlComponent>

/// The card lobby's chat box: a field and a column of the lines of everybody
/// in the lobby's room list or at its tables, the newest at the bottom, the
/// player's own name in green and the others' in yellow. It hears the lines
/// while it is shown and keeps the newest `keptLines`.
class ChatBoxGameCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* input MEMBER input REQUIRED)
    Q_PROPERTY(QQmlComponent* viewChatBox MEMBER viewChatBox REQUIRED)
    Q_PROPERTY(LayoutGroup* folderViewChat MEMBER folderViewChat REQUIRED)
    Q_PROPERTY(ScrollView* scrollRectChat MEMBER scrollRectChat REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY linesChanged)

public:
    static constexpr int keptLines = 100;
    static inline const QColor ownColor{0, 255, 0, 255};
    static inline const QColor otherColor{255, 235, 4, 255};

    using Component::Component;

    /// Sends the field's text; an empty field sends nothing.
    Q_INVOKABLE void SendChatBox();
    void OnChatBoxGameCardInLobbyDone(const MessageChatBoxGameCardLobby* data);

    int count() const { return int(listItemChat.size()); }
    /// The markup of a line: the name and ":" in its colour, a blank and the message, all escaped.
    static QString lineMarkup(const MessageChatBoxGameCardLobby& data, qint32 ownId);

    QPointer<InputField> input;
    QPointer<QQmlComponent> viewChatBox;
    QPointer<LayoutGroup> folderViewChat;
    QPointer<ScrollView> scrollRectChat;
    /// The lines' labels, oldest first.
    QList<QPointer<Label>> listItemChat;

signals:
    void linesChanged();

protected:
    void created() override;
    void activated() override;

private:
    Routine scrollDown();
    /// The text last sent, whose echo empties the field.
    QString m_sent;
};
