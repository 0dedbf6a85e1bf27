#pragma once
#include "Component.h"
#include "AnimaMoveListPoint.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include <QPointer>
#include <QQmlListProperty>

class RegisterView;

/// The main scene's small button actions of the lobby screens: the
/// portal's page, links and the dialler, notices, the reconnect cover's
/// status, the display-name form, the top-up and the safe. The first one created serves; a later
/// copy takes its scene object away.
class ManagerUIViewButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString linkFanFacebook MEMBER linkFanFacebook)
    Q_PROPERTY(Label* statusSocket MEMBER statusSocket)
    Q_PROPERTY(QQuickItem* popupUpdateProfile MEMBER popupUpdateProfile)
    Q_PROPERTY(RegisterView* registerView MEMBER registerView)
    /// The ranking panel's pages: the top players' board, then the day's winners.
    Q_PROPERTY(QQmlListProperty<QQuickItem> contentTopRanking READ contentTopRankingList)
    /// The lobby's top-fund panel, the seconds it stays before it hides itself, and its opening's state.
    Q_PROPERTY(QQuickItem* popupTopfund MEMBER popupTopfund)
    Q_PROPERTY(double timeCloseTopFund MEMBER timeCloseTopFund)
    Q_PROPERTY(bool topFundAnimated READ topFundAnimated NOTIFY topFundChanged)
    Q_PROPERTY(bool topFundOpen READ topFundOpen NOTIFY topFundChanged)
    /// The agency directory's button on the lobby's bottom bar.
    Q_PROPERTY(Button* btAgent MEMBER BtAgent)

public:
    using Component::Component;

    static ManagerUIViewButton* instance() { return s_instance; }

    /// A message with no title and a button that closes it.
    Q_INVOKABLE void ShowNotifi(const QString& mess);
    /// Opens the label's address in the browser; an empty one opens nothing.
    Q_INVOKABLE void OpenLink(Label* linkfb);
    Q_INVOKABLE void OpenFanFacebook();
    /// Dials the label's number, or says there is none.
    Q_INVOKABLE void CallPhoneToString(Label* labelPhone);
    /// The connection's state on the reconnect cover; a connected, reachable game lifts the cover.
    Q_INVOKABLE void CheckReconect();
    /// Asks the game server whether that game has an event running; nothing for no game (0).
    Q_INVOKABLE void CheckEventTopGame(int zoneId);
    /// The display-name form of the profile.
    Q_INVOKABLE void OpenPopupUpdateProfile();
    /// The top-up popup, on the tab its controller shows first.
    Q_INVOKABLE void OpenPopupInApp();
    /// Asks for the day's winners and turns the ranking panel to their page.
    Q_INVOKABLE void OpenTopWiner();
    QQmlListProperty<QQuickItem> contentTopRankingList() { return {this, &ContentTopRanking}; }
    QList<QQuickItem*> ContentTopRanking;
    /// Shows the safe's window, when given, and asks for the safe's balance.
    Q_INVOKABLE void OpenWallet(QQuickItem* obj);
    /// Shows the agency window, when given, and asks for the agencies.
    Q_INVOKABLE void OpenListAgent(QQuickItem* obj);
    /// Taps the agency button while the server lets it show; the top-up's agency entry calls it.
    Q_INVOKABLE void OpenPopupAgentDicrectory();
    /// Shows or hides the agency button, as the server says.
    void showAgencyButton(bool shown);
    QPointer<Button> BtAgent;

    /// Whether the top-fund panel is open; it starts so.
    static inline bool isOpenTopFund = true;
    /// The panel's opening runs exactly when it was left open.
    Q_INVOKABLE void OnEnableTopFund();
    /// Opens or closes the top-fund panel.
    Q_INVOKABLE void OpenPopupTopFund();
    /// Hides the top-fund panel `timeCloseTopFund` seconds from now.
    Q_INVOKABLE void ICloseTopFunds();
    /// Asks for the funds of that level and turns the ranking panel to its first page.
    Q_INVOKABLE void OpenTopFund(int bet);
    /// Shows the super jackpot's window with the look of that level; another level keeps the look.
    Q_INVOKABLE void OpenGameminiSuperJackpot(int bet);
    Q_INVOKABLE void JoinRoomSuperJackpot(int bet);

    // The agency window's gift and history tabs (ManagerUIViewButtonAgency.cpp)
    /// Moves the tab marker to the gift tab.
    Q_INVOKABLE void OpenTabGiving(AnimaMoveListPoint* animaMoveListPoint);
    Q_INVOKABLE void GetHistoryCashInAgent();
    Q_INVOKABLE void GetHistoryCashOutAgent();
    bool topFundAnimated() const { return m_topFundAnimated; }
    bool topFundOpen() const { return m_topFundOpen; }
    QPointer<QQuickItem> popupTopfund;
    double timeCloseTopFund = 0.3;

signals:
    void topFundChanged();

public:

    /// The address of the portal's social-network page; the login reply names it.
    QString linkFanFacebook;
    QPointer<Label> statusSocket;
    QPointer<QQuickItem> popupUpdateProfile;
    QPointer<RegisterView> registerView;

protected:
    void created() override;
    void destroying() override;

private:
    Routine closeTopFunds();
    bool m_topFundAnimated = false;
    bool m_topFundOpen = false;
    static inline QPointer<ManagerUIViewButton> s_instance;
};
