// The house table's payout checks: a dealer table open on the stepped clock, with what its words and chips show.
#pragma once

#include "../table/DealerTableFixture.h"
#include "KivoMessagePack.h"
#include "TableWords.h"
#include "TextEffext.h"
#include "dealer/DealerEnd.h"
#include "dealer/CasinoGameManager.h"
#include "dealer/taixiu/TaiXiuGameManager.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace dealerpayout {
/// A word floating over the table: its text, whether it is light, its centre and its drawn plate in the table's pixels.
struct Floating {
    QString text;
    bool light = false;
    QPointF centre;
    QRectF box;
};

class DealerPayoutTest : public DealerTableFixture {
protected:
    /// The gold ring round a seat's picture.
    static constexpr double ringRadius = 53;
    CasinoGameManager* manager = nullptr;

    void openAt(qint32 lobby)
    {
        templates = QStringLiteral("Component { XocdiaGameManager {} }, Component { BAUCUAGameManager {} }, "
                                   "Component { TaiXiuGameManager {} }");
        imports = QStringLiteral("import Halvex.Games");
        open(lobby);
        manager = qobject_cast<CasinoGameManager*>(table->gameManager);
        ASSERT_TRUE(manager);
        ZODIR::currentMoney.name = QStringLiteral("Xu");
        IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat, "Nhà cái"), user(101, 0, "Lan"),
                                user(ownId, 1, "Minh Khôi")});
    }
    void end(const char* json) { manager->_wc_OnEndMatch(KivoMessagePack::SerializeObject(QByteArray(json))); }
    /// The words shown now, the newest spawned ones.
    QList<Floating> floating() const
    {
        QList<Floating> shown;
        for (TextEffext* text : table->findChildren<TextEffext*>()) {
            QQuickItem* item = text->parentItem();
            if (!item || !item->isVisible() || !text->contentTxt || text->contentTxt->opacity() <= 0)
                continue;
            const QPointF centre = item->position() + QPointF(item->width() / 2, item->height() / 2);
            const double half = TableWords::drawnHalfWidth(item, item->scale()), high = item->height() * item->scale() / 2;
            shown.append({text->contentTxt->text(), text->contentTxt->color().lightness() > 128, centre,
                          QRectF(centre - QPointF(half, high), centre + QPointF(half, high))});
        }
        return shown;
    }
    QStringList words() const
    {
        QStringList texts;
        for (const Floating& word : floating())
            texts << word.text;
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    bool glows(int pot) const { return table->allPots()[pot - 1]->winEfx->isVisible(); }
    QPointF face(int view) const { return faceOf(seat(view)); }
    QPointF faceOf(const PlayerView* view) const
    {
        const QQuickItem* avatar = view->avatarView->imageAvatar;
        return table->mapFromScene(avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2)));
    }
    /// Where a label's words lie in the table, as the drive's check measures a text: its content where it is aligned.
    QRectF wordsOf(const Label* label) const
    {
        const double w = std::min(label->contentWidth(), label->width()), h = std::min(label->contentHeight(), label->height());
        const int across = label->property("horizontalAlignment").toInt(), down = label->property("verticalAlignment").toInt();
        const double x = across & Qt::AlignHCenter ? (label->width() - w) / 2 : across & Qt::AlignRight ? label->width() - w : 0;
        const double y = down & Qt::AlignVCenter ? (label->height() - h) / 2 : down & Qt::AlignBottom ? label->height() - h : 0;
        return table->mapRectFromItem(label, QRectF(x, y, w, h));
    }
    /// Every word the pots show.
    QList<QRectF> wordsOnPots() const
    {
        QList<QRectF> words;
        for (PotInfo* pot : table->allPots())
            for (const Label* label : pot->parentItem()->findChildren<Label*>())
                if (label->isVisible() && label->opacity() > 0 && !label->shownText().isEmpty())
                    words << wordsOf(label);
        return words;
    }
    QRectF frameOf(const char* name) const
    {
        const auto* item = find<QQuickItem>(QLatin1String(name));
        return table->mapRectFromItem(item, QRectF(QPointF(), item->size()));
    }
};
}  // namespace dealerpayout
