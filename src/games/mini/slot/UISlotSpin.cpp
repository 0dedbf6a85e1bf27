// The slot screen's paylines, spins and the playback of a result.
#include "UISlot.h"

#include "BuildWarpHelper.h"
#include "CheckedCoins.h"
#include "Engine.h"
#include "LongConverter.h"
#include "Select_Line.h"
#include "TextEffext.h"
#include "UILogView.h"
#include "UIManager.h"
#include "UIToast.h"
#include "Wallet.h"
#include "ZODIR.h"

#include <algorithm>

namespace {
/// The floating texts' anchors stand this far apart, in screen pixels.
constexpr double textGap = 58;
/// The smaller scale of a text away from the screen's centre.
constexpr double textScaleAside = 0.6;

qint64 gold() { return ZODIR::me ? ZODIR::me->gold : 0; }
}  // namespace

// Paylines

void UISlot::setLines(QList<bool>& lines, const std::function<bool(int)>& on)
{
    // The flags are indexed from 0 to 19, one below the payline numbers that go to the server.
    for (int k = 0; k < lineCount; ++k)
        lines[k] = on(k);
}

void UISlot::Select_Tat()
{
    setLines(m_tab, [](int) { return true; });
    UpdateStatusFromTabGame();
}

void UISlot::Select_Bo()
{
    setLines(m_tab, [](int) { return false; });
    UpdateStatusFromTabGame();
}

void UISlot::Select_Le()
{
    // Index 0 is payline 1, so the even indices are the odd paylines 1, 3 and so on up to 19.
    setLines(m_tab, [](int k) { return k % 2 == 0; });
    UpdateStatusFromTabGame();
}

void UISlot::Select_Chan()
{
    setLines(m_tab, [](int k) { return k % 2 == 1; });
    UpdateStatusFromTabGame();
}

void UISlot::toggleLineOnGame(int index)
{
    // A spin under way keeps the lines it was sent with, so a tap on the machine is ignored until
    // it ends.
    if (index < 0 || index >= lineCount || isSpining)
        return;
    m_game[index] = !m_game[index];
    UpdateStatusFromMainGame();
}

void UISlot::toggleLineOnTab(int index)
{
    if (index < 0 || index >= lineCount)
        return;
    m_tab[index] = !m_tab[index];
    UpdateStatusFromTabGame();
}

void UISlot::UpdateStatusFromTabGame()
{
    // Both lists must agree before UpdateUI, which counts and lists the lines from m_game alone.
    // Changing the lines also ends auto-spin, so no further spin starts by itself with a new
    // stake.
    m_game = m_tab;
    AutoSpinToggle(false);
    UpdateUI();
}

void UISlot::UpdateStatusFromMainGame()
{
    m_tab = m_game;
    AutoSpinToggle(false);
    UpdateUI();
}

void UISlot::OpenLines()
{
    if (popUp)
        popUp->Show();
}

QString UISlot::linesSummary() const
{
    if (totalLine == 0)
        return QStringLiteral("Vui lòng chọn dòng cược! Chúc bạn may mắn!");
    return QStringLiteral("Bạn đã chọn <b><color=#FFC800FF>%1</color></b> dòng, tổng cược là "
                          "<b><color=#FFC800FF>%2</color></b> Chip")
        .arg(totalLine)
        .arg(LongConverter::ToK(totalBet));
}

// Refresh and status

void UISlot::setStatus(const QString& status)
{
    m_status = status;
    emit statusChanged();
}

QString UISlot::trialText() const { return m_trial ? QStringLiteral("THỬ") : QStringLiteral("THẬT"); }
QString UISlot::autoText() const { return m_auto ? QStringLiteral("BẬT") : QStringLiteral("TẮT"); }

void UISlot::setTrial(bool on)
{
    if (m_trial == on)
        return;
    // UpdateUI ends in setStatus, whose statusChanged also tells the bindings of the trial flag.
    m_trial = on;
    UpdateUI();
}

void UISlot::UpdateUI()
{
    if (ZODIR::currentRoom)
        betRoomValue = ZODIR::currentRoom->room.bet;
    // During a spin the label keeps the balance less the stake that Spin put there; the stored
    // gold would undo it too early.
    if (!isSpining)
        showMoney(gold());
    totalLine = int(std::ranges::count(m_game, true));
    // The room's bet is read above because the total depends on it: 20 lines at a bet of 100 make
    // 2000. A product that multiply cannot give counts as 0.
    totalBet = CheckedCoins::multiply(totalLine, betRoomValue).value_or(0);
    if (totalBetLabel)
        totalBetLabel->setText(amount(totalBet));
    // Spin sends this list, so a changed flag counts only after this rebuild. Flags 0 and 2 give
    // paylines 1 and 3.
    listLineSelected.clear();
    for (int k = 0; k < lineCount; ++k)
        if (m_game[k])
            listLineSelected.append(k + 1);
    emit linesChanged();
    // Free spins take the status text before the trial mark, even while trial is on.
    if (freeValue > 0)
        setStatus(QStringLiteral("MIỄN PHÍ X") + QString::number(freeValue));
    else
        setStatus(m_trial ? QStringLiteral("- THỬ -") : QString());
}

// A spin

void UISlot::AutoSpinToggle(bool on)
{
    const bool changed = m_auto != on;
    m_auto = on;
    if (changed)
        emit statusChanged();
    // This runs on an unchanged true as well: OnSpinCompleted passes the current flag back in to
    // start the next automatic spin.
    if (on)
        Spin();
}

void UISlot::Spin()
{
    // isSpining covers the time from the request to the end of the playback, while the machine's
    // own check covers reels that still turn.
    if (isSpining || (slotMachine && slotMachine->IsSpinning()))
        return;
    if (listLineSelected.isEmpty()) {
        UIToast::Show(QString::fromUtf8(noLineText), UIToast::ToastType::Warning, toastTime.count());
        OpenLines();
        return;
    }
    if (m_trial)
        UIToast::Show(m_auto ? QStringLiteral("Đang ở chế độ quay thử và tự quay...")
                             : QStringLiteral("Đang ở chế độ quay thử..."),
                      UIToast::ToastType::Warning, toastTime.count());
    // Set before the request goes out, so a second press cannot send another spin. OnSpinCompleted
    // or OnSpinRefused clears it.
    isSpining = true;
    emit statusChanged();
    QPointer<UISlot> self = this;
    // The first argument is 0 for a trial and 1 for a real spin. The callback runs on a timeout,
    // when the screen may already be destroyed, hence the guarded pointer.
    BuildWarpHelper::SLOT_Spin(m_trial ? 0 : 1, listLineSelected, [self] {
        if (!self)
            return;
        UILogView::Log(QStringLiteral("Spin is timeout"));
        UIToast::Hide();
        // Trial is cleared first so that the refresh inside OnSpinRefused no longer shows its
        // mark.
        self->m_trial = false;
        self->OnSpinRefused();
        self->AutoSpinToggle(false);
    });
    // A free spin takes nothing; a trial moves no money.
    if (!m_trial && freeValue <= 0)
        showMoney(gold() - totalBet);
}

void UISlot::OnSpinRefused()
{
    // Must precede UpdateUI, which shows the stored gold only when no spin runs; that brings back
    // a stake Spin had taken off the label.
    isSpining = false;
    emit statusChanged();
    UpdateUI();
}

// The playback the controller drives

void UISlot::ResetSpin()
{
    setStatus(QString());
    // The last result's delayed line drawings and its completion call share this id. Left alive,
    // that completion would mark the screen free in the middle of the new spin.
    engine().tweener().kill(slotMachine ? slotMachine->resultTweenId : QString());
    if (slotMachine)
        slotMachine->ShowLine({}, 0);
    if (lastWinLabel)
        lastWinLabel->setText(amount(0));
    if (jackpotEfx)
        jackpotEfx->Hide();
}

void UISlot::DoSpin(const SlotMachine::Faces& faces)
{
    // Set here too, so the screen is busy during the playback even if Spin's flag was cleared in
    // the meantime.
    isSpining = true;
    emit statusChanged();
    if (slotMachine)
        slotMachine->Spin(faces);
    UIManager::PlaySound(QStringLiteral("reverse"));
    for (int k = 1; k <= comboSounds; ++k) {
        // Steps 1 to 12 play their own sound and 13 to 20 repeat combo_11. At 0.15 s a step, the
        // last one starts after 3 s.
        const QString sound = QStringLiteral("combo_%1").arg(std::min(k, 12) == k ? k : 11);
        engine().tweener().delayedCall(life(), Seconds(comboStep * k), [sound] { UIManager::PlaySound(sound); });
    }
}

void UISlot::SetWinCoinAndSpinAndUserCoin(qint64 chip, qint32 freeSpin, qint64 userCoin)
{
    // The stored gold is updated first because later refreshes read the balance from it.
    if (ZODIR::me)
        ZODIR::me->gold = userCoin;
    if (lastWinLabel)
        lastWinLabel->setText(amount(chip));
    freeValue = freeSpin;
    m_freeByRoom.insert(m_joinedRoom, freeSpin);
    // Shown directly, since UpdateUI leaves the balance alone while isSpining is set.
    showMoney(userCoin);
    if (Wallet* wallet = ZODIR::instance() ? ZODIR::instance()->wallet() : nullptr)
        wallet->report(userCoin);
    UpdateUI();
}

void UISlot::SpawnTextEfx(const QString& text, QVector3D position)
{
    if (!m_texts)
        return;
    TextEffext* effect = TextEffext::show(*m_texts, this, text.toUpper(), textTime);
    // If the text sits inside a parent other than this screen, that parent is the item to place
    // and scale.
    QQuickItem* item = effect && effect->parentItem() && effect->parentItem() != this ? effect->parentItem() : effect;
    if (!item)
        return;
    item->setZ(20);
    // A null position stands for the screen's centre at full scale; any other is the text's own
    // centre, at the smaller scale.
    const bool atCentre = position.isNull();
    item->setScale(atCentre ? 1 : textScaleAside);
    const QPointF centre = atCentre ? QPointF(width() / 2, height() / 2) : QPointF(position.x(), position.y());
    // Positions are top-left corners: a 200 by 50 item centred on (400, 300) goes to (300, 275).
    item->setPosition(centre - QPointF(item->width(), item->height()) / 2);
}

void UISlot::CreateCoinRainEfx()
{
    // Counted even when no coins can be shown. The number also gives each rain its own timer name,
    // so overlapping rains are handed back separately.
    ++m_coinRains;
    if (!m_coins || !poEffectSpawnTextEfx)
        return;
    QQuickItem* coins = m_coins->get(this);
    if (!coins)
        return;
    coins->setZ(15);
    const QPointF at = mapFromItem(poEffectSpawnTextEfx, QPointF(poEffectSpawnTextEfx->width() / 2, 0));
    coins->setPosition(at - QPointF(coins->width() / 2, 0));
    QPointer<QQuickItem> shown = coins;
    ObjectPool* pool = m_coins.get();
    invoke(QStringLiteral("coin-rain-%1").arg(m_coinRains), Seconds(1.4), [pool, shown] {
        if (shown)
            ObjectPool::giveBack(pool, shown);
    });
}

void UISlot::CreateSpecialEfx(int jackpotType, qint64 money)
{
    if (jackpotEfx)
        jackpotEfx->ActionEffect(jackpotType, money);
}

void UISlot::highlightLine(qint32 line, double delay)
{
    // Payline numbers start at 1; anything outside 1 to 20 would index past the flags below.
    if (line < 1 || line > lineCount)
        return;
    UIManager::PlaySound(m_game[line - 1] ? soundOnLineSelect : soundOffLineSelect);
    Select_Line* drawn = nullptr;
    // The drawings are the layer's items, whoever made them.
    const QQuickItem* layer = paylineLayer ? paylineLayer.data() : this;
    for (QQuickItem* item : layer->childItems())
        if (auto* candidate = qobject_cast<Select_Line*>(item); candidate && candidate->line == line)
            drawn = candidate;
    if (!drawn || !slotMachine)
        return;
    QPointer<Select_Line> target = drawn;
    // The drawing may be gone when the delay ends, hence the guarded pointer. The shared id lets
    // ResetSpin cancel it.
    engine().tweener().delayedCall(life(), Seconds(delay), [target] {
        if (target)
            target->ShowLine(1);
    }).id(slotMachine->resultTweenId);
}

void UISlot::ShowLine(const QList<PayLine>& payLines)
{
    UIManager::PlaySound(QStringLiteral("slow_down"));
    for (int j = 0; j < payLines.size(); ++j) {
        highlightLine(payLines[j].line, lineStep * j);
        if (slotMachine)
            slotMachine->ShowLine(payLines[j].matched, lineStep * j);
    }
    if (!slotMachine)
        return;
    const int count = int(payLines.size());
    // Follows the last line by one step: three lines start at 0, 0.7 and 1.4 s, and this empty
    // call comes at 2.1 s.
    slotMachine->ShowLine({}, lineStep * count);
    // The spin ends after 1 s without a winning line, 2 s with one, and 3 s with two or more.
    engine().tweener().delayedCall(life(), Seconds(std::min(count + 1, 3)), [this] {
        UIManager::PlaySound(QStringLiteral("stage_clear"));
        OnSpinCompleted();
    }).id(slotMachine->resultTweenId);
}

void UISlot::OnSpinCompleted()
{
    // Cleared before everything else: UpdateUI then shows the stored balance, and Spin would
    // return at once if it were still set.
    isSpining = false;
    emit statusChanged();
    UpdateUI();
    // A pending leave goes before auto-spin, which would otherwise start another spin.
    if (ZODIR::autoLeaveRoom) {
        ZODIR::GoBack();
        return;
    }
    if (lastWinLabel)
        lastWinLabel->setText(amount(0));
    UIToast::Hide();
    AutoSpinToggle(m_auto);
}
