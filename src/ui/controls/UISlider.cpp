/*
 * Keeps a label in step with a slider, scaling and capping the amount it shows, and turns the
 * slider's position into a raise. The slider's change event and SetValue both end in
 * UpdateSliderValue, which reads the slider afresh. Loading uses the same slider as a progress bar
 * and reports a full bar through an event and a signal.
 */
#include "UISlider.h"

#include "CheckedCoins.h"
#include "UtilsGameSystem.h"

#include <QMetaMethod>
#include <cmath>

void UISlider::created()
{
    if (!slider)
        slider = qobject_cast<Slider*>(parentItem());
    // A scale of zero would show every position as 0.
    if (scaleValue == 0)
        scaleValue = 1;
    if (!slider)
        return;
    slider->setValue(0);
    slider->valueChanged.subscribe(life(), [this](double, bool) { UpdateSliderValue(); });
}

void UISlider::SetValue(double value)
{
    if (slider)
        slider->setValue(value);
    // Called directly too, so the label is refreshed whether or not the slider reports a change.
    UpdateSliderValue();
}

void UISlider::UpdateSliderValue()
{
    if (!slider || !sliderValue)
        return;
    double shown = slider->value() * scaleValue;
    // With a scale of 1000 and the slider at 7, `shown` is 7000; a cap of 5000 lowers it to 5000.
    if (MaxMoneyBet != 0 && double(MaxMoneyBet) < shown)
        shown = double(MaxMoneyBet);
    // A whole amount is money, written as every amount is: "1.000 Xu".
    const bool whole = std::abs(shown) < 1e15 && shown == std::floor(shown);
    const QString number =
        whole ? UtilsGameSystem::GetMoneyFormat(static_cast<qint64>(shown)) : QString::number(shown, 'g', 15);
    sliderValue->setText((number + QLatin1Char(' ') + nameValue).trimmed());
}

qint64 UISlider::GetValuePoker(qint64 roomBet) const
{
    // A position of 2.5 gives 2 steps and 3.5 gives 4, so a room bet of 1000 makes raises of 2000
    // and 4000.
    const auto steps = static_cast<qint64>(std::nearbyint(GetValue()));  // halves to even
    // A product past the range is past any stake too: it stops at the most he can bet.
    const std::optional<qint64> raise = CheckedCoins::multiply(roomBet, steps);
    if (!raise)
        return MaxMoneyBet;
    return MaxMoneyBet != 0 && MaxMoneyBet < *raise ? MaxMoneyBet : *raise;
}

void UISlider::Status(const QString& left, const QString& right)
{
    if (statusLeft && !left.isEmpty())
        statusLeft->setText(left);
    if (statusRight && !right.isEmpty())
        statusRight->setText(right);
}

void UISlider::Loading(const QString& status, double percent)
{
    if (statusLeft && !status.isEmpty())
        statusLeft->setText(status);
    if (slider)
        slider->setValue(percent);
    if (statusRight)
        statusRight->setText(QString::number(std::lround(percent)) + QLatin1Char('%'));
    const bool listened = eventOnMaxValue.hasSubscribers() || isSignalConnected(QMetaMethod::fromSignal(&UISlider::maxValueReached));
    // With no listener the flag stays unset, so a later call at the maximum can still report to
    // one added since.
    if (!slider || m_maxReported || !listened || slider->value() != slider->maximum())
        return;
    // Set before the raise, so a handler that calls Loading again does not cause a second report.
    m_maxReported = true;
    QPointer<UISlider> self(this);
    eventOnMaxValue.raise();
    if (self)
        emit maxValueReached();
}
