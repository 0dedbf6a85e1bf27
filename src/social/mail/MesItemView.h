#pragma once
#include "Component.h"
#include "records/SocialRecords.h"

#include "WarpCodes.h"

/// The claim of a mail that carries a reward: the opened mail's "Nhận thưởng"
/// asks the server for the reward by the mail's kind and id, and the server
/// books it once; the balance follows the server's money notice.
class MesItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The mail whose reward the next claim asks for.
    void FillData(const Message& mail) { mes = mail; }
    void Claim();
    void Wc_OnClaimRewardDone(WarpResponseResultCode status);
    bool pending() const { return m_pending; }

    Message mes;

protected:
    void activated() override;
    void deactivated() override { m_pending = false; }

private:
    bool m_pending = false;
};
