#pragma once

#include <vector>

#include "cardbattle/records/CardInfo.h"

namespace zivo {
class Ref;
}

// The card purchase result screen (10) as the placeholders of its layouts see it: the cards just drawn, in
// draw order, and the handler of a tap on one of them.
class CGDrawnCardsHost {
 public:
  static constexpr int kScreenId = 10;

  virtual const std::vector<cardbattle::CardInfo>& GetDrawnCards() const = 0;
  virtual void onCardClicked(zivo::Ref* sender, unsigned event) = 0;

 protected:
  ~CGDrawnCardsHost() = default;
};
