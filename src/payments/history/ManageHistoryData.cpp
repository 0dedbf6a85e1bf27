#include "ManageHistoryData.h"

#include "HttpRequestHelper.h"
#include "ReplyRecords.h"
#include "WebApi.h"
#include "widgets/Picture.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcHistory, "halvex.payments")
}

void ManageHistoryData::getHistory()
{
    if (itemView)
        itemView->ClearList();
    itemHistory.clear();
    emit rowsChanged();
    start(fetch());
}

Routine ManageHistoryData::fetch()
{
    const HttpRequestHelper<MessageRequest<QList<HistoryModel>>> helper;
    bool failed = false;
    co_await WebApi::paymentHistory().send(helper, [&failed] { failed = true; }, {});
    if (failed) {
        qCInfo(lcHistory) << "the payment history did not come";
        co_return;
    }
    const auto reply = helper.getValue();
    if (reply)
        ICreateListView(reply->data);
}

QString ManageHistoryData::maskedCode(const QString& code)
{
    const qsizetype hidden = std::max<qsizetype>(0, code.size() - 3);
    return QString(hidden, QLatin1Char('*')) + code.mid(hidden);
}

QStringList ManageHistoryData::rowTexts(const HistoryModel& entry, int number)
{
    // The portal masks the code already; a code that came whole is masked here all the same.
    return {QString::number(number), entry.date,        entry.value,      maskedCode(entry.info.code),
            entry.info.serial,       entry.type,        entry.info.status};
}

void ManageHistoryData::ICreateListView(const QList<HistoryModel>& list)
{
    if (!itemView)
        return;
    int number = 0;
    for (auto entry = list.crbegin(); entry != list.crend(); ++entry) {
        QQuickItem* row = itemView->GetDetailView();
        if (!row)
            break;
        ++number;
        if (number % 2 == 0)
            if (auto* picture = qobject_cast<Picture*>(row))
                picture->setColor(color);
        const QStringList texts = rowTexts(*entry, number);
        for (int i = 0; i < texts.size(); ++i)
            if (auto* label = row->findChild<Label*>(QLatin1String(textNames[i])))
                label->setText(texts[i]);
        itemHistory.append(row);
    }
    emit rowsChanged();
}
