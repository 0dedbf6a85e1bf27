#pragma once
#include "Component.h"

/// Mini Tài Xỉu's phase effects: the ring that turns while bets are open,
/// slowing once betting has closed, the closed-betting icon that keeps the
/// window's bet buttons locked, the lid over the bowl, the dice of the
/// result, and the trend bar's slide.
class EffectManagerTaiXiu : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool effectBefore READ effectBefore NOTIFY changed)
    Q_PROPERTY(bool effectAfter READ effectAfter NOTIFY changed)
    Q_PROPERTY(bool iconCancua READ iconCancua NOTIFY changed)
    Q_PROPERTY(bool bat READ bat NOTIFY changed)
    Q_PROPERTY(bool vi READ vi NOTIFY changed)
    Q_PROPERTY(bool revealing READ revealing NOTIFY changed)
    Q_PROPERTY(bool barOpen READ barOpen NOTIFY changed)
    /// Seconds the turning ring takes for a turn; it grows while betting is closed.
    Q_PROPERTY(double turnDuration READ turnDuration NOTIFY turnChanged)
    Q_PROPERTY(double speedUp MEMBER speedUp)
    Q_PROPERTY(double speedLimit MEMBER speedLimit)

public:
    using Component::Component;
    ~EffectManagerTaiXiu() override;

    static inline EffectManagerTaiXiu* instance = nullptr;

    Q_INVOKABLE void statusBatDau();
    Q_INVOKABLE void statusCanCua();
    /// The result: in squeeze mode the dice show at once, else the reveal plays and ends in ResultXingau.
    Q_INVOKABLE void statusKetQua(bool squeeze);
    Q_INVOKABLE void ResultXingau();
    Q_INVOKABLE void ActiveCanCua();
    Q_INVOKABLE void OpenBarSoiCau();
    Q_INVOKABLE void CloseBarSoiCau();

    bool effectBefore() const { return m_before; }
    bool effectAfter() const { return m_after; }
    bool iconCancua() const { return m_iconCancua; }
    bool bat() const { return m_bat; }
    bool vi() const { return m_vi; }
    bool revealing() const { return m_revealing; }
    bool barOpen() const { return m_barOpen; }
    double turnDuration() const { return m_turn; }

    double speedUp = 1.5;
    double speedLimit = 8;

signals:
    void changed();
    void turnChanged();
    /// The reveal has ended: the window takes the match's dice as its latest result.
    void resultShown();

protected:
    void created() override;
    void activated() override;
    void deactivated() override;
    void frame() override;

private:
    bool m_before = true, m_after = false, m_iconCancua = false, m_bat = true, m_vi = false;
    bool m_revealing = false, m_barOpen = false;
    double m_turn = 2;
    double m_speedSave = 2;
};
