#pragma once
#include "Component.h"
#include "records/PaymentRecords.h"
#include "records/ReplyRecords.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <memory>

/// The gift-code tab: the code the player types goes to the server as it
/// stands, and the server's answer comes back in a message. The send button
/// rests half a second after each send and each answer. A code is a secret:
/// it is never logged, and the app keeps it nowhere but in the field.
class UIViewGiftCode : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* inputGiftcode MEMBER inputGiftcode REQUIRED)
    Q_PROPERTY(Button* btSubmit MEMBER btSubmit REQUIRED)
    Q_PROPERTY(QColor color MEMBER color)

public:
    using Component::Component;

    static constexpr Seconds restAfterSend{0.5};

    Q_INVOKABLE void Submit();
    void OnGiftCodeNewDone(const std::shared_ptr<ModelData<AmountData>>& data, const std::function<void()>& action);

    QPointer<InputField> inputGiftcode;
    QPointer<Button> btSubmit;
    QColor color{0x80, 0x80, 0x80};

protected:
    void activated() override;

private:
    void rest();
};
