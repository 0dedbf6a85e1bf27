/*
 * Checks the JSON wire format of the record types from both sides: replies are parsed with
 * Json::read from literal bytes, requests are serialised with Json::write and compared as whole
 * byte arrays. The reply tests mostly feed sparse objects, so they pin what a field holds when its
 * key is absent, and how a generic envelope hands on a typed payload. The tests share no state.
 */
#include "QtPrinters.h"
#include "records/Json.h"
#include "records/MiniGameRecords.h"
#include "records/PaymentRecords.h"
#include "records/ReplyRecords.h"
#include "records/RequestRecords.h"
#include "records/SocialRecords.h"

#include <gtest/gtest.h>

TEST(Replies, InitialValuesThatAreNotZero)
{
    // Only id is in the object, so type shows what an absent key leaves behind: -1, which stays
    // distinct from a real type of 0.
    EXPECT_EQ(Json::read<Message>(QByteArray(R"({"id": 4})")).type, -1);
    EXPECT_EQ(Json::read<InforServerConfig>(QByteArray(R"({"host": "127.0.0.1"})")).event_tx_kpdt_url,
              InforServerConfig::defaultEventPage);
    EXPECT_EQ(TrumVand::failed().code, -1);
    EXPECT_TRUE(Json::read<ItemDataHistoryMatch>(QByteArray("{}")).big.isEmpty());
    EXPECT_FALSE(Json::read<Mini_RootData>(QByteArray(R"({"id": 21})")).history.has_value());
    EXPECT_TRUE(Json::read<InfoAgent>(QByteArray(R"({"agent_id": 1})")).contact_links.isEmpty());
}

TEST(Replies, EnvelopesCarryTheirContentWhateverItIs)
{
    const auto agents = Json::read<ModelData<QList<InfoAgent>>>(QByteArray(
        R"({"type": 3, "success": true, "code": 0, "data": [{"agent_id": 9, "name": "Đại lý Hà Nội", "user_cashin_rate": 1.05}]})"));
    ASSERT_EQ(agents.data.size(), 1);
    EXPECT_EQ(agents.data[0].name, "Đại lý Hà Nội");
    EXPECT_FLOAT_EQ(agents.data[0].user_cashin_rate, 1.05f);

    // No payload key is given here: a refusal carries just a status and a message, and must still
    // parse.
    const auto failed = Json::read<MessageRequest<GoogleAdmobConfigData>>(QByteArray(R"({"status": 2, "message": "Hết lượt"})"));
    EXPECT_EQ(failed.message, "Hết lượt");
    EXPECT_EQ(Json::read<ListTopWinTaiXiu<ItemTopWinTaiXiu>>(QByteArray(R"({"type": 223})")).data.size(), 0);
    EXPECT_EQ(Json::read<ModelData<qint32>>(QByteArray(R"({"data": 77})")).data, 77);

    const auto slot = Json::read<SLOT_ResultData>(QByteArray(
        R"({"result": {"slots": {"faces": [[1,2,3,4,5],[2,2,2,2,2],[7,1,7,1,7]]}, "winCash": 4000000000,
                       "payLines": [{"line": 2, "face": 2, "matched": [0,1,2,3,4]}]}, "jackpot": 123456789012})"));
    // The member is reelSlots while the key on the wire is slots, so this line also holds that
    // mapping in place.
    EXPECT_EQ(slot.result.reelSlots.faces.size(), 3);
    EXPECT_EQ(slot.result.winCash, 4000000000);  // wins beyond 32 bits are kept
    EXPECT_EQ(slot.result.payLines[0].matched.size(), 5);
}

TEST(Replies, AMessageHoldsACardOnlyWithTheCardMarker)
{
    Message plain;
    plain.content = "Chúc mừng bạn";
    Message card;
    card.content = QString::fromUtf8("Bạn nhận thẻ\nMã thẻ: 1234\nSố Seri: 99");
    EXPECT_FALSE(plain.holdsCard());
    EXPECT_TRUE(card.holdsCard());
}

TEST(Requests, FreshBodiesWriteEveryKeyInOrder)
{
    roomRequest room;
    // A field never set is still written, as null, 0, false or the record's own default text, so a
    // dropped, renamed or reordered key fails the comparison.
    room.type = 202;
    typeRequset type;
    lotteryBetRequest lottery;
    lottery.numbers = QList<qint32>{12, 34};
    struct Case {
        QByteArray written, expected;
    } cases[] = {
        {Json::write(room), R"({"type":202,"sessionId":0,"roomId":0,"message":null,"pack":null,"bet":0,"pot":0})"},
        {Json::write(type), R"({"type":0,"max_num":0,"success":false,"parent_id":0,"bet":0})"},
        {Json::write(updateinfoRequest{}),
         R"({"name":null,"email":"chưa cập nhật","address":"chưa cập nhật","gender":0,"mobile":0,"passport":0})"},
        {Json::write(lottery), R"({"type":0,"betType":0,"value":0,"numbers":[12,34]})"},
        {Json::write(TopTuanRequest{}), R"({"type":0,"max_num":0,"segment":0,"last_week":false})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written, c.expected);
}

TEST(Requests, MoneyThatDoesNotFitTheWireIsRefusedNotWrapped)
{
    // The largest qint32 passes and one more is refused, as is one below the smallest. 40,000 is
    // over qint16's 32,767; wrapped, it would turn into 40,000 - 65,536 = -25,536.
    EXPECT_EQ(fitWire<qint32>(2'147'483'647), 2'147'483'647);
    EXPECT_FALSE(fitWire<qint32>(2'147'483'648));
    EXPECT_FALSE(fitWire<qint32>(-2'147'483'649));
    EXPECT_FALSE(fitWire<qint16>(40'000));
}

