/*
 * Defines the request and reply messages for login, account and player creation, notices and the
 * player's basic settings. Each request passes its protocol code to the base class, and its reply
 * uses the same code plus one, so the code after a request's must stay free for the reply.
 * MESSAGE_BODY names the fields that make up a message, in declaration order; messages without it
 * add no fields to their base. Replies that change the player are copied into CGPlayerInfo by the
 * Apply methods in AccountMessages.cpp.
 */
#pragma once

// Account, player and service messages.

#include <string>
#include <vector>

#include "cardbattle/records/CardInfoWithState.h"
#include "cardbattle/records/PlayerDeckInfo.h"
#include "core/activity/CGPlayerBillboardInfo.h"
#include "core/data/CGNoticeData.h"
#include "core/message/LoginReplyInfo.h"
#include "core/message/MessageBody.h"
#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageReturn.h"
#include "core/message/ProtocolCode.h"
#include "core/record/CGPlayerBaseInfo.h"
#include "core/record/CGPlayerInfo.h"

// One request serves every kind of login, told apart by m_loginType.
class PackageMessageLogin : public PackageMessage {
 public:
  PackageMessageLogin() : PackageMessage(P_LOGIN) {}
  short m_loginType = 0;
  std::string m_accountName;
  std::string m_password;
  std::string m_sessionId;  // the guest id in a guest login
  std::string m_nickName;
  std::string m_deviceId;
  MESSAGE_BODY(m_loginType, m_accountName, m_password, m_sessionId, m_nickName, m_deviceId)
};

// Shares LoginReplyInfo with the account creation reply and adds the guest account and token
// fields.
class PackageMessageReturnLogin : public PackageMessageReturn {
 public:
  PackageMessageReturnLogin() : PackageMessageReturn(P_LOGIN + 1) {}
  LoginReplyInfo m_login;
  bool m_bindOfficialAccount = false;
  // This and m_unused2 are still named in the body; removing either would change the layout of the
  // message.
  int m_unused1 = 0;
  std::string m_guestAccountId;  // kept as the guest id when m_bindOfficialAccount is set
  int m_unused2 = 0;
  std::string m_accessToken;
  MESSAGE_BODY(m_login, m_bindOfficialAccount, m_unused1, m_guestAccountId, m_unused2, m_accessToken)
};

class PackageMessageCreateAccount : public PackageMessage {
 public:
  PackageMessageCreateAccount() : PackageMessage(P_CREATE_ACCOUNT) {}
  std::string m_accountName;
  std::string m_password;
  // The guest id has a field of its own here, whereas PackageMessageLogin carries it in
  // m_sessionId.
  std::string m_guestId;
  short m_loginType = 0;
  std::string m_deviceId;
  MESSAGE_BODY(m_accountName, m_password, m_guestId, m_loginType, m_deviceId)
};

// Brings the same login data as a login reply, but no access token of its own beside it.
class PackageMessageReturnCreateAccount : public PackageMessageReturn {
 public:
  PackageMessageReturnCreateAccount() : PackageMessageReturn(P_CREATE_ACCOUNT + 1) {}
  LoginReplyInfo m_login;
  MESSAGE_BODY(m_login)
};

class PackageMessageCreatePlayer : public PackageMessage {
 public:
  PackageMessageCreatePlayer() : PackageMessage(P_CREATE_PLAYER) {}
  // Names the account explicitly; the later player requests, such as the AP and bag ones, have no
  // such field.
  int m_accountId = 0;
  std::string m_roleName;
  // An invite key can be given here or later through PackageMessageCommitInviteKey.
  std::string m_inviteKey;
  bool m_female = false;
  MESSAGE_BODY(m_accountId, m_roleName, m_inviteKey, m_female)
};

// Carries a complete player record, and Apply overwrites the local one with it.
class PackageMessageReturnCreatePlayer : public PackageMessageReturn {
 public:
  PackageMessageReturnCreatePlayer() : PackageMessageReturn(P_CREATE_PLAYER + 1) {}
  CGPlayerInfo m_playerInfo;
  // Not copied by Apply, so it has to be read from the message itself.
  bool m_showLoginReward = false;
  MESSAGE_BODY(m_playerInfo, m_showLoginReward)
};

class PackageMessageGetRandomName : public PackageMessage {
 public:
  PackageMessageGetRandomName() : PackageMessage(P_GET_RANDOM_NAME) {}
  int m_value = 0;
  MESSAGE_BODY(m_value)
};

// The name is only delivered: no Apply in AccountMessages.cpp puts it into the player record.
class PackageMessageReturnGetRandomName : public PackageMessageReturn {
 public:
  PackageMessageReturnGetRandomName() : PackageMessageReturn(P_GET_RANDOM_NAME + 1) {}
  std::string m_name;
  MESSAGE_BODY(m_name)
};

class PackageMessageGameOpen : public PackageMessage {
 public:
  PackageMessageGameOpen() : PackageMessage(P_GAME_OPEN) {}
  int m_sendCount = 0;
  std::string m_deviceKey;
  std::string m_account;
  MESSAGE_BODY(m_sendCount, m_deviceKey, m_account)
};

// Adds no fields, so any result it reports comes from the base class.
class PackageMessageReturnGameOpen : public PackageMessageReturn {
 public:
  PackageMessageReturnGameOpen() : PackageMessageReturn(P_GAME_OPEN + 1) {}
};

class PackageMessageGetNotice : public PackageMessage {
 public:
  PackageMessageGetNotice() : PackageMessage(P_GET_NOTICE) {}
};

class PackageMessageReturnGetNotice : public PackageMessageReturn {
 public:
  PackageMessageReturnGetNotice() : PackageMessageReturn(P_GET_NOTICE + 1) {}
  // Passed to the body as it is, unlike the start cards, which go through wire::int32Counted.
  std::vector<CGNoticeData> m_notices;
  MESSAGE_BODY(m_notices)
};

class PackageMessageGetBillboard : public PackageMessage {
 public:
  PackageMessageGetBillboard() : PackageMessage(P_GET_BILLBOARD) {}
};

class PackageMessageReturnGetBillboard : public PackageMessageReturn {
 public:
  PackageMessageReturnGetBillboard() : PackageMessageReturn(P_GET_BILLBOARD + 1) {}
  CGPlayerBillboardInfo m_billboardInfo;
  MESSAGE_BODY(m_billboardInfo)
};

// Gives no amount; the outcome is known only from the base info in the reply.
class PackageMessageRecoverAP : public PackageMessage {
 public:
  PackageMessageRecoverAP() : PackageMessage(P_RECOVER_AP) {}
};

// Holds the resulting base info rather than a difference, so applying the same reply twice leaves
// the same state as applying it once.
class PackageMessageReturnRecoverAP : public PackageMessageReturn {
 public:
  PackageMessageReturnRecoverAP() : PackageMessageReturn(P_RECOVER_AP + 1) {}
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_baseInfo)
};

class PackageMessageSendSuggestion : public PackageMessage {
 public:
  PackageMessageSendSuggestion() : PackageMessage(P_SEND_SUGGESTION) {}
  std::string m_suggestion;
  std::string m_contact;
  MESSAGE_BODY(m_suggestion, m_contact)
};

class PackageMessageReturnSendSuggestion : public PackageMessageReturn {
 public:
  PackageMessageReturnSendSuggestion() : PackageMessageReturn(P_SEND_SUGGESTION + 1) {}
};

class PackageMessageRecoverPP : public PackageMessage {
 public:
  PackageMessageRecoverPP() : PackageMessage(P_RECOVER_PP) {}
};

// Like the AP reply, replaces the whole base info, not just the one value.
class PackageMessageReturnRecoverPP : public PackageMessageReturn {
 public:
  PackageMessageReturnRecoverPP() : PackageMessageReturn(P_RECOVER_PP + 1) {}
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_baseInfo)
};

// Sends neither a price nor a count; the client learns the result from the reply.
class PackageMessageBuyBag : public PackageMessage {
 public:
  PackageMessageBuyBag() : PackageMessage(P_BUY_BAG) {}
};

class PackageMessageReturnBuyBag : public PackageMessageReturn {
 public:
  PackageMessageReturnBuyBag() : PackageMessageReturn(P_BUY_BAG + 1) {}
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_baseInfo)
};

class PackageMessageChangeHeadIcon : public PackageMessage {
 public:
  PackageMessageChangeHeadIcon() : PackageMessage(P_CHANGE_HEAD_ICON) {}
  int m_headIcon = 0;  // a card id
  MESSAGE_BODY(m_headIcon)
};

class PackageMessageReturnChangeHeadIcon : public PackageMessageReturn {
 public:
  PackageMessageReturnChangeHeadIcon() : PackageMessageReturn(P_CHANGE_HEAD_ICON + 1) {}
  // The new icon arrives as part of the full base info, so the client need not set it from its own
  // request.
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_baseInfo)
};

class PackageMessageCommitInviteKey : public PackageMessage {
 public:
  PackageMessageCommitInviteKey() : PackageMessage(P_COMMIT_INVITE_KEY) {}
  std::string m_inviteKey;
  MESSAGE_BODY(m_inviteKey)
};

// Any change from accepting the key reaches the player through this base info alone.
class PackageMessageReturnCommitInviteKey : public PackageMessageReturn {
 public:
  PackageMessageReturnCommitInviteKey() : PackageMessageReturn(P_COMMIT_INVITE_KEY + 1) {}
  CGPlayerBaseInfo m_baseInfo;
  MESSAGE_BODY(m_baseInfo)
};

class PackageMessagePlayerRename : public PackageMessage {
 public:
  PackageMessagePlayerRename() : PackageMessage(P_PLAYER_RENAME) {}
  std::string m_roleName;
  MESSAGE_BODY(m_roleName)
};

// Apply takes the name from this reply, not from the request, and leaves the rest of the base info
// alone.
class PackageMessageReturnPlayerRename : public PackageMessageReturn {
 public:
  PackageMessageReturnPlayerRename() : PackageMessageReturn(P_PLAYER_RENAME + 1) {}
  std::string m_roleName;
  // Copied together with the name, so the stored flag follows the latest rename reply.
  int m_needRename = 0;
  MESSAGE_BODY(m_roleName, m_needRename)
};

class PackageMessageChooseStartCard : public PackageMessage {
 public:
  PackageMessageChooseStartCard() : PackageMessage(P_CHOOSE_START_CARD) {}
  // A single card is chosen, though the reply has room for several cards.
  int m_cardId = 0;
  MESSAGE_BODY(m_cardId)
};

class PackageMessageReturnChooseStartCard : public PackageMessageReturn {
 public:
  PackageMessageReturnChooseStartCard() : PackageMessageReturn(P_CHOOSE_START_CARD + 1) {}
  // Each card carries a state, and Apply keeps only those marked E_NORMAL.
  std::vector<cardbattle::CardInfoWithState> m_cards;
  cardbattle::PlayerDeckInfo m_deckInfo;
  // The wrapper selects the counted form for this list; sender and receiver must agree on it, or
  // the deck info after it would be misread.
  MESSAGE_BODY(wire::int32Counted(m_cards), m_deckInfo)
};

// Asks for a token on its own; the login reply has a field of the same name, so this pair serves
// when no new login takes place.
class PackageMessageGetAccessToken : public PackageMessage {
 public:
  PackageMessageGetAccessToken() : PackageMessage(P_GET_ACCESS_TOKEN) {}
};

class PackageMessageReturnGetAccessToken : public PackageMessageReturn {
 public:
  PackageMessageReturnGetAccessToken() : PackageMessageReturn(P_GET_ACCESS_TOKEN + 1) {}
  std::string m_accessToken;
  MESSAGE_BODY(m_accessToken)
};
