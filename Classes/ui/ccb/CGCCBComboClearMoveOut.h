#pragma once

#include "ui/ccb/CGCCBNode.h"

// Takes in the PVP result's content node that the result pop-up detached into m_pvpRewardLayerRootNode, as
// its child at (2, 2), so the combo-reset layout carries it out. The model's pointer is cleared once the node
// is taken.
class CGCCBComboClearMoveOut : public CGCCBNodeFor<CGCCBComboClearMoveOut> {
 public:
  bool init() override;
};
