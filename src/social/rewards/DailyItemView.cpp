/*
 * Fills a calendar row all or nothing: when a part is missing it warns, returns false and leaves
 * both the kept record and the display as they were.
 */
#include "DailyItemView.h"

#include "LongConverter.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcDailyRow, "halvex.social.rewards")
}  // namespace

bool DailyItemView::FillData(const DailyData& daily)
{
    if (!dayLabel || !rewardLabel || !checkImage) {
        qCWarning(lcDailyRow) << "DailyItemView: FillData: the row lacks its parts";
        return false;
    }
    achie = daily;
    dayLabel->setText(QStringLiteral("Ngày %1").arg(daily.day));
    rewardLabel->setText(daily.rewarded ? LongConverter::ToFull(daily.koin) : QString());
    checkImage->setVisible(daily.check);
    return true;
}
