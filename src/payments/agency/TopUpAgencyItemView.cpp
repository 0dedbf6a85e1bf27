/*
 * Fills one agency row and answers its buttons from the record kept in data. Calling goes to the
 * dialler or, where there is none, back to the owning list, which also handles transfers; the list
 * must therefore have set itself in list before those buttons can reach it.
 */
#include "TopUpAgencyItemView.h"

#include "Links.h"
#include "TopUpAgencyListView.h"
#include "UILogView.h"
#include "UIManager.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace {
Q_LOGGING_CATEGORY(lcAgencyRow, "halvex.agency")
}

bool TopUpAgencyItemView::FillData(const UserData& agency, int numb)
{
    data = agency;
    // The name label is the one a row cannot do without; the false result makes the list remove
    // the row.
    if (!Name) {
        UILogView::Log(QStringLiteral("TopUpAgencyItemView: the row has no name"), true);
        return false;
    }
    m_number = numb;
    if (Stt)
        Stt->setText(QString::number(numb));
    Name->setText(agency.displayName);
    if (Phone)
        Phone->setText(agency.mobile);
    if (Location)
        Location->setText(agency.passport);
    emit filled();
    return true;
}

QString TopUpAgencyItemView::dialled(const QString& phone)
{
    QString number = phone;
    // Spaces, dots, hyphens and brackets are dropped, so "(01) 23-45" becomes "012345" before the
    // link check.
    number.remove(QRegularExpression(QStringLiteral("[\\s.\\-()]")));
    return Links::isAllowed(QUrl(QStringLiteral("tel:") + number)) ? number : QString();
}

void TopUpAgencyItemView::Call()
{
    const QString number = dialled(data.mobile);
    if (number.isEmpty()) {
        qCWarning(lcAgencyRow) << "an agency's phone is no number to dial";
        return;
    }
    if (Links::canDial())
        UIManager::Call(number);
    else if (list)
        list->showNumber(number);
}

void TopUpAgencyItemView::FacebookPage()
{
    if (!data.faceBookId.isEmpty())
        UIManager::OpenURL(data.faceBookId);
}

void TopUpAgencyItemView::Transfer()
{
    if (list)
        list->transferTo(data);
}
