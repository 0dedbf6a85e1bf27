#pragma once
#include "Component.h"
#include "Routine.h"
#include "pool/ObjectPool.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <memory>

/// One reel column of a spinning machine. At rest it shows a few items; a
/// spin appends a run of items above them, slides the whole strip down past
/// the window in one linear move on whole pixels, gives back what scrolled
/// out and shows the items that ended in the window on the still result
/// panel. The column ends a spin only by hiding itself: its machine asks
/// `IsSpinning`. Its pool holds the resting items alone until the column is
/// prepared for spins, which its machine's window asks as it opens.
class KivoLoopingList : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a reel column is a slot or a card column")
    /// The still panel of the spin's final items.
    Q_PROPERTY(QQuickItem* resultPanel MEMBER resultPanel REQUIRED)
    /// One strip item; the column keeps it for as long as it lives.
    Q_PROPERTY(QQmlComponent* itemTemplate READ itemTemplateOf WRITE setItemTemplate REQUIRED)
    /// The strip the spin moves; the window clips it.
    Q_PROPERTY(QQuickItem* rect MEMBER rect REQUIRED)
    /// One item's height and the gap to the next one above it.
    Q_PROPERTY(double cellHeight MEMBER cellHeight)
    Q_PROPERTY(double spacing MEMBER spacing)
    /// Items the window shows at rest.
    Q_PROPERTY(int restCount MEMBER restCount)

public:
    using Component::Component;

    /// The strip waits this long after showing before it moves.
    static constexpr Seconds startDelay{0.1};

    /// Shows the column and hides its result panel; with at least one result, spins for `time` seconds onto them.
    void Spin(double time, const QList<int>& results);
    /// True from `Spin` until the strip has come to rest and the result panel shows.
    bool IsSpinning() const { return m_shown; }
    /// Dresses the idle strip and the result panel; the base has nothing to dress.
    virtual void UpdateUI(int roomId) { Q_UNUSED(roomId) }
    /// The most items one spin holds at once, the resting ones with them.
    virtual int spinItems() const = 0;
    /// Makes ahead what a spin takes from the pool, so that no spin makes any.
    void prepare();

    QQmlComponent* itemTemplateOf() const { return m_template; }
    void setItemTemplate(QQmlComponent* made);
    const QList<QPointer<QQuickItem>>& items() const { return allItems; }
    int poolIdle() const { return m_pool ? m_pool->idleCount() : 0; }
    /// Every item the pool has made, idle or on the strip.
    int poolMade() const { return m_pool ? m_pool->size() : 0; }

    QPointer<QQuickItem> resultPanel, rect;
    double cellHeight = 100, spacing = 0;
    int restCount = 3;

protected:
    void created() override;
    void started() override;

    virtual Routine DoSpin(double time, QList<int> results) = 0;
    /// An item from the pool under the strip, at the strip's next place.
    QQuickItem* takeItem();
    /// Slides the strip down by `count` cells; `done` tidies up once it is there.
    void slide(double time, int count, const QString& tweenId, std::function<void()> done);
    /// Gives back the strip's first `count` items, and the last one as well when `andLast`, then places the rest.
    void giveBack(int count, bool andLast);
    /// Puts the strip's items on their cells: item i on the i-th cell up from the bottom of the window.
    void placeItems();
    /// The column comes to rest: hidden, the result panel shown.
    void rest();

    QList<QPointer<QQuickItem>> allItems;
    std::unique_ptr<ObjectPool> m_pool;

private:
    QPointer<QQmlComponent> m_template;
    double m_origin = 0;
    bool m_shown = false;
};
