/*
 * Advances the rolling attack number one frame at a time and picks its colours: the change label's
 * by gain or loss, the number's own against the recorded maximum.
 */
#include "ui/widget/CLabelNumberAttack.h"

#include "engine/scene/LabelBMFont.h"

void CLabelNumberAttack::exec(float dt) {
  int left = RollStep(dt);
  if (left >= 1) RaiseChangeLabel(left, kRollFrames);
}

void CLabelNumberAttack::ShowChangeNumber(int delta) { ShowChange(delta, {0, 190, 240}, {149, 5, 223}); }

void CLabelNumberAttack::updateColor() {
  if (m_maxNumber <= 0) return;
  if (m_number > m_maxNumber) {
    m_label->setColor({0, 190, 240});
  } else if (m_number == m_maxNumber) {
    m_label->setColor({255, 255, 255});
  } else {
    m_label->setColor({255, 0, 0});
  }
}
