#pragma once
#include "Component.h"
#include "ManagerJackpotSuperBig.h"
#include "MiniGameRecords.h"
#include "Tween.h"

#include <QVariantList>
#include <array>
#include <optional>

/// The lobby's jackpot ticker: the game zones' funds, a row a zone in the
/// fund board's order, each of three amounts for the levels 100, 1.000 and
/// 10.000. While it is shown it asks for the funds at once and every
/// `timeSendMess` seconds; a zone's first figures show at once and later ones
/// count from what shows over the reply's count time. A zone the reply lacks
/// has no row. Every figure is the server's.
class ManagerNotifiJackPotAllMain : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds between two asks; above 0.
    Q_PROPERTY(double timeSendMess MEMBER timeSendMess)
    Q_PROPERTY(QVariantList rows READ rowTexts NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList present READ rowsPresent NOTIFY presentChanged)
    /// Whether a panel covers the screens: the ticker stands faded beneath it.
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)

public:
    using Component::Component;

    static constexpr int rowCount = ManagerJackpotSuperBig::rowCount;

    /// Counts the rows to the received values over the received time; a row of three 0s has no zone.
    void OnNotifiJackPotAlDone(const JackpotAllMainScene& data);
    /// The ticker's record of a fund reply: a row for each of the board's rows, 0s where it has no zone.
    static JackpotAllMainScene sceneOf(const JackpotSuperBig& data);

    Q_INVOKABLE QString nameOf(int row) const { return ManagerJackpotSuperBig::zoneName(row); }
    QString text(int row, int level) const { return inforViewAllObjecs[row][level]; }
    bool isPresent(int row) const { return m_present[row]; }
    QVariantList rowTexts() const { return ManagerJackpotSuperBig::listed(inforViewAllObjecs); }
    QVariantList rowsPresent() const { return ManagerJackpotSuperBig::listed(m_present); }

    bool covered() const { return m_covered; }

    double timeSendMess = 10;

signals:
    void rowsChanged();
    /// Only when a row comes or goes: the rows' list is built again from it, their plates and all.
    void presentChanged();
    void coveredChanged();

protected:
    void activated() override;
    void deactivated() override;
    void frame() override;

private:
    /// Tells the rows' texts, and which rows there are where that changed.
    void announce();
    ManagerJackpotSuperBig::Texts inforViewAllObjecs{};
    std::array<bool, rowCount> m_present{};
    std::array<bool, rowCount> m_presentTold{};
    std::optional<Tween> m_count;
    bool m_covered = false;
};
