#pragma once
#include "Component.h"
#include "RoulletPotType.h"

#include <QPointer>
#include <QQuickItem>

/// A bet area of the roulette board: what it takes, its win glow and the chips lying on it.
class RoulletPotNumber : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numbetPot READ numbetPot WRITE setNumbetPot)
    Q_PROPERTY(int groupPot READ groupPot WRITE setGroupPot)
    Q_PROPERTY(int colPot READ colPot WRITE setColPot)
    Q_PROPERTY(bool isHalfDown READ isHalfDown WRITE setIsHalfDown)
    Q_PROPERTY(bool isRedColor READ isRedColor WRITE setIsRedColor)
    Q_PROPERTY(bool isEvenPot READ isEvenPot WRITE setIsEvenPot)
    /// The numbers a split or corner covers.
    Q_PROPERTY(QList<int> numbers READ numbers WRITE setNumbers)
    /// The area won the last spin: its glow shows until the board clears.
    Q_PROPERTY(bool won READ won NOTIFY wonChanged)
    /// Where its chips land: the area's own item when not set.
    Q_PROPERTY(QQuickItem* potNumber MEMBER PotNumber)
    /// Whether chips lie on the area: they cover its caption, and their amounts read in its place.
    Q_PROPERTY(bool covered READ covered NOTIFY chipsChanged)
    /// A number's cell: its chips lie at its foot, under the number, which stays to be read.
    Q_PROPERTY(bool chipsUnderCaption MEMBER chipsUnderCaption)

public:
    using Component::Component;

    void ShowFxWin() { setWon(true); }
    void HideFxWin() { setWon(false); }
    bool won() const { return m_won; }
    bool CheckGroup(Roullet_Group gp) const { return area.numbetPot == RoulletArea::dozen && area.groupPot == gp; }
    bool CheckCol(Roullet_Col col) const { return area.numbetPot == RoulletArea::column && area.colPot == col; }
    bool IsHalfDownTable() const { return area.numbetPot == RoulletArea::half && area.isHalfDown; }
    bool IsRedColorPot() const { return area.numbetPot == RoulletArea::colour && area.isRedColor; }
    bool IsEvenNumPot() const { return area.numbetPot == RoulletArea::parity && area.isEvenPot; }
    /// The scene position where a chip of that height placed here lands: the middle, or a number cell's foot.
    QPointF chipSpot(double chipHeight) const;
    /// Whether the area is a line between numbers (a split or a corner) rather than a cell.
    bool onLine() const;
    /// An area narrower than this each way lies on a line.
    static constexpr double lineWidth = 24;

    RoulletArea area;
    QPointer<QQuickItem> PotNumber;
    bool chipsUnderCaption = false;
    /// The chips on the area now; emptied whenever they leave it, with `chipsChanged` told.
    QList<QPointer<QQuickItem>> chipInPot;
    bool covered() const { return !chipInPot.isEmpty(); }

signals:
    void chipsChanged();
    void wonChanged();

protected:
    void started() override { FindObj(); }

private:
    void FindObj();
    void setWon(bool won);
    int numbetPot() const { return area.numbetPot; }
    void setNumbetPot(int v) { area.numbetPot = v; }
    int groupPot() const { return static_cast<int>(area.groupPot); }
    void setGroupPot(int v) { area.groupPot = static_cast<Roullet_Group>(v); }
    int colPot() const { return static_cast<int>(area.colPot); }
    void setColPot(int v) { area.colPot = static_cast<Roullet_Col>(v); }
    bool isHalfDown() const { return area.isHalfDown; }
    void setIsHalfDown(bool v) { area.isHalfDown = v; }
    bool isRedColor() const { return area.isRedColor; }
    void setIsRedColor(bool v) { area.isRedColor = v; }
    bool isEvenPot() const { return area.isEvenPot; }
    QList<int> numbers() const { return area.numbers; }
    void setNumbers(const QList<int>& v) { area.numbers = v; }
    void setIsEvenPot(bool v) { area.isEvenPot = v; }

    bool m_won = false;
};
