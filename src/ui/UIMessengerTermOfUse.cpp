/*
 * Shows a message through the base class's present(), finding each caption's label through its
 * button, and then adds an optional second text below its own control.
 */
#include "UIMessengerTermOfUse.h"

#include "widgets/Button.h"
#include "widgets/Label.h"

UIMessengerTermOfUse::UIMessengerTermOfUse(QQuickItem* parent)
    : MessageBoxBase(Style{.activatesFirstButton = false, .deactivatesOnHide = false}, parent)
{
}

void UIMessengerTermOfUse::Show(const QString& title, const QString& mes, const std::optional<QString>& subMes,
                                const QString& button1Content, Action button1Action, const QString& button2Content,
                                Action button2Action, Action actionOnClose, bool showToggle)
{
    present(title, mes, button1Content, std::move(button1Action), button2Content, std::move(button2Action),
            std::move(actionOnClose), showToggle, [this](int button, const QString& text) {
                // Either the button or its label may be missing, and the caption is then skipped.
                const Button* owner = button == 1 ? button_1.data() : button_2.data();
                if (Label* label = owner ? owner->label() : nullptr)
                    label->setText(text);
            });
    // Without a value the text from an earlier Show() stays, whereas an empty string replaces it
    // with a lone line break.
    if (subMes && submessenger)
        submessenger->setText(*subMes + QLatin1Char('\n'));
}
