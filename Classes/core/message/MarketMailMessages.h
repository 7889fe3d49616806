/*
 * Pairs each market or mail request with its reply. A request passes its P_ code to the base
 * constructor and the reply passes that code plus one, which is how PackageMessageFactory gets
 * from one to the other. The MESSAGE_BODY list fixes the order of the fields on the wire, so
 * reordering, adding or dropping a field there changes the format for both sides.
 */
#pragma once

// Player market and mail messages.

#include <vector>

#include "cardbattle/records/CardWareInfo.h"
#include "core/data/CGPlayerMailInfo.h"
#include "core/message/MessageBody.h"
#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageReturn.h"
#include "core/message/ProtocolCode.h"
#include "core/record/CGPlayerBaseInfo.h"
#include "core/reward/CGGeneralRewardsReturn.h"

class PackageMessageWareSell : public PackageMessage {
 public:
  PackageMessageWareSell() : PackageMessage(P_WARE_SELL) {}
  long long m_cardUID = 0;
  int m_price = 0;
  MESSAGE_BODY(m_cardUID, m_price)
};

class PackageMessageReturnWareSell : public PackageMessageReturn {
 public:
  // The factory turns down even reply codes and looks up the odd ones as code minus one. The
  // request code must therefore be even, and the reply must be exactly one above it, for the reply
  // to be found.
  PackageMessageReturnWareSell() : PackageMessageReturn(P_WARE_SELL + 1) {}
  long long m_cardUID = 0;
  MESSAGE_BODY(m_cardUID)
};

class PackageMessageWareBuy : public PackageMessage {
 public:
  PackageMessageWareBuy() : PackageMessage(P_WARE_BUY) {}
  long long m_wareUID = 0;
  MESSAGE_BODY(m_wareUID)
};

// Applying this reply sets the player's money to m_money outright, so the value is a total and not
// the amount spent.
class PackageMessageReturnWareBuy : public PackageMessageReturn {
 public:
  PackageMessageReturnWareBuy() : PackageMessageReturn(P_WARE_BUY + 1) {}
  long long m_wareUID = 0;
  int m_money = 0;  // the player's money after
  MESSAGE_BODY(m_wareUID, m_money)
};

class PackageMessageWareCancel : public PackageMessage {
 public:
  PackageMessageWareCancel() : PackageMessage(P_WARE_CANCEL) {}
  long long m_wareUID = 0;
  MESSAGE_BODY(m_wareUID)
};

class PackageMessageReturnWareCancel : public PackageMessageReturn {
 public:
  PackageMessageReturnWareCancel() : PackageMessageReturn(P_WARE_CANCEL + 1) {}
  long long m_wareUID = 0;
  MESSAGE_BODY(m_wareUID)
};

class PackageMessageWareSearch : public PackageMessage {
 public:
  PackageMessageWareSearch() : PackageMessage(P_WARE_SEARCH) {}
  // The defaults are the search of the player's own wares on sale.
  int m_searchType = 2;  // 0 one card, 1 one rarity, 2 own wares, 3 recommended
  int m_cardId = 0;
  int m_rare = 0;
  int m_value4 = 1;
  int m_value5 = 0;
  int m_value6 = 40;
  // All six values go out whatever m_searchType is. A search by rarity still sends m_cardId, which
  // is 0 unless set.
  MESSAGE_BODY(m_searchType, m_cardId, m_rare, m_value4, m_value5, m_value6)
};

class PackageMessageReturnWareSearch : public PackageMessageReturn {
 public:
  PackageMessageReturnWareSearch() : PackageMessageReturn(P_WARE_SEARCH + 1) {}
  int m_value1 = 0;
  int m_value2 = 0;
  std::vector<cardbattle::CardWareInfo> m_wares;
  MESSAGE_BODY(m_value1, m_value2, m_wares)
};

// There is no MESSAGE_BODY here, so the inherited create and parse handle the header alone and the
// request carries no fields of its own.
class PackageMessageGetMail : public PackageMessage {
 public:
  PackageMessageGetMail() : PackageMessage(P_MAIL_GET) {}
};

// m_mailInfo replaces the player's mail info as a whole when the reply is applied, so mails
// missing from it are gone afterwards.
class PackageMessageReturnGetMail : public PackageMessageReturn {
 public:
  PackageMessageReturnGetMail() : PackageMessageReturn(P_MAIL_GET + 1) {}
  CGPlayerMailInfo m_mailInfo;
  MESSAGE_BODY(m_mailInfo)
};

class PackageMessageReceiveMail : public PackageMessage {
 public:
  PackageMessageReceiveMail() : PackageMessage(P_MAIL_RECEIVE) {}
  long long m_mailUID = 0;
  MESSAGE_BODY(m_mailUID)
};

class PackageMessageReturnReceiveMail : public PackageMessageReturn {
 public:
  PackageMessageReturnReceiveMail() : PackageMessageReturn(P_MAIL_RECEIVE + 1) {}
  long long m_mailUID = 0;
  int m_state = 0;  // the mail's new state
  CGGeneralRewardsReturn m_rewards;
  CGPlayerBaseInfo m_baseInfo;
  // The wire has m_rewards before m_baseInfo, although Apply hands them to UpdateReward the other
  // way round. This list alone decides the reading order.
  MESSAGE_BODY(m_mailUID, m_state, m_rewards, m_baseInfo)
};

class PackageMessageReadMail : public PackageMessage {
 public:
  PackageMessageReadMail() : PackageMessage(P_MAIL_READ) {}
  long long m_mailUID = 0;
  MESSAGE_BODY(m_mailUID)
};

class PackageMessageReturnReadMail : public PackageMessageReturn {
 public:
  PackageMessageReturnReadMail() : PackageMessageReturn(P_MAIL_READ + 1) {}
  long long m_mailUID = 0;
  int m_state = 0;
  MESSAGE_BODY(m_mailUID, m_state)
};

class PackageMessageDeleteMail : public PackageMessage {
 public:
  PackageMessageDeleteMail() : PackageMessage(P_MAIL_DELETE) {}
  long long m_mailUID = 0;
  MESSAGE_BODY(m_mailUID)
};

class PackageMessageReturnDeleteMail : public PackageMessageReturn {
 public:
  PackageMessageReturnDeleteMail() : PackageMessageReturn(P_MAIL_DELETE + 1) {}
  long long m_mailUID = 0;
  MESSAGE_BODY(m_mailUID)
};
