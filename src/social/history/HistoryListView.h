#pragma once
#include "Component.h"
#include "Enums.h"
#include "HistoryItemView.h"
#include "HistoryRows.h"
#include "MiniGameRecords.h"
#include "UIListView.h"
#include "widgets/Label.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>
#include <optional>

/// The player's own plays in a game, as the game server keeps them: a header
/// for each of the game's columns and a row for each play, every second row
/// on a clear bar. Its host sets the game before showing it and then loads it;
/// while shown it hears the server's history replies, and takes those of its
/// own game.
class HistoryListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView)
    Q_PROPERTY(QQmlListProperty<Label> labels READ labelList)
    Q_PROPERTY(int lobbyId READ lobbyNumber WRITE setLobbyNumber NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(bool followsFront MEMBER followsFront NOTIFY followsFrontChanged)

public:
    using Component::Component;

    static inline const QString emptyUserHistory = QStringLiteral("Hiện tại không có lịch sử chơi");
    static inline const QString emptyJackpotHistory = QStringLiteral("Hiện tại không có lịch sử đập hũ");
    static inline const QStringList& Label_ROULLET = HistoryRows::Label_ROULLET;
    static inline const QStringList& Label_MINI_TAIXIU = HistoryRows::Label_MINI_TAIXIU;

    void SetData(LobbyId id, HistoryType type);
    Q_INVOKABLE void SetData(int id, int type) { SetData(fromNumber<LobbyId>(id), fromNumber<HistoryType>(type)); }
    Q_INVOKABLE void SetType(int type) { historyType = fromNumber<HistoryType>(type); }
    /// Loads the list of the game in front; `reload` starts it over, else the
    /// server is asked only while the list has no row.
    Q_INVOKABLE void Get_Data(bool reload);
    /// Loads the lottery panel's own plays, for the lobby the list was given.
    Q_INVOKABLE void Get_DataLottery(bool reload);
    /// A reply of jackpot wins for `lobby`, each a row.
    void Wc_OnJackpotHistory(const QList<HistoryBase>& list, LobbyId lobby);
    /// Asks for mini Tài Xỉu's trend, which goes on to the trend board; a slot room has none.
    Q_INVOKABLE void GetHistoryEnema();
    /// The trend's reply: the trend board takes it.
    void Wc_OnLoadDataSoiCauDone(const DataSoiCau& data);
    /// Writes the headers of the list's game; a game without columns of its own keeps them.
    Q_INVOKABLE void UpdateLabels();
    /// A reply of own plays for `lobby`, newest first.
    void Wc_OnUserHistory(const QList<HistoryBase>& list, LobbyId lobby);
    /// Shows the rows received since the last pass.
    void FillData();

    /// The texts of `entry` in `lobby`'s columns: none for a game without
    /// rows of its own, or (with `why` told) for an entry that is no play.
    static std::optional<QStringList> rowOf(const HistoryBase& entry, LobbyId lobby, QString* why = nullptr,
                                            qsizetype number = 1);
    /// The server sends every slot machine's history as the first slot's.
    static bool sameHistory(LobbyId reply, LobbyId list);

    int count() const { return int(listView.size()); }
    int lobbyNumber() const { return int(lobbyId); }
    void setLobbyNumber(int id) { lobbyId = fromNumber<LobbyId>(id); }

    LobbyId lobbyId = LobbyId::NONE;
    HistoryType historyType = HistoryType::USER;
    /// The shell's tabs show the game in front; a list its opener named keeps that game.
    bool followsFront = true;
    QPointer<UIListView> uiListView;
    QList<HistoryData> listData;
    QList<QPointer<HistoryItemView>> listView;
    QList<Label*> labels;

signals:
    void rowsChanged();
    void followsFrontChanged();

protected:
    void created() override;
    void activated() override;

private:
    QQmlListProperty<Label> labelList() { return {this, &labels}; }
    void clear();
    void askOwnHistory();
    void askJackpots();

    /// The trend's subscription, which the trend board's callback may end.
    SubscriptionId m_trend{};
    /// The rows of `listData` already shown.
    qsizetype m_shown = 0;
};
