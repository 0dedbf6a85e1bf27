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
#include <QLoggingCategory>
#include <QQuickWindow>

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
    const int generation = ++m_generation;
    if (folderParent)
        folderParent->setVisible(false);
    showLoading(true);
    DeleteListItem([this, n, action = std::move(action), actionFinish = std::move(actionFinish), generation] {
        m_arrayIndex = 0;
        listItem.clear();
        emit rowsChanged();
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
        QQuickItem* row = itemView && folderParent ? AppUtils::CreateGameOjbect(*itemView, folderParent) : nullptr;
        if (!row) {
            qCWarning(lcRows) << "list builder cannot make row" << m_arrayIndex << "of" << n;
            co_return;
        }
        dress(row, UIListView::GetUIView<InforViewAllObjec>(row));
        listItem.append(row);
        emit rowsChanged();
        if (action)
            action();
        if (generation != m_generation)
            co_return;  // the action started a new build
        ++m_arrayIndex;
        emit rowsChanged();
        co_await nextFrame();
    }
    // Shown and laid out before the move: a scroll view whose content grows
    // afterwards would snap the list into place instead of letting it rise.
    if (folderParent) {
        folderParent->setVisible(true);
        LayoutGroup::layoutAll(folderParent);
    }
    if (isMove)
        MovePositionFolderParent(screenHeight() + riseMargin);
    showLoading(false);
    if (actionFinish)
        actionFinish();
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
