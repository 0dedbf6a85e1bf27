/*
 * Waits out the delay, then derives the column's top padding from two heights.
 */
#include "AutoAlignOfText.h"

void AutoAlignOfText::activated()
{
    invoke(QStringLiteral("AutoAlignOfText::excuteChangeAlignOfText"), Seconds(duration),
           [this] { excuteChangeAlignOfText(); });
}

void AutoAlignOfText::excuteChangeAlignOfText()
{
    if (!txt || !verticalContent || !rectTranMarkScrollView)
        return;
    // An area 400 high with a text 100 high gives 200 - 50 + 20 = 170; a text 600 high gives -80,
    // which is raised to 20.
    const double centred = rectTranMarkScrollView->height() * 0.5 - txt->implicitHeight() * 0.5 + minimumPadding;
    verticalContent->setTopPadding(std::max(static_cast<int>(centred), minimumPadding));
}
