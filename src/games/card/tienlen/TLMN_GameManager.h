#pragma once
#include "SheddingGameManager.h"

/// The Tiến Lên table, at four seats and at two: the calls over a play, the
/// notices of the three of spades and the end's money.
class TLMN_GameManager : public SheddingGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using SheddingGameManager::SheddingGameManager;

    static const QList<SheddingEnd::Call>& tienLenCalls();
    static const SheddingEnd::Style& tienLenStyle();

    /// The match was won on the three of spades alone.
    void Instance_OnDut3Bich(qint32 userId);
    /// A loser was left holding the three of spades.
    void Instance_OnThoi3Bich(qint32 loserId, qint32 winnerId);

protected:
    void AddListener() override;
    const QList<SheddingEnd::Call>& calls() const override { return tienLenCalls(); }
    const SheddingEnd::Style& endStyle() const override { return tienLenStyle(); }
};
