/*
 * Makes rows from a template, keeps them in objectList and finds them again by their place there.
 * GetDetailView appends to that list and ClearList empties it, while a row destroyed by Remove
 * keeps its entry, so the other rows' indices hold and loops over the list must test for null.
 * Snapping turns a row's position into the scroll view's normalized one, and the fixed step
 * restores rows that have lost opacity.
 */
#include "UIListView.h"

#include "Engine.h"
#include "UIManager.h"
#include "widgets/Markup.h"
#include "widgets/Toggle.h"

#include <QLoggingCategory>
#include <QQuickWindow>

Q_DECLARE_LOGGING_CATEGORY(lcRows)

namespace {
/// `format` with {0}, {1}, … replaced by the escaped values, in one pass.
QString fillFormat(const QString& format, const QStringList& values)
{
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const qsizetype close = format[i] == QLatin1Char('{') ? format.indexOf(QLatin1Char('}'), i) : -1;
        bool ok = false;
        const int n = close > i ? format.mid(i + 1, close - i - 1).toInt(&ok) : -1;
        // Braces without a matching value stay as literal text: with three values, {2} is replaced
        // but {3} is copied as it stands.
        if (ok && n >= 0 && n < values.size()) {
            out += Markup::escape(values[n]);
            // Resuming after the closing brace means inserted text is not scanned again, so a
            // value that itself contains {1} is not expanded.
            i = close;
        } else {
            out += format[i];
        }
    }
    return out;
}

// Looks at the item and its direct children only; a particle system nested deeper does not count.
bool carriesParticles(const QQuickItem* item)
{
    if (item->inherits("QQuickParticleSystem"))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [](const QQuickItem* child) { return child->inherits("QQuickParticleSystem"); });
}
}  // namespace

QQuickItem* UIListView::container() const
{
    if (content)
        return content;
    if (verticalContent)
        return verticalContent;
    return horizontalContent;
}

QQuickItem* UIListView::GetDetailView(const std::function<bool()>& isValidItem)
{
    // Asked before anything is made, so a refusal leaves the list unchanged.
    if (isValidItem && !isValidItem())
        return nullptr;
    if (!detailView || !hasEngine()) {
        qCWarning(lcRows) << "list has no row template";
        return nullptr;
    }
    QQuickItem* parent = container() ? container() : parentItem();
    QQuickItem* row = engine().instantiate(*detailView, parent);
    if (!row)
        return nullptr;
    row->setVisible(true);
    objectList.append(row);
    emit rowsChanged();
    return row;
}

void UIListView::ClearList()
{
    for (const QPointer<QQuickItem>& row : std::as_const(objectList))
        if (row && hasEngine())
            engine().destroy(row);
    objectList.clear();
    emit rowsChanged();
}

void UIListView::Remove(QQuickItem* ojb)
{
    if (ojb && objectList.contains(ojb) && hasEngine())
        engine().destroy(ojb);
}

void UIListView::MoveToEnd(QQuickItem* row)
{
    const qsizetype at = objectList.indexOf(row);
    QQuickItem* parent = row ? row->parentItem() : nullptr;
    if (at < 0 || !parent)
        return;
    objectList.append(objectList.takeAt(at));
    const QList<QQuickItem*> siblings = parent->childItems();
    // The row is among its parent's children, so the list is not empty here; an item cannot be
    // stacked after itself.
    if (siblings.last() == row)
        return;
    row->stackAfter(siblings.last());
    // The container lays its children out in their order, which a restacking does not tell it.
    parent->polish();
}

void UIListView::FillTitle(const QString& _sizeTitle, const QString& _title, const QString& _subtitle)
{
    if (title)
        title->setMarkup(fillFormat(titleFormat, {_sizeTitle, _title, _subtitle}));
}

void UIListView::SnapTo(int index)
{
    if (index >= 0 && index < objectList.size() && objectList[index])
        SnapTo(objectList[index].data());
}

void UIListView::SnapTo(QQuickItem* target)
{
    if (!scrollRect || !target || !scrollRect->content())
        return;
    // Pending layout is settled first, or a row just added would be measured at its old position.
    if (window())
        LayoutGroup::layoutAll(window()->contentItem());
    QQuickItem* inner = scrollRect->content();
    const QPointF at = target->mapToItem(inner, QPointF(0, 0));
    const double travelX = inner->width() - scrollRect->width();
    const double travelY = inner->height() - scrollRect->height();
    if (travelX > 0)
        scrollRect->setHorizontalNormalizedPosition(at.x() / travelX);
    // Vertical 1 is the top: content 1000 high in a view of 400 travels 600, so a row at 150 gives
    // 1 - 0.25 = 0.75. Content that fits has no travel and is not moved.
    if (travelY > 0)
        scrollRect->setVerticalNormalizedPosition(1 - at.y() / travelY);
}

void UIListView::ScrollTo(ScrollPosision pos)
{
    if (!scrollRect)
        return;
    switch (pos) {
    case ScrollPosision::Left: scrollRect->setHorizontalNormalizedPosition(0); break;
    case ScrollPosision::Right: scrollRect->setHorizontalNormalizedPosition(1); break;
    case ScrollPosision::Center: scrollRect->setVerticalNormalizedPosition(0.5); break;
    case ScrollPosision::Top: scrollRect->setVerticalNormalizedPosition(1); break;
    case ScrollPosision::Bottom: scrollRect->setVerticalNormalizedPosition(0); break;
    }
}

void UIListView::fixedStep()
{
    if (autoFade)
        FadeItem();
}

void UIListView::FadeItem()
{
    if (!UIManager::uiScreenRect())
        UIManager::UpdateUIScreenRect();
    if (!UIManager::uiScreenRect())
        return;
    const UIManager* manager = UIManager::instance();
    const Toggle* particles = manager ? manager->particleToggle.data() : nullptr;
    // The last argument tells a switch that is off from one that cannot be found.
    for (const QPointer<QQuickItem>& row : std::as_const(objectList))
        if (row)
            restore(row, particles && particles->isOn(), particles != nullptr);
}

void UIListView::restore(QQuickItem* row, bool particlesOn, bool knowParticles)
{
    // Opacity doubles as the done mark: a row at 1 keeps whatever visibility its children have,
    // while a faded one gets its hidden direct children shown again, once.
    if (row->opacity() == 1)
        return;
    row->setOpacity(1);
    for (QQuickItem* child : row->childItems()) {
        if (carriesParticles(child)) {
            // With no switch to follow, the effect keeps its present visibility.
            if (knowParticles)
                child->setVisible(particlesOn);
        } else {
            child->setVisible(true);
        }
    }
}
