#pragma once
#include "Record.h"

#include <QString>

/// The addresses of the client's web pages that the game server hands out.
struct UrlWebView {
    QString paymentCard;
    QString userHiHiHistory;
    QString userHiHiCard;
    QString paymentBank;
    QString paymentHistory;
    QString userHiHiBank;
    QString convertGoldToKoin;
    QString transferGold;
    QString androidPurcharge;
    QString androidProducts;
    QString iosPurcharge;
    QString iosProducts;
    RECORD_FIELDS(paymentCard, userHiHiHistory, userHiHiCard, paymentBank, paymentHistory, userHiHiBank,
                  convertGoldToKoin, transferGold, androidPurcharge, androidProducts, iosPurcharge, iosProducts)
};
