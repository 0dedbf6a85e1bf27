/*
 * Draws one ranking row: Init stores the view model and Display fills the parts from it, showing
 * either a medal or the rank as text, never both.
 */
#include "TopTuanRowView.h"

#include "AppUtils.h"
#include "AvatarView.h"
#include "RankingRows.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcWeeklyRow, "halvex.rankings")
/// Ranks 4 and 5 wear a smaller medal.
constexpr QSizeF smallMedal{35, 44};
}  // namespace

void TopTuanRowView::Init(TopTuanRowViewModel vm)
{
    m_viewModel = std::move(vm);
    Display();
}

void TopTuanRowView::Display()
{
    // The cast drops a fraction, and parity is taken from the whole number: rank 4 shows the
    // background, rank 5 hides it.
    const auto rank = static_cast<qint64>(m_viewModel.STT);
    if (Background)
        Background->setVisible(rank % 2 == 0);
    const RankingRows::WeeklyRank shown = RankingRows::weeklyRank(m_viewModel.STT);
    // A medal whose index lies past the icon list takes the text branch, which warns and writes
    // the rank's number instead.
    if (shown.medal && *shown.medal < m_rankIconList.size()) {
        RankIcon->setSource(m_rankIconList[*shown.medal]);
        const QSizeF size = *shown.medal >= 3 ? smallMedal : medalSize;
        RankIcon->setSize(size);
        RankIcon->setScale(shown.medalScale);
        RankIcon->setVisible(true);
        TxtRankText->setVisible(false);
    } else {
        if (shown.medal)
            qCWarning(lcWeeklyRow) << "the weekly top has no medal for rank" << rank;
        RankIcon->setVisible(false);
        TxtRankText->setText(shown.medal ? QString::number(rank) : shown.text);
        TxtRankText->setVisible(true);
    }
    Avatar->setSource(AvatarView::avatarPicture(RankingRows::avatarOf(m_viewModel.Avatar)));
    TxtFullname->setText(m_viewModel.FullName);
    TxtSoXuThang->setText(AppUtils::FormatStringByComma(m_viewModel.SoXuThang));
}
