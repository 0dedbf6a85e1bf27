/*
 * Handles codes whose reply goes to a step that decodes it and raises an event. Codes with a
 * single meaning get one step, while the agency, wallet, phone, jackpot and card codes get a table
 * from sub-type number to step, which selected turns into a handler. Steps are built once, at
 * registration, and copied into the handlers. Ranking and the fund board add behaviour of their
 * own: an empty board on failure, and a first reply told apart from later ones.
 */
#include "LobbyShell.h"
#include "ResponseFamilies.h"
#include "TypedReplies.h"
#include "records/RequestRecords.h"

// The families whose replies carry a record and a follow-up that stays empty:
// rankings, gift codes, the agency, the safe, the phone check and game events,
// the super jackpot, mail categories and the card payments.

namespace ResponseFamilies {
using namespace ResponseRows;
using namespace TypedReplies;

namespace {
using Code = WarpRequestTypeCode;

// The result code is ignored: the payload goes to the step whatever the server answered.
ResponseRows::Handler topWinners(WarpClient& c)
{
    const Step winners = raiseWith(c, c.OnGetTopWinerDone);
    return [winners](Code, int, const QByteArray& payLoad) {
        winners(payLoad);
        qCDebug(lcResponses) << "Data request GET_MONEYSAFE exsits....!!!!!";
    };
}

ResponseRows::Handler giftCode(WarpClient& c)
{
    const Step redeemed = raiseWith(c, c.OnGiftCodeNewDone);
    return [&c, redeemed](Code code, int, const QByteArray& payLoad) {
        qCWarning(lcResponses) << "GITF_CODE_NEW";
        // The code's request waits for this reply: an answered code is not reported as timed out.
        c.StopTimeOut(code);
        // The step receives only the payload, so the result code does not reach subscribers
        // through this handler.
        redeemed(payLoad);
    };
}

/// A failed ranking still reaches its board, as an empty one with code -1.
ResponseRows::Handler topRank(WarpClient& c)
{
    const Step ranking = raiseWith(c, c.OnGetTopRankDone);
    return [&c, ranking](Code, int resultCode, const QByteArray& payLoad) {
        // Only result 0 has its payload read; with any other result the payload is ignored and the
        // stand-by record below is raised.
        if (resultCode == 0)
            return ranking(payLoad);
        // Raising a failed record instead of nothing lets a waiting board finish; the record is
        // made only when someone listens.
        if (c.OnGetTopRankDone.hasSubscribers())
            c.OnGetTopRankDone.raise(std::make_shared<BaseTopRank>(TrumVand::failed()), {});
        qCWarning(lcResponses) << "Get TrumVand Error";
    };
}

/// Whether the agency icon shows: no event, the shell and the client keep it.
Step agencyIcon(WarpClient& c)
{
    return [&c](const QByteArray& payLoad) {
        const Reply<typeRequset> state = decode<typeRequset>(c, payLoad);
        // An unreadable state changes neither the shell nor the client, so the icon stays as it
        // was.
        if (!state)
            return;
        if (LobbyShell* shell = LobbyShell::live("the agency icon"))
            shell->HandleStatusIconAgent(state->success);
        // Set even when no shell is live, so the client's copy keeps the latest state.
        c.statusHideBtUIAgent = state->success;
    };
}

// Sub-types 0 to 14 of REQUEST_AGENT. Each raises its own event except 10, which updates state
// through agencyIcon.
Steps agency(WarpClient& c)
{
    return {
        {0, raiseWith(c, c.OnGetListAgentDone)},
        {1, raiseWith(c, c.OnGetAgentDetailDone)},
        {2, raiseWith(c, c.OnConvertCashInWinDone)},
        {3, raiseWith(c, c.OnGetListCashInAgentDone)},
        {4, raiseWith(c, c.OnBuyWinFromAgentDone)},
        {5, raiseWith(c, c.OnConvertCashOutWinDone)},
        {6, raiseWith(c, c.OnGetListCashOutAgentDone)},
        {7, raiseWith(c, c.OnSellWinFromAgentDone)},
        {8, raiseWith(c, c.OnOTPSellWinFromAgentDone)},
        {9, raiseWith(c, c.OnGivingWinToUserDone)},
        {10, agencyIcon(c)},
        {11, raiseWith(c, c.OnGetListAgentCountry)},
        {12, raiseWith(c, c.OnGetListAgentCountryDetail)},
        {13, raiseWith(c, c.OnGetListCurrency)},
        {14, raiseWith(c, c.OnSellXuToAgent)},
    };
}

// The sub-types are not contiguous: only 0, 3, 4 and 6 have a step, so a new one must be added
// under its own number, not its position.
Steps wallet(WarpClient& c)
{
    return {
        {0, raiseWith(c, c.OnGetMoneyWalletDone)},
        {3, raiseWith(c, c.OnSendMoneyWalletDone)},
        {4, raiseWith(c, c.OnWithdrawWalletDone)},
        {6, raiseWith(c, c.OnGetOTPWalletDone)},
    };
}

// Phone check and game events share one response code, so their sub-types share one number space:
// 2 belongs to the phone, 4 and 5 to the events.
Steps phoneAndEvents(WarpClient& c)
{
    return {
        {2, raiseWith(c, c.OnGetOTPAccuracyPhoneDone)},
        {4, raiseWith(c, c.OnCheckEventGamesTop)},
        {5, raiseWith(c, c.OnListUserTopGameEvent)},
    };
}

// These numbers are sub-types within GAMEJACKPOTSUPER, apart from the dispatcher's response codes,
// so 23 or 202 cannot collide with a route of the same number.
Steps jackpotSuper(WarpClient& c)
{
    return {
        {23, raiseWith(c, c.OnJoinJackPotSuperDone)},
        {202, raiseWith(c, c.OnJackPotSuperResultDone)},
        {221, raiseWith(c, c.OnJackPotSuperHistoryDone)},
        {223, raiseWith(c, c.OnJackPotSuperRatingDone)},
    };
}

/// The fund board: its first reply fills the board, each later one counts it to the new funds.
ResponseRows::Handler topFund(WarpClient& c)
{
    const Step filled = raiseWith(c, c.OnJackPotSuperBigDone);
    const Step moved = raiseWith(c, c.OnNotifiJackPotAllDone);
    // The flag is shared because the dispatcher copies a handler before running it: a plain bool
    // would change only in the copy, and every reply would count as the first. The exchange gives
    // true once and false from then on, so reply one goes to filled and replies two, three and
    // later to moved. The flag flips before the payload is read, so an unreadable first reply uses
    // it up too, and it lasts as long as the handler, with no reset on a new login.
    return [filled, moved, first = std::make_shared<bool>(true)](Code, int, const QByteArray& payLoad) {
        (std::exchange(*first, false) ? filled : moved)(payLoad);
    };
}

// Sub-types 1 to 9 of LIST_CARD_PAYMENT, cash-in and cash-out together; there is no 0.
Steps cardPayments(WarpClient& c)
{
    return {
        {1, raiseWith(c, c.OnCardPaymentDone)},      {2, raiseWith(c, c.OnListCashinWinDone)},
        {3, raiseWith(c, c.OnSendCardToServerDone)}, {4, raiseWith(c, c.OnHistoryCashInCardPaymentDone)},
        {5, raiseWith(c, c.OnVerifyCashOutWinDone)}, {6, raiseWith(c, c.OnListCardPaymentCashOutDone)},
        {7, raiseWith(c, c.OnListCashOutWinDone)},   {8, raiseWith(c, c.OnGetOTPCashOutWinDone)},
        {9, raiseWith(c, c.OnSubmitCashOutDone)},
    };
}
}  // namespace
}  // namespace ResponseFamilies

void ResponseFamilies::addSubTyped(ResponseDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    dispatcher.route(Code::TOP_WINER, topWinners(c));
    dispatcher.route(Code::GITF_CODE_NEW, giftCode(c));
    dispatcher.route(Code::TOP_RANK, topRank(c));
    // Built outside the lambda so that it is made once, not for each reply; the lambda drops the
    // code and result, which the step does not take.
    const Step categories = raiseWith(c, c.OnMessageCategoryDone);
    dispatcher.route(Code::LISTCATEGORY_MESS,
                     [categories](Code, int, const QByteArray& payLoad) { categories(payLoad); });
    // The template argument is the record from which the sub-type is read, so it must fit the
    // payload of that code: agency and wallet share typeRequset, while the phone and card codes
    // share DataCardPayment.
    dispatcher.route(Code::REQUEST_AGENT, selected<typeRequset>(c, agency(c)));
    dispatcher.route(Code::REQUEST_WALLET, selected<typeRequset>(c, wallet(c)));
    dispatcher.route(Code::ACCURACY_PHONE, selected<DataCardPayment<qint32>>(c, phoneAndEvents(c)));
    dispatcher.route(Code::TOP_FUND, topFund(c));
    dispatcher.route(Code::GAMEJACKPOTSUPER, selected<JackpotSuper<qint32>>(c, jackpotSuper(c)));
    dispatcher.route(Code::LIST_CARD_PAYMENT, selected<DataCardPayment<qint32>>(c, cardPayments(c)));
}
