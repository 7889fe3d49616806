#pragma once

#include <map>
#include <string>

#include "common/CGSingleton.h"
#include "ui/dialog/DialogTextInfo.h"

// The story dialogs of "DialogText.xml" (root `DialogRoot`, elements `DialogText` with `id`, each holding
// `sentence` elements with `icon`, `side` (0 left, else right) and `text`), by id, and how far the player has
// read: the highest dialog id shown, kept in the user default "DialogProcess". Dialogs of ids 0..9999 up to
// that one are not shown again; ids from 10000 on are shown every time.
//
// Dialogs live until the next Load: keep the id, not the pointer, across a return to the update screen.
class DialogTextInfoManager : public CGSingleton<DialogTextInfoManager> {
 public:
  static constexpr const char* kProgressKey = "DialogProcess";
  static constexpr int kLastTrackedId = 9999;

  // Reads how far the player has read (0 when never stored).
  DialogTextInfoManager();

  // Replaces every dialog with the file's; false after logging when the file cannot be read or has no root
  // `DialogRoot` (no dialogs then). A dialog without a numeric id is logged and skipped; a second dialog of an
  // id keeps the first.
  bool Load(const std::string& path);

  // The dialog of the id, or null.
  const DialogTextInfo* GetDialogText(int id) const;
  // True for an id of 0..9999 that is not above the highest one read.
  bool IsDialogRead(int id) const;
  // For an id of 0..9999: it becomes the highest one read (also when lower than before) and is stored. Other
  // ids change nothing.
  void SaveDialogProcess(int id);

  int GetReadUpTo() const { return m_readUpTo; }
  size_t GetDialogCount() const { return m_dialogs.size(); }

 private:
  static bool IsTracked(int id) { return id >= 0 && id <= kLastTrackedId; }

  std::map<int, DialogTextInfo> m_dialogs;
  int m_readUpTo = 0;
};
