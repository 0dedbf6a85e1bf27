#include "ListViewItem.h"

#include "AddComponent.h"
#include "AppUtils.h"
#include "EffectEnableUI.h"
#include "Space.h"
#include "UIListView.h"
#include "UIToast.h"
#include "widgets/LayoutGroup.h"
#include "widgets/ScrollView.h"

#include <QJSEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcRows)

namespace {
struct RowColours {
    QColor even{Qt::white};
    QColor odd{0xE6, 0xD6, 0xC2};  // a warm step darker, so rows read apart on lacquer
};

RowColours& rowColours()
{
    static RowColours colours;
    return colours;
}

/// The components of a row, itself and its parts.
void collectComponents(QQuickItem* item, QList<QPointer<Component>>& out)
{
    if (auto* component = qobject_cast<Component*>(item))
        out.append(component);
    for (QQuickItem* child : item->childItems())
        collectComponents(child, out);
}

/// Whether a component lies in `item` or under it.
bool holdsComponent(QQuickItem* item)
{
    if (qobject_cast<Component*>(item))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), holdsComponent);
}

/// The scroll view that shows `content`, if it is one's content.
ScrollView* scrollViewOf(QQuickItem* content)
{
    QQuickItem* up = content ? content->parentItem() : nullptr;
    for (int depth = 0; up && depth < 4; ++depth, up = up->parentItem())
        if (auto* view = qobject_cast<ScrollView*>(up))
            return view->content() == content ? view : nullptr;
    return nullptr;
}
}  // namespace

void ListViewItem::setRowColours(const QColor& color1, const QColor& color2)
{
    rowColours() = {color1, color2};
}

QColor ListViewItem::color1() { return rowColours().even; }

QColor ListViewItem::color2() { return rowColours().odd; }

InforViewAllObjec* ListViewItem::GetListItem_InforViewAll(int index) const
{
    if (index < 0 || index >= listItem.size())
        return nullptr;
    return UIListView::GetUIView<InforViewAllObjec>(listItem[index]);
}

void ListViewItem::showLoading(bool shown) const
{
    if (loading)
        loading->setVisible(shown);
}

void ListViewItem::CreateItem(int n, Action action, Action actionFinish)
{
    if (n <= 0) {
        UIToast::ShowNotification(emptyNotice);
        showLoading(false);
        return;
    }
    m_build.stop();
    m_bringing.stop();
    const int generation = ++m_generation;
    if (folderParent)
        folderParent->setVisible(false);
    showLoading(true);
    DeleteListItem([this, n, action = std::move(action), actionFinish = std::move(actionFinish), generation] {
        m_arrayIndex = 0;
        listItem.clear();
        emit rowsChanged();
        // Shown, its rows gone, so each new row is laid out and drawn in the frame that makes it.
        if (folderParent)
            folderParent->setVisible(true);
        m_build = start(build(n, action, actionFinish, generation));
    });
}

void ListViewItem::fill(int n, const QJSValue& row, const QJSValue& finished)
{
    Action each;
    if (row.isCallable())
        each = [this, row] {
            QJSEngine* js = qjsEngine(this);
            if (!js)
                return;
            QJSValue call = row;
            if (const QJSValue result = call.call({js->newQObject(GetInforViewAllObjectIndex()), m_arrayIndex});
                result.isError())
                qCWarning(lcRows).noquote() << "a row's fill failed:" << result.toString();
        };
    Action last;
    if (finished.isCallable())
        last = [finished] {
            QJSValue call = finished;
            if (const QJSValue result = call.call(); result.isError())
                qCWarning(lcRows).noquote() << "a list's finish failed:" << result.toString();
        };
    CreateItem(n, std::move(each), std::move(last));
}

Routine ListViewItem::build(int n, Action action, Action actionFinish, int generation)
{
    while (m_arrayIndex < n) {
        QQuickItem* row = makeRow();
        if (!row) {
            qCWarning(lcRows) << "list builder cannot make row" << m_arrayIndex << "of" << n;
            co_return;
        }
        dress(row, UIListView::GetUIView<InforViewAllObjec>(row));
        holdBack(row);
        listItem.append(row);
        emit rowsChanged();
        if (action)
            action();
        if (generation != m_generation)
            co_return;  // the action started a new build
        LayoutGroup::layoutAll(row);
        ++m_arrayIndex;
        emit rowsChanged();
        co_await nextFrame();
    }
    reveal();
    if (isMove)
        MovePositionFolderParent(screenHeight() + riseMargin);
    showLoading(false);
    // On the builder's whole life: rows shown must come to life even if the builder is hidden meanwhile.
    m_bringing = engine().scheduler().start(life(), bringToLife(engine().clock().time()));
    if (actionFinish)
        actionFinish();
}

QQuickItem* ListViewItem::makeRow()
{
    if (!itemView || !folderParent)
        return nullptr;
    // Made hidden, so none of its components comes to life before it is held back.
    if (!m_staging || m_staging->parentItem() != folderParent) {
        delete m_staging;
        m_staging = new QQuickItem(folderParent);
        if (QQmlContext* context = qmlContext(folderParent))
            QQmlEngine::setContextForObject(m_staging, context);  // rows are made in the container's context
        m_staging->setParentItem(folderParent);
        m_staging->setVisible(false);
    }
    return AppUtils::CreateGameOjbect(*itemView, m_staging);
}

void ListViewItem::holdBack(QQuickItem* row)
{
    // Clear, closed to taps and its components waiting until the list is shown.
    Waiting waiting{row, {}, row->isEnabled(), row->opacity(), false};
    collectComponents(row, waiting.components);
    erase_if(waiting.components, [](const QPointer<Component>& component) { return !component->running(); });
    for (const QPointer<Component>& component : std::as_const(waiting.components)) {
        component->setRunning(false);
        waiting.entrance = waiting.entrance || qobject_cast<EffectEnableUI*>(component.data());
    }
    row->setOpacity(0);
    row->setEnabled(false);
    m_waiting.push_back(std::move(waiting));
    Drawn drawn{row, {}, {}, true};
    for (QQuickItem* part : row->childItems())
        if (!holdsComponent(part))
            drawn.parts.append(part);
    m_drawn.push_back(std::move(drawn));
    // Into the container: laid out, and drawn clear, from this frame.
    row->setParentItem(folderParent);
    row->setParent(folderParent);
    watchView();
}

void ListViewItem::watchView()
{
    ScrollView* view = scrollViewOf(folderParent);
    QQuickItem* flick = view ? view->flickable() : nullptr;
    if (flick == m_watched && folderParent == m_watchedContent)
        return;
    for (QQuickItem* watched : {m_watched.data(), m_watchedContent.data()})
        if (watched)
            disconnect(watched, nullptr, this, nullptr);
    m_watched = flick;
    m_watchedContent = flick ? folderParent : nullptr;
    if (!flick)
        return;
    connect(flick, SIGNAL(contentXChanged()), this, SLOT(cullRows()));
    connect(flick, SIGNAL(contentYChanged()), this, SLOT(cullRows()));
    connect(flick, &QQuickItem::widthChanged, this, &ListViewItem::cullRows);
    connect(flick, &QQuickItem::heightChanged, this, &ListViewItem::cullRows);
    // Rows move in the container as it lays them out.
    connect(folderParent, &QQuickItem::widthChanged, this, &ListViewItem::cullRows);
    connect(folderParent, &QQuickItem::heightChanged, this, &ListViewItem::cullRows);
}

void ListViewItem::cullRows()
{
    if (!m_watched)
        return;
    // Near enough: the view, and a screen and the list's rise around it.
    const double margin = screenHeight() + riseMargin;
    const QRectF near = m_watched->boundingRect().adjusted(-margin, -margin, margin, margin);
    for (Drawn& drawn : m_drawn) {
        if (!drawn.row)
            continue;
        const bool shown = near.intersects(drawn.row->mapRectToItem(m_watched, drawn.row->boundingRect()));
        if (shown == drawn.shown)
            continue;
        drawn.shown = shown;
        if (!shown) {
            // Only what shows is hidden, and only that is shown again.
            drawn.hidden.clear();
            for (const QPointer<QQuickItem>& part : std::as_const(drawn.parts))
                if (part && part->isVisible()) {
                    part->setVisible(false);
                    drawn.hidden.append(part);
                }
        } else {
            for (const QPointer<QQuickItem>& part : std::as_const(drawn.hidden))
                if (part)
                    part->setVisible(true);
            drawn.hidden.clear();
        }
    }
}

void ListViewItem::reveal()
{
    if (!folderParent)
        return;
    // Laid out before the move: a scroll view whose content grows afterwards
    // would snap the list into place instead of letting it rise. Each row was
    // laid out as it came; the container places them once more.
    folderParent->setVisible(true);
    if (auto* group = qobject_cast<LayoutGroup*>(folderParent.data()))
        group->layoutNow();
    else
        LayoutGroup::layoutAll(folderParent);
}

Routine ListViewItem::bringToLife(double shownAt)
{
    std::size_t next = 0;
    while (next < m_waiting.size()) {
        // A row's entrance starts as late after the showing as its place says, however late its turn came.
        const double late = engine().clock().time() - shownAt;
        for (const std::size_t end = std::min(next + rowsAliveAFrame, m_waiting.size()); next < end; ++next) {
            const Waiting& waiting = m_waiting[next];
            if (!waiting.row)
                continue;
            waiting.row->setEnabled(waiting.enabled);
            if (!waiting.entrance)  // an entrance fades its row in itself
                waiting.row->setOpacity(waiting.opacity);
            for (const QPointer<Component>& component : waiting.components) {
                if (!component)
                    continue;
                if (auto* effect = qobject_cast<EffectEnableUI*>(component.data()))
                    effect->timeDeloy = std::max(0.0, effect->timeDeloy - late);
                component->setRunning(true);
            }
        }
        co_await nextFrame();
    }
    m_waiting.clear();
}

void ListViewItem::dress(QQuickItem* row, InforViewAllObjec* holder)
{
    if (!holder)
        return;
    if (isMutilColor && !holder->images.isEmpty() && holder->images[0])
        holder->images[0]->setColor(m_arrayIndex % 2 == 0 ? color1() : color2());
    if (isCrow)
        ShowCrown(holder);
    if (isEffectUI && holder->contents) {
        // Clear from the first frame it is shown, before its effect has started.
        row->setOpacity(0);
        const double delay = timeDeloy * m_arrayIndex;
        QQuickItem* body = holder->contents;
        addComponent<EffectEnableUI>(*row, "EffectEnableUI", [delay, body](EffectEnableUI& effect) {
            effect.timeDeloy = delay;
            effect.targetMove = body;
        });
    }
}

void ListViewItem::DeleteListItem(const Action& action)
{
    m_bringing.stop();
    m_waiting.clear();
    m_drawn.clear();
    showLoading(true);
    for (const QPointer<QQuickItem>& row : std::as_const(listItem))
        if (row && hasEngine())
            engine().destroy(row);
    if (action)
        action();
}

void ListViewItem::ShowCrown(InforViewAllObjec* inforViewAllObject) const
{
    if (!inforViewAllObject || m_arrayIndex < 0 || m_arrayIndex > 2)
        return;
    const QList<QQuickItem*>& objs = inforViewAllObject->objs;
    if (objs.size() > 3 && objs[3])
        objs[3]->setVisible(true);
    if (m_arrayIndex < objs.size() && objs[m_arrayIndex])
        objs[m_arrayIndex]->setVisible(true);
}

double ListViewItem::screenHeight() const
{
    return window() ? window()->height() : Space::canvasSize.height();
}

void ListViewItem::MovePositionFolderParent(double y)
{
    if (!folderParent)
        return;
    if (ScrollView* view = scrollViewOf(folderParent); view && view->flickable()) {
        // Past the top of its travel by `y`: the view's rebound lifts the list into place.
        QQuickItem* flick = view->flickable();
        flick->setProperty("contentY", flick->property("originY").toDouble() - y);
        QMetaObject::invokeMethod(flick, "returnToBounds");
        return;
    }
    folderParent->setPosition({folderParent->x(), y});
}

void ListViewItem::Refresh()
{
    QQuickItem* object = parentItem();
    if (!object || !hasEngine())
        return;
    object->setVisible(false);
    const QPointer<QQuickItem> again(object);
    invoke(QStringLiteral("ListViewItem.refresh"), refreshDelay, [again] {
        if (again)
            again->setVisible(true);
    });
}

void ListViewItem::activated()
{
    if (isMove)
        MovePositionFolderParent(screenHeight() + riseMargin);
    if (loading)
        loading->setVisible(listItem.isEmpty());
}
