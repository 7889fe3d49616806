/*
 * Reads placeholders out of the packaged layouts and checks what each loader class puts into them:
 * pictures, numbers, card and strategy widgets, and how far a fade set on the placeholder reaches.
 * Values the content depends on are written to the player model, or to the screen that owns the
 * cards, before the layout is read. ReadOne replaces the loader of one name for one read, while
 * Text and ContentFile turn the content into strings that also cover a missing node. The model is
 * shared state, so the fixture copies it before each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/CGLevelInfoManager.h"
#include "engine/layout/StandardNodeLoaders.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "ui/GameDataScreenTest.h"
#include "ui/ccb/CGCCBLayouts.h"
#include "ui/ccb/CGCCBLoaders.h"
#include "ui/ccb/CGCCBRewardPopupPad.h"
#include "ui/popup/CGRewardPopupLayer.h"
#include "ui/widget/CardSprite.h"
#include "ui/widget/InscriptionSprite.h"
#include "ui/widget/StrategyPieceSprite.h"

namespace {

class CGCCBNodesTest : public gamedatatest::GameDataScreenTest {
 protected:
  void SetUp() override {
    GameDataScreenTest::SetUp();
    RegisterHostScreens();
    runRootScene();
    model = CGPlayerClientInfoManager::Instance();
    // Copied after the base fixture has set the battle speed and the root scene runs, so the
    // restored state includes what those steps left in the model.
    saved = *model;
  }
  void TearDown() override {
    *model = saved;
    // The model is already restored here, so the scene and the game data are torn down with the
    // saved values rather than those of the test.
    GameDataScreenTest::TearDown();
  }
  // The node a layout makes for `name` when `Loader` is registered under it (the other names as the table
  // gives them).
  template <class Loader>
  zivo::Node* ReadOne(const char* path, const char* name) {
    return ReadOne(path, name, &CGCCBMakeLoader<Loader>);
  }
  zivo::Node* ReadOne(const std::string& path, const char* name, zivo::NodeLoader* (*loader)()) {
    const CGCCBLayoutInfo* info = CGCCBLayouts::Find(path);
    std::vector<CGCCBRegistration> names = info ? info->names : std::vector<CGCCBRegistration>();
    // Appended after the table's rows, because the later registration of a name has to win. The
    // stamp test depends on it: tag_stp shows three different pictures from the same layout.
    names.push_back({name, loader});
    CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(path, rootScene(), names);
    // Null stands for a layout that was not read as well as for a name that is not in it.
    return read.root ? read.root->findDescendantByName(name) : nullptr;
  }
  // Handles two label classes. A null node or a node of another class gives the marker text, so a
  // missing label shows up as a failed string comparison instead of a crash.
  static std::string Text(const zivo::Node* node) {
    if (auto* label = dynamic_cast<const zivo::LabelBMFont*>(node)) return label->getString();
    if (auto* label = dynamic_cast<const zivo::LabelTTF*>(node)) return label->getString();
    return "<none>";
  }
  // The two marker strings keep two failures apart: a node that is absent or no CGCCBNode, and a
  // placeholder whose content is absent or no sprite.
  static std::string ContentFile(const zivo::Node* node) {
    auto* placeholder = dynamic_cast<const CGCCBNode*>(node);
    return placeholder ? File(placeholder->GetContent()) : "<no placeholder>";
  }

  CGPlayerClientInfoManager* model = nullptr;
  CGPlayerClientInfoManager saved;
};

// One name of eft_stp.ccbi stands for different stamps in different reads.
TEST_F(CGCCBNodesTest, TheStampLayoutShowsTheClassRegisteredForTheRead) {
  const char* path = "ccbPic/ccbPic/eft_stp.ccbi";
  EXPECT_EQ(ContentFile(ReadOne<CGCCBLevelNewLoader>(path, "tag_stp")), "LevelMenu/tag_new.png");
  EXPECT_EQ(ContentFile(ReadOne<CGCCBBattlePassedLoader>(path, "tag_stp")), "BonusMenu/tag_pas.png");
  EXPECT_EQ(ContentFile(ReadOne<CGCCBBattleUnpassLoader>(path, "tag_stp")), "BonusMenu/tag_unPas.png");
}

TEST_F(CGCCBNodesTest, PicturesPickedFromTheGameState) {
  struct Case {
    int background;
    int castEffect;
    std::string enter;
    std::string character;
    std::string name;
  };
  // Backgrounds 1, 5 and 12 show their own picture, while 0, 13 and -2 fall back to background1.
  // The cast pictures do not follow one offset: 500 and 502 give 2 and 4, but 504 and 507 give 5
  // and 8, and 503 and 0 give none.
  const std::vector<Case> cases = {
      {0, 500, "BackGround/background1.jpg", "btlCst/img_btlCstChr2.png", "btlCst/img_btlCstNam2.png"},
      {1, 502, "BackGround/background1.jpg", "btlCst/img_btlCstChr4.png", "btlCst/img_btlCstNam4.png"},
      {12, 504, "BackGround/background12.jpg", "btlCst/img_btlCstChr5.png", "btlCst/img_btlCstNam5.png"},
      {13, 507, "BackGround/background1.jpg", "btlCst/img_btlCstChr8.png", "btlCst/img_btlCstNam8.png"},
      {5, 503, "BackGround/background5.jpg", "<none>", "<none>"},
      {-2, 0, "BackGround/background1.jpg", "<none>", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    model->m_currentBattleBackGround = c.background;
    model->m_castEffectId = c.castEffect;
    EXPECT_EQ(ContentFile(ReadOne<CGCCBBattleEnterLoader>("ccbPic/ccbPic/eft_btl.ccbi", "btl_bg_1")),
              c.enter);
    const CGCCBLayoutInfo* cast = CGCCBLayouts::Find("ccbPic/ccbPic/eft_btlCst.ccbi");
    CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(cast->path, rootScene(), cast->names);
    ASSERT_NE(read.root, nullptr);
    zivo::Node* character = read.root->findDescendantByName("btl_cst_chr");
    EXPECT_EQ(ContentFile(character), c.character);
    EXPECT_EQ(ContentFile(read.root->findDescendantByName("btl_cst_nam")), c.name);
    character->setOpacity(40);  // an empty cast placeholder fades nothing, not even itself
    // Checked in the cases with a picture too: the placeholder itself stays at 255 whether or not
    // it has content.
    EXPECT_EQ(character->getOpacity(), 255);
  }
}

TEST_F(CGCCBNodesTest, NumbersReadFromThePlayerModel) {
  const char* stamp = "ccbPic/ccbPic/eft_stp.ccbi";
  struct Multiplier {
    float value;
    std::string pts, exp, gold;
  };
  // The three labels format the same value differently: points with two decimals, experience with
  // one or two as needed, gold with one. So 1.25 reads X1.25, X1.25 and X1.2, and 2.05f, stored
  // slightly below 2.05, gives gold X2.0.
  for (const Multiplier& m : std::vector<Multiplier>{{1.5f, "X1.50", "X1.5", "X1.5"},
                                                     {1.25f, "X1.25", "X1.25", "X1.2"},
                                                     {1.0f, "X1.00", "X1.0", "X1.0"},
                                                     {2.05f, "X2.05", "X2.05", "X2.0"}}) {
    SCOPED_TRACE(m.value);
    model->m_ptsParam = model->m_expParam = model->m_goldParam = m.value;
    auto content = [&](zivo::Node* node) { return Text(dynamic_cast<CGCCBNode*>(node)->GetContent()); };
    EXPECT_EQ(content(ReadOne<CGCCBPVPPtsParamLoader>(stamp, "tag_stp")), m.pts);
    EXPECT_EQ(content(ReadOne<CGCCBPVPExpParamLoader>(stamp, "tag_stp")), m.exp);
    EXPECT_EQ(content(ReadOne<CGCCBPVPGoldParamLoader>(stamp, "tag_stp")), m.gold);
  }
  // The label is not the combo itself: 4 shows 3 and 2 shows 1, one less in both cases, but 1
  // shows 15 rather than 0.
  for (auto [combo, shown] : {std::pair(1, "15"), std::pair(4, "3"), std::pair(2, "1")}) {
    model->m_playerInfo.m_pvpEventInfo.m_combo = combo;
    const CGCCBLayoutInfo* info = CGCCBLayouts::Find("ccbPic/ccbPic/eft_cob.ccbi");
    CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(info->path, rootScene(), info->names);
    auto* number = dynamic_cast<CGCCBNode*>(read.root->findDescendantByName("combo_number"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(Text(number->GetContent()), shown) << combo;
  }

  // All eight values differ, so a label that reads the wrong field or the wrong side cannot match
  // by accident.
  model->m_oldBaseInfo.m_level = 9;
  model->m_oldBaseInfo.m_cost = 30;
  model->m_oldBaseInfo.m_Hp = 1200;
  model->m_oldBaseInfo.m_AP = 40;
  model->m_newBaseInfo.m_level = 10;
  model->m_newBaseInfo.m_cost = 32;
  model->m_newBaseInfo.m_Hp = 1300;
  model->m_newBaseInfo.m_AP = 45;
  const CGCCBLayoutInfo* info = CGCCBLayouts::Find("ccbPic/ccbPic/eft_wnd_lvUp.ccbi");
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(info->path, rootScene(), info->names);
  ASSERT_NE(read.root, nullptr);
  std::vector<std::string> shown;
  // The order of the list is level, cost, HP and AP of the old info, then the same four of the new
  // one. A missing node adds a marker, so one comparison reports every gap.
  for (const char* side : {"bf", "aft"}) {
    for (int i = 1; i <= 4; ++i) {
      auto* node = dynamic_cast<CGCCBNode*>(
          read.root->findDescendantByName(std::string("num_lvUp_") + side + "_" + std::to_string(i)));
      shown.push_back(node ? Text(node->GetContent()) : "<missing>");
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"9", "30", "1200", "40", "10", "32", "1300", "45"}));
}

TEST_F(CGCCBNodesTest, TenCardResultWithSevenCardsFillsSevenSlotsAndForwardsTaps) {
  auto* screen =
      dynamic_cast<gamedatatest::DrawnCardsScreen*>(rootScene()->GetLayer(CGDrawnCardsHost::kScreenId));
  ASSERT_NE(screen, nullptr);
  for (int i = 0; i < 7; ++i) {
    cardbattle::CardInfo card;
    // Cards alternate 1, 5, 1, 5 from index 0. Slots count from 1, so slot n shows cards[n - 1]
    // and the odd slots expect card 1.
    card.m_CardID = i % 2 == 0 ? 1 : 5;
    card.m_Stars = 1;
    screen->cards.push_back(card);
  }
  const CGCCBLayoutInfo* info = CGCCBLayouts::Find("ccbPic/ccbPic/eft_crdOut10.ccbi");
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(info->path, screen, info->names);
  ASSERT_NE(read.root, nullptr);
  // The layout has to be in the scene for the time steps and the tap below to reach it.
  rootScene()->addChild(read.root, 10);
  for (int n = 1; n <= 10; ++n) {
    auto* slot =
        dynamic_cast<CGCCBNode*>(read.root->findDescendantByName("crdOut_crd_qut10_" + std::to_string(n)));
    ASSERT_NE(slot, nullptr) << n;
    auto* card = dynamic_cast<CardSprite*>(slot->GetContent());
    EXPECT_EQ(card != nullptr, n <= 7) << n;
    if (card != nullptr) {
      EXPECT_EQ(card->GetCardInfo().m_CardID, n % 2 == 1 ? 1 : 5) << n;
    }
  }
  stepSeconds(1.2);  // the layout's fade-in ends
  auto* third = dynamic_cast<CGCCBNode*>(read.root->findDescendantByName("crdOut_crd_qut10_3"));
  tapNode(third->GetContent());
  // Exactly one call is expected, and the assertion guards the index below. The sender is the card
  // widget, not the slot around it.
  ASSERT_EQ(screen->clicked.size(), 1u);
  EXPECT_EQ(screen->clicked[0], third->GetContent());
  read.root->removeFromParent();
}

TEST_F(CGCCBNodesTest, HandOverRecordsOfGrowthCompositionBlessAndPurchase) {
  model->m_growupMotherCard.m_CardID = 1;
  model->m_growupSonCard.m_CardID = 5;
  model->m_composeMotherCard.m_CardID = 7;
  model->m_composeSonCard.m_CardID = 1;
  model->m_composeNewCard.m_CardID = 5;
  model->m_buycardShow.m_CardID = 7;
  model->m_blessInscriptionId = 2000;
  model->m_growupMotherStrategy.m_StrategyID = 1;
  model->m_growupSonStrategy.m_StrategyID = 3;
  model->m_buyStrategyPieceID = {1, 3, 1};
  struct Case {
    const char* layout;
    const char* name;
    zivo::NodeLoader* (*loader)();
    int cardId;  // 0: a strategy widget, -1: an inscription, -2: a piece
    // A CardSprite type when cardId is positive and a StrategySprite type when it is 0.
    int type;
    float scale;
    CGCCBNode::Fade fade;
  };
  // The name crdUpg_son appears twice, because the loader registered for the read decides whether
  // that slot holds a card or a strategy.
  const std::vector<Case> cases = {
      {"eft_crdUpgLgt", "upg_crd_slt", &CGCCBMakeLoader<CGCCBGrowupMotherCardLoader>, 1,
       CardSprite::E_TYPE_FULL, 1, CGCCBNode::E_FADE_OWN},
      {"eft_crdUpg_son", "crdUpg_son", &CGCCBMakeLoader<CGCCBGrowupSonCardLoader>, 5, CardSprite::E_TYPE_HEAD,
       0.5f, CGCCBNode::E_FADE_CONTENT},
      {"eft_crdCmp", "cmp_crd_slt_1", &CGCCBMakeLoader<CGCCBComposeMotherCardLoader>, 7,
       CardSprite::E_TYPE_FULL, 0.925f, CGCCBNode::E_FADE_CONTENT},
      {"eft_crdCmp", "cmp_crd_slt_2", &CGCCBMakeLoader<CGCCBComposeSonCardLoader>, 1, CardSprite::E_TYPE_FULL,
       0.925f, CGCCBNode::E_FADE_CONTENT},
      {"eft_crdCmp", "cmp_crd_aft", &CGCCBMakeLoader<CGCCBComposeNewCardLoader>, 5, CardSprite::E_TYPE_FULL,
       0.925f, CGCCBNode::E_FADE_CONTENT},
      {"eft_crdBls", "bls_crd", &CGCCBMakeLoader<CGCCBCardBlessCardLoader>, 7, CardSprite::E_TYPE_FULL,
       0.925f, CGCCBNode::E_FADE_CONTENT},
      {"eft_crdOutNml", "crdOut_crd", &CGCCBMakeLoader<CGCCBBuyCardShowLoader>, 7, CardSprite::E_TYPE_FULL, 1,
       CGCCBNode::E_FADE_CONTENT},
      {"eft_sttUpgLgt", "upg_stt_slt", &CGCCBMakeLoader<CGCCBGrowupMotherStrategyLoader>, 0,
       StrategySprite::E_TYPE_LARGE, 1, CGCCBNode::E_FADE_OWN},
      {"eft_crdBls", "bls_glp", &CGCCBMakeLoader<CGCCBCardBlessInscriptionLoader>, -1,
       InscriptionSprite::E_TYPE_LARGE, 0.925f, CGCCBNode::E_FADE_CONTENT},
      {"eft_crdUpg_son", "crdUpg_son", &CGCCBMakeLoader<CGCCBGrowupSonStrategyLoader>, 0,
       StrategySprite::E_TYPE_SMALL, 0.5f, CGCCBNode::E_FADE_CONTENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* node = dynamic_cast<CGCCBNode*>(
        ReadOne(std::string("ccbPic/ccbPic/") + c.layout + ".ccbi", c.name, c.loader));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetContent(), nullptr);
    EXPECT_FLOAT_EQ(node->GetContent()->getScale(), c.scale);
    EXPECT_EQ(node->GetFade(), c.fade);
    // The sign of cardId selects the widget class the content must have; content of another class
    // fails the cast and ends the test.
    if (c.cardId > 0) {
      auto* card = dynamic_cast<CardSprite*>(node->GetContent());
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(card->GetCardInfo().m_CardID, c.cardId);
      EXPECT_EQ(card->getCardSpriteType(), c.type);
    } else if (c.cardId == 0) {
      auto* strategy = dynamic_cast<StrategySprite*>(node->GetContent());
      ASSERT_NE(strategy, nullptr);
      EXPECT_EQ(strategy->GetType(), c.type);
    } else {
      auto* inscription = dynamic_cast<InscriptionSprite*>(node->GetContent());
      ASSERT_NE(inscription, nullptr);
      EXPECT_EQ(inscription->GetId(), 2000);
    }
  }
  const CGCCBLayoutInfo* pieces = CGCCBLayouts::Find("ccbPic/ccbPic/eft_sttOut.ccbi");
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(pieces->path, rootScene(), pieces->names);
  ASSERT_NE(read.root, nullptr);
  std::vector<int> shown;
  for (int n = 1; n <= 10; ++n) {
    auto* node = dynamic_cast<CGCCBNode*>(read.root->findDescendantByName("sttOut_stt_" + std::to_string(n)));
    auto* piece = node ? dynamic_cast<StrategyPieceSprite*>(node->GetContent()) : nullptr;
    // Packs id and count into one number, with 0 for an empty slot. The pieces 1, 3, 1 become 11,
    // 31, 11: the repeated piece keeps its own slot with a count of 1 instead of being merged into
    // 12.
    shown.push_back(piece ? piece->GetPieceInfo().m_StrategyID * 10 + piece->GetPieceInfo().m_count : 0);
  }
  EXPECT_EQ(shown, (std::vector<int>{11, 31, 11, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CGCCBNodesTest, FadesReachTheNodesTheirClassNames) {
  // The bless layout takes its card from the composition record, so id 1 leads to Name/1.png, the
  // picture the base fixture saves to disk.
  model->m_composeMotherCard.m_CardID = 1;
  const CGCCBLayoutInfo* bless = CGCCBLayouts::Find("ccbPic/ccbPic/eft_crdBls.ccbi");
  CGCCBLayouts::Read read = CGCCBLayouts::ReadLayout(bless->path, rootScene(), bless->names);
  ASSERT_NE(read.root, nullptr);
  auto* name = dynamic_cast<CGCCBNode*>(read.root->findDescendantByName("bls_crd_nam"));
  ASSERT_NE(name, nullptr);
  ASSERT_NE(name->GetContent(), nullptr);
  EXPECT_EQ(File(name->GetContent()), "Name/1.png");
  EXPECT_EQ(name->GetContent()->getPosition(), zivo::Vec2(-124, -237));
  // A content-only fade: opacity and colour are both passed on to the picture, and the placeholder
  // keeps 255.
  name->setOpacity(60);
  name->setColor(zivo::Color3B(10, 20, 30));
  EXPECT_EQ(name->GetContent()->getOpacity(), 60);
  EXPECT_EQ(name->GetContent()->getColor(), zivo::Color3B(10, 20, 30));
  EXPECT_EQ(name->getOpacity(), 255);

  // Own and content (the enter-game button), own only (the new-level mark), own and every child (a starter
  // card anchor holding the screen's card).
  auto* enter = dynamic_cast<CGCCBNode*>(
      ReadOne<CGCCBLoginButtonNode4Loader>("ccbPic/ccbPic/eft_op_ent.ccbi", "btnBak_op_ent"));
  ASSERT_NE(enter, nullptr);
  enter->setOpacity(70);
  EXPECT_EQ(enter->getOpacity(), 70);
  EXPECT_EQ(enter->GetContent()->getOpacity(), 70);
  auto* mark =
      dynamic_cast<CGCCBNode*>(ReadOne<CGCCBLevelNewLoader>("ccbPic/ccbPic/eft_stp.ccbi", "tag_stp"));
  ASSERT_NE(mark, nullptr);
  mark->setOpacity(80);
  EXPECT_EQ(mark->getOpacity(), 80);
  // This class fades only itself, so its picture stays at full opacity.
  EXPECT_EQ(mark->GetContent()->getOpacity(), 255);
  auto* anchor = dynamic_cast<CGCCBNode*>(
      ReadOne<CGCCBFirstSelectCard2Loader>("ccbPic/ccbPic/eft_crdSlt_in.ccbi", "crdSlt_in_crd_2"));
  ASSERT_NE(anchor, nullptr);
  zivo::Node* card = CardSprite::create(1);
  zivo::Node* other = zivo::Sprite::create("UI/Common/bgmask.png");
  anchor->addChild(card);
  anchor->addChild(other);
  anchor->setOpacity(90);
  EXPECT_EQ(card->getOpacity(), 90);
  EXPECT_EQ(other->getOpacity(), 90);
}

TEST_F(CGCCBNodesTest, ComboResetTakesTheResultNodeInOnce) {
  zivo::Node* holder = zivo::Node::create();
  zivo::Node* content = zivo::Node::create();
  // The content starts under another parent, so taking it in means moving it away from holder.
  holder->addChild(content);
  model->m_pvpRewardLayerRootNode = content;
  auto* takeIn = dynamic_cast<CGCCBNode*>(
      ReadOne<CGCCBComboClearMoveOutLoader>("ccbPic/ccbPic/eft_cobMax.ccbi", "txt_cob"));
  ASSERT_NE(takeIn, nullptr);
  EXPECT_EQ(takeIn->GetContent(), content);
  EXPECT_EQ(content->getParent(), takeIn);
  EXPECT_EQ(content->getPosition(), zivo::Vec2(2, 2));
  // The record is cleared when the node is taken in, so the second read finds nothing and the
  // content stays with the first placeholder.
  EXPECT_EQ(model->m_pvpRewardLayerRootNode, nullptr);
  auto* again = dynamic_cast<CGCCBNode*>(
      ReadOne<CGCCBComboClearMoveOutLoader>("ccbPic/ccbPic/eft_cobMax.ccbi", "txt_cob"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetContent(), nullptr);
  EXPECT_EQ(content->getParent(), takeIn);
}

// The new-content pop-up plays its layout for each notice; the pad shows the notice playing.
TEST_F(CGCCBNodesTest, NewContentPadShowsTheNoticePlaying) {
  // The texts for kinds 1 and 2 contain names looked up by id in the level data, so it is loaded
  // before a notice is shown.
  ASSERT_EQ(CGLevelInfoManager::Create()->Load(testsupport::resourcePath("LevelInfo.xml")), 1);
  struct Case {
    int kind;
    int id;
    std::string title;
    std::string text;
    std::string tip;
  };
  // The kind selects the title and the id the text. Id 999 keeps the title but leaves out both
  // lines, id 12345 gets an empty name before the colon, and kind 7 shows nothing at all.
  const std::vector<Case> cases = {
      {3, 2, "BonusMenu/tlt_wndLck.png", "A new lineup slot is open", "Put more cards into your lineup."},
      {1, 2, "BonusMenu/tlt_wndLck.png", "Battle field Raven Marsh is open", "Open it on the world map."},
      {2, 1, "BonusMenu/tlt_wndLck.png", "Campaign Ember Spire is open", "Open it from the campaign list."},
      {1, 999, "BonusMenu/tlt_wndLck.png", "<none>", "<none>"},
      {2, 999, "BonusMenu/tlt_wndLck.png", "<none>", "<none>"},
      {0, 12345, "BonusMenu/tlt_wndAwd.png", ": ready to collect", "Collect it on the reward screen."},
      {7, 1, "<none>", "<none>", "<none>"},
  };
  CGRewardPopupLayer* popup = rootScene()->GetRewardPopupLayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.id));
    popup->ShowReward({{c.kind, c.id}});
    auto* pad = dynamic_cast<CGCCBRewardPopupPad*>(findByName(popup, "wnd_awd"));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(File(pad->GetTitle()), c.title);
    EXPECT_EQ(Text(pad->GetText()), c.text);
    EXPECT_EQ(Text(pad->GetTip()), c.tip);
    if (pad->GetTitle() != nullptr) {
      pad->setOpacity(30);
      EXPECT_EQ(pad->GetTitle()->getOpacity(), 30);
    }
    // Waits past the end of the notice, so the next case starts with an idle pop-up.
    stepSeconds(2.2);  // the notice ends
    EXPECT_FALSE(popup->IsRunning());
  }
}

}  // namespace
