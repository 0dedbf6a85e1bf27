#include "Screen.h"

#include "Label.h"
#include "StillLayer.h"

#include <QMetaProperty>
#include <QPolygonF>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// An item's children as a const list: ranging over the list childItems() hands back would
// detach it, a deep copy at every item of every walk.
const QList<QQuickItem*> childrenOf(const QQuickItem* item) { return item->childItems(); }

template <typename Visit>
void forEachItem(QQuickItem* item, const Visit& visit)
{
    visit(item);
    for (QQuickItem* child : childrenOf(item))
        forEachItem(child, visit);
}

// Shown, or drawn in a still layer's image in its place (a turning wheel's texts).
bool seenOnScreen(const QQuickItem* item) { return item->isVisible() || StillLayer::drawsInImage(item); }

// Visits what the player may see: an item hidden or wholly faded hides all it holds, so its
// subtree (the app's closed windows, most of the tree) is passed over.
template <typename Visit>
void forEachVisibleItem(QQuickItem* item, const Visit& visit)
{
    if (!seenOnScreen(item) || item->opacity() <= 0)
        return;
    visit(item);
    for (QQuickItem* child : childrenOf(item))
        forEachVisibleItem(child, visit);
}

bool opaqueUpToTheTop(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (item->opacity() <= 0)
            return false;
    return true;
}

bool names(const Target& target, QQuickItem* item)
{
    if (target.kind == Target::Kind::Name)
        return item->objectName() == target.value;
    const auto* label = qobject_cast<const Label*>(item);
    return label && label->shownText().contains(target.value);
}

/// Where a label's letters lie in the scene: its text's size, placed in its frame as its alignment says,
/// turned as the label is (a wheel's numbers).
QPolygonF textBox(const Label& label)
{
    const double frameWidth = label.width() > 0 ? label.width() : label.contentWidth();
    const double frameHeight = label.height() > 0 ? label.height() : label.contentHeight();
    const double width = std::min(label.contentWidth(), frameWidth);
    const double height = std::min(label.contentHeight(), frameHeight);
    const int h = label.property("horizontalAlignment").toInt();
    const int v = label.property("verticalAlignment").toInt();
    const double x = (h & Qt::AlignHCenter) ? (frameWidth - width) / 2 : (h & Qt::AlignRight) ? frameWidth - width : 0;
    const double y = (v & Qt::AlignVCenter) ? (frameHeight - height) / 2 : (v & Qt::AlignBottom) ? frameHeight - height : 0;
    const QRectF box(x, y, width, height);
    return QPolygonF({label.mapToScene(box.topLeft()), label.mapToScene(box.topRight()),
                      label.mapToScene(box.bottomRight()), label.mapToScene(box.bottomLeft())});
}

/// What of `box` its item's clipping ancestors leave on screen: a ticker's line beyond its strip is not seen.
QPolygonF clippedBox(const QQuickItem& item, QPolygonF box)
{
    for (const QQuickItem* up = item.parentItem(); up && !box.isEmpty(); up = up->parentItem())
        if (up->clip())
            box = box.intersected(QPolygonF(up->mapRectToScene(QRectF(QPointF(), up->size()))));
    return box;
}

QPolygonF boxOf(const QQuickItem& item)
{
    const QRectF box(QPointF(), item.size());
    return QPolygonF({item.mapToScene(box.topLeft()), item.mapToScene(box.topRight()),
                      item.mapToScene(box.bottomRight()), item.mapToScene(box.bottomLeft())});
}

/// The card that holds `item`, or null.
const QQuickItem* cardAround(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (item->inherits("Card"))
            return item;
    return nullptr;
}

/// A table's chip lying where it was sent (the item a chip component moves): one on its way passes over the
/// table like a chat bubble.
bool isLandedChip(const QQuickItem* item)
{
    const QList<QQuickItem*> children = childrenOf(item);
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) {
        return child->inherits("ChipSprite") && child->property("landed").toBool();
    });
}

/// A button of the app's own (round or labelled): what a player taps, which a text must not lie under.
bool isButton(const QQuickItem* item)
{
    for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass()) {
        const QLatin1StringView name(meta->className());
        if (name.startsWith(QLatin1StringView("RoundButton_QML")) || name.startsWith(QLatin1StringView("ActionButton_QML")))
            return true;
    }
    return false;
}

bool within(const QQuickItem* item, const QQuickItem* around)
{
    for (; item; item = item->parentItem())
        if (item == around)
            return true;
    return false;
}

/// The round face an item names as its `seatedFace`, as a polygon of sixteen sides in the scene: a text that
/// only grazes the corner of its square frame lies off the face.
QPolygonF faceOf(const QQuickItem& face)
{
    constexpr int sides = 16;
    const QPointF centre(face.width() / 2, face.height() / 2);
    QPolygonF round;
    for (int k = 0; k < sides; ++k) {
        const double a = 2 * std::numbers::pi * k / sides;
        round << face.mapToScene(centre + QPointF(std::cos(a) * centre.x(), std::sin(a) * centre.y()));
    }
    return round;
}

QString quoted(const QString& text) { return u'"' + QString(text).replace(u'\n', u' ') + u'"'; }

}  // namespace

bool Screen::isShown(const QQuickItem* item) const
{
    if (!item || item->window() != &m_window || !seenOnScreen(item) || !opaqueUpToTheTop(item))
        return false;
    QRectF bounds = item->mapRectToScene(QRectF(QPointF(), item->size())) & QRectF(QPointF(), m_window.size());
    for (const QQuickItem* up = item->parentItem(); up && !bounds.isEmpty(); up = up->parentItem())
        if (up->clip())
            bounds &= up->mapRectToScene(QRectF(QPointF(), up->size()));
    return !bounds.isEmpty();
}

QStringList Screen::texts() const
{
    QStringList texts;
    forEachVisibleItem(m_window.contentItem(), [&](QQuickItem* item) {
        const auto* label = qobject_cast<const Label*>(item);
        if (label && !label->shownText().isEmpty() && isShown(label))
            texts << label->shownText();
    });
    return texts;
}

std::vector<QQuickItem*> Screen::shown(const Target& target) const
{
    std::vector<QQuickItem*> items;
    forEachVisibleItem(m_window.contentItem(), [&](QQuickItem* item) {
        if (names(target, item) && isShown(item))
            items.push_back(item);
    });
    return items;
}

std::vector<QQuickItem*> Screen::shownItems() const
{
    std::vector<QQuickItem*> items;
    forEachVisibleItem(m_window.contentItem(), [&](QQuickItem* item) {
        if (isShown(item))
            items.push_back(item);
    });
    return items;
}

std::vector<QQuickItem*> Screen::settlingItems() const
{
    std::vector<QQuickItem*> items;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!seenOnScreen(item) || item->opacity() <= 0 || item->property("endless").toBool())
            return;
        if (isShown(item))
            items.push_back(item);
        for (QQuickItem* child : childrenOf(item))
            visit(child);
    };
    visit(m_window.contentItem());
    return items;
}

bool Screen::inToast(const QQuickItem* item)
{
    // The drive knows the app's widgets by their kinds' names: the toast bubble's panel (a panel
    // whose navigation is that of a toast), the status bubble and the coloured notice.
    static const QByteArray toastNavigation = QByteArrayLiteral("Toast");
    for (; item; item = item->parentItem()) {
        if (item->inherits("MessageToast") || item->inherits("SystemToast"))
            return true;
        if (item->inherits("UIAnimation")) {
            const QMetaProperty navigation =
                item->metaObject()->property(item->metaObject()->indexOfProperty("navigation"));
            if (navigation.isEnumType()
                && navigation.enumerator().valueToKey(navigation.read(item).toInt()) == toastNavigation)
                return true;
        }
    }
    return false;
}

QStringList Screen::smallTexts(double minimum, QQuickItem* within) const
{
    QStringList found;
    const std::function<void(QQuickItem*, double)> visit = [&](QQuickItem* item, double scale) {
        if (!seenOnScreen(item) || item->opacity() <= 0 || item->property("art").toBool())
            return;
        scale *= item->scale();
        if (const auto* label = qobject_cast<const Label*>(item);
            label && !label->shownText().trimmed().isEmpty() && isShown(label)) {
            const double size = label->shownFontSize() * scale;
            if (size < minimum - 0.5) {
                const QQuickItem* named = label;
                while (named && named->objectName().isEmpty())
                    named = named->parentItem();
                found << QStringLiteral("%1 at %2 px in #%3")
                             .arg(quoted(label->shownText()), QString::number(size, 'f', 1),
                                  named ? named->objectName() : QStringLiteral("?"));
            }
        }
        for (QQuickItem* child : childrenOf(item))
            visit(child, scale);
    };
    QQuickItem* root = within ? within : m_window.contentItem();
    double above = 1;
    for (const QQuickItem* up = root->parentItem(); up; up = up->parentItem())
        above *= up->scale();
    visit(root, above);
    return found;
}

QStringList Screen::overlaps(double slack) const
{
    struct Box {
        const QQuickItem* item;
        const QQuickItem* card;
        QPolygonF area;
        QString name;
    };
    // While a window covers the screens (its scrim over them), what lies beneath is hidden
    // from the player: only the texts of the covering windows are looked at.
    std::vector<const QQuickItem*> covering;
    forEachItem(m_window.contentItem(), [&](QQuickItem* item) {
        if (item->property("covers").toBool() && isShown(item))
            covering.push_back(item);
    });
    const auto beneath = [&](const QQuickItem* item) {
        if (covering.empty())
            return false;
        for (const QQuickItem* up = item; up; up = up->parentItem())
            if (std::find(covering.begin(), covering.end(), up) != covering.end())
                return false;
        return true;
    };
    // A floating window drawn whole over the screens hides what lies under its frame:
    // a text beneath it, not its own, is not seen.
    std::vector<std::pair<const QQuickItem*, QRectF>> opaque;
    forEachItem(m_window.contentItem(), [&](QQuickItem* item) {
        if (item->property("opaque").toBool() && isShown(item))
            opaque.emplace_back(item, boxOf(*item).boundingRect());
    });
    const auto hidden = [&](const QQuickItem* item) {
        for (const auto& [window, frame] : opaque) {
            bool own = false;
            for (const QQuickItem* up = item; up && !own; up = up->parentItem())
                own = up == window;
            if (!own && frame.intersects(boxOf(*item).boundingRect()))
                return true;
        }
        return false;
    };
    // A seat's chat bubble passes over the table for a few seconds, whatever lies under it.
    const auto passing = [](const QQuickItem* item) {
        for (const QQuickItem* up = item; up; up = up->parentItem())
            if (up->property("passing").toBool())
                return true;
        return false;
    };
    std::vector<Box> texts, cards, chips, buttons, faces;
    forEachItem(m_window.contentItem(), [&](QQuickItem* item) {
        if (beneath(item) || passing(item) || hidden(item))
            return;
        // A seat names its avatar as its face: its own texts may touch it, another's may not cover it.
        if (const auto* face = item->property("seatedFace").value<QQuickItem*>(); face && isShown(face)) {
            const QString name = item->objectName().isEmpty() ? QStringLiteral("a seat") : u'#' + item->objectName();
            faces.push_back({item, nullptr, faceOf(*face), QStringLiteral("the avatar of ") + name});
        }
        if (isButton(item) && isShown(item)) {
            const QString name = item->objectName().isEmpty() ? QStringLiteral("a button") : u'#' + item->objectName();
            buttons.push_back({item, nullptr, boxOf(*item), name});
        }
        if (const auto* label = qobject_cast<const Label*>(item)) {
            if (!label->shownText().trimmed().isEmpty() && isShown(label))
                texts.push_back({label, cardAround(label), clippedBox(*label, textBox(*label)), quoted(label->shownText())});
        } else if (item->inherits("Card") && isShown(item)) {
            const QString name = item->objectName().isEmpty() ? QStringLiteral("a card") : u'#' + item->objectName();
            cards.push_back({item, item, boxOf(*item), name});
        } else if (isLandedChip(item) && isShown(item)) {
            // A chip is round: a text that only grazes its square frame's corner lies off it.
            const QString name = item->objectName().isEmpty() ? QStringLiteral("a chip") : u'#' + item->objectName();
            chips.push_back({item, nullptr, faceOf(*item), name});
        }
    });
    QStringList found;
    const auto check = [&](const Box& a, const Box& b) {
        // What two boxes share, turned ones too: their crossing's extent.
        const QRectF both = a.area.boundingRect().intersects(b.area.boundingRect())
                                ? a.area.intersected(b.area).boundingRect()
                                : QRectF();
        if (both.width() > slack && both.height() > slack)
            found << QStringLiteral("%1 over %2 (%3×%4 px)")
                         .arg(a.name, b.name)
                         .arg(std::lround(both.width()))
                         .arg(std::lround(both.height()));
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j)
            check(texts[i], texts[j]);
        for (const Box& card : cards)
            if (texts[i].card != card.item)
                check(texts[i], card);
        for (const Box& chip : chips)
            if (!within(texts[i].item, chip.item))
                check(texts[i], chip);
        // A button's own label, or a badge it wears, lies within it.
        for (const Box& button : buttons)
            if (!within(texts[i].item, button.item))
                check(texts[i], button);
        for (const Box& face : faces)
            if (!within(texts[i].item, face.item))
                check(texts[i], face);
    }
    return found;
}
