#pragma once
#include "../net/RecordedClient.h"
#include "../ui/UiFixture.h"
#include "KivoMessagePack.h"
#include "WarpClient.h"
#include "ZODIR.h"

/// A ranking screen on the stepped clock, the player logged in as "Minh" with avatar 4, its
/// requests going to a recording link.
class RankingFixture : public WithRecordedClient<UiFixture> {
protected:

    /// Logs the player in as `me` and loads `body` from the social module.
    QQuickItem* loadAs(qint32 me, const QByteArray& body)
    {
        ZODIR::me = std::make_shared<UserData>();
        ZODIR::me->id = me;
        ZODIR::me->displayName = QStringLiteral("Minh");
        ZODIR::me->avatar = QStringLiteral("4");
        connectClient();
        return loadUi(body, "import Halvex.Social");
    }
    void TearDown() override { ZODIR::me.reset(); }

    /// The frames sent that hold `mark`.
    qsizetype sent(const QByteArray& mark) const
    {
        return std::count_if(link.frames.begin(), link.frames.end(), [&](const QByteArray& f) { return f.contains(mark); });
    }
    /// A ranking reply of `kind`: twenty players, ids 101 to 120, the best first, and the asker's rank and gains.
    static QByteArray twenty(qint32 kind, double userRank, qint64 userGold)
    {
        QByteArray users;
        for (int i = 1; i <= 20; ++i)
            users += (i > 1 ? "," : "") + QStringLiteral(R"({"userId":%1,"fullname":"P%2","avatar":"%2","totalGold":%3,"position":%2})")
                                              .arg(100 + i).arg(i).arg(30000 - i * 1000).toUtf8();
        return QStringLiteral(R"({"success":true,"code":0,"type":%1,"data":{"userRank":%2,"userGold":%3,"users":[)")
                   .arg(kind).arg(userRank).arg(userGold).toUtf8()
               + users + "]}}";
    }
    void answer(WarpRequestTypeCode code, const QByteArray& json, quint8 result = 0, int frames = 30)
    {
        client->OnResponse(code, result, KivoMessagePack::pack(json));
        step(frames);
    }
};
