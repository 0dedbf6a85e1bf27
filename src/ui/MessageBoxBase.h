#pragma once
#include "Component.h"
#include "Event.h"
#include "Lifetime.h"

#include <QPointer>
#include <functional>
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "widgets/Button.h"
#include "widgets/ScrollView.h"
#include "UIAnimation.h"

/// What the two message dialogs share: an upper-case title, a message that
/// scrolls when it is long, a close button, one or two buttons and an
/// optional toggle, shown and hidden by a dimming overlay and a content panel.
/// A button hides the dialog first; what it does runs once the content panel's
/// hide animation has finished: the button's scene event, then the caller's action.
class MessageBoxBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Label* title MEMBER title)
    Q_PROPERTY(Label* messager MEMBER messager)
    Q_PROPERTY(UIAnimation* popupOverlay MEMBER popupOverlay REQUIRED)
    Q_PROPERTY(UIAnimation* popupContent MEMBER popupContent REQUIRED)
    Q_PROPERTY(ScrollView* scrollRect MEMBER scrollRect)
    Q_PROPERTY(Button* buttonClose MEMBER buttonClose)
    Q_PROPERTY(Button* button_1 MEMBER button_1 REQUIRED)
    Q_PROPERTY(Button* button_2 MEMBER button_2)
    Q_PROPERTY(Toggle* toggle MEMBER toggle)

public:
    using Action = std::function<void()>;
    /// A message taller than this scrolls.
    static constexpr double scrollHeight = 200;
    static constexpr auto defaultButton1 = "Đồng ý";

    explicit MessageBoxBase(QQuickItem* parent = nullptr);

    /// Hides the dialog; `actionOnHide` runs when the content panel has hidden.
    void Hide(Action actionOnHide);
    Q_INVOKABLE void Close() { Hide({}); }

    /// Not raised.
    Event<> eventOnClose;
    /// Raised when a press of the first or second button has completed.
    Event<> eventButton_1;
    Event<> eventButton_2;

    QPointer<Label> title, messager;
    QPointer<UIAnimation> popupOverlay, popupContent;
    QPointer<ScrollView> scrollRect;
    QPointer<Button> buttonClose, button_1, button_2;
    QPointer<Toggle> toggle;

protected:
    /// How a dialog differs from its twin.
    struct Style {
        bool activatesFirstButton = true;
        bool deactivatesOnHide = true;
    };
    MessageBoxBase(Style style, QQuickItem* parent);

    /// Shows the texts, buttons and toggle; `setLabel` writes a button's label.
    void present(const QString& titleText, const QString& mes, const QString& button1Content, Action button1Action,
                 const QString& button2Content, Action button2Action, Action actionOnClose, bool showToggle,
                 const std::function<void(int button, const QString& text)>& setLabel);
    /// Shows the message, and lets it scroll only when it is tall.
    void showMessage(const QString& mes);

private:
    void wire(Button* button, Event<>* event, Action action);

    Style m_style;
    /// The handlers of the message on show; a new message ends them.
    Lifetime m_handlers;
};
