#pragma once
#include "Component.h"
#include "DecodedPicture.h"
#include "DropdownList.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include <QPointer>

/// The e-wallet tab: for the amount chosen it asks the web API where to send
/// the payment (the holder, the number, the transfer's content and a scan
/// code) and lets the player copy the number and the content. Only the reply
/// to the latest request is shown, and a new choice empties what was shown,
/// so the details on screen are always those of the amount on screen.
class HandleMomo : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DropdownList* dropdownMoneySelector MEMBER dropdownMoneySelector REQUIRED)
    Q_PROPERTY(Label* accName MEMBER accName REQUIRED)
    Q_PROPERTY(Label* accNumber MEMBER accNumber REQUIRED)
    Q_PROPERTY(Label* contentTransfer MEMBER contentTransfer REQUIRED)
    Q_PROPERTY(Button* copyAccNumber MEMBER copyAccNumber REQUIRED)
    Q_PROPERTY(Button* copyContentTransfer MEMBER copyContentTransfer REQUIRED)
    Q_PROPERTY(Button* refreshButton MEMBER refreshButton REQUIRED)
    Q_PROPERTY(QQuickItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(QQuickItem* tryAgainLater MEMBER tryAgainLater)
    Q_PROPERTY(DecodedPicture* imageTradeExchange MEMBER imageTradeExchange REQUIRED)

public:
    using Component::Component;

    static constexpr auto placeholder = "Mệnh giá";

    /// The chooser's current option, read as plain digits, then fetched.
    void DropdownItemSelected(DropdownList* chooser);
    /// The same amount again.
    void refreshData();
    void getMomoInformation();
    void copyAccNumberMethod();
    void copyContentTransferMethod();
    /// Shows a Base64 picture in the scan code's place; an empty or bad one changes nothing.
    void renderImage(const QString& imageBase64Format);
    /// A picture from the tab's host, shown only while the tab shows no scan code of its own.
    void renderHostImage(const QString& imageBase64Format);

    QString moneySelected = QStringLiteral("10000");
    int requestsSent() const { return m_sequence; }

    QPointer<DropdownList> dropdownMoneySelector;
    QPointer<Label> accName, accNumber, contentTransfer;
    QPointer<Button> copyAccNumber, copyContentTransfer, refreshButton;
    QPointer<QQuickItem> loading, tryAgainLater;
    QPointer<DecodedPicture> imageTradeExchange;

protected:
    void started() override;

private:
    Routine fetch(QString amount, int sequence);
    void showDetails(const QString& name, const QString& number, const QString& code);
    void copy(Label* from);

    int m_sequence = 0;
    bool m_ownPicture = false;
};
