#pragma once

#include "ui/screen/CGScreenLayer.h"

namespace zivo {
class Node;
}  // namespace zivo
class CGCloudBackdrop;
class CGControlButton;
class VqCursorTextField;

// What player creation (47) and the forced rename (77) share: the backdrop with its clouds, the gender
// buttons (the chosen one is the disabled one), the role name field with its random-name button, and the
// name check before the request. Every entry starts with male chosen and a random male name.
class CGRoleNameLayer : public CGScreenLayer {
 public:
  static constexpr int kNameCharacterLimit = 24;

  bool init() override;
  void onClickMale(zivo::Ref* sender, unsigned event);
  void onClickFemale(zivo::Ref* sender, unsigned event);
  void onRandomName(zivo::Ref* sender, unsigned event);
  void EndYunAnimation();
  // The OK button: checks the name and sends the screen's request.
  virtual void onCreate(zivo::Ref* sender, unsigned event) = 0;

  bool IsMaleChosen() const;
  VqCursorTextField* GetNameField() const { return m_nameField; }

 protected:
  CGRoleNameLayer() = default;
  // The background at the visible centre with the clouds on it.
  void AddBackdrop();
  // The gender buttons at y 380, the name row at `nameY` and the OK button at `okPosition`, on `panel`.
  void AddNamePad(zivo::Node* panel, float nameY, const zivo::Vec2& okPosition);
  // A caption in the pad's font and colour, anchored at its right middle.
  static void AddCaption(zivo::Node* panel, const char* key, const zivo::Vec2& position);
  // The typed name when it passes the check; else the refusal is shown and false answered.
  bool CheckName(std::string& name) const;
  void RemoveBackdrop();

  CGCloudBackdrop* m_background = nullptr;
  CGControlButton* m_maleButton = nullptr;
  CGControlButton* m_femaleButton = nullptr;
  VqCursorTextField* m_nameField = nullptr;

 private:
  void Choose(bool male);
  void FillRandomName(bool male);
};
