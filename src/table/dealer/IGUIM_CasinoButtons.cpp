/*
 * Shows and hides the dealer table's buttons, on direct request or by a rule picked for the room's
 * state. SetUIWithEachOwnerRule finds the rule from the state, the dealer role and the Tài Xỉu
 * mode, and applyRule carries it out on buttons, chips and toggles. Whether the dealer's place is
 * free is read from allUsers, so the user list has to be updated before a rule is applied.
 */
#include "GameManager.h"
#include "IGUIM_Casino.h"
#include "UILogView.h"
#include "ZODIR.h"

namespace {
IGUIM_Casino* loaded(const char* what)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    if (!table)
        qCWarning(lcTable) << what << ": no dealer table is loaded";
    return table;
}

bool dealsOrOwns(const UserData& user) { return user.seatOrder == UserData::dealerSeat || user.owner; }
}  // namespace

void IGUIM_Casino::SetButtonActive(const QString& name, bool active)
{
    IGUIM_Casino* table = loaded("SetButtonActive");
    if (!table)
        return;
    const QPointer<QQuickItem> button = table->buttons.value(name);
    if (!button) {
        UILogView::Log(QStringLiteral("SetButtonActive: ") + name + QStringLiteral(" is not existed"));
        return;
    }
    button->setVisible(active);
}

void IGUIM_Casino::SetButtonsActive(const QStringList& names, const QList<bool>& states)
{
    // Names and states pair up by position, and the shorter list ends the run: three names with
    // two states leave the third button alone.
    for (qsizetype i = 0; i < names.size() && i < states.size(); ++i)
        SetButtonActive(names[i], states[i]);
}

void IGUIM_Casino::SetAllButtons(bool active, const QStringList& excludes)
{
    IGUIM_Casino* table = loaded("SetAllButtons");
    if (!table)
        return;
    // Excluded buttons get the opposite state, not their old one: with active true, a name in
    // excludes gives true != true, so it is hidden.
    for (auto entry = table->buttons.cbegin(); entry != table->buttons.cend(); ++entry)
        if (entry.value())
            entry.value()->setVisible(active != excludes.contains(entry.key()));
}

void IGUIM_Casino::UpdateButton(int type, int action)
{
    if (type != 1)
        return;
    // Both go off first, so at most one of the two shows afterwards; an action other than 2 or 3
    // leaves both hidden.
    SetButtonActive(QStringLiteral("CASINO_bo_btn"), false);
    SetButtonActive(QStringLiteral("CASINO_lamcai_btn"), false);
    if (action == 3)
        SetButtonActive(QStringLiteral("CASINO_bo_btn"), true);
    else if (action == 2)
        SetButtonActive(QStringLiteral("CASINO_lamcai_btn"), true);
}

void IGUIM_Casino::SetUIGameTaiXiu()
{
    for (const char* name : {"CASINO_bo_btn", "CASINO_cancua_btn", "CASINO_lamcai_btn", "CASINO_seat_btn"})
        SetButtonActive(QLatin1String(name), false);
}

bool IGUIM_Casino::tableIsFree() const
{
    // An empty user list counts as free, since none_of holds for no elements.
    return std::none_of(allUsers.cbegin(), allUsers.cend(), dealsOrOwns);
}

void IGUIM_Casino::switchButton(const char* name, CasinoButtonRules::Switch change, bool free)
{
    // An empty answer means the rule has no say here, and the button keeps its present state.
    if (const std::optional<bool> shown = CasinoButtonRules::shown(change, free))
        SetButtonActive(QLatin1String(name), *shown);
}

void IGUIM_Casino::applyRule(const CasinoButtonRules::Buttons& rule)
{
    using CasinoButtonRules::SellToggles;
    // Read once, so that all switches of the rule are judged by the same occupancy.
    const bool free = tableIsFree();
    switchButton("CASINO_huycuoc_btn", rule.cancelBet, free);
    switchButton("CASINO_bo_btn", rule.giveUpDealer, free);
    switchButton("CASINO_cancua_btn", rule.takeAllPots, free);
    switchButton("CASINO_lamcai_btn", rule.becomeDealer, free);
    switchButton("CASINO_seat_btn", rule.seat, free);
    // The chips' own object: the group sits in it beside them.
    QQuickItem* chips = betToggelGroup ? betToggelGroup->parentItem() : nullptr;
    if (const std::optional<bool> shown = CasinoButtonRules::shown(rule.betChips, free); shown && chips)
        chips->setVisible(*shown);
    if (UISellPot* toggles = sellBuyPotsToggle()) {
        if (rule.sellToggles == SellToggles::hideAll)
            toggles->HideAll();
        else if (rule.sellToggles == SellToggles::showAllOff && casinoMode == CasinoMode::XOCDIA)
            toggles->Show(false, {1, 2});
        else if (rule.sellToggles == SellToggles::showAllOff)
            toggles->ShowAll(false);
    }
    // The toggle is on for any seat order but standing, the dealer's seat included.
    if (rule.setSeatToggle && CASINO_seatToggle && ZODIR::me)
        CASINO_seatToggle->setIsOnWithoutNotify(ZODIR::me->seatOrder != UserData::standing);
}

void IGUIM_Casino::SetUIWithEachOwnerRule()
{
    IGUIM_Casino* table = loaded("SetUIWithEachOwnerRule");
    if (!table)
        return;
    if (!table->roomData) {
        UILogView::Log(QStringLiteral("SetUIWithEachOwnerRule: roomData is null"));
        return;
    }
    const bool dealer = hasDealerRole();
    // The dealer has no stake of his own: -1 takes the place of an amount, as it does in
    // UpdateBet.
    if (dealer)
        for (PotInfo* pot : table->allPots())
            if (pot)
                pot->SetOwnerBet(-1);
    const qint32 state = table->roomData->state;
    // An old-version table stops here: only the cancel button follows the state, and no rule is
    // looked up.
    if (table->isOldVersion) {
        UILogView::Log(QStringLiteral("Version cũ chỉ quan tâm nút hủy cược"));
        SetButtonActive(QStringLiteral("CASINO_huycuoc_btn"), CasinoButtonRules::oldVersionCancelShown(state));
        return;
    }
    if (const CasinoButtonRules::Buttons* rule =
            CasinoButtonRules::find(state, dealer, table->casinoMode == CasinoMode::TAIXIU))
        table->applyRule(*rule);
}
