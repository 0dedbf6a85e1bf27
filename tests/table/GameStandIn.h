#pragma once
#include "CardGameManager.h"

/// A controller that stands for a game's own: its melds, its chi and its
/// suggestions are what the test gives it.
class GameStandIn : public CardGameManager {
    Q_OBJECT

public:
    using CardGameManager::CardGameManager;
    /// Makes it known to the test's scenes as HalvexTest.GameStandIn.
    static void registerType();

    std::optional<Melds> melds;
    std::optional<QList<QList<CardData>>> chi;
    int suggestions = 0;
    int swaps = 0;
    /// The takes handed to it, in order.
    QList<PHOM_TurnData> takes;

    const Melds* suitesOnGame() const override { return melds ? &*melds : nullptr; }
    std::optional<QList<QList<CardData>>> GetSuites() const override { return chi; }
    bool SwapChi() override { return ++swaps, chi.has_value(); }
    bool SuggestSuite(bool) override { return ++suggestions, false; }
    void _wc_OnUserTakeCard(const PHOM_TurnData& data) override { takes << data; }
};
