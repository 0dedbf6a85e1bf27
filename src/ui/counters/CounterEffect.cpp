/*
 * Writes amounts into labels through repeating coroutines whose handles are kept in `m_ticks`.
 * Both forms of Run stop the earlier coroutines before starting new ones, as an old one would go
 * on writing its own amount to the same label.
 */
#include "CounterEffect.h"

#include "AppUtils.h"
#include "UtilsGameSystem.h"

qint64 CounterEffect::amountOf(const Label* label)
{
    if (!label)
        return 0;
    // Dots are taken as thousands separators, so "1.000" is read as 1000.
    return UtilsGameSystem::ToLong(QString(label->text()).remove(QLatin1Char('.')), 0);
}

Label* CounterEffect::label(qint64 index) const
{
    return index >= 0 && index < txtNumber.size() ? txtNumber[index] : nullptr;
}

void CounterEffect::stopTicks()
{
    for (RoutineHandle& tick : m_ticks)
        tick.stop();
    m_ticks.clear();
}

void CounterEffect::Run()
{
    // With `isRun` off, the amount is written once and at once, without separators or a coroutine.
    if (!isRun) {
        if (Label* first = label(0))
            first->setText(QString::number(valueNext));
        return;
    }
    stopTicks();
    ItemCounter(0, valueNext);
}

void CounterEffect::Run(const QList<qint64>& moneyNext)
{
    stopTicks();
    // Entry i goes to label i; ItemCounter skips entries that have no label.
    for (qsizetype i = 0; i < moneyNext.size(); ++i)
        ItemCounter(i, moneyNext[i]);
}

void CounterEffect::ItemCounter(qint64 index, qint64 moneyNext)
{
    Label* target = label(index);
    if (!target || !isActive())
        return;
    m_ticks.push_back(start(tick(target, moneyNext)));
}

Routine CounterEffect::tick(QPointer<Label> target, qint64 moneyNext)
{
    const QString shown = AppUtils::FormatStringByComma(moneyNext);
    // Each round writes the same full amount, first after one wait; the loop ends once the label
    // is destroyed.
    while (target) {
        co_await wait(Seconds(speedCounter));
        // The label may have gone during the wait.
        if (target)
            target->setText(shown);
    }
}

void CounterEffect::started()
{
    if (typerun == TypeRun::single)
        valueData = amountOf(label(0));
}

void CounterEffect::activated()
{
    if (typerun == TypeRun::single && isRunEnable)
        RunIndex();
}

void CounterEffect::deactivated()
{
    m_ticks.clear();
    if (!isDisReset)
        return;
    if (typerun == TypeRun::single) {
        // The amount is read before the label is set to "0", or it would be lost.
        valueData = amountOf(label(0));
        if (Label* first = label(0))
            first->setText(QStringLiteral("0"));
    }
    valueNext = 0;
}
