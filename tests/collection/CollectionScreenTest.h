#pragma once

#include <string>
#include <vector>

#include "DevCollection.h"
#include "DevPlayer.h"
#include "DevWorld.h"
#include "account/AccountScreenTest.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardExp.h"
#include "cardbattle/data/StrategyExp.h"
#include "collection/lineup/EditPlayerDeckLayer.h"
#include "collection/list/CGExpCardSelectLayer.h"
#include "collection/list/CardSelectLayer.h"
#include "collection/list/InscriptionSelectLayer.h"
#include "collection/list/StrategySelectLayer.h"
#include "collection/sell/CGSellLayer.h"
#include "core/data/CGCommonConfig.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/table/CGPlayerExpConfig.h"
#include "support/TestPaths.h"
#include "ui/FakeScreens.h"
#include "ui/messagebox/MessageBoxLayer.h"
#include "ui/scene/CGScreenFactories.h"
#include "ui/scene/LoginScene.h"

namespace collectiontest {

// The collection screens against the stand-in server on loopback (the account screens' fixture), with the
// packaged tables: a guest player is set up on the server (the starter collection of a new player, plus what
// a test adds) and logged in over HTTP, so the client's model and the server hold the same cards. The
// collection screens are registered at their ids; 4 (home), 5, 19, 54 and 91 are fakes.
class CollectionScreenTest : public accounttest::AccountScreenTest {
 protected:
  static constexpr const char* kGuest = "collection-guest";

  void SetUp() override {
    AccountScreenTest::SetUp();
    CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
    model->m_oldSlotNum = 0;
    model->m_growupMotherCardUID = 0;
    model->m_growupMotherStrategyUID = 0;
    model->m_bResetSellLayer = false;
    model->m_battleSpeed = 1;
    CGPlayerExpConfig::Create()->Load(testsupport::resourcePath("ExpConfig.xml"));
    CGCommonConfig::Create()->Load(testsupport::resourcePath("CommonConfig.xml"));
    cardbattle::CardExp::Create()->Load(testsupport::resourcePath("CardExpConfig.xml"));
    cardbattle::StrategyExp::Create()->Load(testsupport::resourcePath("StrategyExpConfig.xml"));
    fakes::resetAll();
    registerScreens();
  }

  int requestCount() { return m_server->server().GameRequestCount(); }

  // A new player on the server: the starter collection, the tutorial progress and the cards to add (by
  // card id, level 1, one star).
  DevPlayer& addPlayer(int tutorial, const std::vector<int>& extraCards = {}) {
    int code = 0;
    DevAccountBook::Account* guest = world().Accounts().LoginGuest(kGuest, code);
    EXPECT_NE(guest, nullptr);
    DevPlayer& player = world().AddPlayer(guest->m_accountId);
    guest->m_playerId = player.m_info.m_baseInfo.m_playerId;
    DevCollection collection(world());
    collection.SetUpNewPlayer(player, "Lister", false);
    player.m_info.m_baseInfo.m_tutorial = tutorial;
    for (int cardId : extraCards) {
      cardbattle::CardInfo card = collection.MakeCard(cardId, 1, 1);
      player.m_info.insert_card(card.m_CardUID, card);
    }
    return player;
  }
  DevPlayer& serverPlayer() {
    return *world().FindPlayer(CGPlayerClientInfoManager::Instance()->m_playerInfo.m_baseInfo.m_playerId);
  }
  void logIn() {
    PackageMessageLogin request;
    request.m_sessionId = kGuest;
    AccountScreenTest::logIn(request);
  }
  // Logs in a player set up with addPlayer and runs the root scene.
  void start(int tutorial, const std::vector<int>& extraCards = {}) {
    addPlayer(tutorial, extraCards);
    logIn();
    runRootScene();
  }

  void registerScreens() {
    CGScreenFactories::SetScreen(CardSelectLayer::kScreenId, &CGScreenFactories::Make<CardSelectLayer>);
    CGScreenFactories::SetScreen(CGExpCardSelectLayer::kScreenId,
                                 &CGScreenFactories::Make<CGExpCardSelectLayer>);
    CGScreenFactories::SetScreen(StrategySelectLayer::kScreenId,
                                 &CGScreenFactories::Make<StrategySelectLayer>);
    CGScreenFactories::SetScreen(EditPlayerDeckLayer::kScreenId,
                                 &CGScreenFactories::Make<EditPlayerDeckLayer>);
    CGScreenFactories::SetScreen(CGSellLayer::kScreenId, &CGScreenFactories::Make<CGSellLayer>);
    CGScreenFactories::SetScreen(InscriptionSelectLayer::kScreenId,
                                 &CGScreenFactories::Make<InscriptionSelectLayer>);
    CGScreenFactories::SetScreen(4, &fakes::makeFake<4>);
    CGScreenFactories::SetScreen(5, &fakes::makeFake<5>);
    CGScreenFactories::SetScreen(19, &fakes::makeFake<19>);
    CGScreenFactories::SetScreen(54, &fakes::makeFake<54>);
    CGScreenFactories::SetScreen(91, &fakes::makeFake<91>);
  }

  // Enters a screen from the caller `from` and waits until it is on show (its return button has slid in).
  template <class T>
  T* enter(int id, void* param, int from = -1) {
    rootScene()->EnterLayer(from, id, param, false);
    EXPECT_TRUE(waitForScreen(id));
    stepSeconds(0.3);
    return static_cast<T*>(rootScene()->GetLayer(id));
  }
  // Answers the notice on show with a tap and waits until it has gone.
  void dismissBox() {
    touchDown(zivo::Vec2(320, 480));
    touchUp(zivo::Vec2(320, 480));
    waitForBoxesClosed();
  }
  static CGPlayerClientInfoManager* model() { return CGPlayerClientInfoManager::Instance(); }
  // The owned cards of a card id, in ascending instance id.
  static std::vector<long long> cardsOf(int cardId) {
    std::vector<long long> uids;
    for (const auto& [uid, card] : model()->m_playerInfo.m_vectorCardsInfo) {
      if (card.m_CardID == cardId) uids.push_back(uid);
    }
    return uids;
  }
};

}  // namespace collectiontest
