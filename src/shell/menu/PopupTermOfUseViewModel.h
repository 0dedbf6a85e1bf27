#pragma once
#include <QString>

namespace Popups::MainMenu::ViewModel {

/// What the terms dialog shows: a title and the terms in two parts, the
/// message and the block beneath it. A new model holds Halvex's own terms.
struct PopupTermOfUseViewModel {
    PopupTermOfUseViewModel();

    QString Title;
    QString FirstBumpTerm;
    QString SecondBumpTerm;
};

}  // namespace Popups::MainMenu::ViewModel
