#pragma once
#include "BasePopup.h"
#include "PopupVaoBanViewModel.h"
#include "WarpClient.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QPointer>

namespace Popups::MainMenu {

/// Joins a table behind a password: the table's number, the password field,
/// and the server's word on a wrong one. Every join reply reaches it while it
/// exists; a successful one, whoever sent it, closes it.
class PopupVaoBan : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* txtRoomID MEMBER m_txtRoomID REQUIRED)
    Q_PROPERTY(Button* btnDongY MEMBER m_btnDongY REQUIRED)
    Q_PROPERTY(Button* btnHuy MEMBER m_btnHuy REQUIRED)
    Q_PROPERTY(InputField* inputMatMa MEMBER m_inputMatMa REQUIRED)
    Q_PROPERTY(Label* txtThongBao MEMBER m_txtThongBao REQUIRED)

public:
    explicit PopupVaoBan(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::VaoBan; }

    void Setup(ViewModel::PopupVaoBanViewModel vm) { m_viewModel = vm; }
    void AddListener() override;
    Routine LoadAsync() override;
    void BindLoadedModels() override;
    void OnClickButtonDongY();
    void OnClickButtonHuy();
    void OnJoinRoomDone(WarpResponseResultCode status, const std::shared_ptr<Room>& data);

    ViewModel::PopupVaoBanViewModel m_viewModel;
    QPointer<Label> m_txtRoomID;
    QPointer<Button> m_btnDongY, m_btnHuy;
    QPointer<InputField> m_inputMatMa;
    QPointer<Label> m_txtThongBao;

protected:
    void Start() override { AddListener(); }
};

}  // namespace Popups::MainMenu
