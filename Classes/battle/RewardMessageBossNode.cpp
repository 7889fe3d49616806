/*
 * Presents a boss result by handing the points to BuildPoints in init and adding the count of used
 * chances once the node has slid in. The gain is divided back by the multiplier for display, while
 * the total still runs from before to before + gained.
 */
#include "battle/RewardMessageBossNode.h"

#include <string>

#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/Create.h"
#include "engine/scene/LabelBMFont.h"

RewardMessageBossNode* RewardMessageBossNode::create(int before, int gained, int count, float multiplier,
                                                     bool won) {
  auto* node = new RewardMessageBossNode();
  return zivo::finishCreate(node, node->init(before, gained, count, multiplier, won));
}

// The division undoes the multiplier: 150 gained at 1.5 shows 100. The cast truncates, so 0.01 is
// added to keep a quotient that lands just under a whole number, such as 99.99999, from showing
// one less.
int RewardMessageBossNode::ShownGained(int gained, float multiplier) {
  if (!(multiplier > 0)) return gained;
  return static_cast<int>(static_cast<float>(gained) / multiplier + 0.01f);
}

bool RewardMessageBossNode::init(int before, int gained, int count, float multiplier, bool) {
  if (!zivo::Node::init()) return false;
  m_count = count;
  CGPlayerClientInfoManager::Instance()->m_ptsParam = multiplier;
  return BuildPoints(ShownGained(gained, multiplier), before, before + gained,
                     "UI/BonusMenu/challengeOver.png");
}

void RewardMessageBossNode::endMoveIn(float) {
  if (!m_content) return;
  AddPicture("ccbPic/txt_clrBos.png", zivo::Vec2(0, 70), m_content);
  if (zivo::LabelBMFont* count = zivo::LabelBMFont::create(std::to_string(m_count), "fonts/number1.fnt")) {
    count->setScale(2.0f);
    count->setPosition(-50, 70);
    count->setName("bossCount");
    m_content->addChild(count);
  }
}
