#pragma once
// Every event of the game-server client, one row a kind of server message:
//
//     EVENT(name, delegate type, argument types...)   declares the delegate and the event
//     SHARED(name, delegate type)                      an event of a delegate declared above
//
// Arguments use the aliases of WarpClientEvents: Result (the server's result
// code), Reply<T> (a decoded record, null when the payload did not decode) and
// Action (a follow-up the dispatchers leave empty). Rows are grouped by the
// shape of their arguments; the comment of a row names what raises it.
#define HALVEX_WARP_EVENTS(EVENT, SHARED)                                                                        \
    /* The result alone */                                                                                       \
    EVENT(OnLogoutDone, SignOutDelegate, Result)                     /* response 4 */                           \
    EVENT(OnUpdateAvatarDone, UpdateAvatarDelegate, Result)          /* response 6 */                           \
    EVENT(OnChangePasswordDone, ChangePasswordDelegate, Result)      /* response 46 */                          \
    EVENT(OnUpdateUserInfoDone, UpdateUserInfoDelegate, Result)      /* response 47 */                          \
    EVENT(OnInviteToPlayDone, InviteToPlayDelegate, Result)          /* response 51 */                          \
    EVENT(OnFeedbackDone, FeedbackDelegate, Result)                  /* response 72 */                          \
    EVENT(OnLinkFBDone, LinkFBDelegate, Result)                      /* response 76 */                          \
    EVENT(OnLinkAccDone, LinkAccDelegate, Result)                    /* response 77 */                          \
    EVENT(OnGiftCodeDone, GiftCodeDelegate, Result)                  /* response 103 */                         \
    EVENT(OnGetRateRewardDone, GetRateRewardDelegate, Result)        /* response 108 */                         \
    SHARED(OnGetLikeRewardDone, GetRateRewardDelegate)               /* response 109 */                         \
    EVENT(OnAddFriendsDone, AddFriendsDelegate, Result)              /* response 41 */                          \
    EVENT(OnDeleteFriendDone, DeleteFriendDelegate, Result)          /* response 83 */                          \
    EVENT(OnSenChatDone, SenChatDelegate, Result)                    /* never raised */                         \
    EVENT(OnSentMessageDone, SentMessageDelegate, Result)            /* response 43 */                          \
    EVENT(OnDeleteMessagesDone, DeleteMessageDelegate, Result)       /* response 50 */                          \
    EVENT(OnJoinLobbyDone, JoinLobbyDelegate, Result)                /* response 10 */                          \
    EVENT(OnUnSubLobbyDone, UnsubscribeLobbyDelegate, Result)        /* response 12 */                          \
    EVENT(OnLeaveLobbyDone, LeaveLobbyDelegate, Result)              /* response 13 */                          \
    EVENT(OnSendKeepAliveDone, SendKeepAliveDelegate, Result)        /* never raised */                         \
    EVENT(OnChangeOwnerDone, ChangeOwnerDelegate, Result)            /* response 48 */                          \
    EVENT(OnSubGameDone, SubGameDelegate, Result)                    /* response 94 */                          \
    EVENT(OnUnSubGameDone, UnSubGameDelegate, Result)                /* response 95 */                          \
    EVENT(OnCardTopupDone, CardTopupDelegate, Result)                /* response 55 */                          \
    EVENT(OnIAPTopupDone, IAPTopupDelegate, Result)                  /* response 80 */                          \
    /* The result, then what the reply carries */                                                               \
    EVENT(OnLoginDone, LoginDelegate, Result, Reply<RootUserData>, QString) /* response 1 */                    \
    EVENT(OnGetUserInfoDone, GetUserInfoDelegate, Result, Reply<RootUserInfo>)            /* response 5 */       \
    EVENT(OnGetConfigDone, GetConfigDelegate, Result, Reply<RootConfig>)                  /* response 8 */       \
    EVENT(OnGetUserAchievementDone, GetUserAchievementDelegate, Result, QList<AchieData>) /* responses 40, 66 */ \
    EVENT(OnGetUserStatDone, GetUserStatDelegate, Result, Reply<RootStat>)                /* response 65 */      \
    EVENT(OnClaimRewardDone, GetDailyBonusDelegate, Result, Reply<RewardSystem>)          /* 7, 67, 68 */        \
    EVENT(OnGetCurrentDailyLoginDone, GetCurrentDailyLoginDelegate, Result, QJsonValue)   /* response 70 */      \
    EVENT(OnGetPromotionConfigureDone, GetPromotionConfigureDelegate, Result, Reply<PromotionConfig>) /* 71 */   \
    EVENT(OnTopUserDone, TopUserDelegate, Result, Reply<RootTopUser>)                     /* 62, 84, 89 */       \
    EVENT(OnCardProviderConfigDone, CardProviderConfigDelegate, Result, QList<CardProvider>) /* response 104 */  \
    EVENT(OnGetFriendsDone, GetFriendsDelegate, Result, QList<UserData>)                  /* response 42 */      \
    EVENT(OnGetMessagesDone, GetMessagesDelegate, Result, QList<Message>)                 /* response 44 */      \
    EVENT(OnReadMessageDone, ReadMessageDelegate, Result, QList<Message>)                 /* response 49 */      \
    EVENT(OnGetSystemMessagesDone, GetSystemMessagesDelegate, Result, QList<Message>)     /* response 53 */      \
    EVENT(OnUserMessageCountDone, UserMessageCountDelegate, Result, Reply<UserMessageCount>) /* response 69 */   \
    EVENT(OnSubLobbyDone, SubscribeLobbyDelegate, Result, Reply<RootRoom>)                /* response 11 */      \
    EVENT(OnListLobbiesDone, ListLobbiesDelegate, Result, QList<Lobby>)                   /* response 14 */      \
    EVENT(OnSubSanhCuocDone, SubscribeSanhCuocDelegate, Result, Reply<SanhCuocRoomList>)  /* response 19 */      \
    EVENT(OnCreateRoomDone, CreateRoomDoneDelegate, Result, Reply<CreateRoomInfo>)        /* response 20 */      \
    EVENT(OnJoinRoomDone, JoinRoomDoneDelegate, Result, Reply<Room>)                      /* response 22 */      \
    EVENT(OnGetRoomsDone, GetRoomsDelegate, Result, QList<RoomSlot>)                      /* response 27 */      \
    EVENT(OnListGameDone, ListGameDelegate, Result, QList<Game>)                          /* response 93 */      \
    EVENT(OnGetLobbyInfo, LobbyInfoDelegate, Result, QList<LobbyStatus>)   /* response 107; FakeGetLobbyInfo */  \
    EVENT(OnLotterySetBet, LotterySetBet, Result, Reply<GameLottery>)                     /* never raised */     \
    EVENT(OnGetSMSConfig, GetSMSConfigDelegate, Result, QJsonValue)                       /* response 54 */      \
    EVENT(OnGetKoinExchangeDone, GetKoinExchangeDelegate, Result, QList<ValueTopup>)      /* response 56 */      \
    EVENT(OnConvertGoldToCoinDone, ConvertGoldToCoinDelegate, Result, Reply<UserData>)    /* response 86 */      \
    EVENT(OnTransferGoldDone, TransferGoldDelegate, Result, Reply<UserData>)              /* response 101 */     \
    EVENT(OnUserVerityMobileDone, UserVerityDelegate, Result, Reply<BaseData>)            /* response 105 */     \
    /* A record and an action */                                                                                \
    EVENT(OnLoadWebView, LoadWebViewDelegate, Reply<UrlWebView>, Action)                  /* never raised */     \
    EVENT(OnSendMoneyWalletDone, SendMoneyWalletDelegate, Reply<ModelData<AmountData>>, Action) /* 119 type 3 */ \
    EVENT(OnGetMoneyWalletDone, GetMoneyWalletDelegate, Reply<ModelData<AmountData>>, Action)   /* 119 type 0 */ \
    EVENT(OnGetListAgentDone, GetListAgentDelegate, Reply<ListAgent>, Action)                   /* 118 type 0 */ \
    EVENT(OnBuyWinFromAgentDone, BuyWinFromAgentDoneDelegate, Reply<ModelData<AmountData>>, Action) /* 118/4 */  \
    EVENT(OnConvertCashInWinDone, ConvertCashInWinDelegate, Reply<ModelData<AmountData>>, Action)   /* 118/2 */  \
    EVENT(OnConvertCashOutWinDone, ConvertCashOutWinDelegate, Reply<ModelData<AmountData>>, Action) /* 118/5 */  \
    EVENT(OnSellWinFromAgentDone, SellWinFromAgentDoneDelegate, Reply<ModelData<SellWinFromAgent>>, Action)      \
    EVENT(OnGetTopRankDone, GetTrumVandDelegate, Reply<BaseTopRank>, Action)             /* response 120 */      \
    EVENT(OnGetTopWinerDone, GetTopWinerDelegate, Reply<TopWiner>, Action)               /* response 116 */      \
    EVENT(OnGetListCashInAgentDone, GetListCashInAgentDelegate, Reply<HistoryCashInAgent>, Action)   /* 118/3 */ \
    EVENT(OnGetListCashOutAgentDone, GetListCashOutAgentDelegate, Reply<HistoryCashInAgent>, Action) /* 118/6 */ \
    EVENT(OnGiftCodeNewDone, GiftCodeNewDelegate, Reply<ModelData<AmountData>>, Action)  /* response 117 */      \
    EVENT(OnOTPSellWinFromAgentDone, GetOTPSellWinFromAgentDelegate, Reply<ModelData<AmountData>>, Action)       \
    EVENT(OnGetAgentDetailDone, GetAgentDetailDelegate, Reply<ModelData<InfoAgent>>, Action)    /* 118 type 1 */ \
    EVENT(OnGivingWinToUserDone, GivingWinToUserDelegate, Reply<ModelData<AmountData>>, Action) /* 118 type 9 */ \
    EVENT(OnGetOTPWalletDone, GetOTPWalletDelegate, Reply<ModelData<OTP_SellWinFromAgent>>, Action) /* 119/6 */  \
    EVENT(OnWithdrawWalletDone, WithdrawWalletDelegate, Reply<ModelData<AmountData>>, Action)   /* 119 type 4 */ \
    EVENT(OnNotifiJackPotAllDone, NotifiJackPotAllDelegate, Reply<JackpotSuperBig>, Action)     /* 115, later */ \
    EVENT(OnJackPotSuperBigDone, JackPotSuperBigDelegate, Reply<JackpotSuperBig>, Action)       /* 115, first */ \
    EVENT(OnNotifiTicketDone, NotifiTicketDelegate, Reply<TicketUser>, Action)           /* notification 75 */   \
    EVENT(OnJoinJackPotSuperDone, JoinJackPotSuperDelegate, Reply<JackpotSuper<jackpotMoney>>, Action)           \
    EVENT(OnJackPotSuperResultDone, JackPotSuperResultDelegate, Reply<JackpotSuper<jackpotsupeResult>>, Action)  \
    EVENT(OnJackPotSuperHistoryDone, JackPotSuperHistoryDelegate,                                               \
          Reply<JackpotSuper<listjackpotsuperHistory>>, Action)                          /* 122 type 221 */      \
    EVENT(OnJackPotSuperRatingDone, JackPotSuperRatingDelegate,                                                 \
          Reply<JackpotSuper<listjackpotsuperRating>>, Action)                           /* 122 type 223 */      \
    EVENT(OnMessageCategoryDone, MessageCategoryDelegate, Reply<MessageCategory>, Action) /* response 123 */     \
    EVENT(OnListTopWinerTaiXiuDone, ListTopWinerTaiXiuDelegate,                                                 \
          Reply<ListTopWinTaiXiu<ItemTopWinTaiXiu>>, Action)                             /* 96 type 223 */       \
    EVENT(OnListTopSeriWinDailyDone, ListTopSeriWinDailyDelegate,                                               \
          Reply<ListTopWinTaiXiu<ItemTopSeriWinDaily>>, Action)                          /* 96 type 1 */         \
    EVENT(OnListTopSeriWinMountDone, ListTopSeriWinMountDelegate,                                               \
          Reply<ListTopWinTaiXiu<ItemTopSeriWinDaily>>, Action)                          /* 96 type 2 */         \
    EVENT(OnListTopSeriLoseDailyDone, ListTopSeriLoseDailyDelegate,                                             \
          Reply<ListTopWinTaiXiu<ItemTopSeriWinDaily>>, Action)                          /* 96 type 3 */         \
    EVENT(OnListTopSeriLoseMountDone, ListTopSeriLoseMountDelegate,                                             \
          Reply<ListTopWinTaiXiu<ItemTopSeriWinDaily>>, Action)                          /* 96 type 4 */         \
    EVENT(OnHitoryMatchTaiXiuDone, HitoryMatchTaiXiuDelegate, Reply<DataHistoryMatchTaiXiu>, Action) /* 96/6 */  \
    EVENT(OnHitoryUserPlayerTaiXiu, HitoryUserPlayerTaiXiuDelegate, Reply<ModelData<QList<TXHistory>>>, Action)  \
    EVENT(OnListUserTopRankTaiXiu, ListUserTopRankTaiXiuDelegate, Reply<ModelData<UserTopRankData>>, Action)     \
    EVENT(OnIconChatGameCardDone, IconChatGameCardDelegate, Reply<DataIcon>, Action)     /* notification 76 */   \
    EVENT(OnHeadlineTaiXiuMiniGameDone, HeadlineTaiXiuMiniGameDeleagte,                                         \
          Reply<DataHeadlineTaiXiu<DataTopUser>>, Action)                                /* notification 59 */   \
    EVENT(OnChatBoxGameCardInLobbyDone, ChatBoxGameCardInLobbyDelegate,                                         \
          Reply<MessageChatBoxGameCardLobby>, Action)                                    /* notification 77 */   \
    EVENT(OnCardPaymentDone, ListCardPaymentDelegate, Reply<DataCardPayment<QList<ItemCardPayment>>>, Action)    \
    EVENT(OnSendCardToServerDone, SendCardToServerDelegate, Reply<DataCardPayment<qint32>>, Action) /* 126/3 */  \
    EVENT(OnListCashinWinDone, ListCashinWinDelegate, Reply<DataCardPayment<QList<CashinCardPayment>>>, Action)  \
    EVENT(OnHistoryCashInCardPaymentDone, HistoryCashInCardPaymentDelegate,                                     \
          Reply<DataCardPayment<QList<CashinCardPayment>>>, Action)                      /* 126 type 4 */        \
    EVENT(OnSpinRotationLuckyDone, SpinRotationLuckyDelegate,                                                   \
          Reply<DataRotationLucky<ResultSpinRotationLucky>>, Action)                     /* 97 type 202 */       \
    EVENT(OnListValueRotationLuckyDone, ListValueRotationLuckyDelegate,                                         \
          Reply<DataRotationLucky<ListDataItemRotationLucky>>, Action)                   /* 97 type 23 */        \
    EVENT(OnGetOTPAccuracyPhoneDone, GetOTPAccuracyPhoneDelegate,                                               \
          Reply<DataCardPayment<DataAccuracyPhone>>, Action)                             /* 121 type 2 */        \
    EVENT(OnListCardPaymentCashOutDone, ListCardPaymentCashOutDelegate,                                         \
          Reply<DataCardPayment<QList<ItemCardPayment>>>, Action)                        /* 126 type 6 */        \
    EVENT(OnListCashOutWinDone, ListCashOutWinDelegate,                                                         \
          Reply<DataCardPayment<QList<CashinCardPayment>>>, Action)                      /* 126 type 7 */        \
    EVENT(OnGetOTPCashOutWinDone, GetOTPCashOutWinDelegate,                                                     \
          Reply<DataCardPayment<DataAccuracyPhone>>, Action)                             /* 126 type 8 */        \
    EVENT(OnVerifyCashOutWinDone, VerifyCashOutWinDelegate, Reply<DataCardPayment<qint32>>, Action) /* 126/5 */  \
    EVENT(OnSubmitCashOutDone, SubmitCashOutDelegate, Reply<DataCardPayment<qint32>>, Action) /* 126/9 */      \
    EVENT(OnCountTicketLuckyDone, CountTicketLuckyDelegate, Reply<CountLuckyTicket>, Action) /* notification 78 */ \
    EVENT(OnGetListAgentCountry, GetListAgentCountry, Reply<ModelData<QList<InfoAgent>>>, Action) /* 118/11 */   \
    EVENT(OnGetListAgentCountryDetail, GetListAgentCountryDetail,                                               \
          Reply<ModelData<QList<InfoAgent>>>, Action)                                    /* 118 type 12 */       \
    EVENT(OnGetListCurrency, GetListCurrency, Reply<ModelData<QList<InfoAgent>>>, Action) /* 118 type 13 */      \
    EVENT(OnSellXuToAgent, SellXuToAgent, Reply<ModelData<qint32>>, Action)               /* 118 type 14 */      \
    EVENT(OnListUserTopGameEvent, ListUserTopGameEvent, Reply<ModelData<ListUserTopGameEventData>>, Action)      \
    EVENT(OnCheckEventGamesTop, CheckEventGamesTop, Reply<ModelData<qint32>>, Action)     /* 121 type 4 */       \
    /* One record */                                                                                            \
    EVENT(OnUpdatedMoneyDone, UpdatedMoneyDelegate, Reply<UpdatedMoneyData>)             /* notification 8 */    \
    EVENT(OnActionsInLobbyDone, ActionsInLobbyDelegate, Reply<SlotJacpot>)               /* notification 14 */   \
    EVENT(OnGeneralMessageNotificationDone, GeneralMessageNotificationDelegate, Reply<GeneralMessage>) /* 25 */  \
    EVENT(OnNewHeadLine, NewHeadLineDelegate, Reply<MessageUserWin>)                     /* notification 60 */   \
    EVENT(OnInvite, InviteDelegate, Reply<RootConfig>)                                   /* notification 21 */   \
    EVENT(OnChat, ChatDelegate, Reply<RootChatData>)                                     /* notification 20 */   \
    SHARED(OnChatTextRoom, ChatDelegate)                                                 /* notification 49 */   \
    EVENT(OnWorldChat, WorldChatDelegate, Reply<RootWorldChat>)                          /* notification 53 */   \
    EVENT(OnHeadline, HeadlineDelegate, Reply<RootChatData>)                             /* never raised */      \
    EVENT(OnJoinRoom, JoinRoomDelegate, Reply<Room>)                                     /* notifications 1, 18 */ \
    EVENT(OnSetTurn, SetTurnDelegate, Reply<TurnData>)                                   /* notification 13 */   \
    EVENT(OnPassTurn, PassTurnDelegate, Reply<TurnData>)                                 /* notification 12 */   \
    EVENT(OnSubmitTurn, SubmitTurnDelegate, Reply<TurnData>)                             /* notification 11 */   \
    EVENT(OnWhiteWin, WhiteWinDelegate, Reply<TurnData>)                                 /* notification 22 */   \
    EVENT(OnReady, SetReadyDelegate, Reply<TurnData>)                                    /* notification 7 */    \
    EVENT(OnUnready, SetUnreadyDelegate, Reply<TurnData>)                                /* notification 15 */   \
    EVENT(OnPassOwner, PassOwnerDelegate, Reply<TurnData>)                               /* notification 17 */   \
    EVENT(OnChipChanged, ChipChangedDelegate, QList<UserData>)                           /* notification 16 */   \
    EVENT(OnRequestTurn, RequestTurnDelegate, Reply<TurnData>)                           /* notification 26 */   \
    EVENT(OnCancelTurn, CancelTurnDelegate, Reply<TurnData>)                             /* notification 27 */   \
    EVENT(OnRedAlert, RedAlertDelegate, Reply<TurnData>)                                 /* notification 28 */   \
    EVENT(OnSetBet, NotifyUserSetBetDelegate, Reply<CasinoTurnData>)     /* notifications 38, 214; 28 in 33 */   \
    EVENT(OnClearBet, NotifyUserClearBetDelegate, Reply<CasinoTurnData>)                 /* notification 58 */   \
    EVENT(OnGetPlayers, GetPlayerDelegate, QList<UserData>)                              /* 28, type 220 */      \
    EVENT(OnUserTakeOwnerDone, UserTakeOwnerDelegate, Reply<CasinoData>)                 /* notification 64 */   \
    EVENT(OnUserPassOwnerDone, UserPassOwnerDelegate, Reply<CasinoData>)                 /* notification 65 */   \
    EVENT(OnOwnerSellPotDone, OwnerSellPotDelegate, Reply<CasinoData>)                   /* notification 66 */   \
    EVENT(OnUserBuyPotDone, UserBuyPotDelegate, Reply<CasinoData>)                       /* notification 67 */   \
    EVENT(OnUserSitDownDone, UserSitDownDelegate, Reply<CasinoData>)                     /* notification 63 */   \
    EVENT(OnOwnerTakeAllDone, OwnerTakeAllDelegate, Reply<CasinoData>)                   /* notification 68 */   \
    SHARED(OnReturnBetDone, UserBuyPotDelegate)                                          /* notification 69 */   \
    EVENT(OnUserStandUpDone, UserStandUpDelegate, Reply<CasinoData>)                     /* notification 70 */   \
    EVENT(OnEnemaHistorySoiCau, EnemaHistoryDelegate, Reply<DataSoiCau>)                 /* mini games, 235 */   \
    EVENT(OnXengStart, XengStartMatchDelegate, Reply<XengResponse>)                      /* 28 in 31, 202 */     \
    EVENT(OnXengReceiveMoney, XengReceiveMoneyDelegate, Reply<XengResponse>)             /* 28 in 31, 231 */     \
    EVENT(OnXengBetTaiXiu, XengBetTaiXiuDelegate, Reply<XengResponse>)                   /* 28 in 31, 232 */     \
    EVENT(OnUserSubmitSuite, UserSubmitSuiteDelegate, Reply<TurnData>)                   /* 32 in lobby 13 */    \
    EVENT(OnUserCancelSubmitSuite, UserCancelSubmitSuiteDelegate, Reply<TurnData>)       /* notification 44 */   \
    EVENT(OnCompareChi, CompareChiDelegate, Reply<MAUBINH_Chi>)                          /* notification 45 */   \
    EVENT(OnUserGetCard, UserGetCardDelegate, Reply<PHOM_TurnData>)                      /* notification 29 */   \
    EVENT(OnUserTakeCard, UserTakeCardDelegate, Reply<PHOM_TurnData>)                    /* notification 30 */   \
    EVENT(OnAttachCardToSuite, AttachCardToSuiteDelegate, Reply<PHOM_TurnData>)          /* notification 31 */   \
    EVENT(OnPHOMUserSubmitSuite, PHOM_UserSubmitSuiteDelegate, Reply<PHOM_TurnData>)     /* 32 in 9 and 26 */    \
    EVENT(OnCardsChanged, CardsChangedDelegate, Reply<TurnData>)                         /* notification 33 */   \
    EVENT(OnSetSubmitSuite, SetSubmitSuiteDelegate, Reply<TurnData>)                     /* notification 36 */   \
    EVENT(OnSetKeyTurn, SetKeyTurnDelegate, Reply<TurnData>)                             /* notification 37 */   \
    EVENT(OnCancelKeyTurn, CancelKeyTurnDelegate, Reply<TurnData>)                       /* notification 34 */   \
    EVENT(OnUK, UKDelegate, Reply<TurnData>)                                             /* notification 48 */   \
    EVENT(OnShowHand, ShowHandDelegate, Reply<TurnData>)                                 /* notification 35 */   \
    EVENT(StartCountDownStartMatch, StartMatchCountDown, Reply<StartMatchCountDownData>) /* notification 80 */   \
    SHARED(OnUserGetCardXiDach, UserGetCardDelegate)                                     /* 28 in 34, 208 */     \
    EVENT(OnNotifySetBet, NotifySetBetDelegate, Reply<CasinoTurnData>)   /* 38, 214; 28 in 33 without OnSetBet */ \
    EVENT(OnNotifyChickenBet, NotifyOnChickenBetDelegate, Reply<CasinoTurnData>)         /* notification 39 */   \
    EVENT(OnUserRaise, UserRaiseDelegate, Reply<TurnData>)                               /* notification 40 */   \
    EVENT(OnUserCall, UserCallDelegate, Reply<TurnData>)                                 /* notification 41 */   \
    EVENT(OnUserFold, UserFoldDelegate, Reply<TurnData>)                                 /* notification 42 */   \
    EVENT(OnCalculatePot, CalculatePotDelegate, Reply<TurnData>)                         /* notification 43 */   \
    EVENT(OnPokerRound, PokerRoundDelegate, Reply<TurnData>)                             /* notification 73 */   \
    EVENT(OnLotteryRoom, LotteryRoomGame, QList<LotteryHistory>)                         /* 28 in 23, 221 */     \
    EVENT(OnUserCheckCard, XiDachUserCheckCard, Reply<TurnData>)                         /* notification 74 */   \
    EVENT(OnLoadWebViewLostPass, LoadWebViewLostPassDelegate, Reply<UrlWebViewLostPass>) /* response 113 */      \
    EVENT(OnLoadCaptcha, LoadCaptchaDelegate, Reply<RootCaptcha>)                        /* response 111 */      \
    EVENT(OnGetHistoryChatDelegate, GetHistoryChatDelegate, Reply<RootChatHistoryData>)  /* 26, 73, 85 */        \
    /* Raw bytes, JSON trees and plain values */                                                                \
    EVENT(OnKickUser, KickUserDelegate, qint32)                                          /* notification 5 */    \
    EVENT(OnLeaveRoom, LeaveRoomDelegate, Reply<Room>, qint32)                           /* 2, 19; response 25 */ \
    EVENT(OnGetRoomInfo, GetRoomInfoDelegate, qint32, qint32, QByteArray)                /* response 29 */       \
    EVENT(OnStartMatch, StartMatchDelegate, QByteArray)                                  /* notification 6 */    \
    EVENT(OnEndMatch, EndMatchDelegate, QByteArray)                                      /* notification 10 */   \
    EVENT(OnDut3Bich, Dut3BichDelegate, qint32)                                          /* notification 55 */   \
    EVENT(OnThoi3Bich, Thoi3BichDelegate, qint32, qint32)                                /* notification 56 */   \
    EVENT(OnRoomStateChanged, RoomStateChangedDelegate, QByteArray, WarpContentTypeCode) /* notifications 14, 71 */ \
    EVENT(OnTaiXiuClearBet, OnUserTaiXIuCLearBet, QByteArray)                            /* 28 in 33, 219 */     \
    EVENT(OnSlotStart, SlotStartMatchDelegate, QJsonValue)                               /* 28 in a slot, 202 */ \
    EVENT(OnJackpotHistory, JackpotHistoryDelegate, QList<HistoryBase>, LobbyId)         /* slots, mini games */ \
    EVENT(OnUserHistory, UserHistoryDelegate, QList<HistoryBase>, LobbyId)               /* slots, mini games */ \
    EVENT(OnMinigameResponse, MinigameResponseDelegate, Reply<Mini_RootData>, qint32, WarpRequestTypeCode) /* mini games */ \
    EVENT(OnMinigameLotteryResponse, MinigameLotteryResponseDelegate, Reply<Mini_RootData>, qint32) /* never */  \
    EVENT(OnMiniRoomChanged, MiniRoomChangedDelegate, Reply<Mini_RootData>, WarpNotifyTypeCode) /* 59, 62, 72 */ \
    EVENT(OnStartSpinRoullet, RoulletStartSpin, QJsonValue)                              /* 28 in 36, 202 */     \
    EVENT(OnReconnected, ReconnectedDelegate, qint32)                                    /* 30 while recovering */ \
    /* No arguments */                                                                                          \
    EVENT(OnSubmitFailed, SubmitTurnFailedDelegate)                                      /* 28, 204 refused */   \
    EVENT(OnSlotStartFailed, SlotStartFailed)                                            /* 28, 202 refused */   \
    EVENT(canNotAttachAnyCard, PHOM_CheckPosibleAttachCardToSuiteDelegate)               /* 28, 210 refused */   \
    EVENT(OnSubmitSuiteFailed, SubmitSuiteFailedDelegate)                                /* 28, 211 refused */   \
    EVENT(StopCountDownStartMatch, StopStartMatchCountDown)                              /* notification 81 */   \
    EVENT(UserCreateNewRoomNotify, UserCreateNewRoom)                                    /* notification 83 */   \
    EVENT(UserRemoveRoomNotify, UserRemoveRoom)                                          /* notification 84 */   \
    EVENT(OnIAPInLobbyDone, SubscribeInAppPurchaseInLobby)                               /* notification 8 */
