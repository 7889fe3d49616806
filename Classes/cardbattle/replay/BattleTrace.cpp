#include "cardbattle/replay/BattleTrace.h"

#include <algorithm>

#include "cardbattle/battle/Card.h"
#include "cardbattle/battle/CardBattlePlayer.h"
#include "cardbattle/battle/GameEventEffect.h"
#include "cardbattle/battle/GameEventPost.h"

namespace cardbattle {

BattleTrace::BattleTrace(CardBattle& battle, LineSink sink)
    : m_battle(battle), m_sink(std::move(sink)), m_previousSink(GameCommon::pEvent) {
  GameCommon::pEvent = this;
  m_battle.SetRandomReadListener([this](const CardBattle::RandomRead& read) { OnRead(read); });
}

BattleTrace::~BattleTrace() {
  m_battle.SetRandomReadListener(nullptr);
  GameCommon::pEvent = m_previousSink;
}

std::string BattleTrace::CardName(const Card* card) const {
  if (card == nullptr) return "-";
  const CardBattlePlayer* side = card->m_owner;
  if (side == nullptr) return "?#" + std::to_string(card->m_cardId);
  auto found = std::find(side->m_allCards.begin(), side->m_allCards.end(), card);
  return std::to_string(side->m_side) + "." + std::to_string(found - side->m_allCards.begin()) + "#" +
         std::to_string(card->m_cardId);
}

void BattleTrace::operator()(GameEvent* event) {
  std::string line = "E " + std::to_string(event->m_type);
  if (auto* effect = dynamic_cast<GameEventEffect*>(event)) {
    line += " " + CardName(effect->m_source) + " [";
    bool first = true;
    for (const Card* target : effect->m_targets) {
      line += (first ? "" : " ") + CardName(target);
      first = false;
    }
    line += "]";
  }
  line += " v=" + std::to_string(event->m_value);
  m_sink(line);
}

void BattleTrace::OnRead(const CardBattle::RandomRead& read) {
  std::string line = "R " + std::to_string(read.position) + " " + std::to_string(read.value);
  if (read.mapped) line += " %" + std::to_string(read.range) + "=" + std::to_string(read.result);
  m_sink(line);
}

}  // namespace cardbattle
