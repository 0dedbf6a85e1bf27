/*
 * Hands the message to the base class's present() and supplies the one step that differs here,
 * writing a button's text into its own label.
 */
#include "UIMessageBox.h"

#include "widgets/Label.h"

UIMessageBox::UIMessageBox(QQuickItem* parent) : MessageBoxBase(parent) {}

void UIMessageBox::Show(const QString& title, const QString& mes, const QString& button1Content, Action button1Action,
                        const QString& button2Content, Action button2Action, Action actionOnClose, bool showToggle)
{
    present(title, mes, button1Content, std::move(button1Action), button2Content, std::move(button2Action),
            std::move(actionOnClose), showToggle, [this](int button, const QString& text) {
                // Button 1 uses text_1 and any other number text_2. A dialog without that label
                // skips the text.
                if (Label* label = button == 1 ? text_1.data() : text_2.data())
                    label->setText(text);
            });
}
