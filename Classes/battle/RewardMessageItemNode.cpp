/*
 * Shows one reward as an icon beside a line of text, both built in init. ItemText picks the text
 * key from the reward's type and fills in an amount or a name. No animation follows and m_bReady
 * is never touched, so a tap can end the node as soon as the layer accepts one.
 */
#include "battle/RewardMessageItemNode.h"

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardSkill.h"
#include "core/reward/CGGeneralRewardInfo.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelTTF.h"
#include "ui/widget/CGRewardIcon.h"

RewardMessageItemNode* RewardMessageItemNode::create(const CGGeneralRewardInfo& reward) {
  auto* node = new RewardMessageItemNode();
  return zivo::finishCreate(node, node->init(reward));
}

std::string RewardMessageItemNode::ItemText(const CGGeneralRewardInfo& reward) {
  switch (reward.m_type) {
    case CGGeneralRewardInfo::E_MONEY:
      return Text("GET_MONEY", reward.m_value);
    case CGGeneralRewardInfo::E_TICKET:
      return Text("GET_TICKET", reward.m_value);
    case CGGeneralRewardInfo::E_GINSENG:
      return Text("GET_GINSENG", reward.m_value);
    case CGGeneralRewardInfo::E_AP:
      return Text("GET_AP", reward.m_value);
    case CGGeneralRewardInfo::E_GANODERMA:
      return Text("GET_GANODERMA", reward.m_value);
    case CGGeneralRewardInfo::E_TOKEN:
      return Text("GET_TOKEN", reward.m_value);
    // An id without card data gives a blank name, so the line still appears with its wording
    // around the gap.
    case CGGeneralRewardInfo::E_CARD: {
      const cardbattle::CardBaseInfo* card = cardbattle::CardBaseInfo::GetCardBaseInfo(reward.m_card.m_id);
      return Text("GET_CARD", std::string(card ? card->GetName() : " "));
    }
    // The line for a strategy is fixed: neither its id nor a name enters the text.
    case CGGeneralRewardInfo::E_STRATEGY:
      return TextString::GetTextString("GET_STRATEGY");
    case CGGeneralRewardInfo::kInscriptionType: {
      // Id 0 stands for a random inscription and takes a general name without a skill lookup. The
      // count follows the name as the second argument of the format.
      const int id = reward.m_inscription.m_inscriptionId;
      std::string name;
      if (id == 0) {
        name = TextString::GetTextString("INSCRIPTION_RANDOM_NAME");
      } else {
        // An id that names no skill shows a blank name rather than nothing.
        const cardbattle::CardSkill* skill = cardbattle::CardSkill::GetCardSkill(id);
        name = skill ? skill->m_name : " ";
      }
      return Text("GET_INSCRIPTION", name, reward.m_inscription.m_count);
    }
    // Types without a line here, E_GOLD among them, give an empty text; gold has its own node.
    default:
      return "";
  }
}

bool RewardMessageItemNode::init(const CGGeneralRewardInfo& reward) {
  if (!zivo::Node::init()) return false;
  AddPicture("UI/Common/RewardMessageBak.png", zivo::Vec2(0, 0));
  if (CGRewardIcon* icon = CGRewardIcon::create(reward, false, this, 0, zivo::Color3B(0, 0, 0), 25)) {
    icon->setPosition(-210, 50);
    addChild(icon);
  }
  if (zivo::LabelTTF* label = AddLabel(ItemText(reward), 30, kBrownLabel, zivo::Vec2(-60, 0))) {
    label->setAnchorPoint(zivo::Vec2(0, 0));
    label->setName("itemText");
  }
  return true;
}
