/*
 * Choosing an agency turns its record into six card lines, writes them with the fee to the card
 * and both trade sides, and then stores the choice and announces it.
 */
#include "InfoPopupAngcy.h"

namespace {
QString orNone(const QString& text) { return text.trimmed().isEmpty() ? QString::fromUtf8(InfoPopupAngcy::none) : text; }

QString link(const InfoAgent& agency, qsizetype i)
{
    return i < agency.contact_links.size() ? agency.contact_links[i].contact_link : QString();
}
}  // namespace

std::array<QString, InfoPopupAngcy::Lines> InfoPopupAngcy::cardLines(const InfoAgent& agency)
{
    // Nickname and name stand in for each other, so one is blank only when both are.
    const QString nickname = agency.nick_name.isEmpty() ? agency.name : agency.nick_name;
    const QString name = agency.name.isEmpty() ? agency.nick_name : agency.name;
    return {nickname, name, orNone(agency.phone), orNone(link(agency, 0)), orNone(link(agency, 1)),
            orNone(link(agency, 2))};
}

void InfoPopupAngcy::showAgency(ItemAgentList* row, const QString& feeText)
{
    if (!row)
        return;
    const std::array<QString, Lines> lines = cardLines(row->agent);
    // Stops at the shorter of labels and lines, so a card with fewer labels shows just the first
    // ones.
    for (qsizetype i = 0; i < inforAgentBuyWin.size() && i < Lines; ++i)
        if (Label* label = inforAgentBuyWin[i])
            label->setText(lines[i]);
    for (infoTabAgent* side : std::as_const(tabs)) {
        if (!side)
            continue;
        if (side->nameAgent)
            side->nameAgent->setText(lines[Nickname]);
        if (side->serveiceCharge)
            side->serveiceCharge->setText(feeText);
    }
    // The row and id are stored before the signal, so whoever reads agentId on agencyChanged gets
    // the new one. The row is held by a QPointer that turns null if it is destroyed, while
    // agent_id stays.
    dataAgentDetail = row;
    agent_id = row->agent_id;
    emit agencyChanged();
}
