/*
 * Builds the label nodes directly from the attributes of the element the reader is currently on,
 * since a label needs its text and font at creation.
 */
#include "engine/layout/StandardNodeLoaders.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutText.h"

namespace zivo {

Node* LabelTTFLoader::createCCNode(Node*, LayoutReader* reader) {
  float fontSize = 12;
  std::string size = reader->getCurrentAttribute("fontSize");
  // A missing or empty size keeps 12, but text that is not a number gives no node at all.
  if (!size.empty() && !LayoutText::number(size, fontSize)) return nullptr;
  std::string font = reader->getCurrentAttribute("font");
  return LabelTTF::create(reader->getCurrentAttribute("text"), font.empty() ? "Thonburi" : font, fontSize);
}

Node* LabelBMFontLoader::createCCNode(Node*, LayoutReader* reader) {
  return LabelBMFont::create(reader->getCurrentAttribute("text"), reader->getCurrentAttribute("fnt"));
}

Node* LabelAtlasLoader::createCCNode(Node*, LayoutReader* reader) {
  return LabelAtlas::create(reader->getCurrentAttribute("text"), reader->getCurrentAttribute("charMap"));
}

}  // namespace zivo
