#pragma once

// Every request class with its reply class, in code order, and whether the client's reply factory builds the
// reply (the others serve the scripts only). Expand with a macro X(Request, Reply, builtForClient).

#include "core/message/AccountMessages.h"
#include "core/message/BattleMessages.h"
#include "core/message/CollectionMessages.h"
#include "core/message/EventMessages.h"
#include "core/message/MarketMailMessages.h"
#include "core/message/ShopMessages.h"

// clang-format off
#define GAME_MESSAGE_CLASSES(X) \
  X(PackageMessageLogin, PackageMessageReturnLogin, true) \
  X(PackageMessageCreateAccount, PackageMessageReturnCreateAccount, true) \
  X(PackageMessageCreatePlayer, PackageMessageReturnCreatePlayer, true) \
  X(PackageMessageGetRandomName, PackageMessageReturnGetRandomName, true) \
  X(PackageMessageGameOpen, PackageMessageReturnGameOpen, true) \
  X(PackageMessagePVPTop10, PackageMessageReturnPVPTop10, true) \
  X(PackageMessageGetNotice, PackageMessageReturnGetNotice, true) \
  X(PackageMessageGetBillboard, PackageMessageReturnGetBillboard, true) \
  X(PackageMessageBattleStart, PackageMessageReturnBattleStart, true) \
  X(PackageMessageBattleEnd, PackageMessageReturnBattleEnd, true) \
  X(PackageMessageCampaignStart, PackageMessageReturnCampaignStart, true) \
  X(PackageMessageCampaignEnd, PackageMessageReturnCampaignEnd, true) \
  X(PackageMessageCampaignReset, PackageMessageReturnCampaignReset, true) \
  X(PackageMessageBattleExplore, PackageMessageReturnBattleExplore, true) \
  X(PackageMessageBuyCard, PackageMessageReturnBuyCard, true) \
  X(PackageMessageUpdatePlayerDeck, PackageMessageReturnUpdatePlayerDeck, true) \
  X(PackageMessageGetShopList, PackageMessageReturnGetShopList, true) \
  X(PackageMessageCardCompose, PackageMessageReturnCardCompose, true) \
  X(PackageMessageCardGrowup, PackageMessageReturnCardGrowup, true) \
  X(PackageMessageCardSell, PackageMessageReturnCardSell, true) \
  X(PackageMessageCardLock, PackageMessageReturnCardLock, true) \
  X(PackageMessageStrategyGrowup, PackageMessageReturnStrategyGrowup, true) \
  X(PackageMessageStrategyExchange, PackageMessageReturnStrategyExchange, true) \
  X(PackageMessageBuyStrategyPiece, PackageMessageReturnBuyStrategyPiece, true) \
  X(PackageMessageStrategySell, PackageMessageReturnStrategySell, true) \
  X(PackageMessageCardStrategySell, PackageMessageReturnCardStrategySell, true) \
  X(PackageMessageStrategyLock, PackageMessageReturnStrategyLock, true) \
  X(PackageMessageCardBless, PackageMessageReturnCardBless, true) \
  X(PackageMessageComfirmRandomBless, PackageMessageReturnComfirmRandomBless, true) \
  X(PackageMessageWareSell, PackageMessageReturnWareSell, true) \
  X(PackageMessageWareBuy, PackageMessageReturnWareBuy, true) \
  X(PackageMessageWareCancel, PackageMessageReturnWareCancel, true) \
  X(PackageMessageWareSearch, PackageMessageReturnWareSearch, true) \
  X(PackageMessageGetMail, PackageMessageReturnGetMail, true) \
  X(PackageMessageReceiveMail, PackageMessageReturnReceiveMail, true) \
  X(PackageMessageReadMail, PackageMessageReturnReadMail, true) \
  X(PackageMessageDeleteMail, PackageMessageReturnDeleteMail, true) \
  X(PackageMessageReceiveReward, PackageMessageReturnReceiveReward, true) \
  X(PackageMessageRecoverAP, PackageMessageReturnRecoverAP, true) \
  X(PackageMessageSendSuggestion, PackageMessageReturnSendSuggestion, true) \
  X(PackageMessageRecoverPP, PackageMessageReturnRecoverPP, true) \
  X(PackageMessageActivityGet, PackageMessageReturnActivityGet, true) \
  X(PackageMessageBuyBag, PackageMessageReturnBuyBag, true) \
  X(PackageMessageChangeHeadIcon, PackageMessageReturnChangeHeadIcon, true) \
  X(PackageMessageCommitInviteKey, PackageMessageReturnCommitInviteKey, true) \
  X(PackageMessageSmeltingExchange, PackageMessageReturnSmeltingExchange, true) \
  X(PackageMessagePlayerRename, PackageMessageReturnPlayerRename, true) \
  X(PackageMessageGetEventRewardInfo, PackageMessageReturnGetEventRewardInfo, false) \
  X(PackageMessageReceiveEventReward, PackageMessageReturnReceiveEventReward, false) \
  X(PackageMessagePay, PackageMessageReturnPay, true) \
  X(PackageMessageCheckPay, PackageMessageReturnCheckPay, true) \
  X(PackageMessageReceiptIap, PackageMessageReturnReceiptIap, true) \
  X(PackageMessageGetStoryBattleReplay, PackageMessageReturnGetStoryBattleReplay, true) \
  X(PackageMessageGetDailyRankPlayers, PackageMessageReturnGetDailyRankPlayers, true) \
  X(PackageMessageDailyRankStart, PackageMessageReturnDailyRankStart, true) \
  X(PackageMessageDailyRankEnd, PackageMessageReturnDailyRankEnd, true) \
  X(PackageMessageDailyRankTop10, PackageMessageReturnDailyRankTop10, true) \
  X(PackageMessageGetCompetePlayers, PackageMessageReturnGetCompetePlayers, true) \
  X(PackageMessageJoinCompete, PackageMessageReturnJoinCompete, true) \
  X(PackageMessageCompeteStart, PackageMessageReturnCompeteStart, true) \
  X(PackageMessageCompeteEnd, PackageMessageReturnCompeteEnd, true) \
  X(PackageMessageCompeteTop10, PackageMessageReturnCompeteTop10, true) \
  X(PackageMessageMesteryShopGet, PackageMessageReturnMesteryShopGet, false) \
  X(PackageMessageMesteryShopBuy, PackageMessageReturnMesteryShopBuy, false) \
  X(PackageMessageMesteryShopRefresh, PackageMessageReturnMesteryShopRefresh, false) \
  X(PackageMessageGiftShopGet, PackageMessageReturnGiftShopGet, false) \
  X(PackageMessageGiftShopBuy, PackageMessageReturnGiftShopBuy, false) \
  X(PackageMessageChooseStartCard, PackageMessageReturnChooseStartCard, true) \
  X(PackageMessageGetAccessToken, PackageMessageReturnGetAccessToken, false) \
  X(PackageMessageGetPVPPlayers, PackageMessageReturnGetPVPPlayers, true) \
  X(PackageMessagePVPStart, PackageMessageReturnPVPStart, true) \
  X(PackageMessagePVPEnd, PackageMessageReturnPVPEnd, true) \
  X(PackageMessagePVPLastTop10, PackageMessageReturnPVPLastTop10, true) \
  X(PackageMessageBossTop10, PackageMessageReturnBossTop10, true) \
  X(PackageMessageBossGetPlayer, PackageMessageReturnBossGetPlayer, true) \
  X(PackageMessageBossStart, PackageMessageReturnBossStart, true) \
  X(PackageMessageBossEnd, PackageMessageReturnBossEnd, true) \
  X(PackageMessageBossLastTop10, PackageMessageReturnBossLastTop10, true) \
  X(PackageMessageBossWeekTop10, PackageMessageReturnBossWeekTop10, true) \
  X(PackageMessageBossLastWeekTop10, PackageMessageReturnBossLastWeekTop10, true)
// clang-format on
