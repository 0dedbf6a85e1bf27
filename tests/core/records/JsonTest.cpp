#include "QtPrinters.h"
#include "records/Json.h"

#include <gtest/gtest.h>

namespace {
enum class Suit { Spade, Club, Diamond, Heart };

struct Badge {
    qint32 actual = 0;
    QString image;
    RECORD_FIELDS(actual, image)
};

struct Person {
    QString username;
    RECORD_FIELDS(username)
};

struct Player : Person {
    qint32 id = 0;
    qint64 gold = 0;
    qint32 seatOrder = -1;
    bool owner = false;
    double rate = 0;
    Suit suit = Suit::Club;
    QList<Badge> archs;
    QList<qint32> cards;
    std::optional<qint32> bet;
    std::shared_ptr<Badge> best;
    QJsonValue extra;
    RECORD_FIELDS_BASE(Person, id, gold, seatOrder, owner, rate, suit, archs, cards, bet, best, extra)
};
}  // namespace

TEST(Json, ReadsWhatIsThereAndKeepsDefaultsForWhatIsMissingNullOrMistyped)
{
    const auto p = Json::read<Player>(QByteArray(R"({
        "username": "minh", "id": "12", "gold": 9007199254740993, "seatOrder": null,
        "owner": 1, "rate": 0.5, "suit": 3, "archs": [{"actual": 2, "image": "a"}, 7, {"image": ""}],
        "cards": [1, 2.5, 3], "bet": 0, "best": {"actual": 9}, "extra": {"x": [1]}, "unknown": true })"));
    EXPECT_EQ(p.username, "minh");
    EXPECT_EQ(p.id, 0);                        // a string is not a number
    EXPECT_EQ(p.gold, 9007199254740993);       // all 64 bits
    EXPECT_EQ(p.seatOrder, -1);                // null keeps the initial value
    EXPECT_FALSE(p.owner);                     // a number is not a boolean
    EXPECT_EQ(p.rate, 0.5);
    EXPECT_EQ(p.suit, Suit::Heart);
    ASSERT_EQ(p.archs.size(), 3);
    EXPECT_EQ(p.archs[0].actual, 2);
    EXPECT_EQ(p.archs[1].actual, 0);           // a mistyped element reads as a default record
    EXPECT_TRUE(!p.archs[2].image.isNull() && p.archs[2].image.isEmpty());
    EXPECT_EQ(p.cards, (QList<qint32>{1, 0, 3}));
    EXPECT_EQ(p.bet, 0);                       // present and zero differs from absent
    ASSERT_TRUE(p.best);
    EXPECT_EQ(p.best->actual, 9);
    EXPECT_TRUE(p.extra.isObject());
}

TEST(Json, OutOfRangeNumbersAndBadTextLeaveTheRecordAsItWas)
{
    struct Small {
        qint16 s = 5;
        qint32 i = 6;
        qint64 l = 7;
        RECORD_FIELDS(s, i, l)
    };
    const struct {
        const char* json;
        qint64 l;
    } rows[] = {
        {R"({"s": 40000, "i": 3000000000, "l": 9223372036854775808})", 7},
        {R"({"s": -32769, "i": -2147483649, "l": -9223372036854775809})", 7},
        {R"({"l": -9223372036854775808})", std::numeric_limits<qint64>::min()},
        {R"({"l": 9223372036854775807})", std::numeric_limits<qint64>::max()},
    };
    for (const auto& row : rows) {
        const auto small = Json::read<Small>(QByteArray(row.json));
        EXPECT_EQ(small.s, 5) << row.json;
        EXPECT_EQ(small.i, 6) << row.json;
        EXPECT_EQ(small.l, row.l) << row.json;
    }
    EXPECT_FALSE(Json::tryRead<Small>("[1]"));
    EXPECT_FALSE(Json::tryRead<Small>("{\"s\":"));
    EXPECT_FALSE(Json::tryRead<Small>(QByteArray(100000, '[')));
}

TEST(Json, WritesInDeclaredOrderAndReadsBackTheSame)
{
    Player p;
    p.username = "Thắng \"vua\"";
    p.id = 7;
    p.gold = -9223372036854775807 - 1;
    p.archs = {Badge{1, "x"}};
    p.bet = 3;
    const QByteArray text = Json::write(p);
    EXPECT_EQ(text, QByteArray(R"({"username":"Thắng \"vua\"","id":7,"gold":-9223372036854775808,"seatOrder":-1,)"
                               R"("owner":false,"rate":0,"suit":1,"archs":[{"actual":1,"image":"x"}],"cards":[],)"
                               R"("bet":3,"best":null,"extra":null})"));
    const auto back = Json::read<Player>(text);
    EXPECT_EQ(back.username, p.username);
    EXPECT_EQ(back.gold, p.gold);
    EXPECT_EQ(back.bet, 3);
    EXPECT_EQ(Json::write(back), text);
}
