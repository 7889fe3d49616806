#pragma once

#include <string>

#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class Sprite;
}

// A screen with a title image over a separator line, both centred at (320, 793).
class CGTitledLayer : public CGScreenLayer {
 public:
  static constexpr const char* kSeparatorImage = "UI/Common/xiantiao.png";
  static constexpr float kTitleX = 320;
  static constexpr float kTitleY = 793;

  static CGTitledLayer* create();
  static CGTitledLayer* create(const std::string& title);

  bool init() override;
  // An empty name changes nothing; otherwise the title image is replaced (and the separator added when
  // there is none yet).
  void SetTitle(const std::string& title);
  const std::string& GetTitle() const { return m_title; }
  zivo::Sprite* GetTitleSprite() const { return m_titleSprite; }
  zivo::Sprite* GetSeparatorSprite() const { return m_separatorSprite; }

 protected:
  CGTitledLayer() = default;
  explicit CGTitledLayer(std::string title) : m_title(std::move(title)) {}

 private:
  void AddSeparator();
  void AddTitleSprite();

  std::string m_title;
  zivo::Sprite* m_separatorSprite = nullptr;
  zivo::Sprite* m_titleSprite = nullptr;
};
