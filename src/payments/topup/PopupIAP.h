#pragma once
#include "BasePopup.h"
#include "TopUpWindow.h"
#include "widgets/InputField.h"

#include <QPointer>

class ManageUIInteract;

namespace Popups::MainMenu {

/// The top-up popup of the registry (`Enums::Popup::IAP`). Its root carries
/// the controller of its tabs; shown, it opens the tab its view model asks for.
class PopupIAP : public BasePopup, public TopUpWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* cardSerial MEMBER cardSerial REQUIRED)
    Q_PROPERTY(InputField* cardCode MEMBER cardCode REQUIRED)
    Q_PROPERTY(ManageUIInteract* controller MEMBER controller REQUIRED)

public:
    explicit PopupIAP(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::IAP; }

    void Setup(ViewModel::PopupIAPViewModel vm) override;
    void BindLoadedModels() override;
    const ViewModel::PopupIAPViewModel& viewModel() const { return m_vm; }

    QPointer<InputField> cardSerial, cardCode;
    QPointer<ManageUIInteract> controller;

private:
    ViewModel::PopupIAPViewModel m_vm;
};

}  // namespace Popups::MainMenu
