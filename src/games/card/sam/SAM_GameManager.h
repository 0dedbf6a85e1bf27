#pragma once
#include "card/tienlen/SheddingGameManager.h"

/// The Sâm table, at four seats and at two: the window for declarations at
/// the start of a match, the declared, declined and one-card notices, the
/// call over a cut with four of a kind, and the end's specialties.
class SAM_GameManager : public SheddingGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using SheddingGameManager::SheddingGameManager;

    static const QList<SheddingEnd::Call>& samCalls();
    static const SheddingEnd::Style& samStyle();

    /// The deal opens the window: both declaration buttons, and every seat's ring at once.
    void Instance_OnStartMatch(const QByteArray& payLoadBytes) override;
    /// The shared end; a match that ends inside the window takes the declaration buttons with it.
    void Instance_OnEndMatch(const QByteArray& payLoadBytes) override;
    void Instance_OnRequestTurn(const TurnData& data);
    void Instance_OnCancelTurn(const TurnData& data);
    void Instance_OnRedAlert(const TurnData& data);

protected:
    void AddListener() override;
    const QList<SheddingEnd::Call>& calls() const override { return samCalls(); }
    const SheddingEnd::Style& endStyle() const override { return samStyle(); }
};
