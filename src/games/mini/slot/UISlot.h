#pragma once
#include "Component.h"
#include "Effect_Jackpot.h"
#include "Enums.h"
#include "LobbyRecords.h"
#include "MiniGameRecords.h"
#include "SeatMoney.h"
#include "SlotMachine.h"
#include "SlotScreen.h"
#include "UIAnimation.h"
#include "pool/ObjectPool.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "codes/WarpCodes.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QVariantList>
#include <QVector3D>
#include <memory>

class SlotGameManager;


/// The one screen of every slot lobby: it picks the machine's skin, joins the
/// cheapest room by itself, lets the player choose paylines, bet level, trial
/// and auto-spin, sends each spin and plays back what its controller hands it.
/// The server decides every face, win and balance.
class UISlot : public Component, public SeatMoney, public SlotScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SlotMachine* slotMachine MEMBER slotMachine REQUIRED)
    Q_PROPERTY(SlotGameManager* gameManager MEMBER gameManager REQUIRED)
    Q_PROPERTY(Label* moneyLabel MEMBER moneyLabel REQUIRED)
    Q_PROPERTY(Label* currentBetLabel MEMBER currentBetLabel REQUIRED)
    Q_PROPERTY(Label* totalBetLabel MEMBER totalBetLabel REQUIRED)
    Q_PROPERTY(Label* lastWinLabel MEMBER lastWinLabel REQUIRED)
    /// The joined room's fund.
    Q_PROPERTY(Label* jackpotLabel MEMBER jackpotLabel REQUIRED)
    Q_PROPERTY(Effect_Jackpot* jackpotEfx MEMBER jackpotEfx)
    /// The payline choice.
    Q_PROPERTY(UIAnimation* popUp MEMBER popUp)
    Q_PROPERTY(UIAnimation* popUpSelectRoom MEMBER popUpSelectRoom)
    Q_PROPERTY(QQuickItem* poEffectSpawnTextEfx MEMBER poEffectSpawnTextEfx)
    /// Where the paylines' drawings lie.
    Q_PROPERTY(QQuickItem* paylineLayer MEMBER paylineLayer)
    Q_PROPERTY(QQmlComponent* coinRainEfxPrefab READ coinRainOf WRITE setCoinRain)
    Q_PROPERTY(Button* btAddMoneyToAgent MEMBER btAddMoneyToAgent)
    /// Closes the screen; the rankings press it to leave the machine.
    Q_PROPERTY(Button* btCloseGame MEMBER btCloseGame)
    Q_PROPERTY(bool selectAllAtStart MEMBER selectAllAtStart)
    /// Sound names of a payline shown while it is chosen or not.
    Q_PROPERTY(QString soundOnLineSelect MEMBER soundOnLineSelect)
    Q_PROPERTY(QString soundOffLineSelect MEMBER soundOffLineSelect)

    Q_PROPERTY(QList<bool> linesOnGame READ linesOnGame NOTIFY linesChanged)
    Q_PROPERTY(QList<bool> linesOnTab READ linesOnTab NOTIFY linesChanged)
    Q_PROPERTY(int totalLine READ chosenLines NOTIFY linesChanged)
    Q_PROPERTY(QString totalLineLableInPopup READ linesSummary NOTIFY linesChanged)
    Q_PROPERTY(QString buttonSpinStatusLabel READ spinStatus NOTIFY statusChanged)
    Q_PROPERTY(bool trial READ trial WRITE setTrial NOTIFY statusChanged)
    Q_PROPERTY(QString trialText READ trialText NOTIFY statusChanged)
    Q_PROPERTY(bool autoSpin READ autoSpin NOTIFY statusChanged)
    Q_PROPERTY(QString autoText READ autoText NOTIFY statusChanged)
    Q_PROPERTY(bool isSpining READ spinBusy NOTIFY statusChanged)
    /// The lobby's rooms, cheapest first as the server lists them: {id, bet, funds, joined}.
    Q_PROPERTY(QVariantList rooms READ roomsModel NOTIFY roomsChanged)
    Q_PROPERTY(int skin READ skinNumber CONSTANT)

public:
    using Component::Component;

    static inline QPointer<UISlot> instance;

    static constexpr int lineCount = 20;
    static constexpr Seconds toastTime{1};
    static constexpr double textDelay = 0.5, textTime = 3.5;
    static constexpr double comboStep = 0.15;
    static constexpr int comboSounds = 20;
    static constexpr double lineStep = 0.7;
    static constexpr int coinRainPool = 4, textPool = 10;

    static constexpr auto noLineText = "Vui lòng chọn dòng cược...!";
    static constexpr auto waitSpinText = "Vui lòng chờ lượt quay kết thúc";
    static constexpr auto waitReelsText = "Vui lòng đợi lượt quay kết thúc...!";
    static constexpr auto failedText = "Có sự cố xảy ra, vui lòng thử lại...";

    /// The machine's skin of a lobby.
    static int skinOf(LobbyId lobby);

    // The screen's controls.
    Q_INVOKABLE void Spin();
    Q_INVOKABLE void AutoSpinToggle(bool on);
    Q_INVOKABLE void ChangeBetRoom(int roomIndex);
    Q_INVOKABLE void Select_Tat();
    Q_INVOKABLE void Select_Bo();
    Q_INVOKABLE void Select_Le();
    Q_INVOKABLE void Select_Chan();
    Q_INVOKABLE void toggleLineOnGame(int index);
    Q_INVOKABLE void toggleLineOnTab(int index);
    Q_INVOKABLE void UpdateStatusFromTabGame();
    Q_INVOKABLE void UpdateStatusFromMainGame();
    Q_INVOKABLE void UpdateUI();
    Q_INVOKABLE void ShowUserHistory();
    Q_INVOKABLE void ShowJacpotHistory();
    Q_INVOKABLE void OpenRooms();
    Q_INVOKABLE void OpenLines();
    /// The close button: the shell's back step, which waits for a spin.
    Q_INVOKABLE void CloseGame();
    /// The row payline `line` takes on each reel, for its drawing.
    Q_INVOKABLE QList<int> rowsOfLine(int line) const;
    /// The picture of `symbol` in this machine's skin; empty while the registry lacks it.
    Q_INVOKABLE QUrl symbolPicture(int symbol) const;

    // What the controller calls, in the order of a result.
    void ResetSpin();
    void DoSpin(const SlotMachine::Faces& faces);
    void SetWinCoinAndSpinAndUserCoin(qint64 chip, qint32 freeSpin, qint64 userCoin);
    void SpawnTextEfx(const QString& text, QVector3D position);
    void CreateCoinRainEfx();
    void CreateSpecialEfx(int jackpotType, qint64 money);
    void ShowLine(const QList<PayLine>& payLines);
    void OnSpinCompleted();
    void UpdateJackpotValue(qint32 id, qint64 value);
    /// A spin the server refused: the screen is free again and shows the true balance.
    void OnSpinRefused();

    bool spinBusy() const override { return isSpining; }
    bool showOwnMoney(qint64 total) override;

    QList<bool> linesOnGame() const { return m_game; }
    QList<bool> linesOnTab() const { return m_tab; }
    int chosenLines() const { return totalLine; }
    QString linesSummary() const;
    QString spinStatus() const { return m_status; }
    bool trial() const { return m_trial; }
    void setTrial(bool on);
    QString trialText() const;
    bool autoSpin() const { return m_auto; }
    QString autoText() const;
    QVariantList roomsModel() const;
    int skinNumber() const { return m_skin; }
    int coinRains() const { return m_coinRains; }
    QQmlComponent* coinRainOf() const { return coinRainEfxPrefab; }
    void setCoinRain(QQmlComponent* made);

    QPointer<SlotMachine> slotMachine;
    QPointer<SlotGameManager> gameManager;
    QPointer<Label> moneyLabel, currentBetLabel, totalBetLabel, lastWinLabel, jackpotLabel;
    QPointer<Effect_Jackpot> jackpotEfx;
    QPointer<UIAnimation> popUp, popUpSelectRoom;
    QPointer<QQuickItem> poEffectSpawnTextEfx, paylineLayer;
    QPointer<QQmlComponent> coinRainEfxPrefab, textEfxPrefab;
    QPointer<Button> btAddMoneyToAgent, btCloseGame;
    bool selectAllAtStart = false;
    QString soundOnLineSelect = QStringLiteral("click"), soundOffLineSelect = QStringLiteral("Click Off");

    LobbyId lobbyIdCurrent{};
    QList<qint32> listLineSelected;
    qint64 betRoomValue = 0;
    qint32 freeValue = 0;
    bool isSpining = false;
    bool isAutoJoinRoom = false;
    int totalLine = 0;
    qint64 totalBet = 0;
    qint64 nextBetRoomValue = 0;

signals:
    void linesChanged();
    void statusChanged();
    void roomsChanged();

protected:
    void created() override;
    void activated() override;
    void deactivated() override;
    void destroying() override;

private:
    void AutoCheckAndJoinRoom(bool autoJoinRoom);
    void Wc_OnGetRoomsDone(WarpResponseResultCode status, const QList<RoomSlot>& data);
    void Wc_OnJoinRoomDone(WarpResponseResultCode status, const std::shared_ptr<Room>& data);
    void Wc_OnLeaveRoom(const std::shared_ptr<Room>& room, qint32 status);
    void joinRoom(qint64 bet);
    /// The top-up popup, as the lobby bar's top-up opens it.
    void openTopUp();
    void setStatus(const QString& status);
    void setLines(QList<bool>& lines, const std::function<bool(int)>& on);
    void highlightLine(qint32 line, double delay);
    void showMoney(qint64 value);
    void showJoinedFund();
    static QString amount(qint64 value);

    Lifetime m_listening;
    std::unique_ptr<ObjectPool> m_texts, m_coins;
    QList<bool> m_game = QList<bool>(lineCount, false), m_tab = QList<bool>(lineCount, false);
    QString m_status;
    bool m_trial = false, m_auto = false;
    int m_skin = 796;
    int m_coinRains = 0;
    qint32 m_joinedRoom = 0;
    /// The free spins the last result of each room left the player: the server holds them by room.
    QHash<qint32, qint32> m_freeByRoom;
};
