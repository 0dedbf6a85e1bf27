#pragma once
#include "Component.h"
#include "WarpCodes.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include <QPointer>
#include <functional>

/// The two one-time rewards: liking the portal's page on the social network
/// and rating the app in the store. A button opens its page and claims its
/// reward three seconds later; a reward taken, or a like without a linked
/// account, leaves its button grey and asleep.
class PopupLikeRate : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* rateLabel MEMBER rateLabel REQUIRED)
    Q_PROPERTY(Label* likeLabel MEMBER likeLabel REQUIRED)
    Q_PROPERTY(Button* rateButton MEMBER rateButton REQUIRED)
    Q_PROPERTY(Button* likeButton MEMBER likeButton REQUIRED)
    Q_PROPERTY(Label* rateButtonText MEMBER rateButtonText REQUIRED)
    Q_PROPERTY(Label* likeButtonText MEMBER likeButtonText REQUIRED)

public:
    using Component::Component;

    static constexpr Seconds claimAfter{3.0};

    void Show();
    void HandleButton();
    void Wc_OnGetLikeRewardDone(WarpResponseResultCode status);
    void Wc_OnGetRateRewardDone(WarpResponseResultCode status);

    /// A reward's line: what it is for and, once the server has said, how much it pays.
    static QString rewardLine(const QString& what, qint32 amount);

    QPointer<Label> rateLabel, likeLabel;
    QPointer<Button> rateButton, likeButton;
    QPointer<Label> rateButtonText, likeButtonText;

protected:
    void started() override;
    void activated() override;

private:
    void claimed(bool like, WarpResponseResultCode status);
    void setSide(Button* button, Label* text, bool open, const QString& caption);

    std::function<void()> m_onLike, m_onRate;
};
