#pragma once
#include "Component.h"
#include "DecodedPicture.h"
#include "DropdownList.h"
#include "PaymentRecords.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"
#include "widgets/Toggle.h"

#include <QPointer>
#include <optional>

class HandleMomo;
struct GeneralMessage;
struct UpdatedMoneyData;

/// The top-up popup's controller: its tabs and the telco-card page. The
/// player picks a telco and an amount, types the card's serial and PIN and
/// confirms; the card goes to the web API, and a wait covers the form until
/// the game server tells the outcome, the web API refuses the card, or the
/// wait runs out. Serial and PIN leave the form once sent and are never logged.
class ManageUIInteract : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* iapToggle MEMBER IAPToggle)
    Q_PROPERTY(Toggle* telcoToggle MEMBER TelcoToggle)
    Q_PROPERTY(Toggle* momoToggle MEMBER MomoToggle)
    Q_PROPERTY(Toggle* historyToggle MEMBER HistoryToggle)
    Q_PROPERTY(Toggle* sellChipToggle MEMBER SellChipToggle)
    Q_PROPERTY(Toggle* exchangeChipGetVoucher MEMBER ExchangeChipGetVoucher)
    Q_PROPERTY(QQuickItem* headerView MEMBER headerView)
    Q_PROPERTY(Label* selectedTelcoBrand MEMBER selectedTelcoBrand)
    Q_PROPERTY(Picture* viettel MEMBER viettel)
    Q_PROPERTY(Picture* mobi MEMBER mobi)
    Q_PROPERTY(Picture* vina MEMBER vina)
    Q_PROPERTY(DropdownList* dropdownValueCard MEMBER dropdownValueCard)
    Q_PROPERTY(InputField* inputSeri MEMBER inputSeri REQUIRED)
    Q_PROPERTY(InputField* inputCode MEMBER inputCode REQUIRED)
    Q_PROPERTY(Button* napButton MEMBER napButton REQUIRED)
    Q_PROPERTY(QQuickItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(DecodedPicture* imgVoucherExchange MEMBER imgVoucherExchange)
    Q_PROPERTY(HandleMomo* handleMomo MEMBER handleMomo)
    /// Buying from an agency instead: shown while the agency directory is open to the player.
    Q_PROPERTY(Button* agencyButton MEMBER agencyButton)

public:
    using Component::Component;

    /// The longest wait for a card's outcome, and its tick.
    static constexpr Seconds cardWait{180};
    static constexpr Seconds tick{1};
    /// The top-up button rests this long after a tap.
    static constexpr Seconds buttonRest{2};
    static constexpr auto placeholder = "Mệnh giá";

    Q_INVOKABLE void updateSelectedBranding(const QString& telcoSelected);
    void DropdownItemSelected(DropdownList* list);
    void napButtonClicked();
    /// Sends the card read at the tap; what the confirmation's "Đồng ý" runs.
    void confirmCard(const QString& serial, const QString& code);
    Q_INVOKABLE void showDropdownOptions();
    void renderImage(const DataCard& data);
    Q_INVOKABLE void showTelcoTab();
    Q_INVOKABLE void showExchangeVoucherTab();
    void hideLoading();

    void Wc_OnUpdatedMoneyDone(const std::shared_ptr<UpdatedMoneyData>& data);
    void Wc_OnGeneralMessageNotificationDone(const std::shared_ptr<GeneralMessage>& data);

    /// The built-in pictures of the three telco buttons when `telco` is chosen; none for another name.
    static std::optional<std::array<QString, 3>> telcoPictures(const QString& telco);
    /// A built-in picture by its name, "Payment/mobi" and the like.
    static QUrl builtInPicture(const QString& name);

    QPointer<Toggle> IAPToggle, TelcoToggle, MomoToggle, HistoryToggle, SellChipToggle, ExchangeChipGetVoucher;
    QPointer<QQuickItem> headerView;
    QPointer<Label> selectedTelcoBrand;
    QPointer<Picture> viettel, mobi, vina;
    QPointer<DropdownList> dropdownValueCard;
    QPointer<InputField> inputSeri, inputCode;
    QPointer<Button> napButton;
    QPointer<Button> agencyButton;
    QPointer<QQuickItem> loading;
    QPointer<DecodedPicture> imgVoucherExchange;
    QPointer<HandleMomo> handleMomo;

    std::optional<DataCard> listTelcoCard;
    QString cardType;
    QString valueCard;
    double timeOut = 0;

protected:
    void created() override;
    void activated() override;
    void deactivated() override { hideLoading(); }
    void started() override;

private:
    void askCardList();
    Routine fetchCardList();
    void fillAmounts(const CardType& entry);
    void setUpTabBar();
    Routine sendCard(QString serial, QString code);
    Routine countDown();
    static void tell(const QString& text);

    bool m_askingList = false;
    RoutineHandle m_countdown;
};
