#pragma once
#include <QString>
#include <functional>

namespace Popups::MainMenu::ViewModel {

/// The content of one message: made new by the caller for each message.
struct PopupViewModel {
    using Action = std::function<void()>;

    /// Shown in upper case.
    QString TitleText;
    /// May hold line breaks.
    QString ContentText;
    /// Empty means "Đồng ý".
    QString Button1Text;
    Action Button1Action;
    /// Empty hides the second button, whatever its action.
    QString Button2Text;
    Action Button2Action;
    Action ActionOnClose;
    /// Shows the switch for table invitations (the invitation message sets it).
    bool ShowToggle = false;
};

}  // namespace Popups::MainMenu::ViewModel
