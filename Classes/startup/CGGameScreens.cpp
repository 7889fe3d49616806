/*
 * Tells the root scene and the reward icons how to make layers whose classes they need not know.
 * Register stores functions under screen ids or in named slots, and InstallDetailPopups does the
 * same for the pop-ups; no layer is made until one of these functions is called. A new screen
 * therefore needs its include and its line in the list, under the id by which the scene is asked
 * for it.
 */
#include "startup/CGGameScreens.h"

#include <utility>
#include <vector>

#include "account/firstrun/CGIntroductoryLayer.h"
#include "account/firstrun/CGTutorialBattleFieldIntro.h"
#include "account/firstrun/CGTutorialComicLayer.h"
#include "account/firstrun/ChooseStartCardLayer.h"
#include "account/firstrun/CreatePlayerLayer.h"
#include "account/firstrun/RenamePlayerLayer.h"
#include "account/home/MainLayer.h"
#include "account/hub/MainBGLayer.h"
#include "account/login/CGStartBGLayer.h"
#include "account/login/LoginLayer.h"
#include "account/menu/CGConfigLayer.h"
#include "account/menu/CGContactUsLayer.h"
#include "account/menu/CGInviteKeyLayer.h"
#include "account/menu/CGMenuLayer.h"
#include "account/menu/CGSuggestionLayer.h"
#include "battle/CardBattleLayer.h"
#include "battle/RewardMessageLayer.h"
#include "collection/lineup/EditPlayerDeckLayer.h"
#include "collection/list/CGExpCardSelectLayer.h"
#include "collection/list/CardSelectLayer.h"
#include "collection/list/InscriptionSelectLayer.h"
#include "collection/list/StrategySelectLayer.h"
#include "collection/sell/CGSellLayer.h"
#include "startup/update/CGUpdateLayer.h"
#include "ui/detail/CGCardDetailLayer.h"
#include "ui/detail/CGInscriptionDetailLayer.h"
#include "ui/detail/CGStrategyDetailLayer.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/widget/CGRewardDetailPopups.h"
#include "world/share/CGShareLayer.h"
#include "world/story/CampaignLayer.h"
#include "world/story/DifficultyLayer.h"
#include "world/story/EliteLayer.h"
#include "world/story/LevelLayer.h"
#include "world/story/ReplayLayer.h"
#include "world/story/WorldLayer.h"

namespace {

// Fills one set of three makers and installs it as a whole. Each maker creates its pop-up, hands
// it the item and the close callback, and returns it. When creation fails the result is null, so
// whoever opens a pop-up has to check for that.
void InstallDetailPopups() {
  CGRewardDetailPopups makers;
  // The result is typed as a plain node, so the opener needs no pop-up class.
  makers.card = [](const cardbattle::CardWareInfo& card, const CommonCallBack& onClose) -> zivo::Node* {
    CGCardDetailLayer* popup = CGCardDetailLayer::create();
    if (popup != nullptr) popup->setParam(&card, onClose);
    return popup;
  };
  makers.strategy = [](const cardbattle::StrategyInfo& strategy,
                       const CommonCallBack& onClose) -> zivo::Node* {
    CGStrategyDetailLayer* popup = CGStrategyDetailLayer::create();
    // The parameter is const, so setParam gets the address of a local copy instead. The copy ends
    // with this call, so setParam has to take over what it needs before it returns.
    cardbattle::StrategyInfo shown = strategy;
    if (popup != nullptr) popup->setParam(&shown, onClose);
    return popup;
  };
  makers.inscription = [](int inscriptionId, const CommonCallBack& onClose) -> zivo::Node* {
    CGInscriptionDetailLayer* popup = CGInscriptionDetailLayer::create();
    // Only the id is handed over, so here no item data has to outlive the call.
    if (popup != nullptr) popup->setParam(inscriptionId, onClose);
    return popup;
  };
  // The makers are moved out, so the local set must not be used after this line.
  CGRewardDetailPopups::Install(std::move(makers));
}

}  // namespace

// The launch calls this before it creates the root scene, and that order has to stay.
void CGGameScreens::Register() {
  // Screen id and class, one line a built screen (CGScreenFactories::Make<CGUpdateLayer> and so on).
  const std::vector<std::pair<int, CGScreenFactories::ScreenFactory>> screens = {
      {0, &CGScreenFactories::Make<CGUpdateLayer>},
      {1, &CGScreenFactories::Make<LoginLayer>},
      {2, &CGScreenFactories::Make<CardBattleLayer>},
      {4, &CGScreenFactories::Make<MainLayer>},
      {5, &CGScreenFactories::Make<WorldLayer>},
      {6, &CGScreenFactories::Make<LevelLayer>},
      {7, &CGScreenFactories::Make<EliteLayer>},
      {8, &CGScreenFactories::Make<CampaignLayer>},
      {12, &CGScreenFactories::Make<CardSelectLayer>},
      {13, &CGScreenFactories::Make<CGExpCardSelectLayer>},
      {15, &CGScreenFactories::Make<StrategySelectLayer>},
      {21, &CGScreenFactories::Make<EditPlayerDeckLayer>},
      {36, &CGScreenFactories::Make<DifficultyLayer>},
      {37, &CGScreenFactories::Make<ReplayLayer>},
      {38, &CGScreenFactories::Make<ChooseStartCardLayer>},
      {47, &CGScreenFactories::Make<CreatePlayerLayer>},
      {48, &CGScreenFactories::Make<CGMenuLayer>},
      {49, &CGScreenFactories::Make<CGConfigLayer>},
      {50, &CGScreenFactories::Make<CGIntroductoryLayer>},
      {51, &CGScreenFactories::Make<CGTutorialComicLayer>},
      {52, &CGScreenFactories::Make<CGSuggestionLayer>},
      {58, &CGScreenFactories::Make<CGSellLayer>},
      {69, &CGScreenFactories::Make<CGContactUsLayer>},
      {72, &CGScreenFactories::Make<CGInviteKeyLayer>},
      {77, &CGScreenFactories::Make<RenamePlayerLayer>},
      {90, &CGScreenFactories::Make<InscriptionSelectLayer>},
  };
  // The list is only a local table that ends with this function; what lasts is what SetScreen is
  // given. An id without a line, such as 3 or 9 to 11, gets no factory here.
  for (const auto& [id, factory] : screens) CGScreenFactories::SetScreen(id, factory);
  InstallDetailPopups();
  // The background and the hub frame have slots of their own instead of screen ids, and go through
  // MakeLayer where the numbered screens use Make.
  CGScreenFactories::SetStartBackground(&CGScreenFactories::MakeLayer<CGStartBGLayer>);
  CGScreenFactories::SetHubFrame(&CGScreenFactories::MakeLayer<MainBGLayer>);
  // The share layer needs its text and image path at creation, so a lambda that passes both on
  // stands in place of MakeLayer.
  CGScreenFactories::SetShareLayer([](const std::string& text, const std::string& imagePath) -> zivo::Layer* {
    return CGShareLayer::create(text, imagePath);
  });
  // The written return type turns the pointer to the intro class into a plain node pointer, so the
  // slot does not depend on that class.
  CGScreenFactories::SetBattleFieldIntro(
      []() -> zivo::Node* { return CGTutorialBattleFieldIntro::create(); });
  CGScreenFactories::SetRewardMessageLayer(&CGScreenFactories::MakeLayer<RewardMessageLayer>);
}
