/*
 * Fetches the agencies, keeps them in listData and builds a numbered row for each that can be
 * filled. Get_Data starts the request, the reply arrives through the subscription made in
 * activated, and FillData then rebuilds listView. Rows call back into this list to show a number
 * or to open the transfer form.
 */
#include "TopUpAgencyListView.h"

#include "Clipboard.h"
#include "HttpRequest.h"
#include "UIToast.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcDealerList, "halvex.agency")
}

void TopUpAgencyListView::activated()
{
    HttpRequest::OnGetDealerConfigDone.subscribe(activeLife(), [this](WarpResponseResultCode status, const auto& agencies) {
        HttpRequest_OnGetDealerConfigDone(status, agencies);
    });
}

void TopUpAgencyListView::Get_Data(bool reload)
{
    if (reload) {
        if (uiListView)
            uiListView->ClearList();
        listData.clear();
        listView.clear();
        emit rowsChanged();
    }
    // Rows already present mean no new request; after a failed load there are none, so the next
    // call asks again.
    if (!listView.isEmpty())
        return;
    UIToast::ShowLoading(QString(), 0);
    start(HttpRequest::Instance().GetDealerConfig());
}

void TopUpAgencyListView::HttpRequest_OnGetDealerConfigDone(WarpResponseResultCode status,
                                                           const std::optional<QList<UserData>>& agencies)
{
    // An empty list counts as a failure too, so FillData is reached only with agencies to show.
    if (status != WarpResponseResultCode::SUCCESS || !agencies || agencies->isEmpty()) {
        UIToast::Show(QString::fromUtf8(failed), UIToast::ToastType::Warning, failedSeconds);
        return;
    }
    UIToast::Hide();
    listData = *agencies;
    FillData();
}

void TopUpAgencyListView::FillData()
{
    if (listData.isEmpty() || !uiListView)
        return;
    if (uiListView)
        uiListView->ClearList();
    listView.clear();
    for (const UserData& agency : std::as_const(listData)) {
        QQuickItem* item = uiListView->GetDetailView();
        auto* row = UIListView::GetUIView<TopUpAgencyItemView>(item);
        if (!row) {
            qCWarning(lcDealerList) << "FillData: " << "the agency row template makes no row" << '\n';
            continue;
        }
        // Set before the row can be used, because its call and transfer buttons go through this
        // pointer.
        row->list = this;
        // Numbered from the rows accepted so far, so a refused agency leaves no gap: if the second
        // fails, the third becomes number 2.
        const int number = int(listView.size()) + 1;
        // Every second row on a clear ground.
        item->setProperty("clear", number % 2 == 0);
        if (row->FillData(agency, number))
            listView.append(row);
        else
            uiListView->Remove(item);
    }
    emit rowsChanged();
}

void TopUpAgencyListView::showNumber(const QString& number)
{
    if (numberText)
        numberText->setText(number);
    if (numberPanel)
        numberPanel->setVisible(true);
}

void TopUpAgencyListView::copyNumber()
{
    if (!numberText || numberText->text().isEmpty())
        return;
    Clipboard::setText(numberText->text());
    UIToast::ShowNotification(QStringLiteral("Đã Copy"));
}

void TopUpAgencyListView::transferTo(const UserData& agency)
{
    // An agency with id 0 opens nothing, as the form would have no account to send to.
    if (transfer && agency.id != 0)
        transfer->Show(agency, false);
}
