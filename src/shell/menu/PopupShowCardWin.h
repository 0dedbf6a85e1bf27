#pragma once
#include "BasePopup.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include <QPointer>

namespace Popups::MainMenu {

namespace ViewModel {
/// A prize card: its title, its code (the card's PIN) and its serial.
struct PopupShowCardWinModel {
    QString Title;
    QString CardCode;
    QString CardSerial;
};
}  // namespace ViewModel

/// A telco card won as a prize: its code and serial to copy, and a way to top
/// up with it at once, the card form filled. The code shows masked but for its
/// last digits; what is copied is the whole of it. Neither is ever logged.
class PopupShowCardWin : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* title MEMBER Title REQUIRED)
    Q_PROPERTY(Label* cardCode MEMBER CardCode REQUIRED)
    Q_PROPERTY(Label* cardSerial MEMBER CardSerial REQUIRED)
    Q_PROPERTY(Button* copyCodeCard MEMBER CopyCodeCard REQUIRED)
    Q_PROPERTY(Button* copySerialCard MEMBER CopySerialCard REQUIRED)
    Q_PROPERTY(Button* topupButton MEMBER TopupButton REQUIRED)

public:
    explicit PopupShowCardWin(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::ShowCardWin; }

    /// How many of the code's last digits show.
    static constexpr int shownDigits = 4;
    /// "••••••••3334" for "111122223334".
    static QString masked(const QString& code);

    void Setup(ViewModel::PopupShowCardWinModel vm);
    void BindLoadedModels() override;
    void AddListener() override;
    /// The top-up's card form with this card, when the portal offers card top-ups.
    void navigateToPayment();

    QPointer<Label> Title, CardCode, CardSerial;
    QPointer<Button> CopyCodeCard, CopySerialCard, TopupButton;

protected:
    void Start() override { AddListener(); }

private:
    static void copy(const QString& text);
    ViewModel::PopupShowCardWinModel m_vm;
};

}  // namespace Popups::MainMenu
