#pragma once
#include "ChatLines.h"
#include "Component.h"
#include "LobbyRecords.h"
#include "PlayerChatListView.h"
#include "SingletonComponent.h"
#include "SocialRecords.h"
#include "UIAnimation.h"
#include "controls/UIToggleGroup.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <array>

/// Whose lines the chat panel sends to and shows.
enum class ChatMode { Room = 0, World = 1, Zone = 2 };

/// The chat panel of the lobby and the tables: one list of lines; free text
/// to everybody (the world chat), quick texts and emoticons to the table the
/// player sits at; the world's last lines as it first opens. It is made when
/// first opened and shows the lines `ChatLines` has kept until then.
class ChatView : public SingletonComponent, public SingletonInstance<ChatView> {
    Q_OBJECT
    QML_ELEMENT
    /// Which lines the list shows now.
    enum class Shown { Room, World, Zone, Table };
    Q_PROPERTY(InputField* inputChat MEMBER inputChat REQUIRED)
    Q_PROPERTY(Button* buttonSendChat MEMBER buttonSendChat REQUIRED)
    Q_PROPERTY(Label* chatTitle MEMBER chatTitle REQUIRED)
    Q_PROPERTY(PlayerChatListView* chatListView MEMBER chatListView REQUIRED)
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    Q_PROPERTY(UIToggleGroup* toggleGroupChatType MEMBER toggleGroupChatType)
    Q_PROPERTY(UIToggleGroup* toggleGroupChatMode MEMBER toggleGroupChatMode)
    Q_PROPERTY(QQuickItem* modeGroup MEMBER modeGroup)
    Q_PROPERTY(double delayTimeSend MEMBER delayTimeSend)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    /// The table's own lines show: its quick texts and emoticons are offered.
    Q_PROPERTY(bool atTableView READ atTableView NOTIFY titleChanged)
    Q_PROPERTY(QStringList quickTexts READ quickTexts CONSTANT)

public:
    static inline const QString roomTitle = QStringLiteral("CHAT ROOM");
    static inline const QString worldTitle = QStringLiteral("CHAT CHUNG");
    static inline const QString zoneTitle = QStringLiteral("CHAT GAME");
    static inline const QString tableTitle = QStringLiteral("CHAT BÀN");
    static inline const std::array<QString, 5> quickChat{
        QStringLiteral("Đặt tài hay xĩu đây các bac!"), QStringLiteral("Tài tài đi nào!"),
        QStringLiteral("Xĩu xĩu đi nào!"), QStringLiteral("Chúc các bạn chơi vui vẻ!"),
        QStringLiteral("Có ai trả lời tôi không!")};
    static constexpr Seconds emotionLock{1.0};

    using SingletonComponent::SingletonComponent;

    /// Opens on the table's lines at a table, else on the world's.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Show(int mode, bool showChatType, bool showChatMode);
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void SendChatText();
    Q_INVOKABLE void SendQuickChat(int quickIndex);
    Q_INVOKABLE void SendChatEmotion(int emotionIndex);
    Q_INVOKABLE void ChangeMode(int mode);
    Q_INVOKABLE void updateChatViewGame();
    Q_INVOKABLE void updateChatViewWorld();
    Q_INVOKABLE void updateChatViewZone();
    void FillData(const RootChatData& data);
    void FillData(const QList<RootChatData>& data);

    ChatMode chatMode = ChatMode::World;
    double delayTimeSend = 3;
    double timeSendQuickChat = 0;
    QPointer<InputField> inputChat;
    QPointer<Button> buttonSendChat;
    QPointer<Label> chatTitle;
    QPointer<PlayerChatListView> chatListView;
    QPointer<UIAnimation> anim;
    QPointer<UIToggleGroup> toggleGroupChatType, toggleGroupChatMode;
    QPointer<QQuickItem> modeGroup;

    QString title() const { return chatTitle ? chatTitle->text() : QString(); }
    bool atTableView() const { return m_shown == Shown::Room; }
    static QStringList quickTexts() { return {quickChat.begin(), quickChat.end()}; }
    /// At a table: a room is joined and it has an id.
    static bool atTable();

signals:
    void titleChanged();

protected:
    void awake() override;
    void activated() override;

private:
    void setTitle(const QString& text);
    void OnGetHistoryChatDelegate(const RootChatHistoryData* data);
    void OnJoinRoomDone(qint32 result);
    void OnLeaveRoom(const Room* room, qint32 status);
    Routine afterSend();
    /// A new line of the world or the room, joining the list shown.
    void heard(const RootChatData& line);
    bool m_historyAsked = false;
    Shown m_shown = Shown::World;
    RoutineHandle m_sent;
    /// The quick text an empty world send takes next.
    std::size_t m_nextQuickText = 0;
};
