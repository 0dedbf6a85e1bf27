/*
 * Draws a count of held cards; zero or less hides the badge and empties its label.
 */
#include "CardView.h"

void CardView::UpdateView(int count)
{
    remainCardCount = count;
    setVisible(count > 0);
    if (remainCard)
        remainCard->setText(count > 0 ? QString::number(count) : QString());
}
