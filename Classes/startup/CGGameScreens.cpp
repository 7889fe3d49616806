#include "startup/CGGameScreens.h"

#include <utility>
#include <vector>

#include "account/firstrun/CGIntroductoryLayer.h"
#include "account/firstrun/CGTutorialBattleFieldIntro.h"
#include "account/firstrun/CGTutorialComicLayer.h"
#include "account/firstrun/ChooseStartCardLayer.h"
#include "account/firstrun/CreatePlayerLayer.h"
#include "account/firstrun/RenamePlayerLayer.h"
#include "account/login/CGStartBGLayer.h"
#include "account/login/LoginLayer.h"
#include "startup/update/CGUpdateLayer.h"
#include "ui/detail/CGCardDetailLayer.h"
#include "ui/detail/CGInscriptionDetailLayer.h"
#include "ui/detail/CGStrategyDetailLayer.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/widget/CGRewardDetailPopups.h"

namespace {

void InstallDetailPopups() {
  CGRewardDetailPopups makers;
  makers.card = [](const cardbattle::CardWareInfo& card, const CommonCallBack& onClose) -> zivo::Node* {
    CGCardDetailLayer* popup = CGCardDetailLayer::create();
    if (popup != nullptr) popup->setParam(&card, onClose);
    return popup;
  };
  makers.strategy = [](const cardbattle::StrategyInfo& strategy,
                       const CommonCallBack& onClose) -> zivo::Node* {
    CGStrategyDetailLayer* popup = CGStrategyDetailLayer::create();
    cardbattle::StrategyInfo shown = strategy;
    if (popup != nullptr) popup->setParam(&shown, onClose);
    return popup;
  };
  makers.inscription = [](int inscriptionId, const CommonCallBack& onClose) -> zivo::Node* {
    CGInscriptionDetailLayer* popup = CGInscriptionDetailLayer::create();
    if (popup != nullptr) popup->setParam(inscriptionId, onClose);
    return popup;
  };
  CGRewardDetailPopups::Install(std::move(makers));
}

}  // namespace

void CGGameScreens::Register() {
  // Screen id and class, one line a built screen (CGScreenFactories::Make<CGUpdateLayer> and so on).
  const std::vector<std::pair<int, CGScreenFactories::ScreenFactory>> screens = {
      {0, &CGScreenFactories::Make<CGUpdateLayer>},
      {1, &CGScreenFactories::Make<LoginLayer>},
      {38, &CGScreenFactories::Make<ChooseStartCardLayer>},
      {47, &CGScreenFactories::Make<CreatePlayerLayer>},
      {50, &CGScreenFactories::Make<CGIntroductoryLayer>},
      {51, &CGScreenFactories::Make<CGTutorialComicLayer>},
      {77, &CGScreenFactories::Make<RenamePlayerLayer>},
  };
  for (const auto& [id, factory] : screens) CGScreenFactories::SetScreen(id, factory);
  InstallDetailPopups();
  CGScreenFactories::SetStartBackground(&CGScreenFactories::MakeLayer<CGStartBGLayer>);
  CGScreenFactories::SetBattleFieldIntro(
      []() -> zivo::Node* { return CGTutorialBattleFieldIntro::create(); });
  // The hub frame (MainBGLayer) is registered here once built:
  // CGScreenFactories::SetHubFrame(&CGScreenFactories::MakeLayer<MainBGLayer>);
}
