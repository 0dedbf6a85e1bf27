#pragma once
#include "Component.h"
#include "SocialRecords.h"
#include "UISlider.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QPointer>

#include "AchieListView.h"
#include "WarpCodes.h"

/// One achievement or mission: its game's icon, the goal, the progress, the
/// gold it pays and a claim button once reached, else a way to its game.
class AchieItemView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* iconGame MEMBER iconGame REQUIRED)
    Q_PROPERTY(Label* statusLabel MEMBER statusLabel REQUIRED)
    Q_PROPERTY(UISlider* statusSlider MEMBER statusSlider REQUIRED)
    Q_PROPERTY(Label* rewardLabel MEMBER rewardLabel REQUIRED)
    Q_PROPERTY(Picture* rewardImage MEMBER rewardImage REQUIRED)
    Q_PROPERTY(Button* buttonGo MEMBER buttonGo REQUIRED)
    Q_PROPERTY(Button* buttonClaim MEMBER buttonClaim REQUIRED)
    Q_PROPERTY(AchieListView* achieListView MEMBER achieListView)

public:
    using Component::Component;

    /// The sprite zone of a lobby's items: the two-player and solo lobbies draw their game's icon.
    static int iconZone(int zoneId);
    /// The goal as the row shows it: "game" reads "trò chơi".
    static QString statusText(const QString& desc);

    bool FillData(const AchieData& achie);
    /// The claim button: achievements and missions are claimed by their own requests.
    void Claim(bool isAchie);
    /// The go button: into the item's game, as its tile enters it.
    void GoTo();
    void Wc_OnClaimRewardDone(WarpResponseResultCode status);

    QPointer<Picture> iconGame;
    QPointer<Label> statusLabel;
    QPointer<UISlider> statusSlider;
    QPointer<Label> rewardLabel;
    QPointer<Picture> rewardImage;
    QPointer<Button> buttonGo;
    QPointer<Button> buttonClaim;
    QPointer<AchieListView> achieListView;
    AchieData achie;

protected:
    void started() override;
    void activated() override;
};
