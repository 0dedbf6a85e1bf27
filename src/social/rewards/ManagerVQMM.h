#pragma once
#include "CirleRota.h"
#include "Component.h"
#include "CounterEffect.h"
#include "InforViewAllObjec.h"
#include "ReplyRecords.h"
#include "SocialRecords.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include <QPointer>
#include <memory>

/// The lucky wheel's panel: the small and the big wheel, the paid and free
/// tickets, the spin and the close. The server draws both slices and the
/// prize; the panel turns each wheel to rest on its slice and then shows the
/// prize, takes the new balance and, for a card, asks for the mail again.
class ManagerVQMM : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CirleRota* cirleRotaSmall MEMBER cirleRotaSmall REQUIRED)
    Q_PROPERTY(CirleRota* cirleRotaBig MEMBER cirleRotaBig REQUIRED)
    Q_PROPERTY(InforViewAllObjec* inforCircleSmall MEMBER inforCircleSmall REQUIRED)
    Q_PROPERTY(InforViewAllObjec* inforCircleBig MEMBER inforCircleBig REQUIRED)
    Q_PROPERTY(CounterEffect* counterEffect MEMBER counterEffect)
    Q_PROPERTY(Button* btplay MEMBER btplay REQUIRED)
    Q_PROPERTY(Button* btClose MEMBER btClose REQUIRED)
    Q_PROPERTY(Label* ticket_Money MEMBER ticket_Money REQUIRED)
    Q_PROPERTY(Label* ticket_Free MEMBER ticket_Free REQUIRED)
    Q_PROPERTY(QQuickItem* panel MEMBER panel)

public:
    using Config = DataRotationLucky<ListDataItemRotationLucky>;
    using Result = DataRotationLucky<ResultSpinRotationLucky>;

    using Component::Component;

    /// The spin button: a spin while a ticket is left, else the word that they are used up.
    void Spin();
    /// The close button: the panel goes and the server stops sending it the wheel.
    void Close();
    void Play(int numberCircleSmall, int numberCircleBig, const Result& data);
    void SpinDone(Button* btPlay, const Result& data);
    /// The prize counter rolls to the amount the server names.
    void RunNumber(qint64 amount);
    static void FillDataCircle(InforViewAllObjec* infor, const QList<ItemRotationLucky>& listData);

    void OnListValueRotationLuckyDone(const std::shared_ptr<Config>& data);
    void OnSpinRotationLuckyDone(const std::shared_ptr<Result>& data);

    QPointer<CirleRota> cirleRotaSmall, cirleRotaBig;
    QPointer<InforViewAllObjec> inforCircleSmall, inforCircleBig;
    QPointer<CounterEffect> counterEffect;
    QPointer<Button> btplay, btClose;
    QPointer<Label> ticket_Money, ticket_Free;
    /// The object that hides on close; the component's own parent when none.
    QPointer<QQuickItem> panel;

protected:
    void started() override;
    void activated() override;

private:
    /// Whether `slice` is one of the wheel's, so that the wheel can come to rest on it.
    static bool onWheel(const CirleRota* wheel, int slice);
    void showTickets(qint32 paid, qint32 free);
    void lock(bool locked);

    qint32 m_paid = 0;
    qint32 m_free = 0;
    /// The spin whose wheels are turning: a later reply's spin replaces it.
    quint64 m_spin = 0;
    int m_atRest = 0;
};
