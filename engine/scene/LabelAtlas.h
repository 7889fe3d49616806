#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace zivo {

class Texture2D;

// A label drawn from a character map: an image of equal cells, one per byte value from the first
// character on. Each byte of the text is one cell wide.
class LabelAtlas : public Node {
 public:
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, int startCharacter);
  // A property list with "textureFilename" (beside the list), "itemWidth", "itemHeight" and "firstChar".
  static LabelAtlas* create(const std::string& text, const std::string& plistFile);
  ~LabelAtlas() override;
  virtual bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                              int itemHeight, int startCharacter);
  virtual bool initWithString(const std::string& text, const std::string& plistFile);

  virtual void setString(const std::string& text);
  const std::string& getString() const { return m_text; }
  Texture2D* getTexture() const { return m_texture; }
  int getItemWidth() const { return m_itemWidth; }
  int getItemHeight() const { return m_itemHeight; }
  int getStartCharacter() const { return m_startCharacter; }

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  LabelAtlas() = default;

 private:
  std::string m_text;
  Texture2D* m_texture = nullptr;
  int m_itemWidth = 0;
  int m_itemHeight = 0;
  int m_startCharacter = 0;
};

}  // namespace zivo
