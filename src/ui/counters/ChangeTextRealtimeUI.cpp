/*
 * Gathers the labels below an object, depth first, and rewrites the visible ones once per call, so
 * labels added or shown later need another call.
 */
#include "ChangeTextRealtimeUI.h"

#include "widgets/Label.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTextChange, "halvex.ui.text")

namespace {
void collectLabels(QQuickItem* item, QList<Label*>& out)
{
    for (QQuickItem* child : item->childItems()) {
        if (auto* label = qobject_cast<Label*>(child))
            out.append(label);
        // The walk goes on below a label too, since it may hold further labels.
        collectLabels(child, out);
    }
}
}  // namespace

void ChangeTextRealtimeUI::ActiveChangeText()
{
    QQuickItem* root = objMain ? objMain.data() : parentItem();
    if (!root)
        return;
    // An empty word would match at every position in a text.
    if (target.isEmpty()) {
        qCWarning(lcTextChange) << "no word to replace";
        return;
    }
    QList<Label*> labels;
    collectLabels(root, labels);
    for (Label* label : labels) {
        if (!label->isVisible())
            continue;
        qCDebug(lcTextChange).noquote() << label->text();
        // Replaces each match, inside longer words too. Where the new word contains the old one, a
        // second call applies it again: "Coin" to "Coins" would then give "Coinss".
        if (!label->text().isEmpty())
            label->setText(QString(label->text()).replace(target, relace));
    }
}
