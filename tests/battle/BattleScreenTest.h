#pragma once

#include <string>

#include "battle/CardBattleLayer.h"
#include "battle/RewardMessageLayer.h"
#include "cardbattle/battle/CardBattle.h"
#include "core/message/AccountMessages.h"
#include "core/message/CollectionMessages.h"
#include "core/net/WebClient.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/base/RefPtr.h"
#include "support/BattleServerTest.h"
#include "support/GuestLogin.h"
#include "ui/FakeScreens.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"
#include "ui/text/TextString.h"

namespace battletest {

inline CGPlayerClientInfoManager* Model() { return CGPlayerClientInfoManager::Instance(); }

// The battle screen (2) and the result pop-ups in the root scene, against the stand-in server over loopback,
// with a new player logged in; the screens a battle leaves for are fakes. Battles are story level 101 at
// difficulty 0 unless a test sets otherwise; the effect lines the screen hands on are kept in `effects`.
class BattleScreenTest : public testsupport::BattleServerTest {
 protected:
  static constexpr int kLevel = 101;

  BattleScreenTest() : BattleServerTest("battle-screen-updates", "guest-battle", "Fighter") {}

  void SetUpBeforeLogin() override {
    for (auto [id, make] : {std::pair{6, &fakes::makeFake<6>}, std::pair{8, &fakes::makeFake<8>},
                            std::pair{37, &fakes::makeFake<37>}, std::pair{38, &fakes::makeFake<38>},
                            std::pair{41, &fakes::makeFake<41>}, std::pair{42, &fakes::makeFake<42>},
                            std::pair{79, &fakes::makeFake<79>}, std::pair{82, &fakes::makeFake<82>}}) {
      CGScreenFactories::SetScreen(id, make);
    }
    Model()->m_currentBattleMode = CGPlayerClientInfoManager::ECBM_NORMAL;
    Model()->m_currentBattleType = CGPlayerClientInfoManager::CBT_NORMAL;
    Model()->m_currentBattleInfoId = kLevel;
    Model()->m_currentBattleDifficulty = 0;
    Model()->m_bReturnToMainLayerAfterBattle = false;
  }
  void SetUpAfterLogin() override {
    // Past the tutorial's battle intro and with the skip button enabled, also after an end reply.
    Model()->m_playerInfo.m_baseInfo.m_tutorial = 50;
    EditServerPlayer([](DevPlayer& player) { player.m_info.m_baseInfo.m_tutorial = 50; });
    SetBattleDefaults(1, true);
  }

  using Reply = testsupport::KeptReply;
  zivo::RefPtr<Reply> Send(PackageMessage& request) { return testsupport::SendAndWait(request, Stepper()); }
  // Puts the player's first strategy into lineup 0, on the server too.
  void EquipStrategy() {
    cardbattle::PlayerDeckInfo decks = Model()->m_playerInfo.m_PlayerDeckInfo;
    ASSERT_FALSE(Model()->m_playerInfo.m_mapStrategyInfo.empty());
    decks.m_deckStrategy[0] = Model()->m_playerInfo.m_mapStrategyInfo.begin()->first;
    PackageMessageUpdatePlayerDeck update;
    update.m_deckInfo = decks;
    ASSERT_EQ(Send(update)->code, 0);
    Model()->m_playerInfo.m_PlayerDeckInfo = decks;
  }

  CardBattleLayer* Screen() const { return dynamic_cast<CardBattleLayer*>(rootScene()->GetLayer(2)); }
  RewardMessageLayer* Popups() const {
    return dynamic_cast<RewardMessageLayer*>(rootScene()->GetRewardMessageLayer());
  }

  // Enters the battle screen and steps until the battle has been built and its start effect has ended.
  void EnterBattle() {
    rootScene()->EnterLayer(4, 2, nullptr, false);
    ASSERT_TRUE(stepUntil([&] { return Screen() && Screen()->GetBattle() && !Screen()->IsPaused(); }, 30));
  }
  // Steps until the battle's result pop-ups show.
  void PlayToPopups(double seconds = 600) {
    ASSERT_TRUE(stepUntil([&] { return PopupsShown(); }, seconds));
  }
};

}  // namespace battletest
