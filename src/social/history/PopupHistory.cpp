#include "PopupHistory.h"

#include "HistoryListView.h"
#include "PopupManager.h"
#include "UIToggleGroup.h"

namespace App::Popups::MainMenu {

void PopupHistory::BindLoadedModels()
{
    if (Root)
        Root->setVisible(true);
    // Both tabs hold the named game, each its own kind; the tab asked for loads with the kind asked for.
    for (HistoryListView* list : {ownList.data(), jackpotList.data()})
        if (list)
            list->SetData(m_viewModel.LobbyID, list->historyType);
    HistoryListView* shown = m_viewModel.Tab == 1 ? jackpotList : ownList;
    if (shown)
        shown->SetData(m_viewModel.LobbyID, m_viewModel.HistoryType);
    // A tab already in view loads here; one coming into view loads as it shows.
    const bool inView = shown && shown->isVisible();
    if (tabs) {
        tabs->isShowAll();
        tabs->IsOn(m_viewModel.Tab);
    }
    if (Content)
        Content->Show();
    if (inView)
        shown->Get_Data(true);
}

void PopupHistory::open(int tab, LobbyId lobby, Enums::HistoryType type)
{
    ::Popups::PopupManager* popups = ::Popups::PopupManager::instance();
    auto* popup = popups ? qobject_cast<PopupHistory*>(popups->GetPopupByName(Enums::Popup::History)) : nullptr;
    if (!popup)
        return;
    popup->Setup({tab, lobby, type});
    popups->Display(popup);
}

}  // namespace App::Popups::MainMenu
