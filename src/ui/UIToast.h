#pragma once
#include "Component.h"

#include <QPointer>
#include <QUrl>
#include "widgets/Label.h"
#include "widgets/Picture.h"
#include "UIAnimation.h"

/// The toast bubble in which every feature shows its short notices: loading
/// indicators while a request is pending, confirmations, warnings and errors.
/// It hides itself after its time, in whole seconds counted from the last
/// Show; it never hides while its show animation still runs.
///
/// Show and its kin act on the live toast (the last one created); without one
/// they only write the message to the engine log.
class UIToast : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double paddingLeft MEMBER paddingLeft)
    Q_PROPERTY(double paddingRight MEMBER paddingRight)
    Q_PROPERTY(double maximumWidth MEMBER maximumWidth)
    Q_PROPERTY(Picture* icon MEMBER icon REQUIRED)
    Q_PROPERTY(Label* message MEMBER message REQUIRED)
    Q_PROPERTY(QQuickItem* deactvie MEMBER deactvie)
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(ToastType toastType MEMBER toastType)
    Q_PROPERTY(UIAnimation* anim MEMBER anim REQUIRED)

public:
    enum class ToastType { Loading = 0, Notification = 1, Warning = 2, Error = 3 };
    Q_ENUM(ToastType)

    static constexpr Seconds countStep{1};

    explicit UIToast(QQuickItem* parent = nullptr);

    /// The live toast, or null.
    static UIToast* instance();

    static void Show(const QString& mes, ToastType type, double timeAutoHide);
    static void ShowNotification(const QString& mes) { Show(mes, ToastType::Notification, 1); }
    /// A time of 0 keeps it up for the game-server channel's default time-out.
    static void ShowLoading(const QString& mes, double timeAutoHide = 0);
    /// Ends the toast early.
    static void Hide();
    /// The player's dismiss; refused while the configured kind is Loading.
    Q_INVOKABLE void BackButtonEvent();
    /// The icon of a kind, as a picture address.
    static QUrl ToastIcon(ToastType type);
    /// Up for a request still on its way (ShowLoading), not for a notice that only wears the loading look.
    bool waiting() const { return m_waiting; }

    double timeAutoHide = 5;
    int startCount = 0;
    double paddingLeft = 0, paddingRight = 0, maximumWidth = 0;
    QPointer<Picture> icon;
    QPointer<Label> message;
    QPointer<QQuickItem> deactvie;
    QPointer<QQuickItem> content;
    /// The kind configured on the toast; a display does not change it.
    ToastType toastType = ToastType::Loading;
    QPointer<UIAnimation> anim;

protected:
    void created() override;
    void destroying() override;

private:
    void display(const QString& mes, ToastType type, double time, bool waiting);
    void hideNow();
    static Routine countDown(QPointer<UIToast> toast);

    bool m_waiting = false;
    QQuickItem* bubble() const;
    QQuickItem* toastObject() const;

    RoutineHandle m_countdown;
    static inline QPointer<UIToast> s_live;
};
