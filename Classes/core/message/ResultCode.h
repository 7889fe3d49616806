/*
 * Keeps the number, enumerator and text key of each result code together in one list,
 * GAME_RESULT_CODES. It is expanded twice: here into the Code enum, where the second argument sets
 * the value, and in ResultCode.cpp into an array of names, where only the position counts. The two
 * agree because the values climb from 0 in steps of one without a gap. A new code therefore goes
 * at the end with the next number, and kCount has to grow with it.
 */
#pragma once

// The result codes of replies, 0 (success) to 109, and their text keys (the key is the enumerator's name).
// Any other code is unexpected.
#define GAME_RESULT_CODES(X)            \
  X(E_SUCCESS, 0)                       \
  X(E_ERROR, 1)                         \
  X(E_NEEDUPDATE, 2)                    \
  X(E_NEED_RELOGIN, 3)                  \
  X(E_SERVER_DOWN, 4)                   \
  X(E_UNLOGIN, 5)                       \
  X(E_TIME_OUT, 6)                      \
  X(E_ACCOUNT_NOT_EXIST, 7)             \
  X(E_PASSWORD_ERROR, 8)                \
  X(E_ACCOUNT_NAME_PASSWORD_NULL, 9)    \
  X(E_ACCOUNT_NAME_NOT_EMAIL, 10)       \
  X(E_ACCOUNT_TOO_SHORT, 11)            \
  X(E_ACCOUNT_TOO_LONG, 12)             \
  X(E_PASSWORD_TOO_SHORT, 13)           \
  X(E_PASSWORD_TOO_LONG, 14)            \
  X(E_DEVICE_ID_TOO_LONG, 15)           \
  X(E_ACCOUNT_EXIST, 16)                \
  X(E_PLAYER_EXIST, 17)                 \
  X(E_PLAYER_NAME_EXIST, 18)            \
  X(E_NAME_TOOSHORT, 19)                \
  X(E_NAME_TOOLONG, 20)                 \
  X(E_NAME_BLOCKED, 21)                 \
  X(E_INVITE_KEY_ERROR, 22)             \
  X(E_PASSWORD_CONFIRM_ERROR, 23)       \
  X(E_ACCOUNT_BIND_ERROR, 24)           \
  X(E_CARD_NOT_EXIST, 25)               \
  X(E_CARD_INFO_ERROR, 26)              \
  X(E_CARD_ALREADY_MAX_STAR, 27)        \
  X(E_CARD_NOT_SAME, 28)                \
  X(E_CARD_SON_STAR_BIG, 29)            \
  X(E_CARD_SON_SAME_AS_MOTHER, 30)      \
  X(E_CARD_SON_SAME, 31)                \
  X(E_CARD_SON_IN_DECK, 32)             \
  X(E_CARD_IN_DECK, 33)                 \
  X(E_CARD_ALREADY_MAX_LEVEL, 34)       \
  X(E_STRATEGY_NOT_EXIST, 35)           \
  X(E_STRATEGY_INFO_ERROR, 36)          \
  X(E_STRATEGY_SON_SAME_AS_MOTHER, 37)  \
  X(E_STRATEGY_SON_SAME, 38)            \
  X(E_STRATEGY_IN_DECK, 39)             \
  X(E_STRATEGY_PIECE_NOT_EXIST, 40)     \
  X(E_STRATEGY_ALREADY_MAX_LEVEL, 41)   \
  X(E_UPDATE_DECK_ERROR, 42)            \
  X(E_UPDATE_DECK_COST_ERROR, 43)       \
  X(E_WARE_PRICE_ERROR, 44)             \
  X(E_CANNOT_TRADE, 45)                 \
  X(E_CANNOT_TRADE_NORMAL_CARD, 46)     \
  X(E_WARE_SELL_OVER_MAX, 47)           \
  X(E_WARE_NOT_EXIST, 48)               \
  X(E_NOT_ENOUGH_MONEY, 49)             \
  X(E_CANNOT_CANCEL_OTHERS_WARE, 50)    \
  X(E_MAIL_NOT_FOUND, 51)               \
  X(E_MAIL_ATTACHMENT_NOT_FOUND, 52)    \
  X(E_CARD_BAG_FULL, 53)                \
  X(E_STRATEGY_BAG_FULL, 54)            \
  X(E_BATTLE_ERROR, 55)                 \
  X(E_BATTLE_VALID_FAIL, 56)            \
  X(E_BATTLE_RESULT_VALID_FAIL, 57)     \
  X(E_LEVEL_ERROR, 58)                  \
  X(E_LEVEL_UNLOCK, 59)                 \
  X(E_LEVEL_UNCOMPLETE, 60)             \
  X(E_CAMPAIGN_NEED_RESET, 61)          \
  X(E_CAMPAIGN_NONEED_RESET, 62)        \
  X(E_CAMPAIGN_RESET_ERROR, 63)         \
  X(E_NOT_ENOUGH_AP, 64)                \
  X(E_CAMPAIGN_ERROR, 65)               \
  X(E_CAMPAIGN_UNLOCK, 66)              \
  X(E_NOT_OPENED, 67)                   \
  X(E_SHOP_CLOSED, 68)                  \
  X(E_SHOP_REFRESH, 69)                 \
  X(E_NOT_ENOUGH_GOLD, 70)              \
  X(E_NOT_ENOUGH_TICKET, 71)            \
  X(E_EVENT_CLOSE, 72)                  \
  X(E_PVPEVENT_PLAYERERROR, 73)         \
  X(E_REWARD_NO_FOUND, 74)              \
  X(E_REWARD_CANNOT_RECEIVE, 75)        \
  X(E_AP_FULL, 76)                      \
  X(E_NOT_ENOUGH_MONEY_TO_RECOVER, 77)  \
  X(E_SUGGESTION_TOO_SHORT, 78)         \
  X(E_ACTIVITY_NOT_FOUND, 79)           \
  X(E_ACTIVITY_CANNOT_GET, 80)          \
  X(E_ORDER_ERROR, 81)                  \
  X(E_OPS_ID_ERROR, 82)                 \
  X(E_AFK, 83)                          \
  X(E_NOT_ENOUGH_PP, 84)                \
  X(E_PP_FULL, 85)                      \
  X(E_DAILY_RANK_CLOSE, 86)             \
  X(E_DAILY_RANK_PLAYERERROR, 87)       \
  X(E_BATTLE_TIME_TOO_LONG, 88)         \
  X(E_NO_PAY_NO_TRADE, 89)              \
  X(E_NO_NEED_BUY_BAG, 90)              \
  X(E_CHANGE_HEAD_ICON_ERROR, 91)       \
  X(E_ALREADY_COMMIT_INVITE_KEY, 92)    \
  X(E_NOT_FIND_SMELTING_EXCHANGE, 93)   \
  X(E_NOT_ENOUGH_TOKEN, 94)             \
  X(E_PLAYER_LOCKED, 95)                \
  X(E_NAME_HAVE_BLANK, 96)              \
  X(E_COMPETE_DECK_ERROR, 97)           \
  X(E_COMPETE_CLOSE, 98)                \
  X(E_COMPETE_PLAYERERROR, 99)          \
  X(E_BOSSEVENT_NOT_ENOUGH_CHANGE, 100) \
  X(E_BOSSEVENT_PLAYER_INFO_ERROR, 101) \
  X(E_BOSSEVENT_BOSS_ID_DIFF, 102)      \
  X(E_NOU_FIND_GOODS, 103)              \
  X(E_GOODS_BUY_OUT, 104)               \
  X(E_BLESS_CARD_INVALID, 105)          \
  X(E_INSCRIPTION_NOT_EXIST, 106)       \
  X(E_RANDOM_BLESS_VALID, 107)          \
  X(E_INSCRIPTION_CONFLICT, 108)        \
  X(E_INSCRIPTION_SAME, 109)

namespace ResultCode {

// The row X(E_MAIL_NOT_FOUND, 51) becomes E_MAIL_NOT_FOUND = 51 here, and as the 52nd row it also
// fills keys[51]. The enum is unscoped, so its values compare directly with the int m_iReturnCode
// of a reply. That field's initial -1 has no enumerator, which keeps an unparsed reply distinct
// from E_SUCCESS.
enum Code {
// Renaming an enumerator also renames its text key, since both come from the same macro argument,
// so whatever looks texts up by that key has to change too.
#define GAME_RESULT_CODE_ENUM(name, value) name = value,
  GAME_RESULT_CODES(GAME_RESULT_CODE_ENUM)
#undef GAME_RESULT_CODE_ENUM
};

// Serves as both the size of the key array and the upper bound in Key, and must equal the number
// of rows in the list. With 110, code 109 gives "E_INSCRIPTION_SAME", while 110 and -1 give null.
// Too small a value stops the build, because the array gets too many initializers. Too large a
// value compiles, but leaves null entries at the end.
constexpr int kCount = 110;

// The text key of a code, or null outside 0..109.
const char* Key(int code);

}  // namespace ResultCode
