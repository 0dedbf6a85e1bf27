#pragma once
#include "Component.h"
#include "LobbyRecords.h"
#include "SocialRecords.h"
#include "UIAnimation.h"
#include "UIListView.h"
#include "WarpClient.h"

#include <QList>
#include <QPointer>
#include <memory>

class RoomView;

/// The tables of the lobby the player entered, one row each. Showing it the
/// first time after the shell reset it subscribes the lobby, whose replies
/// bring the lobby's stakes and its tables; the rows are drawn from the
/// latter. While shown it answers invitations to a table of this lobby.
class RoomListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(UIAnimation* anim MEMBER anim REQUIRED)

public:
    using Component::Component;

    /// The lobby's stakes from its subscription; empty at first and at each reload.
    static inline RootRoom listData;
    /// The lobby's tables from the last room list; none at first.
    static inline std::shared_ptr<SanhCuocRoomList> listData1;
    /// The rows drawn.
    static inline QList<QPointer<RoomView>> listView;

    void Get_Data(bool reload);
    void Get_Data_If_Cleared();
    void FillData(bool reload);
    /// Forgets the rows; the shell calls it at each login.
    static void clearData() { listView.clear(); }
    void resetEnable() { isRootEnabled = false; }
    static void hideLoading();
    void InteractableToggles(bool interactable);
    /// Whether the hall has a room to join: always, as the server picks it.
    static int GetQuickRoomAvaibleSanhCuoc(const SanhCuocRoomList* data);
    /// A stake of the current money kind among the first offered; -1 without data, 0 without stakes.
    static qint64 GetQuickRoomAvaible(const RootRoom* data);

    void Wc_OnSubLobbyDone(WarpResponseResultCode status, const std::shared_ptr<RootRoom>& data);
    void Wc_OnSubSanhCuocDone(WarpResponseResultCode status, const std::shared_ptr<SanhCuocRoomList>& data);
    void Wc_OnInvite(const std::shared_ptr<RootConfig>& data);
    void WC_OnIAPInLobbyDone() {}

    QPointer<UIListView> uiListView;
    QPointer<UIAnimation> anim;
    bool isGetDataCalled = false;
    bool isRootEnabled = false;

protected:
    void created() override;
    void activated() override;
    void deactivated() override { m_inviteLife.end(); }
    void destroying() override
    {
        isRootEnabled = false;
        m_inviteLife.end();
    }

private:
    void clearRows();
    void listenForInvites();
    /// Invitations are heard at most once at a time: this lifetime spans one subscription.
    Lifetime m_inviteLife;
};
