#pragma once

#include <string>
#include <vector>

namespace zivo {
class LayoutAnimationManager;
class Node;
class NodeLoader;
class Ref;
}  // namespace zivo

// One custom class name of a layout and a loader that a reader registers under it.
struct CGCCBRegistration {
  const char* name;
  zivo::NodeLoader* (*loader)();
};

template <class Loader>
zivo::NodeLoader* CGCCBMakeLoader() {
  return Loader::loader();
}

// A layout the game reads and the registrations of its readers: a name stands once for each class a reader
// may register under it (eft_stp.ccbi's "tag_stp" is a new-level mark, a multiplier or a passed stamp).
// Layouts read with the standard loaders only have none.
struct CGCCBLayoutInfo {
  const char* path;
  std::vector<CGCCBRegistration> names;
};

// The layouts of the game. A layout shipped in resources/ must have its row here (the tests read every
// shipped layout with every class its row gives a name); a new layout adds one row.
class CGCCBLayouts {
 public:
  static constexpr const char* kFolder = "ccbPic/ccbPic/";

  struct Read {
    zivo::Node* root = nullptr;  // autoreleased; null when the read failed (logged by the reader)
    zivo::LayoutAnimationManager* animation = nullptr;
  };

  static const std::vector<CGCCBLayoutInfo>& All();
  // The row of a layout path, or null.
  static const CGCCBLayoutInfo* Find(const std::string& path);

  // Reads a layout for `owner` with the engine's standard loaders and these registrations (a later one of a
  // name replaces an earlier one).
  static Read ReadLayout(const std::string& path, zivo::Ref* owner,
                         const std::vector<CGCCBRegistration>& names = {});
  // Reads a layout with the registrations of its row (none without a row).
  static Read ReadWithItsNames(const std::string& path, zivo::Ref* owner);
};
