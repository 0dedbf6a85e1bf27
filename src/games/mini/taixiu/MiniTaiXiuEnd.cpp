// Mini Tài Xỉu's end of a match, step by step from its start, the squeeze's
// reveal and the strip of results.
#include "MiniTaiXiu.h"

#include "AvatarView.h"
#include "GameBase.h"
#include "MiniGames.h"
#include "UIManager.h"
#include "Ultility.h"
#include "ZODIR.h"

namespace {
// From the start of the end sequence
constexpr double particlesAt = 1.5, nextMatchAt = 2, textsAt = 2.5, verdictAt = textsAt + 1.2;
constexpr float nextMatchFor = 2, verdictFor = 1;
constexpr float textStep = 60;
}  // namespace

// Plays the end of the match at once, with time 0, when the cover leaves the bowl. The winning
// side lights first, and the later beats follow on the same delays as any other EndMatch.
void MiniTaiXiu::ShowResult()
{
    // One showing per match: a second pass would schedule a whole new sequence and put the result
    // into the history twice.
    if (m_isFinish)
        return;
    const Mini_RootData data = m_dataRoot.value_or(Mini_RootData());
    EndMatch(0, data.chipChange, data.vi.point);
    m_coverShown = false;
    m_isFinish = true;
    emit changed();
}

void MiniTaiXiu::FillDataResult()
{
    if (m_dataRoot)
        m_result = m_dataRoot->vi;
}

QVariantList MiniTaiXiu::dots() const
{
    QVariantList list;
    for (const HistoryBase& entry : m_history)
        list.append(entry.point > 10);
    return list;
}

void MiniTaiXiu::EndMatch(double time, qint64 winCash, qint32 point)
{
    // Each run has its own prefix, such as end5_side, so its steps never share a name with those
    // of an earlier run.
    const QString step = QStringLiteral("end%1_").arg(++m_sequence);
    // Tài starts at 11: a total of 10 is still Xỉu. dots() applies the same test.
    const bool tai = point > 10;
    later(step + QStringLiteral("side"), time, [this, tai] {
        m_taiOpacity = tai ? 1 : 0.5;
        m_xiuOpacity = tai ? 0.5 : 1;
        // floatTexts() reads this name 2.5 seconds later, so the side step has to come before the
        // texts step.
        m_sideName = QString::fromUtf8(tai ? "TÀI" : "XỈU");
        (tai ? m_fire : m_ice) = true;
        if (ControlEffectDragon* dragon = tai ? dragonLeft.data() : dragonRight.data())
            dragon->Play();
        emit changed();
    });
    later(step + QStringLiteral("particles"), time + particlesAt, [this, tai] {
        m_particles = tai ? potTai : potXiu;
        emit changed();
    });
    later(step + QStringLiteral("next"), time + nextMatchAt, [this] {
        Notification(QString::fromUtf8(nextMatchText), nextMatchFor);
        // The strip is cut to one less than historyKept, so the append below fills it to the limit
        // and not past it.
        while (m_history.size() >= historyKept)
            m_history.removeFirst();
        // The root is read when this step runs, not when it was scheduled. With no root, the
        // m_result already held is appended.
        if (m_dataRoot)
            m_result = m_dataRoot->vi;
        m_history.append(m_result);
        m_pointShown = true;
        emit changed();
    });
    later(step + QStringLiteral("texts"), time + textsAt, [this, winCash] { floatTexts(winCash); });
    // The verdict comes 3.7 seconds in (2.5 + 1.2). A player who won nothing is told of a loss
    // only if a stake lay on either side; an onlooker gets no message.
    later(step + QStringLiteral("verdict"), time + verdictAt, [this, winCash] {
        if (winCash > 0)
            Notification(QString::fromUtf8(wonText), verdictFor);
        else if (m_taiBeted != 0 || m_xiuBeted != 0)
            Notification(QString::fromUtf8(lostText), verdictFor);
    });
}

void MiniTaiXiu::floatTexts(qint64 winCash)
{
    if (m_isShow) {
        QStringList texts{m_sideName};
        // The side's name is always the first line; an amount of 0 adds no second one.
        if (winCash != 0)
            texts << Ultility::CoinToString(winCash) + QLatin1Char(' ') + GameBase::MONEY_CASH.name;
        if (MiniGames* host = MiniGames::instance())
            for (qsizetype i = 0; i < texts.size(); ++i)
                host->SpawnTextEfx(texts[i], {}, winCash > 0, 0, -textStep * float(i), true);
        if (winCash > 0)
            UIManager::PlaySound(QStringLiteral("winchip"));
    }
    // Outside the m_isShow test, so the player's own view is refreshed even while the window is
    // hidden.
    if (ZODIR* shell = ZODIR::instance(); shell && shell->meView && ZODIR::me)
        shell->meView->FillData(ZODIR::me);
}
