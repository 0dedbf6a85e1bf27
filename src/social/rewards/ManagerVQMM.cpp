/*
 * Asks for the wheel's configuration on activation and carries a spin from button to prize. Spin
 * only sends the request; the reply names the slices, and Play locks the buttons and starts both
 * wheels. Each wheel calls back when it rests, and the second callback runs SpinDone, which
 * unlocks the buttons, shows the prize and passes on the new balance. m_spin numbers the spins, so
 * callbacks left from a replaced one are ignored.
 */
#include "ManagerVQMM.h"

#include "CountTicketLucky.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "requests/WarpRequest.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcWheel, "halvex.social.wheel")

/// The card prizes' pictures on the big wheel, by the slice's kind.
QUrl cardPicture(const QString& type)
{
    static const QHash<QString, QString> pictures{
        {QStringLiteral("card_vtt"), QStringLiteral("card-vtt")},
        {QStringLiteral("card_vms"), QStringLiteral("card-vms")},
        {QStringLiteral("card_vnp"), QStringLiteral("card-vnp")},
    };
    // An unknown kind gives an empty URL, by which FillDataCircle tells a text slice from a card
    // slice.
    const QString name = pictures.value(type);
    return name.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Social/rewards/art/%1.svg").arg(name));
}
}  // namespace

void ManagerVQMM::started()
{
    if (btplay)
        whileAlive(btplay->clicked, [this] { Spin(); });
    if (btClose)
        whileAlive(btClose->clicked, [this] { Close(); });
}

void ManagerVQMM::activated()
{
    WarpRequest::LoadingconfigRotationLucky();
    if (WarpClient* client = WarpClient::wc) {
        whileActive(client->OnSpinRotationLuckyDone,
                    [this](const std::shared_ptr<Result>& data, const auto&) { OnSpinRotationLuckyDone(data); });
        whileActive(client->OnListValueRotationLuckyDone,
                    [this](const std::shared_ptr<Config>& data, const auto&) { OnListValueRotationLuckyDone(data); });
    }
}

void ManagerVQMM::showTickets(qint32 paid, qint32 free)
{
    m_paid = paid;
    m_free = free;
    if (ticket_Money)
        ticket_Money->setText(QString::number(paid));
    if (ticket_Free)
        ticket_Free->setText(QString::number(free));
}

void ManagerVQMM::OnListValueRotationLuckyDone(const std::shared_ptr<Config>& data)
{
    if (!data || !data->data)
        return;
    FillDataCircle(inforCircleBig, data->data->big_circle);
    FillDataCircle(inforCircleSmall, data->data->small_circle);
    showTickets(data->data->ticket, data->data->free_ticket);
}

void ManagerVQMM::FillDataCircle(InforViewAllObjec* infor, const QList<ItemRotationLucky>& listData)
{
    if (!infor)
        return;
    // A short list leaves the slices past its end as they were.
    for (qsizetype i = 0; i < infor->labels.size() && i < listData.size(); ++i) {
        const ItemRotationLucky& entry = listData[i];
        if (const QUrl card = cardPicture(entry.type); !card.isEmpty()) {
            // There may be fewer pictures than labels: value(i) is null past the end, and that
            // slice is then left as it was.
            if (Picture* picture = infor->images.value(i)) {
                picture->setSource(card);
                picture->setVisible(true);
            }
        } else if (Label* label = infor->labels[i]) {
            label->setText(entry.text);
        }
    }
}

void ManagerVQMM::Spin()
{
    // These are the counts of the last reply; nothing is deducted here, since the spin's own reply
    // brings the new ones.
    if (m_free > 0 || m_paid > 0) {
        WarpRequest::SpinRotationLucky();
        return;
    }
    // Its buttons close the wheel alone: at a table the player stays in his match.
    QPointer<ManagerVQMM> self(this);
    auto close = [self] {
        if (self)
            self->Close();
    };
    ZODIR::ShowMessage({.TitleText = QStringLiteral("Thông Báo"),
                        .ContentText = QStringLiteral("Số lần quay của bạn đã hết! \nTham gia sự kiện để nhận lần quay"),
                        .Button1Text = QStringLiteral("Đồng ý"),
                        .Button1Action = close,
                        .ActionOnClose = close});
}

void ManagerVQMM::Close()
{
    // Hide lets an animated panel play its way out, while a plain item just turns invisible. The
    // server is told to stop even when there is nothing to hide.
    QQuickItem* shown = panel ? panel.data() : parentItem();
    if (auto* animation = qobject_cast<UIAnimation*>(shown))
        animation->Hide();
    else if (shown)
        shown->setVisible(false);
    WarpRequest::unsubscribRotaLucky();
}

void ManagerVQMM::RunNumber(qint64 amount)
{
    if (!counterEffect)
        return;
    counterEffect->valueNext = amount;
    counterEffect->Run();
}

// CountNumber is the highest slice, not how many there are: 11 allows 0 to 11, twelve slices of 30
// degrees. An absent wheel accepts any slice because Play counts it as already at rest.
bool ManagerVQMM::onWheel(const CirleRota* wheel, int slice) { return !wheel || (slice >= 0 && slice <= wheel->CountNumber); }

void ManagerVQMM::OnSpinRotationLuckyDone(const std::shared_ptr<Result>& data)
{
    if (!data || !data->data)
        return;
    const ResultSpinRotationLucky& result = *data->data;
    if (onWheel(cirleRotaSmall, result.small) && onWheel(cirleRotaBig, result.big)) {
        Play(result.small, result.big, *data);
    } else {
        // A slice off the wheel could never be rested on: the prize shows without a turn.
        qCWarning(lcWheel) << "the spin names a slice off the wheels:" << result.small << result.big;
        SpinDone(btplay, *data);
    }
    // The tickets change as soon as the reply is in, while the wheels still turn; the gold waits
    // for SpinDone.
    showTickets(result.new_ticket, result.new_free_ticket);
    if (CountTicketLucky* badge = CountTicketLucky::live())
        badge->UpdateCountTickets(result.new_free_ticket + result.new_ticket);
}

void ManagerVQMM::lock(bool locked)
{
    if (btClose)
        btClose->setInteractable(!locked);
    if (btplay)
        btplay->setInteractable(!locked);
}

void ManagerVQMM::Play(int numberCircleSmall, int numberCircleBig, const Result& data)
{
    lock(true);
    m_atRest = 0;
    const quint64 spin = ++m_spin;
    QPointer<ManagerVQMM> self(this);
    // The callback holds its own copy of the reply, since the wheels come to rest long after this
    // call returns, and a guarded pointer in case the panel is gone by then.
    auto finish = [self, spin, data] {
        // A wheel of a spin that a later reply replaced finishes nothing.
        if (!self || self->m_spin != spin)
            return;
        // The first wheel to rest raises the count to 1 and the second to 2, so the prize shows
        // once, whichever wheel is slower.
        if (++self->m_atRest > 1)
            self->SpinDone(self->btplay, data);
    };
    if (cirleRotaSmall) {
        cirleRotaSmall->numberStop = numberCircleSmall;
        cirleRotaSmall->Run(finish);
    } else {
        // A missing small wheel only needs counting, as the big one is still to come. A missing
        // big wheel goes through finish instead, because it may be the last: with both missing,
        // SpinDone runs at once.
        ++m_atRest;
    }
    if (cirleRotaBig) {
        cirleRotaBig->numberStop = numberCircleBig;
        cirleRotaBig->Run(finish);
    } else {
        finish();
    }
}

void ManagerVQMM::SpinDone(Button* btPlay, const Result& data)
{
    const ResultSpinRotationLucky result = data.data.value_or(ResultSpinRotationLucky{});
    if (btPlay)
        btPlay->setInteractable(true);
    RunNumber(result.amount);
    ZODIR::ShowMessage({.TitleText = QStringLiteral("VQMM"), .ContentText = result.message, .Button1Text = QStringLiteral("OK")});
    // A card prize is recognised only by this phrase in the message, so a change in the server's
    // wording would stop the mail request.
    if (result.message.contains(QStringLiteral("thẻ cào")))
        WarpRequest::GetMessages();
    if (btClose)
        btClose->setInteractable(true);
    // Set before meView is filled below from this same record.
    if (ZODIR::me)
        ZODIR::me->gold = result.new_gold;
    if (ZODIR* shell = ZODIR::instance()) {
        if (shell->wallet())
            shell->wallet()->report(result.new_gold);
        if (shell->meView && ZODIR::me)
            shell->meView->FillData(ZODIR::me);
    }
}
