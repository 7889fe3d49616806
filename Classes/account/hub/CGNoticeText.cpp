/*
 * Turns a server notice into ticker text, and a card link tapped in that text back into a card.
 * Build picks the form by notice type; a card notice puts id, level, stars and tradeable flag into
 * its text, the same four values that ParseCardLink takes out of a link's digits. Nothing is kept
 * between calls.
 */
#include "account/hub/CGNoticeText.h"

#include <cctype>

#include "cardbattle/data/CardBaseInfo.h"
#include "common/CGTextFormatter.h"
#include "core/data/CGNoticeData.h"
#include "ui/text/TextString.h"

namespace {

// The null for other types is how Build tells that a notice is not about a card.
const char* CardNoticeKey(int type) {
  switch (type) {
    case CGNoticeData::ENT_GET_CARD_FROM_MOENY:
      return "PLAYER_GET_RARE_CARD";
    case CGNoticeData::ENT_CARD_STAR_MAX:
      return "PLAYER_COMPOSE_RARE_CARD";
    case CGNoticeData::ENT_GET_CARD_FROM_TICKET:
      return "PLAYER_GET_RARE_CARD1";
    case CGNoticeData::ENT_GET_CARD_FROM_TOWER:
      return "PLAYER_GET_RARE_CARD2";
    default:
      return nullptr;
  }
}

}  // namespace

std::string CGNoticeText::Build(const CGNoticeData& notice) {
  char text[kTextSize];
  if (notice.m_type == CGNoticeData::ENT_SYSTEM) return kSystemOpen + notice.m_param2 + kSystemClose;
  if (notice.m_type == CGNoticeData::ENT_DAILYRANK_TOP10) {
    CGTextFormatter::FormatTo(text, sizeof text, TextString::GetTextString("NOTICE_DAILY_RANK_TOP10"),
                              notice.m_playerName, notice.m_param);
    return text;
  }
  const char* key = CardNoticeKey(notice.m_type);
  if (!key) return "";
  const cardbattle::CardInfo& card = notice.m_card;
  const cardbattle::CardBaseInfo* definition = cardbattle::CardBaseInfo::GetCardBaseInfo(card.m_CardID);
  if (!definition) return "";
  CGTextFormatter::FormatTo(text, sizeof text, TextString::GetTextString(key), notice.m_playerName,
                            card.m_CardID, card.m_Level, card.m_Stars, card.m_tradeable,
                            definition->GetName());
  return text;
}

bool CGNoticeText::ParseCardLink(const char* text, cardbattle::CardInfo& card, int& tradeable) {
  if (!text || !*text) return false;
  long long value = 0;
  for (const char* digit = text; *digit; ++digit) {
    if (!std::isdigit(static_cast<unsigned char>(*digit))) return false;
    value = value * 10 + (*digit - '0');
    // Checked after each digit, so the next multiplication by ten cannot overflow however long the
    // text is.
    if (value > 9999999999LL) return false;
  }
  if (value <= 0) return false;
  // For example 1230450021 gives card 123, level 45, stars 2 and tradeable 1.
  const int cardId = static_cast<int>(value / 10000000 % 1000);
  const int level = static_cast<int>(value / 10000 % 1000);
  const int stars = static_cast<int>(value / 10 % 1000);
  tradeable = static_cast<int>(value % 10);
  if (!card.MakeInfo(cardId, level, stars)) return false;
  // Set after MakeInfo, which is not given the flag.
  card.m_tradeable = static_cast<short>(tradeable);
  return true;
}
