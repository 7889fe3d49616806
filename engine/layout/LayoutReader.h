#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"

class TiXmlElement;

namespace zivo {

class Node;

// Builds the node tree of a layout file (docs/layout-format.md) for an owner. Each element's class name is
// looked up in the reader's loader library; the loader makes the node (a custom node runs its init then),
// the file's properties are applied through the node's setters, and the file's children are appended in
// order. The layout's sequences go to a fresh animation manager, kept by the root node; the auto-play
// sequence starts when the read ends (its actions wait until the nodes are on stage).
class LayoutReader : public Ref {
 public:
  static constexpr size_t kMaxFileSize = 1u << 20;
  static constexpr size_t kMaxNodes = 2048;
  static constexpr int kMaxDepth = 64;
  static constexpr size_t kMaxSequences = 64;
  static constexpr size_t kMaxKeys = 1024;
  static constexpr float kMaxDuration = 3600;

  static LayoutReader* create(NodeLoaderLibrary* library);

  // The root node (autoreleased), or null after a log line when the file is missing or malformed.
  Node* readNodeGraphFromFile(const std::string& path, Ref* owner = nullptr);
  Node* readNodeGraphFromData(const char* data, size_t size, Ref* owner = nullptr,
                              const std::string& sourceName = "layout");
  // The animation manager of the last successful read.
  LayoutAnimationManager* getAnimationManager() const { return m_animationManager.get(); }
  Ref* getOwner() const { return m_owner; }
  NodeLoaderLibrary* getLoaderLibrary() const { return m_library.get(); }
  // For loaders: an attribute of the element whose node is being made (empty when absent).
  std::string getCurrentAttribute(const std::string& name) const;

 private:
  struct Read;
  LayoutReader() = default;
  bool readSheets(const TiXmlElement& layout, Read& read);
  bool readSequences(const TiXmlElement& layout, Read& read);
  Node* buildNode(const TiXmlElement& element, Node* parent, int depth, Read& read);
  bool readTracks(const TiXmlElement& element, Node* node, Read& read);

  RefPtr<NodeLoaderLibrary> m_library;
  RefPtr<LayoutAnimationManager> m_animationManager;
  Ref* m_owner = nullptr;
  const TiXmlElement* m_current = nullptr;
};

}  // namespace zivo
