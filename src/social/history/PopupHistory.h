#pragma once
#include "BasePopup.h"
#include "Enums.h"

#include <QPointer>

class HistoryListView;
class UIToggleGroup;

namespace App::Popups::MainMenu {

namespace ViewModel {
/// What the history popup shows: the tab in front, the game and the kind of
/// history its list holds.
struct PopupHistoryViewModel {
    int Tab = 0;
    LobbyId LobbyID = LobbyId::NONE;
    Enums::HistoryType HistoryType = Enums::HistoryType::USER;
};
}  // namespace ViewModel

/// The history window of the popup registry, for the mini games that open it
/// over whatever lies beneath: it shows the tab it is given and loads that
/// tab's list with the game and kind its opener named.
class PopupHistory : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIToggleGroup* tabs MEMBER tabs)
    Q_PROPERTY(HistoryListView* ownList MEMBER ownList)
    Q_PROPERTY(HistoryListView* jackpotList MEMBER jackpotList)

public:
    explicit PopupHistory(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::History; }

    void Setup(ViewModel::PopupHistoryViewModel vm) { m_viewModel = vm; }
    const ViewModel::PopupHistoryViewModel& viewModel() const { return m_viewModel; }
    void BindLoadedModels() override;

    /// Opens the registry's history on `tab` with `lobby`'s history of `type`.
    static void open(int tab, LobbyId lobby, Enums::HistoryType type);

    QPointer<UIToggleGroup> tabs;
    QPointer<HistoryListView> ownList, jackpotList;

private:
    ViewModel::PopupHistoryViewModel m_viewModel;
};

}  // namespace App::Popups::MainMenu
