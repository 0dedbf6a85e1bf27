/*
 * Turns a player record into a row's avatar and texts, and matches badges to pictures by index;
 * the labels may be missing, the avatar may not.
 */
#include "PlayersItemView.h"

#include "LongConverter.h"
#include "ZODIR.h"
#include "widgets/Picture.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPlayers, "halvex.social.players")
}

bool PlayersItemView::FillData(const UserData& i)
{
    if (!avatar) {
        qCCritical(lcPlayers) << "PlayersItemView FillData: the row has no avatar";
        return false;
    }
    // The row keeps its own copy of the record, which outlives the caller's, and hands that same
    // copy to the avatar.
    userData = std::make_shared<UserData>(i);
    avatar->FillData(userData);
    if (rankLabel)
        rankLabel->setText(LongConverter::ToK(i.position));
    if (statusLabel)
        statusLabel->setText(i.status);
    if (moneyLabel)
        moneyLabel->setText(LongConverter::ToFull(i.gold) + QLatin1Char(' ') + ZODIR::currentMoney.name);
    return true;
}

void PlayersItemView::showBadges(const QList<Arch>& archs)
{
    // With three places and one badge, place 0 shows it and places 1 and 2 are hidden; an empty
    // image name also hides its place.
    for (qsizetype i = 0; i < achiImages.size(); ++i) {
        auto* picture = qobject_cast<Picture*>(achiImages[i]);
        if (!picture)
            continue;
        const bool shown = i < archs.size() && !archs[i].image.isEmpty();
        if (shown)
            picture->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Social/rankings/art/%1.svg").arg(archs[i].image)));
        picture->setVisible(shown);
    }
}
