#pragma once

#include <string>

#include "core/app/Zivo2dPtr.h"
#include "core/reward/CGGeneralRewards.h"
#include "engine/base/Color3B.h"
#include "engine/scene/Node.h"

class CGCardSpriteMini;
class InscriptionSprite;
class StrategySprite;

// What a reward is: one item as a picture with an optional caption (a count such as "X 100", or a card's
// name), or a bundle of several items as a treasure chest. The icon fills a 100 x 100 box that hangs below
// and to the right of its position. A tap on a card, strategy or inscription opens its detail, a tap on the
// chest the list of its contents, in the host node (see CGRewardDetailPopups). Parts: "picture" (still images
// and widgets), "treasure", "caption".
class CGRewardIcon : public zivo::Node {
 public:
  static constexpr const char* kFontName = "Thonburi";
  static constexpr float kBoxSize = 100;
  static constexpr int kCardDetailZOrder = 30;

  static CGRewardIcon* create(const CGGeneralRewardInfo& item, bool showCaption, zivo::Node* host,
                              int touchPriority, const zivo::Color3B& captionColor, float fontSize);
  static CGRewardIcon* create(const CGGeneralRewards& bundle, bool showCaption, zivo::Node* host,
                              int touchPriority, const zivo::Color3B& captionColor, float fontSize,
                              const std::string& text);
  // A captioned chest of an empty bundle (disabled).
  static CGRewardIcon* createTreasure(const std::string& text, zivo::Node* host, int touchPriority,
                                      const zivo::Color3B& captionColor, float fontSize);

  void onCardClicked(zivo::Ref* sender, unsigned event);
  void onStrategyClicked(zivo::Ref* sender, unsigned event);
  void onInscriptionClicked(zivo::Ref* sender, unsigned event);
  void onTreasureClicked(zivo::Ref* sender, unsigned event);
  bool onCardDetailCallBack(void* code);
  bool onStrategyDetailCallBack(void* code);
  bool onInscriptionCallBack(void* code);
  bool onTreasureDetailCallBack(void* code);

  void onExit() override;

  const CGGeneralRewards& GetRewards() const { return m_rewards; }
  zivo::Node* GetOpenCardDetail() const { return m_cardDetail.get(); }
  zivo::Node* GetOpenStrategyDetail() const { return m_strategyDetail.get(); }
  zivo::Node* GetOpenInscriptionDetail() const { return m_inscriptionDetail.get(); }
  zivo::Node* GetOpenTreasure() const { return m_treasure.get(); }

 private:
  struct Look;
  CGRewardIcon() = default;
  bool initWithRewards(const CGGeneralRewards& bundle, const Look& look, const std::string& text);
  bool initWithItem(const CGGeneralRewardInfo& item, const Look& look);
  bool initTreasure(const std::string& text, const Look& look);
  void AddCaption(const std::string& text, const Look& look);
  void AddPicture(zivo::Node* picture, bool centred);
  // Closes the open pop-up of the slot, then opens the one the maker answers.
  void Open(Zivo2dPtr<zivo::Node>& slot, zivo::Node* popup, int zOrder);
  void Close(Zivo2dPtr<zivo::Node>& slot);

  CGGeneralRewards m_rewards;
  zivo::Node* m_host = nullptr;
  CGCardSpriteMini* m_card = nullptr;
  StrategySprite* m_strategy = nullptr;
  InscriptionSprite* m_inscription = nullptr;
  Zivo2dPtr<zivo::Node> m_cardDetail;
  Zivo2dPtr<zivo::Node> m_strategyDetail;
  Zivo2dPtr<zivo::Node> m_inscriptionDetail;
  Zivo2dPtr<zivo::Node> m_treasure;
};
