#pragma once
#include "MessageBoxBase.h"

/// The dialog that draws every message of the message popup.
class UIMessageBox : public MessageBoxBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* text_1 MEMBER text_1 REQUIRED)
    Q_PROPERTY(Label* text_2 MEMBER text_2)

public:
    /// A scene event without arguments.
    using myFloatEvent = Event<>;

    explicit UIMessageBox(QQuickItem* parent = nullptr);

    /// The last box created.
    static UIMessageBox* MessageBox() { return s_messageBox; }

    /// Shows a message. An empty first label reads "Đồng ý"; an empty second
    /// label hides the second button. Actions may be empty.
    void Show(const QString& title, const QString& mes, const QString& button1Content, Action button1Action,
              const QString& button2Content, Action button2Action, Action actionOnClose, bool showToggle);

    QPointer<Label> text_1, text_2;

protected:
    void created() override { s_messageBox = this; }

private:
    static inline QPointer<UIMessageBox> s_messageBox;
};
