#pragma once
#include "Component.h"
#include "PaymentRecords.h"
#include "ReplyRecords.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"

#include <QPointer>
#include <functional>
#include <memory>

/// The phone check of an event: the number goes to the server, and when the
/// server lets the player into the event a code field confirms it.
class AccuracyPhone : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* inputFieldPhone MEMBER inputFieldPhone REQUIRED)
    Q_PROPERTY(InputField* inputFieldOTP MEMBER inputFieldOTP REQUIRED)
    Q_PROPERTY(QQuickItem* btGetOTP MEMBER btGetOTP REQUIRED)
    Q_PROPERTY(QQuickItem* btSubmit MEMBER btSubmit REQUIRED)

public:
    using Component::Component;

    Q_INVOKABLE void GetOTP();
    Q_INVOKABLE void Submit();
    void AddListener();
    void RemoveListener();
    void OnGetOTPAccuracyPhoneDone(const std::shared_ptr<DataCardPayment<DataAccuracyPhone>>& data,
                                   const std::function<void()>& action);

    QPointer<InputField> inputFieldPhone, inputFieldOTP;
    QPointer<QQuickItem> btGetOTP, btSubmit;
    QString tran_id;

protected:
    void activated() override;
    void deactivated() override { RemoveListener(); }

private:
    Lifetime m_listening;
};
