#include "PlayersItemView.h"

#include "LongConverter.h"
#include "ZODIR.h"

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
