/*
 * Reads one JSON tree as each record type in the lists below and writes the result back to JSON.
 * decodeAsEveryRecord first asks Json::tryRead whether the bytes can be read at all, then parses
 * them and hands the same value to each group. Nothing is compared: what counts is that reading
 * and writing survive fields that are absent, foreign to the record or of the wrong kind.
 */
#include "RecordDecoders.h"

#include "records/Json.h"
#include "records/MiniGameRecords.h"
#include "records/PaymentRecords.h"
#include "records/ReplyRecords.h"
#include "records/RequestRecords.h"
#include "records/SocialRecords.h"
#include "records/TableRecords.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The fold over the comma operator reads and writes one type after another, left to right, and
// drops the results. decodeAs<A, B>(json) becomes a round trip through A, then one through B, so a
// new record is covered once its type joins a list.
template <typename... Records>
void decodeAs(const QJsonValue& json)
{
    (Json::write(Json::read<Records>(json)), ...);
}
}  // namespace

void decodeAsEveryRecord(const QByteArray& bytes)
{
    // The text is parsed once; each record then reads the same tree.
    if (!Json::tryRead<UserData>(bytes))
        return;
    // object() gives an empty object when the root is not an object, so the records below are
    // handed an object whatever the text held.
    const QJsonValue json = QJsonDocument::fromJson(bytes).object();
    decodeAs<UserData, UserLogin, RootUserData, RootUserDataError, RootUserInfo, UpdatedMoneyData, UserMessageCount,
             RootStat, RootFriend, RootCaptcha, UrlWebViewLostPass, InforUser, BaseData>(json);
    decodeAs<RootLobby, LobiesStatus, RootGame, RootRoom, Room, RootRoomSlot, SlotJacpot, SanhCuocRoomList,
             CreateRoomInfo, LeaveRoomMessage>(json);
    decodeAs<TurnData, CardEndMatchData, GetRoomInfoData, StartMatchCountDownData, UpdatePeerData, CasinoTurnData,
             CasinoData, RoulletRequest, PHOM_TurnData, MAUBINH_Chi>(json);
    decodeAs<Mini_RootData, HistoryData, TypeTaiXiu, DataSoiCau, DataHistoryMatchTaiXiu, UserTopRankData,
             SLOT_ResultData, XengResponse, TicketUser, JackpotSuperBig, JackpotAllMainScene>(json);
    decodeAs<RootMessage, MessageCategory, GeneralMessage, MessageUserWin, RootChatData, RootWorldChat,
             RootChatHistoryData, MessageChatBoxGameCardLobby, DataIcon, RootTopUser, BaseTopRank, TopWiner,
             RootAchievement, RewardSystem, PromotionConfig, EventBannerBadget, InforBannerEvent, CountLuckyTicket>(json);
    decodeAs<CashinCardPayment, DataAccuracyPhone, RootCardProvider, MoMoData, RootTopup, ListAgent,
             HistoryCashInAgent, InitializeIAP, InitializeData, InitializeAdmob, InforServerConfig, LocationData,
             ConfigData, RootConfig>(json);
    // An envelope template is listed once for each payload type, because each instantiation is a
    // type of its own: ModelData<qint32> reads a number where ModelData<QList<InfoAgent>> reads a
    // list.
    decodeAs<ModelData<AmountData>, ModelData<QList<InfoAgent>>, ModelData<InfoAgent>, ModelData<SellWinFromAgent>,
             ModelData<ListUserTopGameEventData>, ModelData<QList<TXHistory>>, ModelData<UserTopRankData>,
             ModelData<qint32>, ModelData<OTP_SellWinFromAgent>, ModelData<InforUser>>(json);
    decodeAs<MessageRequest<GoogleAdmobConfigData>, MessageRequest<GetUserName>, MessageRequest<DataCard>,
             MessageRequest<QList<HistoryModel>>, MessageRequest<MessagesTips>, MessageRequest<GetExchangeRate>,
             DataCardPayment<QList<ItemCardPayment>>, DataCardPayment<QList<CashinCardPayment>>,
             DataCardPayment<DataAccuracyPhone>, DataCardPayment<qint32>, JackpotSuper<jackpotMoney>,
             JackpotSuper<jackpotsupeResult>, JackpotSuper<listjackpotsuperHistory>,
             JackpotSuper<listjackpotsuperRating>, DataRotationLucky<ListDataItemRotationLucky>,
             DataRotationLucky<ResultSpinRotationLucky>, DataHeadlineTaiXiu<DataTopUser>,
             ListTopWinTaiXiu<ItemTopWinTaiXiu>, ListTopWinTaiXiu<ItemTopSeriWinDaily>>(json);
}
