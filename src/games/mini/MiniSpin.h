#pragma once
#include "Component.h"
#include "MiniGameWindow.h"
#include "UIAnimation.h"
#include "counters/NumberAddEffect.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include <QPointer>

/// The lucky-spin window: two wheels that the server's faces stop, the
/// jackpot, and what the spin won. The back key and the reset reach it
/// through the host; the window's parts are optional, so it plays without them.
class MiniSpin : public Component, public MiniGameWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    Q_PROPERTY(QQuickItem* largeCircle MEMBER largeCircle)
    Q_PROPERTY(QQuickItem* smallCircle MEMBER smallCircle)
    Q_PROPERTY(NumberAddEffect* jackpotValue MEMBER jackpotValue)
    Q_PROPERTY(QQuickItem* infoLucky MEMBER infoLucky)
    Q_PROPERTY(Label* numberGold MEMBER numberGold)
    Q_PROPERTY(Label* numberKoin MEMBER numberKoin)
    Q_PROPERTY(Button* spinButton MEMBER spinButton)
    Q_PROPERTY(QQuickItem* gameTransform MEMBER gameTransform)

public:
    using Component::Component;

    static constexpr auto busyText = "Vui lòng chờ ván kết thúc";
    static constexpr auto leaveLaterText = "Bạn sẽ rời trò chơi sau khi vòng quay kết thúc.";
    static constexpr auto wheelsId = "MiniGameTweenId";
    /// Degrees a face of each wheel takes.
    static constexpr double largeFace = 30, smallFace = 45;

    void Show() override;
    void Hide() override;
    bool isShow() const override { return m_isShow; }
    void Close() override { Close_Click(); }
    void SetJackpot(qint64 jackpot) override;
    void StartMatch(const Mini_RootData& data) override;
    void EndMatch(const Mini_RootData&) override {}
    void OnSubDone(const Mini_RootData&) override {}
    void OnAddBetDone(const Mini_RootData&) override {}
    void OnClearBetDone() override {}
    void OnTaiXiuNotifyDone(const Mini_RootData&) override {}
    void Notification(const QString&, float) override {}

    Q_INVOKABLE void Spin_Click();
    Q_INVOKABLE void Close_Click();
    /// The spin is over: the balances the server gave become the player's.
    void SpinDone(std::optional<qint64> gold, std::optional<qint64> koin);

    bool isSpin() const { return m_isSpin; }
    bool autoLeave() const { return m_autoLeave; }

    QPointer<UIAnimation> anim;
    QPointer<QQuickItem> largeCircle, smallCircle, infoLucky, gameTransform;
    QPointer<NumberAddEffect> jackpotValue;
    QPointer<Label> numberGold, numberKoin;
    QPointer<Button> spinButton;

private:
    void turnWheels(qint32 large, qint32 small);
    void showResult();

    bool m_isShow = false;
    bool m_isSpin = false;
    bool m_autoLeave = false;
    Mini_RootData m_result;
};
