/*
 * Fills a slot column with symbol pictures and carries out its spin. Symbols become picture names,
 * which are looked up in the shared image sheet; a missing one is logged and the old picture
 * stays. A spin stacks fillers, results and one extra item above the resting items, slides the
 * strip down, gives back what has left the window, and copies the remaining pictures to the still
 * result panel, so the switch from strip to panel shows the same symbols.
 */
#include "LoopingList.h"

#include "ImageSheet.h"
#include "Looks.h"
#include "UILogView.h"

std::optional<QUrl> LoopingList::sprite(const QString& name, const char* from)
{
    const ImageSheet* sheet = ImageSheet::Instance();
    if (std::optional<QUrl> found = sheet ? sheet->sprite(name) : std::nullopt)
        return found;
    UILogView::Log(QLatin1String(from) + name + QStringLiteral(" is not found in resourcesDics"));
    return std::nullopt;
}

QString LoopingList::spriteName(int roomId, int symbol)
{
    // Skin 2 and symbol 5 give "slot_2_5".
    return QStringLiteral("slot_%1_%2").arg(roomId).arg(symbol);
}

void LoopingListResult::SetData(int roomId, const QList<int>& sprites)
{
    for (int i = 0; i < sprites.size() && i < resultImages.size(); ++i) {
        const std::optional<QUrl> picture
            = LoopingList::sprite(LoopingList::spriteName(roomId, sprites[i]), "LoopingListResult / SetData: ");
        if (picture && resultImages[i])
            resultImages[i]->setSource(*picture);
    }
}

void LoopingListResult::SetData(const QList<QUrl>& sprites)
{
    // An item that never had its picture leaves the cell as it was, not blank.
    for (int i = 0; i < sprites.size() && i < resultImages.size(); ++i)
        if (resultImages[i] && !sprites[i].isEmpty())
            resultImages[i]->setSource(sprites[i]);
}

QList<QUrl> LoopingListResult::shown() const
{
    QList<QUrl> urls;
    // A missing picture adds an empty URL, so the positions still match the cells.
    for (const Picture* image : resultImages)
        urls.append(image ? image->source() : QUrl());
    return urls;
}

LoopingListResult* LoopingList::result() const
{
    if (!resultPanel)
        return nullptr;
    // The panel may be the result component itself or merely contain it; null is returned when
    // neither holds.
    if (auto* own = qobject_cast<LoopingListResult*>(resultPanel.data()))
        return own;
    return resultPanel->findChild<LoopingListResult*>();
}

void LoopingList::show(QQuickItem* item, const QUrl& picture)
{
    auto* image = qobject_cast<Picture*>(item);
    if (!image && item)
        image = item->findChild<Picture*>();
    if (image)
        image->setSource(picture);
}

void LoopingList::UpdateUI(int room)
{
    roomId = room;
    // A name the registry lacks is logged and its cell kept: the column still turns.
    for (int i = 0; i < allItems.size(); ++i)
        if (const std::optional<QUrl> picture = sprite(spriteName(roomId, i + 1), "LoopingList / UpdateUI: "))
            show(allItems[i], *picture);
    // Symbols 1, 2 and 3 match what the loop above gives the first three strip items.
    if (LoopingListResult* panel = result())
        panel->SetData(roomId, {1, 2, 3});
}

QQuickItem* LoopingList::CreateItem(QQuickItem* parent, const QString& name)
{
    // The parent is not used: `takeItem` puts the item under `rect`. It may return null, which
    // `show` tolerates.
    Q_UNUSED(parent)
    QQuickItem* item = takeItem();
    if (const std::optional<QUrl> picture = sprite(name, "LoopingList / CreateItem: "))
        show(item, *picture);
    return item;
}

Routine LoopingList::DoSpin(double time, QList<int> results)
{
    int count = fillers;
    for (int i = 0; i < fillers; ++i)
        CreateItem(rect, spriteName(roomId, 1 + Looks::below(7)));
    for (const int symbol : std::as_const(results))
        CreateItem(rect, spriteName(roomId, symbol));
    // It fills the row above the results while the strip moves, and is not counted.
    CreateItem(rect, spriteName(roomId, 1 + Looks::below(7)));
    // The count is both the cells to slide and the items to drop from the front. With 3 resting
    // items and 3 results it is 33 of 37 items: the slide brings the first result to the window's
    // bottom row, and dropping the last item and the first 33 leaves exactly the three results.
    count += int(results.size());
    co_await wait(startDelay);
    slide(time, count, QString(), [this, count] {
        // Must come before the pictures are read, so that `allItems` holds just the window's
        // items, in the panel's order.
        giveBack(count, true);
        QList<QUrl> shown;
        for (const QPointer<QQuickItem>& item : std::as_const(allItems)) {
            const Picture* image = qobject_cast<Picture*>(item.data());
            if (!image && item)
                image = item->findChild<Picture*>();
            shown.append(image ? image->source() : QUrl());
        }
        if (LoopingListResult* panel = result())
            panel->SetData(shown);
    });
}
