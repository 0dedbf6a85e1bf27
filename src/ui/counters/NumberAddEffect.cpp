#include "NumberAddEffect.h"

#include "CheckedCoins.h"
#include "Clock.h"
#include "CounterEffect.h"
#include "LongConverter.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcCounters, "halvex.counters")

void NumberAddEffect::created()
{
    requestFixedSteps();
}

void NumberAddEffect::started()
{
    if (!number)
        number = qobject_cast<Label*>(parentItem());
}

void NumberAddEffect::FillData(qint64 data, const QString& str, double speed, bool instant, bool isCurrentUser,
                               bool isEndMatch)
{
    Q_UNUSED(isCurrentUser);
    if (!isEndMatch) {
        const std::optional<Coins> sum = CheckedCoins::add(data, chipChange);
        if (!sum) {
            qCWarning(lcCounters) << "an amount past the range of a balance leaves the label as it was";
            return;
        }
        data = *sum;
    }
    if (isCounterEffect) {
        if (counterEffect) {
            isText = true;
            counterEffect->valueNext = data;
            counterEffect->RunIndex();
            return;
        }
        isCounterEffect = false;
    }
    isText = false;
    next = data;
    subname = str;
    if (current == 0 || instant)
        current = data;
    // Sized on the fixed step at which the label counts: a rise of d takes
    // about 2 / speed seconds once d is large, and never less than a unit a step.
    const double perStep = std::max(std::floor(Clock::fixedDelta.count() * (double(data) - double(current)) * 0.5), 1.0);
    step = std::max<qint64>(static_cast<qint64>(std::min(std::abs(speed) * perStep, 1e18)), 1);
}

void NumberAddEffect::setText(const QString& value)
{
    isText = true;
    if (number)
        number->setText(value);
}

QString NumberAddEffect::format(qint64 amount) const
{
    QString text;
    switch (type) {
    case FormatType::ToM: text = LongConverter::ToM(amount); break;
    case FormatType::ToK: text = LongConverter::ToK(amount); break;
    case FormatType::ToFull: text = LongConverter::ToFull(amount); break;
    }
    return (text + QLatin1Char(' ') + subname).trimmed();
}

void NumberAddEffect::fixedStep()
{
    if (!number || !number->isVisible() || isText)
        return;
    current = current < next ? std::min(current + step, next) : next;
    // Formatted again only when the amount, its unit or its format moved; the label is still
    // written each step, so whatever else wrote it is put right as before.
    if (current != shownAmount || subname != shownUnit || type != shownType || shownText.isNull()) {
        shownAmount = current;
        shownUnit = subname;
        shownType = type;
        shownText = format(current);
    }
    number->setText(shownText);
}
