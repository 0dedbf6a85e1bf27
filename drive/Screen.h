#pragma once
#include "Script.h"

#include <QStringList>
#include <vector>

class QQuickItem;
class QQuickWindow;

/// What a player sees in a window. An item is shown when it and its ancestors
/// are visible and not fully transparent, and some of it lies inside the window
/// and inside every ancestor that clips.
class Screen {
public:
    explicit Screen(QQuickWindow& window) : m_window(window) {}

    /// The texts of the shown labels, in scene order.
    QStringList texts() const;
    /// The shown items that `target` names, in scene order: labels whose text
    /// contains it, or objects of that name.
    std::vector<QQuickItem*> shown(const Target& target) const;
    bool isShown(const QQuickItem* item) const;
    /// Every shown item, in scene order.
    std::vector<QQuickItem*> shownItems() const;
    /// Every shown item but what moves on without end, as a turn's ring or a countdown runs on: an
    /// item whose `endless` property holds (a news line scrolling by), and all it holds.
    std::vector<QQuickItem*> settlingItems() const;
    /// Whether an item is part of a toast: a notice that goes by itself after its time.
    static bool inToast(const QQuickItem* item);
    /// Every pair of shown texts, and of a shown text and a shown card or chip, whose
    /// boxes cross by more than `slack` pixels each way, named with the
    /// overlap's size: what a player would read as printed over each other.
    /// A text's box is where its letters lie, not the label's whole frame; a
    /// card's own labels do not count against it, nor cards against cards; a
    /// chip lying where it was sent counts as its round face (one on its way
    /// passes), and chips against chips or cards do not.
    /// An item naming a `seatedFace` (a seat's avatar) counts that round face too,
    /// which no text but the item's own may cover.
    /// While a window that covers the screens is up, only the texts and cards
    /// of such windows count: the rest lie beneath its scrim.
    QStringList overlaps(double slack) const;
    /// Every shown text whose letters are drawn under `minimum` pixels on the window, its
    /// font's size times every scale above it, named with its size and nearest named item.
    /// Lettering that is part of a picture (an item marked `art`, and all it holds) is not text.
    /// With `within`, only the texts it holds.
    QStringList smallTexts(double minimum, QQuickItem* within = nullptr) const;

private:
    QQuickWindow& m_window;
};
