/*
 * Parses a layout document and builds a node tree together with its animation data. Sheets are
 * loaded first, then sequences, then the nodes are built recursively, because nodes and their
 * tracks refer to both. A `Read` object carries the first error, the sequence tables and the node
 * count through these steps, while members of the reader show the owner and the current element to
 * loaders during the read. A failure unwinds to one log line and a null result; only a complete
 * tree gets the manager attached.
 */
#include "engine/layout/LayoutReader.h"

#include <tinyxml.h>

#include <map>
#include <vector>

#include "engine/actions/IntervalAction.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutNodeAttributes.h"
#include "engine/layout/LayoutText.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/XmlParser.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrameCache.h"

namespace zivo {

// What one read collects besides the nodes.
struct LayoutReader::Read {
  std::string source;
  std::string error;
  // Not owned here; the root and the reader keep it once the read succeeds.
  LayoutAnimationManager* manager = nullptr;
  // Filled together with `durations`, so an id found by name has a duration too.
  std::map<std::string, int> sequenceIds;
  std::map<int, float> durations;
  // Counts over the whole tree, not per level.
  size_t nodes = 0;

  bool fail(const std::string& reason) {
    // The first reason is kept, so a later call cannot hide the original cause. Returning false
    // lets callers fail and return in one statement.
    if (error.empty()) error = reason;
    return false;
  }
  Node* failNode(const std::string& reason) {
    fail(reason);
    return nullptr;
  }
};

namespace {
// Absent and empty attributes both come back as an empty string, so callers cannot tell them
// apart.
std::string attribute(const TiXmlElement& element, const char* name) {
  const std::string* value = element.Attribute(std::string(name));
  return value ? *value : "";
}
}  // namespace

LayoutReader* LayoutReader::create(NodeLoaderLibrary* library) {
  auto* reader = new LayoutReader();
  reader->m_library = library ? library : NodeLoaderLibrary::createWithStandardLoaders();
  return finishCreate(reader, true);
}

std::string LayoutReader::getCurrentAttribute(const std::string& name) const {
  // `m_current` is set just while `buildNode` calls a loader; at other times the result is empty.
  return m_current ? attribute(*m_current, name.c_str()) : "";
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& path, Ref* owner) {
  std::vector<char> data;
  if (!FileUtils::getInstance()->readFile(path, data, kMaxFileSize)) {
    log("LayoutReader: cannot read the layout %s", path.c_str());
    return nullptr;
  }
  // The path doubles as the source name, so errors in the content are logged with their file.
  return readNodeGraphFromData(data.data(), data.size(), owner, path);
}

Node* LayoutReader::readNodeGraphFromData(const char* data, size_t size, Ref* owner,
                                          const std::string& sourceName) {
  // Failures are recorded here rather than returned, so that they all pass through the cleanup and
  // the log line below.
  Read read;
  read.source = sourceName;
  TiXmlDocument document;
  const TiXmlElement* layout = nullptr;
  if (!XmlParser::parse(document, data, size, 2 * kMaxDepth + 4)) {
    read.fail("not a well-formed XML document");
  } else if (!(layout = document.RootElement()) || layout->ValueStr() != "layout") {
    read.fail("the root element is not <layout>");
  }
  LayoutAnimationManager* manager = LayoutAnimationManager::create();
  read.manager = manager;
  // A plain pointer, not retained, and cleared again before this method returns.
  m_owner = owner;
  Node* root = nullptr;
  // The order matters: sheets fill the cache that `frame` attributes look in, and sequences fill
  // the tables that tracks are checked against. The chain stops at the first failure.
  if (read.error.empty() && readSheets(*layout, read) && readSequences(*layout, read)) {
    const TiXmlElement* top = layout->FirstChildElement("node");
    if (!top || top->NextSiblingElement("node")) {
      read.fail("a layout has exactly one top <node>");
    } else {
      root = buildNode(*top, nullptr, 1, read);
    }
  }
  m_current = nullptr;
  m_owner = nullptr;
  // After a failed read `m_animationManager` still holds the manager of the previous successful
  // one, since it is assigned further down.
  if (!root || !read.error.empty()) {
    log("LayoutReader: %s: %s", sourceName.c_str(), read.error.empty() ? "no root node" : read.error.c_str());
    return nullptr;
  }
  // The manager gets its root before playback starts. Its place as the user object replaces one
  // that a loader may have set on the root.
  manager->setRootNode(root);
  root->setUserObject(manager);
  m_animationManager = manager;
  manager->runAutoPlaySequence();
  return root;
}

bool LayoutReader::readSheets(const TiXmlElement& layout, Read& read) {
  for (const TiXmlElement* sheet = layout.FirstChildElement("sheet"); sheet;
       sheet = sheet->NextSiblingElement("sheet")) {
    std::string plist = attribute(*sheet, "plist");
    std::string texture = attribute(*sheet, "texture");
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // Frames go into the shared cache, and sheets added before a failing one are not taken out
    // again.
    bool loaded = texture.empty() ? frames->addSpriteFramesWithFile(plist)
                                  : frames->addSpriteFramesWithFile(plist, texture);
    if (!loaded) return read.fail("cannot load the sprite sheet \"" + plist + "\"");
  }
  return true;
}

bool LayoutReader::readSequences(const TiXmlElement& layout, Read& read) {
  // Two passes let a sequence chain to one declared later. If "intro" names "loop" as its next and
  // "loop" comes second, the first pass stores both ids and the second sets `nextId`.
  std::vector<std::pair<LayoutSequence, std::string>> sequences;
  for (const TiXmlElement* element = layout.FirstChildElement("sequence"); element;
       element = element->NextSiblingElement("sequence")) {
    if (sequences.size() >= kMaxSequences) return read.fail("too many sequences");
    LayoutSequence sequence;
    sequence.name = attribute(*element, "name");
    bool autoPlay = false;
    std::string autoPlayText = attribute(*element, "autoPlay");
    // Each parser fills its field before the range test that reads it. An absent id or duration is
    // an empty string, which the number parser refuses, so both are required; an absent `autoPlay`
    // means false.
    if (!LayoutText::integer(attribute(*element, "id"), sequence.id) || sequence.id < 0 ||
        sequence.name.empty() || !LayoutText::number(attribute(*element, "duration"), sequence.duration) ||
        sequence.duration < 0 || sequence.duration > kMaxDuration ||
        (!autoPlayText.empty() && !LayoutText::flag(autoPlayText, autoPlay))) {
      return read.fail("a <sequence> needs an id of 0 or more, a name and a duration of 0 to 3600 s");
    }
    // Both must be unique: tracks and chains find a sequence by name, and its duration is found by
    // id.
    if (read.sequenceIds.count(sequence.name) || read.durations.count(sequence.id)) {
      return read.fail("the sequence \"" + sequence.name + "\" is declared twice");
    }
    if (autoPlay) {
      // The manager holds -1 until an auto-play id is set, so this test depends on negative ids
      // being refused above.
      if (read.manager->getAutoPlaySequenceId() >= 0) return read.fail("more than one auto-play sequence");
      read.manager->setAutoPlaySequenceId(sequence.id);
    }
    read.sequenceIds[sequence.name] = sequence.id;
    read.durations[sequence.id] = sequence.duration;
    sequences.emplace_back(sequence, attribute(*element, "next"));
  }
  for (auto& entry : sequences) {
    if (!entry.second.empty()) {
      auto next = read.sequenceIds.find(entry.second);
      if (next == read.sequenceIds.end())
        return read.fail("no sequence \"" + entry.second + "\" to chain to");
      entry.first.nextId = next->second;
    }
    read.manager->addSequence(entry.first);
  }
  return true;
}

// Null means the reason is already in `read`. The top node has depth 1, so 64 levels pass and the
// 65th fails.
Node* LayoutReader::buildNode(const TiXmlElement& element, Node* parent, int depth, Read& read) {
  if (depth > kMaxDepth) return read.failNode("nodes nest too deep");
  if (++read.nodes > kMaxNodes) return read.failNode("too many nodes");
  std::string className = attribute(element, "class");
  NodeLoader* loader = m_library->getLoader(className);
  if (!loader) return read.failNode("no loader for the class \"" + className + "\"");
  m_current = &element;
  // The loader is given the parent, but the new node is not attached yet; the caller adds it once
  // its whole subtree is built.
  Node* node = loader->createCCNode(parent, this);
  m_current = nullptr;
  if (!node) return read.failNode("the class \"" + className + "\" made no node");
  int zOrder = 0, tag = Node::kInvalidTag;
  std::string error;
  if (!LayoutNodeAttributes::apply(node, element, error) ||
      !LayoutNodeAttributes::placement(element, zOrder, tag, error)) {
    return read.failNode(className + ": " + error);
  }
  // A tag set by the loader survives when the file gives none. The z-order is overwritten either
  // way, with 0 when absent.
  if (tag != Node::kInvalidTag) node->setTag(tag);
  node->setZOrder(zOrder);
  // Tracks come after the attributes because `addTrack` takes the node's present value as its
  // value in the file.
  if (!readTracks(element, node, read)) return nullptr;
  for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
    const std::string& kind = child->ValueStr();
    // `readTracks` has already handled these.
    if (kind == "track") continue;
    if (kind != "node") return read.failNode("unexpected <" + kind + "> in a node");
    Node* built = buildNode(*child, node, depth + 1, read);
    if (!built) return nullptr;
    node->addChild(built, built->getZOrder(), built->getTag());
  }
  return node;
}

bool LayoutReader::readTracks(const TiXmlElement& element, Node* node, Read& read) {
  // Duplicates are checked per node: two nodes may animate the same property in one sequence, but
  // one node may not have two such tracks.
  std::vector<std::pair<int, LayoutProperty>> seen;
  for (const TiXmlElement* trackElement = element.FirstChildElement("track"); trackElement;
       trackElement = trackElement->NextSiblingElement("track")) {
    LayoutTrack track;
    std::string sequenceName = attribute(*trackElement, "sequence");
    std::string propertyName = attribute(*trackElement, "property");
    auto sequence = read.sequenceIds.find(sequenceName);
    if (sequence == read.sequenceIds.end())
      return read.fail("a track of no sequence \"" + sequenceName + "\"");
    if (!LayoutProperties::propertyNamed(propertyName, track.property)) {
      return read.fail("no animated property \"" + propertyName + "\"");
    }
    track.sequenceId = sequence->second;
    for (const auto& earlier : seen) {
      if (earlier.first == track.sequenceId && earlier.second == track.property) {
        return read.fail("two tracks of " + propertyName + " in \"" + sequenceName + "\"");
      }
    }
    seen.emplace_back(track.sequenceId, track.property);
    // This lookup does not insert an entry, because the id comes from `sequenceIds`.
    float duration = read.durations[track.sequenceId];
    for (const TiXmlElement* key = trackElement->FirstChildElement(); key; key = key->NextSiblingElement()) {
      if (key->ValueStr() != "key") return read.fail("unexpected <" + key->ValueStr() + "> in a track");
      if (track.keys.size() >= kMaxKeys) return read.fail("too many keys in a track");
      LayoutKeyframe keyframe;
      std::string easing = attribute(*key, "easing");
      std::string parameter = attribute(*key, "rate");
      // Times may not fall, but equal ones pass: 0, 0.5, 0.5 is accepted and a following 0.4 is
      // not. The epsilon admits a key a hair past the end.
      if (!LayoutText::number(attribute(*key, "time"), keyframe.time) || keyframe.time < 0 ||
          keyframe.time > duration + IntervalAction::kTimeEpsilon ||
          (!track.keys.empty() && keyframe.time < track.keys.back().time)) {
        return read.fail("key times of " + propertyName + " must rise within the sequence");
      }
      if (!LayoutProperties::parse(track.property, attribute(*key, "value"), keyframe.value)) {
        return read.fail("bad " + propertyName + " key \"" + attribute(*key, "value") + "\"");
      }
      // An empty easing or rate leaves the default of the keyframe in place.
      if ((!easing.empty() && !LayoutText::easing(easing, keyframe.easing)) ||
          (!parameter.empty() && !LayoutText::number(parameter, keyframe.parameter))) {
        return read.fail("bad easing \"" + easing + "\"");
      }
      track.keys.push_back(std::move(keyframe));
    }
    read.manager->addTrack(node, std::move(track));
  }
  return true;
}

}  // namespace zivo
