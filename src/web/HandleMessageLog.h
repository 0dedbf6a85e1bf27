#pragma once
#include "Routine.h"
#include "SingletonComponent.h"
#include "UIAnimation.h"

#include <QString>

/// Reports failed HTTP calls to the log service that the remote configuration
/// names, when that configuration switches it on. It also carries a small
/// tester panel with a way back to the developer configuration screen.
class HandleMessageLog : public SingletonComponent, public SingletonInstance<HandleMessageLog> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIAnimation* animation MEMBER animation REQUIRED)

public:
    using SingletonComponent::SingletonComponent;

    /// The log service; empty until the banner list has been read.
    static inline QString URL;

    /// Posts one entry, if a configuration is present and its `useLog` is on.
    /// `method` is the reporting operation, such as "IAuthCheckDevice()";
    /// `mess` its error text, which holds no address query, token or secret.
    void Send(const QString& method, const QString& mess);
    /// Posts the entry's four fields; `id` is not sent.
    Routine ISendToServer(QString user, QString id, QString method, QString mess, QString date);

    /// Shows the tester panel.
    Q_INVOKABLE void ShowObj();
    /// Opens the developer configuration screen and keeps it open.
    Q_INVOKABLE void BackSetting();

    /// The tester panel's animator.
    QPointer<UIAnimation> animation;
};
