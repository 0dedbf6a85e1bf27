#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>

/// The frame around a lobby's room list: opening a table of one's own,
/// refreshing the tables, and a refresh whenever any player opens or closes
/// a table of the lobby; and the lobby's chat box, open as the hall starts,
/// which the chat button and its close button shut and open again.
class SanhCuocManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnTaoBan MEMBER m_btnTaoBan REQUIRED)
    Q_PROPERTY(Button* btnRefresh MEMBER m_btnRefresh REQUIRED)
    Q_PROPERTY(Button* btnTopTuan MEMBER m_btnTopTuan)
    Q_PROPERTY(Button* btnChat MEMBER m_btnChat)
    Q_PROPERTY(Button* btnCloseChat MEMBER m_btnCloseChat)
    Q_PROPERTY(QQuickItem* chatPanel MEMBER m_ChatPanel NOTIFY chatPanelChanged)
    Q_PROPERTY(bool isShowChat READ isShowChat NOTIFY chatPanelChanged)

public:
    using Component::Component;

    void OnClickButtonTaoBan();
    void OnClickButtonRefresh();
    void OnBtnTopTuanClicked();
    void OnCreateNewRoom() { OnClickButtonRefresh(); }
    void OnRemoveRoom() { OnClickButtonRefresh(); }
    void OnClickButtonChat() { ToggleShowChat(); }
    void OnClickButtonCloseChat() { ToggleShowChat(); }
    /// The chat box shows exactly when it is now to be open.
    void ToggleShowChat();
    bool isShowChat() const { return m_isShowChat; }

    QPointer<Button> m_btnTaoBan, m_btnRefresh, m_btnTopTuan, m_btnChat, m_btnCloseChat;
    QPointer<QQuickItem> m_ChatPanel;
    bool m_isShowChat = true;

signals:
    void chatPanelChanged();

protected:
    void created() override;
};
