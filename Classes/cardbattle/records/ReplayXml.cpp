/*
 * Converts a battle replay to an XML tree and back. Build links one child under the root for each
 * player, the random table, the special rules and the strategy turns, and Read looks the same
 * children up by name, so their order in the document does not matter. Build creates these
 * elements even when they have nothing to hold, because Read fails on a missing one. Read fills
 * the replay step by step, so after a false return it may hold a mix of new and earlier data.
 */
#include "cardbattle/records/ReplayXml.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "common/GameCommon.h"

namespace cardbattle {

namespace {

// Attribute names, shared by writing and reading.
const char kName[] = "name";
const char kIcon[] = "icon";
const char kLevel[] = "level";
const char kHp[] = "HP";
const char kStrategyId[] = "StrategyID";
const char kStrategyLevel[] = "StrategyLevel";
// The attribute holds the player's m_StrategyStartTurn. Its text is part of the file format, so
// changing it would leave the value unread in existing files.
const char kStartTurn[] = "AI";
const char kId[] = "id";
const char kStar[] = "star";
// Older files lack it; a replay then re-runs without the cards' inscriptions.
const char kInscription[] = "inscription";
const char kDown[] = "down";
const char kType[] = "type";
const char kValue[] = "value";
const char kV[] = "v";

// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by '?': the XML library
// reads a lead byte together with the bytes after it, so a broken sequence in a name would swallow the closing
// quote and lose the rest of the file when it is read back.
std::string ValidUtf8(const std::string& text) {
  // A lead byte fixes the sequence length. Bytes that cannot start a sequence (0x80 to 0xC1 and
  // 0xF5 upwards) get length 0 and become '?'.
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                    : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // The length test comes first, so the loop below never reads past the end: with size 4 and i
    // 3, lead 0xC3 needs 3 + 2 = 5 bytes and is rejected.
    bool valid = length > 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (valid) {
      out.append(text, i, length);
      i += length;
    } else {
      // Only the one byte is replaced, and the next is tried as a new lead. For E4 B8 followed by
      // a quote, E4 and B8 each become '?' and the quote is kept.
      out.push_back('?');
      ++i;
    }
  }
  return out;
}

// The parent takes ownership of the new element, so the returned pointer must not be deleted and
// lives only as long as the tree.
TiXmlElement* AddChild(TiXmlNode* parent, const char* name) {
  return parent->LinkEndChild(new TiXmlElement(name))->ToElement();
}

void BuildPlayer(TiXmlElement* element, const CardBattlePlayerInfo& player) {
  element->SetAttribute(kName, ValidUtf8(player.m_roleName).c_str());
  element->SetAttribute(kIcon, player.m_headIcon);
  element->SetAttribute(kLevel, player.m_playerLevel);
  element->SetAttribute(kHp, player.m_playerHP);
  element->SetAttribute(kStrategyId, player.m_strategyInfo.m_StrategyID);
  element->SetAttribute(kStrategyLevel, player.m_strategyInfo.m_Level);
  element->SetAttribute(kStartTurn, player.m_StrategyStartTurn);
  for (const CardInfo& card : player.m_vectorCardInfo) {
    TiXmlElement* child = AddChild(element, "Card");
    child->SetAttribute(kId, card.m_CardID);
    child->SetAttribute(kLevel, card.m_Level);
    child->SetAttribute(kStar, card.m_Stars);
    // Zero is left out rather than written, so on reading such a card keeps the value a new
    // CardInfo starts with.
    if (card.m_inscriptionId != 0) child->SetAttribute(kInscription, card.m_inscriptionId);
  }
}

// Missing attributes leave the player's fields as they were. Cards are appended, so the caller has
// to empty m_vectorCardInfo first or a reused replay would keep its old cards.
void ReadPlayer(const TiXmlElement* element, CardBattlePlayerInfo& player) {
  if (const char* name = XmlDataFile::Text(element, kName)) player.m_roleName = name;
  XmlDataFile::QueryInt(element, kIcon, player.m_headIcon);
  XmlDataFile::QueryInt(element, kLevel, player.m_playerLevel);
  XmlDataFile::QueryInt(element, kHp, player.m_playerHP);
  XmlDataFile::QueryInt(element, kStrategyId, player.m_strategyInfo.m_StrategyID);
  XmlDataFile::QueryInt(element, kStrategyLevel, player.m_strategyInfo.m_Level);
  XmlDataFile::QueryInt(element, kStartTurn, player.m_StrategyStartTurn);
  for (const TiXmlElement* child = element->FirstChildElement("Card"); child;
       child = child->NextSiblingElement("Card")) {
    CardInfo card;
    XmlDataFile::QueryInt(child, kId, card.m_CardID);
    XmlDataFile::QueryInt(child, kLevel, card.m_Level);
    XmlDataFile::QueryInt(child, kStar, card.m_Stars);
    XmlDataFile::QueryInt(child, kInscription, card.m_inscriptionId);
    player.m_vectorCardInfo.push_back(card);
  }
}

// The children are read back by the SetInfo methods of the record classes, which spell the
// attribute names as their own literals, so a name changed here must change there too. The flag is
// written as 1 or 0 because those methods take only exactly 1 as true.
void BuildSpecial(TiXmlElement* element, const CardBattleSpecialInfo& special) {
  for (const SpecialExtraCard& card : special.m_extraCards) {
    TiXmlElement* child = AddChild(element, "ExtraCard");
    child->SetAttribute(kDown, card.m_down ? 1 : 0);
    child->SetAttribute(kId, card.m_cardId);
    child->SetAttribute(kLevel, card.m_level);
    child->SetAttribute(kStar, card.m_star);
  }
  for (const SpecialVictoryCondition& condition : special.m_victoryConditions) {
    TiXmlElement* child = AddChild(element, "VictoryCondition");
    child->SetAttribute(kDown, condition.m_down ? 1 : 0);
    child->SetAttribute(kType, condition.m_type);
    child->SetAttribute(kValue, condition.m_value);
  }
  if (special.m_dialogId > 0) AddChild(element, "Dialog")->SetAttribute(kId, special.m_dialogId);
}

}  // namespace

void ReplayXml::Build(const CardBattleReplayInfo& replay, TiXmlDocument& doc) {
  // An XML declaration has to come before the root element, so it is linked first.
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
  TiXmlElement* root = AddChild(&doc, "Replay");
  BuildPlayer(AddChild(root, "Player1"), replay.m_player1);
  BuildPlayer(AddChild(root, "Player2"), replay.m_player2);
  TiXmlElement* rand = AddChild(root, "RandInfo");
  for (unsigned char value : replay.m_randInfo.m_values) AddChild(rand, "r")->SetAttribute(kV, value);
  BuildSpecial(AddChild(root, "SpecialInfo"), replay.m_specialInfo);
  TiXmlElement* turns = AddChild(root, "ListStr");
  for (int turn : replay.m_listTurnOfStrategyUsed) AddChild(turns, "t")->SetAttribute(kV, turn);
}

bool ReplayXml::Read(const TiXmlDocument& doc, const std::string& path, CardBattleReplayInfo& replay) {
  const TiXmlElement* root = doc.FirstChildElement("Replay");
  if (root == nullptr) {
    GameCommon::GameLog("load %s failed!\n", path.c_str());
    return false;
  }
  CardBattlePlayerInfo* players[] = {&replay.m_player1, &replay.m_player2};
  const char* playerTags[] = {"Player1", "Player2"};
  for (int i = 0; i < 2; ++i) {
    players[i]->m_vectorCardInfo.clear();
    const TiXmlElement* element = root->FirstChildElement(playerTags[i]);
    // Player1 is already overwritten when Player2 turns out to be missing.
    if (element == nullptr) return false;
    ReadPlayer(element, *players[i]);
  }

  replay.m_randInfo.m_values.clear();
  const TiXmlElement* rand = root->FirstChildElement("RandInfo");
  if (rand == nullptr) return false;
  for (const TiXmlElement* r = rand->FirstChildElement("r"); r; r = r->NextSiblingElement("r")) {
    // The value is cut to its low byte, so 300 becomes 44 and -1 becomes 255. An element without a
    // value still adds a 0, which keeps the later entries at their positions.
    replay.m_randInfo.m_values.push_back(static_cast<unsigned char>(XmlDataFile::Int(r, kV, 0) & 0xFF));
  }

  replay.m_specialInfo.clear();
  const TiXmlElement* special = root->FirstChildElement("SpecialInfo");
  if (special == nullptr) return false;
  replay.m_specialInfo.SetInfo(special);

  replay.m_listTurnOfStrategyUsed.clear();
  const TiXmlElement* turns = root->FirstChildElement("ListStr");
  if (turns == nullptr) return false;
  for (const TiXmlElement* t = turns->FirstChildElement("t"); t; t = t->NextSiblingElement("t")) {
    int turn = XmlDataFile::Int(t, kV, 0);
    // A missing value reads as 0 and is dropped here together with zero and negative turns.
    if (turn > 0) replay.m_listTurnOfStrategyUsed.push_back(turn);
  }
  return true;
}

}  // namespace cardbattle
