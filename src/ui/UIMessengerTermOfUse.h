#pragma once
#include "MessageBoxBase.h"

#include <optional>

/// The twin of the message box for the terms of use: one more block of text
/// under the message, and a hide animation that is seen to the end.
class UIMessengerTermOfUse : public MessageBoxBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* submessenger MEMBER submessenger)

public:
    using myFloatEvent = Event<>;

    explicit UIMessengerTermOfUse(QQuickItem* parent = nullptr);

    static UIMessengerTermOfUse* MessageBox() { return s_messageBox; }

    /// As the message box, with `subMes` under the message (left as it was when null).
    void Show(const QString& title, const QString& mes, const std::optional<QString>& subMes,
              const QString& button1Content, Action button1Action, const QString& button2Content,
              Action button2Action, Action actionOnClose, bool showToggle);

    QPointer<Label> submessenger;

protected:
    void created() override { s_messageBox = this; }

private:
    static inline QPointer<UIMessengerTermOfUse> s_messageBox;
};
