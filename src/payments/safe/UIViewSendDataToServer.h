#pragma once
#include "Component.h"
#include "SingletonComponent.h"
#include "effects/AnimaMoveListPoint.h"
#include "lists/InforViewAllObjec.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QColor>
#include <QPointer>
#include <QQmlListProperty>

struct AmountData;
struct OTP_SellWinFromAgent;
template <typename T>
struct ModelData;

/// The safe's window: Xu put from the balance into the safe, and taken back
/// with a one-time code sent to the player's phone. The server keeps both
/// balances; the window checks what was typed, sends it and shows what the
/// server answers. Panels: 0 the deposit, 1 the withdrawal, 2 the transfer.
/// The code leaves its field once sent and is never logged.
class UIViewSendDataToServer : public SingletonComponent, public SingletonInstance<UIViewSendDataToServer> {
    Q_OBJECT
    QML_ELEMENT
    /// [0] the deposit: labels[0] the safe, inputs[0] the amount; [1] the
    /// withdrawal: labels[0] the safe, inputs[0] the amount, inputs[1] the code.
    Q_PROPERTY(QQmlListProperty<InforViewAllObjec> infoWallets READ infoWalletList)
    Q_PROPERTY(QQmlListProperty<Label> moneyWallet READ moneyWalletList)
    Q_PROPERTY(QQmlListProperty<Label> idMoneyUser READ idMoneyUserList)
    Q_PROPERTY(InputField* inputFieldSend MEMBER inputField_Send)
    Q_PROPERTY(InputField* inputFieldWithdraw MEMBER inputField_Withdraw)
    /// A whole number of Xu; QML numbers carry it exactly.
    Q_PROPERTY(double moneyLimit READ moneyLimitValue WRITE setMoneyLimit)
    Q_PROPERTY(QColor colorDisBT MEMBER colorDisBT)
    Q_PROPERTY(AnimaMoveListPoint* animaMoveListPoint MEMBER animaMoveListPoint)
    /// The window the panels sit in.
    Q_PROPERTY(QQuickItem* popup MEMBER popup)
    Q_PROPERTY(int panel READ panel NOTIFY panelChanged)

public:
    using SingletonComponent::SingletonComponent;

    /// How long the code button rests after a code was asked for.
    static constexpr Seconds codeRest{3};
    static constexpr double toastSeconds = 2;

    Q_INVOKABLE void OpenWallet_Withdraw(int index);
    Q_INVOKABLE void Close(QQuickItem* windown);
    Q_INVOKABLE void SendMoneyToWallet();
    Q_INVOKABLE void GetOTPWallet(Button* objButton);
    Q_INVOKABLE void WithdrawWalletToGame();
    Q_INVOKABLE void inputValueSendMoneyToWallet(const QString& input);
    Q_INVOKABLE void inputvalueWithdrawalMoneyFromWallet(const QString& input);
    Q_INVOKABLE void FillMoneyUser();

    void OnGetMoneyWalletDone(const std::shared_ptr<ModelData<AmountData>>& reply);
    void OnSendMoneyWalletDone(const std::shared_ptr<ModelData<AmountData>>& reply);
    void OnGetOTPWalletDone(const std::shared_ptr<ModelData<OTP_SellWinFromAgent>>& reply);
    void OnWithdrawWalletDone(const std::shared_ptr<ModelData<AmountData>>& reply);
    void ReLoadInforPopup(const AmountData& amountData);

    int panel() const { return m_panel; }
    double moneyLimitValue() const { return static_cast<double>(moneyLimit); }
    void setMoneyLimit(double limit) { moneyLimit = static_cast<qint64>(limit); }

    QList<InforViewAllObjec*> infoWallets;
    QList<Label*> moneyWallet;
    QList<Label*> idMoneyUser;
    QPointer<InputField> inputField_Send, inputField_Withdraw;
    qint64 moneyLimit = 0;
    QColor colorDisBT{128, 128, 128};
    QPointer<AnimaMoveListPoint> animaMoveListPoint;
    QPointer<QQuickItem> popup;
    /// The last code request's transaction; a withdrawal always uses it.
    QString trans_id;

signals:
    void panelChanged();

protected:
    void awake() override;
    void activated() override;

private:
    QQmlListProperty<InforViewAllObjec> infoWalletList() { return {this, &infoWallets}; }
    QQmlListProperty<Label> moneyWalletList() { return {this, &moneyWallet}; }
    QQmlListProperty<Label> idMoneyUserList() { return {this, &idMoneyUser}; }
    InputField* field(int panel, int index) const;
    void showWallet(qint64 amount);
    void answer(const std::shared_ptr<ModelData<AmountData>>& reply);

    int m_panel = 0;
};
