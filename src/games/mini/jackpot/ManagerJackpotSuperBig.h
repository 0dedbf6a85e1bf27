#pragma once
#include "Component.h"
#include "MiniGameRecords.h"
#include "Tween.h"

#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>

#include "ManagerUserTicket.h"

/// The jackpot fund board: fifteen rows of three amounts, one per level 100,
/// 1.000 and 10.000, thirteen of them the funds of the game zones and rows 8
/// and 9 the player's super-jackpot tickets. It fills from the fund board's
/// first reply and counts to each later one; while it is shown it asks again
/// every `next` seconds the server names. It plays the ticket effect when a
/// ticket is won, and keeps the giving fee the agency screens read. It lives
/// with the main scene, hearing the funds and tickets while the board that
/// shows them is not made yet; a ticket won before then lights its mark and
/// shows its effect on the board once it is made.
class ManagerJackpotSuperBig : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* popupEffectGetTicket READ ticketEffect WRITE setTicketEffect NOTIFY boardMade)
    Q_PROPERTY(ManagerUserTicket* userTicket READ marks WRITE setMarks NOTIFY boardMade)
    /// Whether the board is open, so that it keeps asking for the funds.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QVariantList rows READ rowTexts NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList present READ rowsPresent NOTIFY presentChanged)

public:
    using Component::Component;

    static constexpr int rowCount = 15;
    static constexpr int ticketRows[] = {8, 9};
    /// The row each zone feeds.
    enum Row {
        SIEUHUTHANTAI = 0, SLOT2 = 1, SLOT = 2, SLOT3 = 3, TAIXIU = 4, LOTTERY = 5, MINI_POKER = 6, CAOTHAP = 7,
        SLOT4 = 10, SLOT5 = 11, SLOT6 = 12, SLOT7 = 13, SLOT8 = 14
    };
    Q_ENUM(Row)

    static ManagerJackpotSuperBig* instance() { return s_instance; }
    /// The giving fee as a share of an amount (0.05 is 5 %); 0 until the server names it.
    static inline float givingGoldFee = 0;

    void OnNotifiTicketDone(const TicketUser& ticket);
    void UpdateTicket(int index, const QString& ticketNew);
    void OnJackPotSuperBigDone(const JackpotSuperBig& data);
    void OnNotifiJackPotAllDone(const JackpotSuperBig& data);
    void FillDataDefault(int i, const StatisticItem& item);
    void FillData(int i, const StatisticItem& item, double time);
    void RunCounter(int i, const std::array<qint64, 3>& moneyNext, double time);
    void FillDataTicket(int i, const ItemTicket& ticket);
    /// Rows of three labels, and which of them show, as the scene reads them.
    using Texts = std::array<std::array<QString, 3>, rowCount>;
    static QVariantList listed(const Texts& rows);
    static QVariantList listed(const std::array<bool, rowCount>& present);
    /// Every zone's funds by its row; none for a zone the reply lacks and for the ticket rows.
    static std::array<std::optional<StatisticItem>, rowCount> fundsOf(const JackpotSuperBig& data);

    /// The name a zone's row goes by on the board and the ticker; empty for the ticket rows.
    static QString zoneName(int row);
    Q_INVOKABLE QString nameOf(int row) const { return zoneName(row); }
    /// What row `row` shows in label `level`.
    QString text(int row, int level) const { return inforViewAllObjecs[row][level]; }
    /// Whether a row has a fund to show: a zone the reply lacks has none.
    bool isPresent(int row) const { return m_present[row]; }
    std::optional<ItemTicket> itemTicket;

    bool shown() const { return m_shown; }
    void setShown(bool shown);
    QVariantList rowTexts() const { return listed(inforViewAllObjecs); }
    QVariantList rowsPresent() const { return listed(m_present); }

    QPointer<QQuickItem> popupEffectGetTicket;
    QPointer<ManagerUserTicket> userTicket;
    QQuickItem* ticketEffect() const { return popupEffectGetTicket; }
    void setTicketEffect(QQuickItem* effect);
    ManagerUserTicket* marks() const { return userTicket; }
    void setMarks(ManagerUserTicket* marks);

signals:
    void boardMade();
    void shownChanged();
    void rowsChanged();
    /// Only when a row comes or goes: the rows' list is built again from it, their plates and all.
    void presentChanged();

protected:
    void created() override;
    void frame() override;
    void destroying() override;

private:
    /// Tells the rows' texts, and which rows there are where that changed.
    void announce();
    void listen();
    /// The tickets, the fee and the count time that every fund reply carries.
    void keep(const JackpotSuperBig& data);
    void write(int row, int level, qint64 amount);
    void askAgainIn(double seconds);
    bool m_filled = false;
    /// A count moved a row since the scene last heard.
    bool m_moved = false;
    bool m_shown = false;
    /// A ticket won while the board was not made: its effect and its level's mark, shown once it is.
    bool m_effectDue = false;
    std::array<bool, 3> m_marksDue{};
    double m_next = 0;
    /// The rows' three labels, levels 100, 1.000 and 10.000.
    Texts inforViewAllObjecs{};
    std::array<bool, rowCount> m_present{};
    std::array<bool, rowCount> m_presentTold{};
    std::array<std::optional<Tween>, rowCount> m_counts{};

    static inline QPointer<ManagerJackpotSuperBig> s_instance;
};
