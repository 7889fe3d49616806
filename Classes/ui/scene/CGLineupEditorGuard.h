#pragma once

// The two questions the root scene asks the lineup editor (screen 21) before it is left for a top menu;
// the editor's screen class implements them.
class CGLineupEditorGuard {
 public:
  virtual ~CGLineupEditorGuard() = default;
  // True when the current lineup holds no card; the editor has then queued its "CURRENT_DECK_EMPTY" box.
  virtual bool checkCurrentDeckEmpty() = 0;
  // True when the editor sends the lineup and enters `to` itself after the reply; false when nothing needed
  // saving (the scene then switches at once).
  virtual bool sendMessageAndEnterLayer(int to) = 0;
};
