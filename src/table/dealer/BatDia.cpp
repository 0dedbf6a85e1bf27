/*
 * Drives the bowl's lid, the face pictures under it and its countdown. Open, Close and the reset
 * on activation all pass through setOpen, which signals only real changes. SetTime runs the ring
 * and the number from a single tween, found again by m_countdownTweenId. The mode picks the
 * picture list for SetVis and decides whether opening or shaking brings the bowl into view.
 */
#include "BatDia.h"

#include "Engine.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcBowl, "halvex.table.bowl")
constexpr qsizetype coinImage = 3;
}  // namespace

void BatDia::activated()
{
    // Close() would skip the animator when isOpen is already false, so the reset tells it
    // directly, whatever the lid's state was.
    setOpen(false);
    if (batAnim)
        batAnim->SetBool(QStringLiteral("isOpen"), false);
    // Each bowl's countdown answers to its own name: the time it came in, in ticks.
    m_countdownTweenId = QStringLiteral("BatDiaCountdown%1").arg(
        static_cast<qint64>(engine().clock().now(TimeBase::Unscaled) * 1e7));
    if (!canvasBat)
        canvasBat = this;
    setMode(m_mode);
}

void BatDia::setMode(Mode mode)
{
    m_mode = mode;
    // A list of three pictures or fewer has no coin slot, and nothing is switched.
    if (coinImage < vis.size() && vis[coinImage])
        vis[coinImage]->setVisible(mode == XOCDIA);
}

void BatDia::showCountdown(bool shown)
{
    if (txtCoolDown)
        txtCoolDown->setVisible(shown);
    if (imgCoolDown)
        imgCoolDown->setVisible(shown);
}

void BatDia::SetTime(float time)
{
    if (time <= 0) {
        // A countdown on its way keeps running out of sight.
        showCountdown(false);
        return;
    }
    showCountdown(true);
    if (m_countdownTweenId.isEmpty())
        m_countdownTweenId = QStringLiteral("BatDiaCountdown");
    // The last countdown must end first, or two tweens would write the same ring and number.
    engine().tweener().kill(m_countdownTweenId);
    QPointer<Label> text = txtCoolDown;
    QPointer<Picture> fill = imgCoolDown;
    const double from = time;
    // The ring takes the share left and the label the nearest whole second: from 10, a value of
    // 2.5 gives a fill of 0.25 and the text 3. The early return above keeps the divisor over zero.
    const auto show = [text, fill, from](double value) {
        if (fill)
            fill->setFillAmount(value / from);
        if (text)
            text->setText(QString::number(qRound(value)));
    };
    show(from);
    tweenValue(from, 0, Seconds(from), show).ease(QEasingCurve::Linear).id(m_countdownTweenId);
}

void BatDia::showBowl() { SetCanvasBat(m_mode != TAIXIU); }

void BatDia::StartShake()
{
    showBowl();
    Close();
    emit shaken();
}

void BatDia::setOpen(bool open)
{
    if (isOpen == open)
        return;
    isOpen = open;
    emit openChanged();
}

void BatDia::Open()
{
    showBowl();
    // The animator is asked before setOpen, which changes the very flag tested here.
    if (!isOpen && batAnim)
        batAnim->SetBool(QStringLiteral("isOpen"), true);
    setOpen(true);
}

void BatDia::Close()
{
    if (isOpen && batAnim)
        batAnim->SetBool(QStringLiteral("isOpen"), false);
    setOpen(false);
}

void BatDia::SetCanvasBat(bool isShow)
{
    if (canvasBat)
        canvasBat->setOpacity(isShow ? 1 : 0);
}

const QList<QUrl>* BatDia::faces() const
{
    switch (m_mode) {
    case XOCDIA: return &xocdiaVisSpite;
    case BAUCUA: return &baucuaVisSpite;
    case TAIXIU: return &taixiuVisSprite;
    }
    return nullptr;
}

void BatDia::SetVis(const QList<qint32>& visData)
{
    const QList<QUrl>* pictures = faces();
    // Xóc Đĩa names a coin by its face, 0 or 1; the dice count theirs from 1.
    const qint32 first = m_mode == XOCDIA ? 0 : 1;
    for (qsizetype i = 0; i < vis.size() && i < visData.size(); ++i) {
        // A die's 6 becomes index 5, while a coin's 1 stays 1. A face outside the list is logged
        // and skipped, so its image keeps the earlier picture and the rest are still set.
        const qint32 index = visData[i] - first;
        if (!pictures || index < 0 || index >= pictures->size()) {
            qCWarning(lcBowl) << "no picture for face" << visData[i] << "of game" << m_mode;
            continue;
        }
        if (vis[i])
            vis[i]->setSource(pictures->at(index));
    }
}

void BatDia::SetOriginPos()
{
    originPos = mapToScene(QPointF(0, 0));
}
