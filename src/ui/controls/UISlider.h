#pragma once
#include "Component.h"
#include "Event.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

#include <QPointer>

/// The bet slider of the card tables and the progress bar of the loading
/// screens. As a bet slider it shows the slider's value times `scaleValue`,
/// capped at `MaxMoneyBet` (0: no cap), with a unit; as a progress bar it
/// shows a status and a percentage, and says once when it is full. It sits
/// in its slider; the label follows the player's drags as well as code.
class UISlider : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nameValue MEMBER nameValue NOTIFY partsChanged)
    Q_PROPERTY(int scaleValue MEMBER scaleValue NOTIFY partsChanged)
    Q_PROPERTY(Label* sliderValue MEMBER sliderValue NOTIFY partsChanged)
    Q_PROPERTY(Slider* slider MEMBER slider NOTIFY partsChanged)
    // Scenes write amounts as plain numbers; QML declarations take no 64-bit integers.
    Q_PROPERTY(double maxMoneyBet READ maxMoneyBet WRITE setMaxMoneyBet NOTIFY partsChanged)
    Q_PROPERTY(Label* statusLeft MEMBER statusLeft NOTIFY partsChanged)
    Q_PROPERTY(Label* statusRight MEMBER statusRight NOTIFY partsChanged)

public:
    using Component::Component;

    Q_INVOKABLE void SetValue(double value);
    Q_INVOKABLE double GetValue() const { return slider ? slider->value() : 0; }
    Q_INVOKABLE void UpdateSliderValue();
    /// The raise of the Liêng table: the room's bet times the rounded value (halves to even), capped.
    Q_INVOKABLE qint64 GetValuePoker(qint64 roomBet) const;
    Q_INVOKABLE void Status(const QString& left, const QString& right);
    Q_INVOKABLE void Loading(const QString& status, double percent);

    double maxMoneyBet() const { return double(MaxMoneyBet); }
    void setMaxMoneyBet(double value)
    {
        MaxMoneyBet = qint64(value);
        emit partsChanged();
    }

    /// Raised once, when the progress first reaches the slider's maximum.
    Event<> eventOnMaxValue;

    QString nameValue;
    int scaleValue = 1;
    QPointer<Label> sliderValue;
    QPointer<Slider> slider;
    qint64 MaxMoneyBet = 0;
    QPointer<Label> statusLeft;
    QPointer<Label> statusRight;

signals:
    void partsChanged();
    /// The scene's side of eventOnMaxValue.
    void maxValueReached();

protected:
    void created() override;

private:
    bool m_maxReported = false;
};
