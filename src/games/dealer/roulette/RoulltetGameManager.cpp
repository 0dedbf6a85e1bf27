/*
 * Runs the roulette table from the first bet to the cleared board. An area's click ends in
 * placeBet, which checks the balance, records the bet and lays a chip; OnClickSpin sends the
 * recorded bets. The reply comes to OnStartSpinRoullet, which turns the wheel and then has
 * showResult mark the areas, take the chips and schedule the reset. isSpinning blocks betting,
 * cancelling and another spin from the click until the reset, a failure or the timeout;
 * isClickSpin covers the wait for the reply. A chip is listed both on the board and in its area.
 */
#include "RoulltetGameManager.h"

#include "BuildWarpHelper.h"
#include "Engine.h"
#include "GameBase.h"
#include "GameManager.h"
#include "Looks.h"
#include "LongConverter.h"
#include "TextEffext.h"
#include "UILogView.h"
#include "UIManager.h"
#include "UIToast.h"
#include "CheckedCoins.h"
#include "Ultility.h"
#include "UtilsGameSystem.h"
#include "WarpClient.h"
#include "ZODIR.h"

#include <QJsonDocument>
#include <QQmlEngine>

namespace {
/// How far a chip lands from its area's centre, at most, on each axis.
constexpr double chipScatter = 6;
/// Under a number's caption, sideways only.
constexpr double numberScatter = 2;
/// The win's words over the wheel's hub, within its gold.
constexpr double hubWordScale = 0.55;
const QString resetId = QStringLiteral("roulette-reset");

QString moneyText(qint64 amount) { return UtilsGameSystem::GetMoneyFormat(amount); }
}  // namespace

namespace {
// Walks the item tree depth first, so areas nested at any depth are found, an outer one before
// those inside it.
void collectAreas(QQuickItem* item, QList<RoulletPotNumber*>& areas)
{
    for (QQuickItem* child : item->childItems()) {
        if (auto* area = qobject_cast<RoulletPotNumber*>(child))
            areas.append(area);
        collectAreas(child, areas);
    }
}
}  // namespace

void RoulltetGameManager::started()
{
    // Without a list of its own the board's every bet area takes part.
    if (LstPotView.isEmpty() && parentItem())
        collectAreas(parentItem(), LstPotView);
    if (ZODIR* shell = ZODIR::instance()) {
        if (shell->lobbyName)
            shell->lobbyName->setText(QStringLiteral("ROULLET"));
        if (shell->roomBetValue)
            shell->roomBetValue->setText(QString());
    }
    if (!textEfxPrefab && ZODIR::instance())
        textEfxPrefab = ZODIR::instance()->textEffextRoot();
    // Gives CurrentBet the first chip's value, so a stake is set before the player picks a chip.
    SellectCurrentBet(0);
    UpdateTotalBet();
}

void RoulltetGameManager::ShowUserHistory()
{
    UIPopupTabs* history = ZODIR::instance() ? ZODIR::instance()->historyTabs() : nullptr;
    if (!history)
        return;
    history->Show(0);
    history->ShowOnly(0);
}

void RoulltetGameManager::activated()
{
    m_listening.renew();
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    client->OnStartSpinRoullet.subscribe(m_listening, [this](const QJsonValue& data) { OnStartSpinRoullet(data); });
    client->OnSlotStartFailed.subscribe(m_listening, [this] { OnSlotStartFailed(); });
}

void RoulltetGameManager::setChipTemplate(QQmlComponent* made)
{
    chipTemplate = made;
    if (!made)
        return;
    // C++ ownership keeps the QML engine's garbage collector from deleting the component; as a
    // child of the table it is destroyed with it.
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    made->setParent(this);
}

void RoulltetGameManager::SellectCurrentBet(int id)
{
    // An index without a chip leaves the current choice as it was.
    if (id < 0 || id >= int(lstBet.size()))
        return;
    m_chip = id;
    CurrentBet = lstBet[std::size_t(id)];
    emit betChanged();
}

// True means the player is short of money, and the top-up popup has been shown. With 50,000 in
// gold and 30,000 already bet, a chip of 20,000 passes and one of 25,000 does not. Without a
// player record the gold counts as 0.
bool RoulltetGameManager::CheckMoneyUser() const
{
    const qint64 gold = ZODIR::me ? ZODIR::me->gold : 0;
    // A sum past the range of an amount is past his money too.
    const std::optional<qint64> total = CheckedCoins::add(totalBet, CurrentBet);
    if (total && gold >= *total)
        return false;
    ZODIR::showPopopTopUp();
    return true;
}

bool RoulltetGameManager::placeBet(QList<qint32> pot, RoulletPotType::Value type, RoulletPotNumber* area)
{
    // The spin is tested first, so a click during one brings up no top-up popup.
    if (isSpinning || CheckMoneyUser())
        return false;
    LstPotBet.append(PotBet{.pot = std::move(pot), .bet = CurrentBet, .type = type});
    // This sum cannot overflow: CheckMoneyUser has just found the same sum within the player's
    // gold. The gold itself stays untouched until the server's reply, so totalBet is what holds
    // earlier bets against it.
    totalBet += CurrentBet;
    UpdateTotalBet();
    // The chip is only the bet's picture: the bet stands even when no chip can be laid.
    SpawnChipBet(area);
    return true;
}

bool RoulltetGameManager::OnClickBetRoullet(int pot, RoulletPotNumber* area)
{
    return placeBet({pot}, RoulletPotType::MOT_SO, area);
}

// The text "17, 20" becomes two numbers and goes as HAI_SO, "1,2,4,5" becomes four and goes as
// BON_SO. A single piece that is no integer refuses the whole bet before anything is recorded.
bool RoulltetGameManager::OnClickBetRoulletText(const QString& numbers, RoulletPotNumber* area)
{
    QList<qint32> pot;
    for (const QString& piece : numbers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        pot.append(piece.trimmed().toInt(&ok));
        if (!ok) {
            qCWarning(lcTable) << "a bet area names no numbers:" << numbers;
            return false;
        }
    }
    return placeBet(pot, pot.size() == 4 ? RoulletPotType::BON_SO : RoulletPotType::HAI_SO, area);
}

bool RoulltetGameManager::OnClickBetPotType(int potType, RoulletPotNumber* area)
{
    if (potType < RoulletPotType::RED || potType > RoulletPotType::NUA_BAN_2)
        return false;
    // The number list stays empty because these kinds, 8 to 13, say by themselves what they cover.
    return placeBet({}, static_cast<RoulletPotType::Value>(potType), area);
}

bool RoulltetGameManager::OnClickBetRoulletRow(int row, RoulletPotNumber* area)
{
    // Row 0 sends 1, 4, 7 and so on up to 34.
    return placeBet(RoulletBoard::numbersOf(static_cast<Roullet_Col>(row)), RoulletPotType::COT_12_SO, area);
}

bool RoulltetGameManager::OnClickBetRoulletGroup(int grp, RoulletPotNumber* area)
{
    // Group 1 sends 13 to 24.
    return placeBet(RoulletBoard::numbersOf(static_cast<Roullet_Group>(grp)), RoulletPotType::NHOM_12_SO, area);
}

void RoulltetGameManager::SpawnChipBet(RoulletPotNumber* area)
{
    if (!chipTemplate || !area || !PosSpawnChip || !parentItem()) {
        qCWarning(lcTable) << "no chip can be laid on the board";
        return;
    }
    QQuickItem* table = parentItem();
    QQuickItem* chip = engine().instantiate(*chipTemplate, table);
    if (!chip) {
        qCWarning(lcTable) << "the board's chip template makes no chip:" << chipTemplate->errorString();
        return;
    }
    chip->setParentItem(table);
    // A chip index without a picture leaves the source the template gave the chip.
    if (m_chip < LstSpriteChipBet.size())
        chip->setProperty("source", LstSpriteChipBet[m_chip]);
    chip->setProperty("amount", LongConverter::ToK(CurrentBet));
    // The amount above is text for display; this number is what showLineBet adds up.
    chip->setProperty("value", double(CurrentBet));
    // On a line between numbers the chip is the small one, laid where the line is, so the numbers
    // either side still read.
    const bool onLine = area->onLine();
    chip->setProperty("onLine", onLine);
    // On a number's cell the chip is smaller and lies under the number, which still reads.
    const bool underCaption = !onLine && area->chipsUnderCaption;
    chip->setProperty("onNumber", underCaption);
    // Measured after onLine and onNumber are set, because both make the chip smaller and the
    // landing spot depends on its size.
    const QPointF half(chip->width() / 2, chip->height() / 2);
    // An item's position is its top left corner, so half the chip's size is taken off to centre it
    // on the spawn point.
    chip->setPosition(table->mapFromItem(PosSpawnChip, QPointF(PosSpawnChip->width() / 2, PosSpawnChip->height() / 2))
                      - half);
    const auto scatter = [onLine](double reach) { return onLine ? 0.0 : Looks::uniform(-reach, reach); };
    // Under a number a chip strays sideways only, and a little: upward it would reach the number,
    // and its amount, as wide as the cell, would reach the next cell's.
    const QPointF spot = table->mapFromScene(area->chipSpot(chip->height())) - half
                         + (underCaption ? QPointF(scatter(numberScatter), 0.0)
                                         : QPointF(scatter(chipScatter), scatter(chipScatter)));
    tween(chip).move(spot, Seconds(0.5)).ease(QEasingCurve::Linear);
    // The new chip lies on top: the amounts of those under it would print under its own.
    for (const QPointer<QQuickItem>& under : std::as_const(area->chipInPot))
        if (under)
            under->setProperty("onTop", false);
    LstChipOnBoard.append(chip);
    // The chip joins the area before the signal and the line's caption, since covered() reads this
    // list and showLineBet sums it.
    area->chipInPot.append(chip);
    emit area->chipsChanged();
    // A bet on a cell passes null, which clears the caption left by an earlier line bet.
    showLineBet(onLine ? area : nullptr);
}

// Fills the caption for a split or corner, or empties it when the area is null. Chips of 1,000 and
// 5,000 on a split of 17 and 20 give the text for 6,000 and "17, 20".
void RoulltetGameManager::showLineBet(RoulletPotNumber* area)
{
    m_lineArea = area;
    m_lineAmount.clear();
    m_lineNumbers.clear();
    if (area && parentItem()) {
        qint64 total = 0;
        for (const QPointer<QQuickItem>& chip : std::as_const(area->chipInPot))
            if (chip)
                total += qint64(chip->property("value").toDouble());
        m_lineAmount = LongConverter::ToK(total);
        QStringList numbers;
        for (const int number : std::as_const(area->area.numbers))
            numbers << QString::number(number);
        m_lineNumbers = numbers.join(QStringLiteral(", "));
        // Only x is used, and it does not depend on the chip's height, so 0 will do.
        m_lineX = parentItem()->mapFromScene(area->chipSpot(0)).x();
    }
    emit lineBetChanged();
}

void RoulltetGameManager::UpdateTotalBet()
{
    if (TxtTotalMoneyBet)
        TxtTotalMoneyBet->setText(moneyText(totalBet));
    emit betChanged();
}

void RoulltetGameManager::OnClickSpin()
{
    if (LstPotBet.isEmpty()) {
        UIToast::ShowNotification(QStringLiteral("Bạn chưa đặt cửa nào."));
        return;
    }
    if (isSpinning || isClickSpin)
        return;
    // Both flags are up before the request goes out, so a second click cannot send the bets again.
    isSpinning = isClickSpin = true;
    emit betChanged();
    QPointer<RoulltetGameManager> self = this;
    // The callback may come after the table is gone, hence the guarded pointer. It lowers the
    // flags but keeps the bets and chips, so the player can spin again.
    BuildWarpHelper::ROULLET_Spin(LstPotBet, [self] {
        if (!self)
            return;
        self->isClickSpin = self->isSpinning = false;
        emit self->betChanged();
        UILogView::Log(QStringLiteral("Spin is timeout"));
        UIToast::Hide();
    });
}

void RoulltetGameManager::OnSlotStartFailed()
{
    // The bets stay on the board for another try; only the wait is over.
    isClickSpin = isSpinning = false;
    emit betChanged();
}

void RoulltetGameManager::OnClickCancelBet()
{
    // This also covers the wait for the reply, when the bets have already been sent.
    if (isSpinning)
        return;
    ResetBet();
}

// Changes the player record the whole shell shares, then redraws his view in the shell if there is
// one.
void RoulltetGameManager::setGold(qint64 gold)
{
    if (!ZODIR::me)
        return;
    ZODIR::me->gold = gold;
    if (ZODIR* shell = ZODIR::instance(); shell && shell->meView)
        shell->meView->FillData(ZODIR::me);
}

void RoulltetGameManager::OnStartSpinRoullet(const QJsonValue& data)
{
    // The reply carries the player's balance and bets: its size goes to the log, never its content.
    qCInfo(lcTable) << "OnStartSpinRoullet:" << QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact).size() << "bytes";
    const QJsonValue result = data[QLatin1String("result")];
    const QJsonValue face = result[QLatin1String("vi")][QLatin1String("face")];
    // A face that is missing, no number or not whole (17.5) becomes -1, which the range check
    // below turns away.
    const qint32 number = face.toInt(-1);
    // Empty when the reply carries no gold, so that a missing balance is not taken for a balance
    // of 0.
    std::optional<qint64> gold;
    if (data[QLatin1String("gold")].isDouble())
        gold = data[QLatin1String("gold")].toInteger();
    // Whatever came back, the server has settled this spin: the table stays spinning until its reset.
    isSpinning = true;
    isClickSpin = false;
    emit betChanged();
    if (!result.isObject() || !face.isDouble() || number < 0 || number > 36) {
        qCWarning(lcTable) << "the spin's reply names no number on the wheel; the board is cleared";
        if (gold)
            setGold(*gold);
        HideAllFxWin();
        ResetBet();
        isSpinning = false;
        emit betChanged();
        return;
    }
    const qint64 change = result[QLatin1String("chipchange")].toInteger();
    // Set before the wheel turns, so the balance holds even if the table goes away during the spin
    // and showResult never runs.
    if (gold)
        setGold(*gold);
    // Without a wheel there is nothing to wait for, and the result shows at once.
    if (!WheelView) {
        showResult(number, change, gold);
        return;
    }
    QPointer<RoulltetGameManager> self = this;
    WheelView->StartSpin(number, [self, number, change, gold] {
        if (self)
            self->showResult(number, change, gold);
    });
}

void RoulltetGameManager::showResult(qint32 number, qint64 change, std::optional<qint64> gold)
{
    CasinoVi vi;
    vi.mainPot = number;
    // Points 0 and 1 are red and black. A zero is not red and gets 1 here, until the strip's item
    // changes it to 2 and SetHistory reads that back.
    vi.point = RoulletBoard::IsRedNumber(number) ? 0 : 1;
    history.append(vi);
    SetHistory();
    for (RoulletPotNumber* area : std::as_const(LstPotView)) {
        if (!area)
            continue;
        const std::optional<bool> won = area->area.wins(number);
        // An area that takes nothing is neither won nor lost: its glow and chips wait for the
        // reset.
        if (!won)
            continue;
        if (*won) {
            area->ShowFxWin();
            TakeChipWin(area);
        } else {
            area->HideFxWin();
            TakeChipLose(area);
        }
    }
    // A change of 0, or none in the reply, brings neither sound nor text.
    if (change != 0) {
        UIManager::PlaySound(change > 0 ? QStringLiteral("winchip") : QStringLiteral("slow_down"));
        SpawnTextEfx(Ultility::ChangeText(change, GameBase::MONEY_CASH.name));
    }
    if (gold)
        setGold(*gold);
    isClickSpin = false;
    DelayResetTable();
}

void RoulltetGameManager::TakeChipWin(RoulletPotNumber* area)
{
    if (!PosWinChip || !parentItem())
        return;
    QQuickItem* table = parentItem();
    // The caption describes chips that are about to leave, so it goes first.
    if (area == m_lineArea)
        showLineBet(nullptr);
    // The area's list is emptied before the chips fly, so covered() is already false when
    // chipsChanged is sent.
    for (const QPointer<QQuickItem>& chip : std::exchange(area->chipInPot, {})) {
        if (!chip)
            continue;
        const QPointF to = table->mapFromItem(PosWinChip, QPointF(PosWinChip->width() / 2, PosWinChip->height() / 2))
                           - QPointF(chip->width() / 2, chip->height() / 2);
        QPointer<QQuickItem> flying = chip;
        tween(chip).move(to, Seconds(0.5)).ease(QEasingCurve::Linear).onComplete([this, flying] {
            // The chip leaves the board's list only on landing, so ClearAllChip still reaches one
            // in flight.
            LstChipOnBoard.removeAll(flying);
            if (flying)
                flying->deleteLater();
        });
    }
    emit area->chipsChanged();
}

void RoulltetGameManager::TakeChipLose(RoulletPotNumber* area)
{
    if (area == m_lineArea)
        showLineBet(nullptr);
    // Lost chips vanish at once, without a flight, and leave both lists here.
    for (const QPointer<QQuickItem>& chip : std::exchange(area->chipInPot, {})) {
        LstChipOnBoard.removeAll(chip);
        if (chip)
            chip->deleteLater();
    }
    emit area->chipsChanged();
}

void RoulltetGameManager::SetHistory()
{
    if (!HistoryListView)
        return;
    HistoryListView->listData = history;
    // The rows are filled from listData, so it must be set first and read back only afterwards.
    HistoryListView->FillData();
    // The numbers the strip took back, a zero's point included.
    history = HistoryListView->listData;
    // The scroll comes later, when the strip may already be gone.
    QPointer<RoulletHistoryListView> strip = HistoryListView;
    invoke(QStringLiteral("roulette-scroll"), historyScroll, [strip] {
        if (strip && strip->uiListView)
            strip->uiListView->ScrollVerticalToRight();
    });
}

void RoulltetGameManager::SpawnTextEfx(const QString& text)
{
    // The pool is made with the first text and kept for the later ones.
    if (!m_texts && textEfxPrefab) {
        m_texts = std::make_unique<ObjectPool>(engine(), textEfxPrefab, this);
        m_texts->prewarm(textPoolSize);
    }
    if (!m_texts)
        return;
    // Over the wheel's hub, where the ball has come to rest: on the board it would cover the numbers.
    TextEffext* effect = TextEffext::show(*m_texts, this, text, textShown.count());
    // An effect inside a parent item is placed and scaled through that parent, so the two stay
    // together.
    QQuickItem* item = effect && effect->parentItem() ? effect->parentItem() : effect;
    if (!item)
        return;
    item->setZ(10);
    const QQuickItem* wheel = WheelView ? WheelView->parentItem() : nullptr;
    if (!wheel) {
        item->setScale(1);
        item->setPosition(QPointF(width() - item->width(), height() - item->height()) / 2);
        return;
    }
    item->setScale(hubWordScale);
    const QPointF hub = mapFromItem(wheel, QPointF(wheel->width() / 2, wheel->height() / 2));
    // The unscaled size is right here, because an item scales about its centre by default.
    item->setPosition(hub - QPointF(item->width(), item->height()) / 2);
}

void RoulltetGameManager::DelayResetTable()
{
    invoke(resetId, resetDelay, [this] {
        HideAllFxWin();
        // Lowered before ResetBet, whose betChanged is the only one sent here: listeners then find
        // the table free.
        isSpinning = false;
        ResetBet();
    });
}

void RoulltetGameManager::HideAllFxWin()
{
    for (RoulletPotNumber* area : std::as_const(LstPotView))
        if (area)
            area->HideFxWin();
}

void RoulltetGameManager::ClearAllChip()
{
    showLineBet(nullptr);
    // This list also holds the winning chips still flying, which no area lists any more.
    for (const QPointer<QQuickItem>& chip : std::exchange(LstChipOnBoard, {}))
        if (chip)
            chip->deleteLater();
    // Every area that takes bets must be in LstPotView, or its chip list outlives the chips and it
    // stays covered.
    for (RoulletPotNumber* area : std::as_const(LstPotView))
        if (area) {
            area->chipInPot.clear();
            emit area->chipsChanged();
        }
}

void RoulltetGameManager::ResetBet()
{
    LstPotBet.clear();
    // Zeroed before UpdateTotalBet, which writes the total to the label.
    totalBet = 0;
    UpdateTotalBet();
    ClearAllChip();
}
