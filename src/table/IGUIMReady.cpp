// The ready button: the last match's cards and seats clear as the player is readied.
#include "IGUIM.h"

#include "BuildWarpHelper.h"
#include "CardGameManager.h"
#include "UIToast.h"

void IGUIM::ReadyBtn_Click()
{
    if (gameManager)
        gameManager->ClearCards();
    // PlayerView::Reset clears the seat's status and, outside BACAY, its bet; the player keeps his
    // seat and record.
    for (PlayerView* seat : std::as_const(playersOnBoard))
        if (seat)
            seat->Reset();
    UIToast::ShowLoading(QString());
    // The callback captures nothing of the table, so it stays valid even if the table is gone
    // before the time runs out.
    BuildWarpHelper::ReadyRequest(true, [] {
        qCWarning(lcTable) << "the ready request timed out";
        UIToast::Show(QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!"), UIToast::ToastType::Warning, 1);
    });
}

void IGUIM::MAUBINH_XepXongBtn_Click()
{
    // Without a manager, or when GetSuites gives nothing, the click ends here: no request and no
    // message.
    const std::optional<QList<QList<CardData>>> suites = gameManager ? gameManager->GetSuites() : std::nullopt;
    if (!suites)
        return;
    BuildWarpHelper::MAUBINH_SubmitSuite(*suites, [] {
        qCWarning(lcTable) << "the arrangement timed out";
        UIToast::Show(QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!"), UIToast::ToastType::Warning, 1);
    });
}

void IGUIM::Controls::pressArrangementDone()
{
    if (IGUIM* table = IGUIM::instance())
        table->MAUBINH_XepXongBtn_Click();
}
