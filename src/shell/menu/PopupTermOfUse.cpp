/*
 * Passes the view model's texts to the terms dialog, which may be the root itself or lie anywhere
 * beneath it; with no dialog found, it logs a warning and shows no terms.
 */
#include "PopupTermOfUse.h"

#include "UIMessengerTermOfUse.h"

namespace Popups::MainMenu {

void PopupTermOfUse::BindLoadedModels()
{
    if (Root)
        Root->setVisible(true);
    auto* dialog = qobject_cast<UIMessengerTermOfUse*>(Root.data());
    if (!dialog && Root)
        dialog = Root->findChild<UIMessengerTermOfUse*>();
    if (!dialog) {
        qWarning() << "the terms popup has no terms dialog on its root";
        return;
    }
    dialog->Show(m_viewModel.Title, m_viewModel.FirstBumpTerm, m_viewModel.SecondBumpTerm, QString(), {}, QString(),
                 {}, {}, false);
}

}  // namespace Popups::MainMenu
