#pragma once
#include "AvatarView.h"
#include "Component.h"
#include "HistoryListView.h"
#include "LotteryPanel.h"
#include "MiniGameRecords.h"
#include "UIAnimation.h"
#include "widgets/InputField.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>

/// The lottery panel of the main scene: the player picks a kind of bet, its
/// numbers on a grid and a stake, confirms, and the bet goes to the server,
/// which draws at 18:30 and pays. The panel also shows the draw's results day
/// by day and his lottery history. The shell opens it in place of a table.
class GameNumberController : public Component, public LotteryPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* animPanel MEMBER animPanel)
    Q_PROPERTY(InputField* inputBet MEMBER inputBet)
    Q_PROPERTY(QQuickItem* popupHistory MEMBER PopupHistory)
    Q_PROPERTY(HistoryListView* historyViewTraditional MEMBER historyViewTraditional)
    Q_PROPERTY(AvatarView* currentPlayer MEMBER CurrentPlayer)
    Q_PROPERTY(int curBetType READ betType NOTIFY kindChanged)
    Q_PROPERTY(int curXienType READ xienType NOTIFY kindChanged)
    Q_PROPERTY(int curDauDuoi READ dauDuoi NOTIFY kindChanged)
    Q_PROPERTY(QString txtRatioWin READ ruleText NOTIFY kindChanged)
    Q_PROPERTY(bool resultPage READ resultPage NOTIFY pageChanged)
    Q_PROPERTY(int choices READ choices NOTIFY choicesChanged)
    Q_PROPERTY(QStringList lstTxtResult READ resultLines NOTIFY resultsChanged)
    Q_PROPERTY(bool objResult READ hasResult NOTIFY resultsChanged)
    Q_PROPERTY(QString txtPreDay READ preDay NOTIFY resultsChanged)
    Q_PROPERTY(QString txtCurResult READ curDay NOTIFY resultsChanged)
    Q_PROPERTY(QString txtNextDay READ nextDay NOTIFY resultsChanged)
    Q_PROPERTY(bool btnPreResult READ prevShown NOTIFY resultsChanged)
    Q_PROPERTY(bool btnNextResult READ nextShown NOTIFY resultsChanged)
    Q_PROPERTY(bool isToday READ isToday NOTIFY resultsChanged)

public:
    using Component::Component;

    enum NumberBetType { De = 0, Lo = 1, Xien = 2, Dau = 5, Duoi = 6 };
    Q_ENUM(NumberBetType)
    enum XienType { Xien2 = 2, Xien3 = 3, Xien4 = 4 };
    Q_ENUM(XienType)
    /// The grids: 00 to 99 for Đề and Lô, 0 to 9 for Đầu and Đuôi, and the four of Xiên.
    enum Grid { LstNumberLo = 0, LstNumberDauDuoi = 1, LstNumberXien = 2 };
    Q_ENUM(Grid)
    static constexpr qint64 minimumStake = 8000;
    /// The stake's step by kind; Đề's is 0, so plus and minus leave its stake as it stands.
    static constexpr std::array<qint64, 7> RatioBet{0, 10000, 10000, 10000, 10000, 10000, 10000};

    static GameNumberController* instance() { return s_instance; }

    void ShowGame() override;
    void HideGame() override;

    Q_INVOKABLE void OnClickSellectBet(int kind);
    Q_INVOKABLE void OnClickSellectXienType(int type);
    Q_INVOKABLE void OnClickSellectDauDuoi(int kind);
    Q_INVOKABLE void OnClickPlusBet();
    Q_INVOKABLE void OnClickSubBet();
    Q_INVOKABLE void SendBet();
    Q_INVOKABLE void ResetAll();
    Q_INVOKABLE void ShowBetNumberKind();
    Q_INVOKABLE void ShowResultPage();
    Q_INVOKABLE void ShowPrevDayResult();
    Q_INVOKABLE void ShowNextDayResult();
    Q_INVOKABLE void OnClickShowHistory();
    Q_INVOKABLE void OnBackClick();
    Q_INVOKABLE void DisplayPlayerInfo();

    /// Whether `number` is chosen on a grid; Xiên's grids are 2 to 5.
    Q_INVOKABLE bool isOn(int grid, int number) const;
    Q_INVOKABLE void toggle(int grid, int number);
    /// The kind's name as the confirmation says it.
    static QString TextNameBetType(int betType);

    /// The draw results the server sent, by day.
    void OnServerResponse(const QList<LotteryHistory>& results);
    /// The kind sent and the numbers chosen for it, in grid order.
    std::pair<qint32, QList<qint32>> chosenBet() const;
    /// The stake typed, read as a whole number without blanks, dots or commas; none when empty or no number.
    std::optional<qint64> stakeValue() const;
    void setCurrentDay(const QDate& day);
    QDate currentDay() const { return currentDayView; }

    int betType() const { return curBetType; }
    int xienType() const { return curXienType; }
    int dauDuoi() const { return curDauDuoi; }
    QString ruleText() const;
    bool resultPage() const { return m_resultPage; }
    int choices() const { return m_choices; }
    QStringList resultLines() const { return m_resultLines; }
    bool hasResult() const { return m_hasResult; }
    QString preDay() const { return m_preDay; }
    QString curDay() const { return m_curDay; }
    QString nextDay() const { return m_nextDay; }
    bool prevShown() const { return m_prevShown; }
    bool nextShown() const { return m_nextShown; }
    bool isToday() const;
    static QString dayKey(const QDate& day) { return day.toString(QStringLiteral("dd/MM/yyyy")); }

    QPointer<UIAnimation> animPanel;
    QPointer<InputField> inputBet;
    QPointer<QQuickItem> PopupHistory;
    QPointer<HistoryListView> historyViewTraditional;
    QPointer<AvatarView> CurrentPlayer;

signals:
    void kindChanged();
    void pageChanged();
    void choicesChanged();
    void resultsChanged();

protected:
    void created() override;
    void started() override;
    void activated() override;
    void destroying() override;

private:
    void askResults();
    /// Hides the screens the panel stands in place of, each once it has stopped moving.
    Routine letGoOfScreensBeneath();
    void writeDays();
    void showDayResults();
    void send(qint32 betType, qint64 value, const QList<qint32>& numbers);
    QList<bool>& grid(int grid);
    const QList<bool>& grid(int grid) const;
    void writeStake(qint64 value);
    qint64 step() const;

    int curBetType = De;
    int curXienType = Xien2;
    int curDauDuoi = Dau;
    QDate currentDayView;
    QHash<QString, LotteryHistory> historyResult;
    QList<bool> m_lo = QList<bool>(100, false);
    QList<bool> m_dauDuoi = QList<bool>(10, false);
    std::array<QList<bool>, 4> m_xien{QList<bool>(100, false), QList<bool>(100, false), QList<bool>(100, false),
                                      QList<bool>(100, false)};
    bool m_resultPage = false;
    int m_choices = 0;
    QStringList m_resultLines{QString(), QString(), QString()};
    bool m_hasResult = false;
    QString m_preDay, m_curDay, m_nextDay;
    bool m_prevShown = false, m_nextShown = false;

    static inline QPointer<GameNumberController> s_instance;
};
