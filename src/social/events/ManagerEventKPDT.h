#pragma once
#include "Component.h"
#include "MiniGameRecords.h"
#include "ReplyRecords.h"

#include <QDate>
#include <QHash>
#include <QVariantList>
#include <functional>

/// The streak event of Tài Xỉu: the longest winning and losing streaks of a
/// day and of its month, four boards of the server's rows for a date the
/// player steps a day at a time, and the rules of each kind.
class ManagerEventKPDT : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString reportTime READ date NOTIFY dateChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    /// The board shown: 1 wins of the day, 2 of the month, 3 losses of the day, 4 of the month, 0 a rules page.
    Q_PROPERTY(int board READ board NOTIFY boardsChanged)
    /// The rules page shown with board 0: 0 winning, 1 losing.
    Q_PROPERTY(int rules READ rules NOTIFY boardsChanged)
    /// The shown board's rows, each six texts: rank, name, streak, amount, reward, status.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY boardsChanged)

public:
    using Component::Component;

    static constexpr auto dateFormat = "dd/MM/yyyy";
    enum Board { WinDaily = 1, WinMonth = 2, LoseDaily = 3, LoseMonth = 4 };

    /// Shows the event panel on the day's winning streaks.
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void GetListTopSeriWinDaily();
    Q_INVOKABLE void GetListTopSeriWinMount();
    Q_INVOKABLE void GetListTopSeriLoseDaily();
    Q_INVOKABLE void GetListTopSeriLoseMount();
    Q_INVOKABLE void GetListTopSeriWinRules();
    Q_INVOKABLE void GetListTopSeriLoswRules();
    /// Moves the date back `index` days (forward when negative) and loads the board shown last again.
    Q_INVOKABLE void DateSelect(int index);

    void OnBoard(Board board, const ListTopWinTaiXiu<ItemTopSeriWinDaily>& reply);
    /// A board's rows as texts.
    static QVariantList rowsOf(const QList<ItemTopSeriWinDaily>& list);

    QString date() const { return m_date; }
    void setDate(const QDate& day);
    bool shown() const { return m_shown; }
    int board() const { return m_board; }
    int rules() const { return m_rules; }
    QVariantList rows() const { return m_rows.value(m_board); }

signals:
    void dateChanged();
    void shownChanged();
    void boardsChanged();

protected:
    void started() override;
    void activated() override;

private:
    void load(Board board);

    QString m_date;
    bool m_shown = false;
    int m_board = WinDaily;
    int m_rules = 0;
    QHash<int, QVariantList> m_rows;
    std::function<void()> actionGetListTop;
};
