/*
 * Writes the chip's amount to its label, when it has one.
 */
#include "ChipButton.h"

void ChipButton::SetText(const QString& value)
{
    if (text)
        text->setText(value);
}
