#pragma once

// The local AP check before a story or campaign battle or an exploration: with less AP than the cost, the
// refusal the server would give (result 64) goes to the default error display, which offers AP recovery.
class CGApCheck {
 public:
  // True when the player has at least `cost` AP; otherwise shows the refusal and answers false.
  static bool Enough(int cost);
};
