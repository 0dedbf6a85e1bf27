/*
 * Holds the flags and ring speed the window binds to for each phase of a match. statusBatDau
 * resets them for open bets, statusCanCua closes betting and starts the frames that slow the ring,
 * and statusKetQua leads to the result, directly or through ResultXingau.
 */
#include "EffectManagerTaiXiu.h"

#include "Engine.h"

EffectManagerTaiXiu::~EffectManagerTaiXiu()
{
    if (instance == this)
        instance = nullptr;
}

void EffectManagerTaiXiu::created() { instance = this; }

void EffectManagerTaiXiu::activated() { m_speedSave = m_turn; }

void EffectManagerTaiXiu::deactivated()
{
    // Restored before statusBatDau, so the next activation saves the normal speed and not a slowed
    // one.
    m_turn = m_speedSave;
    statusBatDau();
}

void EffectManagerTaiXiu::statusBatDau()
{
    m_after = false;
    m_before = true;
    m_iconCancua = false;
    m_vi = false;
    m_bat = true;
    m_revealing = false;
    m_turn = m_speedSave;
    requestFrames(false);
    emit changed();
    emit turnChanged();
}

void EffectManagerTaiXiu::statusCanCua()
{
    m_turn = m_speedSave;
    m_after = true;
    m_before = false;
    m_iconCancua = true;
    m_bat = false;
    emit changed();
    emit turnChanged();
    ActiveCanCua();
}

void EffectManagerTaiXiu::ActiveCanCua() { requestFrames(true); }

void EffectManagerTaiXiu::frame()
{
    // The ring slows while betting stays closed, up to its limit.
    if (!m_after || m_turn >= speedLimit) {
        requestFrames(false);
        return;
    }
    // With the default values a turn grows from 2 s by 1.5 each second and reaches the limit of 8
    // after 4 s.
    m_turn = std::min(speedLimit, m_turn + engine().clock().deltaTime() * speedUp);
    emit turnChanged();
}

void EffectManagerTaiXiu::statusKetQua(bool squeeze)
{
    m_iconCancua = false;
    m_after = false;
    if (squeeze) {
        m_vi = true;
        emit resultShown();
    } else {
        m_revealing = true;
    }
    emit changed();
}

void EffectManagerTaiXiu::ResultXingau()
{
    m_vi = true;
    m_revealing = false;
    emit resultShown();
    emit changed();
}

void EffectManagerTaiXiu::OpenBarSoiCau()
{
    m_barOpen = true;
    emit changed();
}

void EffectManagerTaiXiu::CloseBarSoiCau()
{
    m_barOpen = false;
    emit changed();
}
