#pragma once
#include "CardRecords.h"

/// One player's game state at a table.
struct Properties {
    qint64 user_bet_prev = 0;
    QString client_platform;
    QString client_version;
    qint64 user_bet = 0;
    qint64 pot_bet_1 = 0;
    qint64 pot_bet_2 = 0;
    qint64 pot_bet_3 = 0;
    qint64 pot_bet_4 = 0;
    qint64 pot_bet_5 = 0;
    qint64 pot_bet_6 = 0;
    bool binhlung = false;
    bool muoiba_laden = false;
    bool sap_lang = false;
    bool ba_thung = false;
    bool sanh_rong = false;
    bool isSubmitSuiteMB = false;
    bool muoi2den_1do = false;
    bool muoiba_lado = false;
    bool ba_sanh = false;
    bool sau_doi = false;
    bool muoi2do_1den = false;
    bool sap_ham = false;
    bool punished_uhhhh = false;
    qint32 suite_count = 0;
    QList<CardData> suites;
    bool isShowCard = false;
    QList<CardData> showCards;
    bool user_allin = false;
    RECORD_FIELDS(user_bet_prev, client_platform, client_version, user_bet, pot_bet_1, pot_bet_2, pot_bet_3, pot_bet_4,
                  pot_bet_5, pot_bet_6, binhlung, muoiba_laden, sap_lang, ba_thung, sanh_rong, isSubmitSuiteMB,
                  muoi2den_1do, muoiba_lado, ba_sanh, sau_doi, muoi2do_1den, sap_ham, punished_uhhhh, suite_count,
                  suites, isShowCard, showCards, user_allin)

    /// Mậu Binh: one of the eight instant wins.
    bool isMaubinh() const
    {
        return muoiba_laden || ba_thung || sanh_rong || muoi2den_1do || muoiba_lado || ba_sanh || sau_doi
               || muoi2do_1den;
    }
};

/// The pot of a dealer table that is lucky this game, and its multiplier.
struct CasinoLuckySlot {
    qint32 pot = 0;
    qint32 rate = 0;
    RECORD_FIELDS(pot, rate)
};

/// One pot of a dealer table and its amount.
struct Slot {
    qint32 pot = 0;
    qint64 bet = 0;
    RECORD_FIELDS(pot, bet)
};

/// The state of one table.
struct RoomInfo {
    qint64 koinGA = 0;
    qint64 bet = 0;
    qint32 chipType = 0;
    qint32 curr_num_of_player = 0;
    qint64 funds = 0;
    qint32 id = 0;
    bool locked = false;
    qint32 maxUsers = 0;
    qint32 max_player = 0;
    bool quickplay = false;
    bool started = false;
    qint32 timeCountDown = 0;
    qint32 state = 0;
    qint32 timeCountDownNew = 0;
    qint32 stateNew = 0;
    qint32 startCountDown = 0;
    qint32 roomState = 0;
    bool lucky = false;
    CasinoLuckySlot luckySlot;
    QList<Slot> potSlots;  // the key "slots": a keyword of Qt's, so the field takes another name
    QList<Slot> potBet;
    qint64 maxBet = 0;
    qint64 minBet = 0;
    qint32 maxRate = 0;
    qint32 minRate = 0;
    qint32 minCount = 0;
    qint32 maxCount = 0;
    QString name;
    QJsonValue type;
    void fields(FieldVisitor& visitor)
    {
        HALVEX_FOR_EACH(HALVEX_VISIT_FIELD, koinGA, bet, chipType, curr_num_of_player, funds, id, locked, maxUsers,
                        max_player, quickplay, started, timeCountDown, state, timeCountDownNew, stateNew,
                        startCountDown, roomState, lucky, luckySlot)
        visitor.field("slots", potSlots);
        HALVEX_FOR_EACH(HALVEX_VISIT_FIELD, potBet, maxBet, minBet, maxRate, minRate, minCount, maxCount, name, type)
    }
};
