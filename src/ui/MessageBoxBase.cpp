/*
 * Fills a dialog for one message, shows it, and on a press hides it before the chosen action runs.
 * present() sets the texts and subscribes the buttons under m_handlers; each button's handler
 * calls Hide(), which renews that lifetime and passes the action on to the content panel's hide.
 * The required items must be set before present(), while the optional ones are checked for null.
 */
#include "MessageBoxBase.h"

#include "UIAnimation.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Toggle.h"

MessageBoxBase::MessageBoxBase(QQuickItem* parent) : MessageBoxBase(Style{}, parent) {}

MessageBoxBase::MessageBoxBase(Style style, QQuickItem* parent) : Component(parent), m_style(style) {}

void MessageBoxBase::showMessage(const QString& mes)
{
    if (!messager)
        return;
    // Outside text stays text: a message never reads markup.
    messager->setText(QLatin1Char('\n') + mes + QLatin1Char('\n'));
    if (scrollRect) {
        // Measured after the text is set, so the two added line breaks count; a height of exactly
        // 200 does not scroll.
        scrollRect->setVertical(messager->implicitHeight() > scrollHeight);
        scrollRect->setVerticalNormalizedPosition(1);
    }
}

void MessageBoxBase::present(const QString& titleText, const QString& mes, const QString& button1Content,
                             Action button1Action, const QString& button2Content, Action button2Action,
                             Action actionOnClose, bool showToggle,
                             const std::function<void(int button, const QString& text)>& setLabel)
{
    popupOverlay->setVisible(true);
    if (title)
        title->setText(titleText.toUpper());
    showMessage(mes);
    // Renewed before subscribing, or a dialog presented again while open would still run the
    // previous message's actions.
    m_handlers.renew();
    if (buttonClose)
        buttonClose->clicked.subscribe(m_handlers, [this, onClose = std::move(actionOnClose)] { Hide(onClose); });

    if (m_style.activatesFirstButton)
        button_1->setVisible(true);
    // An empty first label falls back to the default, whereas an empty second label hides its
    // button.
    setLabel(1, button1Content.isEmpty() ? QString::fromUtf8(defaultButton1) : button1Content);
    wire(button_1, &eventButton_1, std::move(button1Action));

    if (button_2) {
        if (button2Content.isEmpty()) {
            button_2->setVisible(false);
        } else {
            button_2->setVisible(true);
            setLabel(2, button2Content);
            wire(button_2, &eventButton_2, std::move(button2Action));
        }
    }
    if (toggle)
        toggle->setVisible(showToggle);
    setPosition({0, 0});
    popupOverlay->Show();
    popupContent->Show();
}

void MessageBoxBase::wire(Button* button, Event<>* event, Action action)
{
    // The inner closure copies the event pointer and the action, so they outlast this
    // subscription, which Hide() ends before they run.
    button->clicked.subscribe(m_handlers, [this, event, action = std::move(action)] {
        Hide([event, action] {
            event->raise();
            if (action)
                action();
        });
    });
}

void MessageBoxBase::Hide(Action actionOnHide)
{
    // Once hidden, this message's buttons do nothing more.
    m_handlers.renew();
    popupOverlay->Hide();
    popupContent->Hide(std::move(actionOnHide));
    if (m_style.deactivatesOnHide)
        setVisible(false);
}
