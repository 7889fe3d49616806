/*
 * Registers the handlers that take a client from opening the game to a player with a starter card.
 * Login and account creation both get an account from the account book and pass it to FillLogin,
 * which opens a session and adds the player when there is one. Creating a player then links it to
 * the account of that session, and later logins find it by that link. Handlers return a result
 * code and fill the reply by reference, mostly after their checks have passed.
 */
#include "DevAccountService.h"

#include <iterator>

#include "DevCollection.h"
#include "DevHandlerTable.h"
#include "DevSaturating.h"
#include "DevWorld.h"
#include "common/UTF8WordCount.h"
#include "core/message/AccountMessages.h"
#include "core/message/ProtocolCode.h"
#include "core/message/ResultCode.h"
#include "core/player/CGTutorialProgress.h"

namespace {

constexpr long kSecondsPerDay = 86400;

namespace rc = ResultCode;

// The session and player part of the login and registration replies.
// The starter card a choice names: the position on the first-run screen (1 to 3), or the card id itself;
// 0 for anything else.
int StartCardOf(int choice) {
  const auto& offered = DevCollection::kStartCardChoices;
  // Positions are tried before ids, so a choice of 2 means offered[1] whatever the ids are.
  if (choice >= 1 && choice <= static_cast<int>(std::size(offered))) return offered[choice - 1];
  for (int id : offered) {
    if (id == choice) return id;
  }
  return 0;
}

// The first login of a calendar day counts one more login day (and one more in a row after a login the day
// before) and asks the client for the login-reward page.
bool CountLoginDay(CGPlayerBaseInfo& base, const CGDateTime& now) {
  // A second login on the same day changes no counter and asks for no reward page.
  if (CGDateTime::IsSameDay(base.m_LoginTime, now)) return false;
  CGDateTime yesterday;
  yesterday.SetTime_t(now.GetTime_t() - kSecondsPerDay);
  const bool inARow = CGDateTime::IsSameDay(base.m_LoginTime, yesterday);
  AddSaturating(base.m_totalLogin, 1);
  // A gap clears the run before one is added: after a run of 4, a login on the next day gives 5,
  // and one two days later gives 1.
  base.m_continuousLogin = inARow ? base.m_continuousLogin : 0;
  AddSaturating(base.m_continuousLogin, 1);
  return true;
}

void FillLogin(DevWorld& world, DevAccountBook::Account& account, LoginReplyInfo& login) {
  login.m_accountId = account.m_accountId;
  // Each successful login or registration asks for a session here, before it is known whether the
  // account has a player.
  login.m_verification = world.OpenSession(account.m_accountId);
  login.m_serverTime = world.Now();
  // A new account has player id 0 and finds no player, so the reply then carries only the session,
  // the time and the billboard.
  if (DevPlayer* player = world.FindPlayer(account.m_playerId)) {
    CGPlayerBaseInfo& base = player->m_info.m_baseInfo;
    // Must run before m_LoginTime is overwritten, since it compares the previous login with now.
    // The player info is copied last so that the reply holds the new counters and time.
    login.m_showLoginReward = CountLoginDay(base, login.m_serverTime);
    base.m_LoginTime = login.m_serverTime;
    login.m_playerInfo = player->m_info;
  }
  login.m_billboard.m_title = "Test server";
  login.m_billboard.m_text = "Everything here lives in memory.";
  login.m_billboard.m_time = login.m_serverTime;
}

}  // namespace

// The first rule broken decides the code. Both length limits are allowed values, 2 and 8, and the
// blank test covers space, tab, carriage return and line feed.
int DevAccountService::CheckRoleName(const DevWorld& world, const std::string& name) {
  int length = getUTF8WordCount(name.c_str());
  if (length < kMinRoleName) return rc::E_NAME_TOOSHORT;
  if (length > kMaxRoleName) return rc::E_NAME_TOOLONG;
  if (name.find_first_of(" \t\r\n") != std::string::npos) return rc::E_NAME_HAVE_BLANK;
  if (world.RoleNameTaken(name)) return rc::E_PLAYER_NAME_EXIST;
  return rc::E_SUCCESS;
}

// Two of the handlers keep this service's address to reach m_collection, so the service and its
// collection must outlive the table.
void DevAccountService::Register(DevHandlerTable& table) {
  table.Add<PackageMessageLogin, PackageMessageReturnLogin>(
      DevHandlerTable::E_OPEN,
      [](const PackageMessageLogin& request, PackageMessageReturnLogin& reply, DevContext& context) {
        int code = rc::E_SUCCESS;
        DevAccountBook& accounts = context.m_world.Accounts();
        // Guest: no account and no password; platform SDK: its user name and session, no password.
        DevAccountBook::Account* account = nullptr;
        // The empty fields choose the way in. No name and no password is a guest, whose id travels
        // in m_sessionId; a name and a session without a password is a platform login; everything
        // else goes to Login, which refuses an empty name or password itself.
        if (request.m_accountName.empty() && request.m_password.empty()) {
          account = accounts.LoginGuest(request.m_sessionId, code);
        } else if (request.m_password.empty() && !request.m_sessionId.empty()) {
          account =
              accounts.LoginPlatform(request.m_loginType, request.m_accountName, request.m_sessionId, code);
        } else {
          account = accounts.Login(request.m_accountName, request.m_password, code);
        }
        // The account is null exactly when the book has set a refusal code, so the code can be
        // returned as it is.
        if (!account) return code;
        FillLogin(context.m_world, *account, reply.m_login);
        return code;
      });

  table.Add<PackageMessageCreateAccount, PackageMessageReturnCreateAccount>(
      DevHandlerTable::E_OPEN, [](const PackageMessageCreateAccount& request,
                                  PackageMessageReturnCreateAccount& reply, DevContext& context) {
        int code = rc::E_SUCCESS;
        DevAccountBook::Account* account = context.m_world.Accounts().Register(
            request.m_accountName, request.m_password, request.m_guestId, code);
        if (!account) return code;
        // Registration logs the account in at once, so a guest who registers gets the existing
        // player back in the same reply.
        FillLogin(context.m_world, *account, reply.m_login);
        return code;
      });

  table.Add<PackageMessageCreatePlayer, PackageMessageReturnCreatePlayer>(
      DevHandlerTable::E_SESSION, [this](const PackageMessageCreatePlayer& request,
                                         PackageMessageReturnCreatePlayer& reply, DevContext& context) {
        DevAccountBook::Account& account = *context.m_account;
        // The id in the request must be that of the session's account; a session cannot create a
        // player for another account.
        if (request.m_accountId != account.m_accountId) return static_cast<int>(rc::E_UNLOGIN);
        if (account.m_playerId > 0) return static_cast<int>(rc::E_PLAYER_EXIST);
        int code = CheckRoleName(context.m_world, request.m_roleName);
        if (code != rc::E_SUCCESS) return code;
        // The invite key is optional, but one that is given must belong to an existing player.
        // This is the last check before AddPlayer, so a refused request leaves no player behind.
        if (!request.m_inviteKey.empty() && !context.m_world.FindPlayerByInviteKey(request.m_inviteKey)) {
          return static_cast<int>(rc::E_INVITE_KEY_ERROR);
        }
        DevPlayer& player = context.m_world.AddPlayer(account.m_accountId);
        // This link is what FillLogin follows at the next login and what makes a second creation
        // fail with E_PLAYER_EXIST.
        account.m_playerId = player.m_info.m_baseInfo.m_playerId;
        m_collection.SetUpNewPlayer(player, request.m_roleName, request.m_female);
        reply.m_playerInfo = player.m_info;
        reply.m_showLoginReward = true;
        return code;
      });

  table.Add<PackageMessageGetRandomName, PackageMessageReturnGetRandomName>(
      DevHandlerTable::E_OPEN,
      [](const PackageMessageGetRandomName&, PackageMessageReturnGetRandomName& reply, DevContext& context) {
        // "Hero" and three digits make seven characters, within the limit of eight. The name is
        // not reserved, so creating the player can still find it taken.
        reply.m_name = "Hero" + std::to_string(context.m_world.RandomBetween(100, 999));
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageGameOpen, PackageMessageReturnGameOpen>(
      DevHandlerTable::E_OPEN,
      [](const PackageMessageGameOpen& record, PackageMessageReturnGameOpen&, DevContext& context) {
        context.m_world.RecordGameOpen(record.m_sendCount, record.m_deviceKey, record.m_account);
        return static_cast<int>(rc::E_SUCCESS);
      });

  table.Add<PackageMessageChooseStartCard, PackageMessageReturnChooseStartCard>(
      DevHandlerTable::E_PLAYER, [this](const PackageMessageChooseStartCard& request,
                                        PackageMessageReturnChooseStartCard& reply, DevContext& context) {
        DevPlayer& player = *context.m_player;
        // The starter card is granted once per player; the flag is set below, after the card is in
        // the deck.
        if (player.m_startCardChosen) return static_cast<int>(rc::E_ERROR);
        const int cardId = StartCardOf(request.m_cardId);
        if (cardId == 0) return static_cast<int>(rc::E_CARD_NOT_EXIST);
        CGGeneralRewardsReturn granted;
        m_collection.GrantCard(player, m_collection.MakeCard(cardId, 1, 1), granted);
        // The deck refers to cards by their unique id, which is read back from the granted card.
        // GrantCard therefore has to come first and must have put a card into granted.
        player.m_info.m_PlayerDeckInfo.m_deckCards[0].push_back(granted.m_cards.front().m_CardUID);
        player.m_startCardChosen = true;
        // The choice is a step of the tutorial, as the client counts it.
        int& progress = player.m_info.m_baseInfo.m_tutorial;
        progress = CGTutorialProgress::Advance(progress, progress, P_CHOOSE_START_CARD + 1);
        reply.m_cards = granted.m_cards;
        reply.m_deckInfo = player.m_info.m_PlayerDeckInfo;
        return static_cast<int>(rc::E_SUCCESS);
      });

  // A new token for the platform on every request; the server keeps none and logs none.
  table.Add<PackageMessageGetAccessToken, PackageMessageReturnGetAccessToken>(
      DevHandlerTable::E_SESSION, [](const PackageMessageGetAccessToken&,
                                     PackageMessageReturnGetAccessToken& reply, DevContext& context) {
        static const char kHex[] = "0123456789abcdef";
        // Appends 32 hexadecimal digits one at a time, so the token in the reply has to be empty
        // at the start.
        for (int i = 0; i < kAccessTokenLength; ++i)
          reply.m_accessToken += kHex[context.m_world.RandomBetween(0, 15)];
        return static_cast<int>(rc::E_SUCCESS);
      });
}
