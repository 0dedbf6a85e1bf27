/*
 * Holds the protocol enumerations to their expected size and range, and checks how RequestCode
 * turns a code or a string into a key and a number for the wire. Both tests read names and values
 * through Qt's meta-objects, so they need no connection.
 */
#include "QtPrinters.h"
#include "RequestCode.h"
#include "codes/GameCodes.h"
#include "codes/PayloadTypes.h"
#include "codes/WarpCodes.h"

#include <gtest/gtest.h>

TEST(ProtocolCodes, EveryCodeIsThereAndFitsTheByteItTravelsIn)
{
    // keyCount() counts names, so two names for one number count twice. Adding or removing a code
    // means changing the figure here.
    EXPECT_EQ(QMetaEnum::fromType<WarpRequestTypeCode>().keyCount(), 119);
    EXPECT_EQ(QMetaEnum::fromType<WarpNotifyTypeCode>().keyCount(), 42);
    EXPECT_EQ(QMetaEnum::fromType<WarpResponseResultCode>().keyCount(), 58);
    // Walks every enumeration registered in these three meta-objects, so one added there is
    // covered without a change here.
    for (const QMetaObject* codes : {&WarpCodes::staticMetaObject, &GameCodes::staticMetaObject, &PayloadTypes::staticMetaObject})
        for (int e = 0; e < codes->enumeratorCount(); ++e)
            for (int k = 0; k < codes->enumerator(e).keyCount(); ++k) {
                const int value = codes->enumerator(e).value(k);
                // -1 is let through although it is no byte value.
                EXPECT_TRUE(value == -1 || (value >= 0 && value <= 255)) << codes->enumerator(e).name() << " " << value;
            }
}

TEST(ProtocolCodes, NamesMakeTheKeysSoEqualNamesMeetAndEqualNumbersNeedNot)
{
    EXPECT_EQ(RequestCode(GameRequestTypesCode_XOCDIA::USER_SET_BET).key(), "USER_SET_BET");
    EXPECT_EQ(RequestCode(GameRequestTypesCode_XOCDIA::USER_SET_BET).key(),
              RequestCode(GameRequestTypesCode_BACAY::USER_SET_BET).key());
    // One notify byte, two meanings: the enumeration a dispatcher reads it with decides.
    EXPECT_EQ(nameOf(fromNumber<WarpNotifyTypeCode>(14)), "ACTIONS_IN_LOBBY");
    EXPECT_EQ(nameOf(fromNumber<GameNotifyTypesCode_XOCDIA>(14)), "ROOM_STATE_CHANGED");
    // Both names stand for one number, and a lookup by number can give back just one of them, so
    // either is accepted.
    EXPECT_TRUE(QStringList({"INVALID_BALANCE", "CASHCHANGE_INVALID_BALANCE"})
                    .contains(nameOf(WarpResponseResultCode::CASHCHANGE_INVALID_BALANCE)));
    EXPECT_EQ(RequestCode(fromNumber<WarpRequestTypeCode>(98)).key(), "98") << "no request is named 98";
    EXPECT_EQ(RequestCode(WarpRequestTypeCode::URL_WEBVIEW).wire(), 112);
    // The number before the dash goes on the wire while the key keeps the whole text, so requests
    // sharing byte 118 can still be told apart by key.
    EXPECT_EQ(RequestCode("118-6").wire(), 118);
    EXPECT_EQ(RequestCode("118-6").key(), "118-6");
}
