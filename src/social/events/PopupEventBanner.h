#pragma once
#include "Component.h"
#include "DecodedPicture.h"
#include "ScreenHook.h"
#include "UIAnimation.h"
#include "records/SocialRecords.h"

#include <QPointer>
#include <optional>

/// The current event's popup: the picture the server sends with its notice,
/// and a button to the event's page. Without a running event it says there is
/// none. It is made when the event first shows, and shows the event that
/// `EventNews` keeps.
class PopupEventBanner : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* uiAnimationContent MEMBER uiAnimationContent REQUIRED)
    Q_PROPERTY(DecodedPicture* m_Image MEMBER m_Image REQUIRED)

public:
    using Component::Component;

    static constexpr auto noEvent = "Hiện tại chưa có sự kiện nào. Vui lòng quay lại sau";

    static PopupEventBanner* instance() { return s_instance; }
    /// Opens the popup on the current event, made first if it is not yet.
    static inline ScreenHook<void()> opening{"event_popup"};

    /// Keeps the event as the current one and opens on it.
    void setData(const EventBannerBadget& eventBannerBadget);
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void OpenFanFacebook();

    QPointer<UIAnimation> uiAnimationContent;
    QPointer<DecodedPicture> m_Image;

protected:
    void created() override;
    void destroying() override;

private:
    static inline QPointer<PopupEventBanner> s_instance;
};
