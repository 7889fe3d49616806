/*
 * Defines the loader classes that connect placeholder node classes to the layout reader. Each
 * passes itself, its node class and zivo::SpriteLoader to zivo::NodeLoaderFor and adds no code of
 * its own. The layout table names these classes in its registrations; a read calls their loader()
 * and the reader then creates the placeholder wherever the layout uses the registered name. A new
 * placeholder therefore needs its node class, a loader here and a registration, in the table or in
 * the caller's list, before it can appear.
 */
#pragma once

#include "engine/layout/StandardNodeLoaders.h"
#include "ui/ccb/CGCCBBlessNodes.h"
#include "ui/ccb/CGCCBCardNodes.h"
#include "ui/ccb/CGCCBComboClearMoveOut.h"
#include "ui/ccb/CGCCBEffect.h"
#include "ui/ccb/CGCCBLabelNodes.h"
#include "ui/ccb/CGCCBMenubar.h"
#include "ui/ccb/CGCCBPictureNodes.h"
#include "ui/ccb/CGCCBRewardPopupPad.h"
#include "ui/ccb/CGCCBScreenAnchors.h"
#include "ui/ccb/CGCCBStrategyNodes.h"

// The loader of each placeholder class: `XLoader::loader()` makes a loader whose node is `X::create()`.
// clang-format off
class CGCCBEffectLoader : public zivo::NodeLoaderFor<CGCCBEffectLoader, CGCCBEffect, zivo::SpriteLoader> {};
// Login buttons 1 to 3 belong to one layout, eft_op_btn.ccbi, where the third is registered as
// "btnBak_op_ent" and not under a number.
class CGCCBLoginButtonNode1Loader : public zivo::NodeLoaderFor<CGCCBLoginButtonNode1Loader, CGCCBLoginButtonNode1, zivo::SpriteLoader> {};
class CGCCBLoginButtonNode2Loader : public zivo::NodeLoaderFor<CGCCBLoginButtonNode2Loader, CGCCBLoginButtonNode2, zivo::SpriteLoader> {};
class CGCCBLoginButtonNode3Loader : public zivo::NodeLoaderFor<CGCCBLoginButtonNode3Loader, CGCCBLoginButtonNode3, zivo::SpriteLoader> {};
// The three first-card loaders serve four layouts: as "crdSlt_in_crd_1" to "crdSlt_in_crd_3" in
// the entry layout, and as "crdSlt_crd_1" to "crdSlt_crd_3" in the L, M and R ones. A change to
// one of these node classes shows in all four.
class CGCCBFirstSelectCard1Loader : public zivo::NodeLoaderFor<CGCCBFirstSelectCard1Loader, CGCCBFirstSelectCard1, zivo::SpriteLoader> {};
class CGCCBFirstSelectCard2Loader : public zivo::NodeLoaderFor<CGCCBFirstSelectCard2Loader, CGCCBFirstSelectCard2, zivo::SpriteLoader> {};
class CGCCBFirstSelectCard3Loader : public zivo::NodeLoaderFor<CGCCBFirstSelectCard3Loader, CGCCBFirstSelectCard3, zivo::SpriteLoader> {};
// The number in the class matches the layout name: CGCCBMenubar1 is "barBtn_1", and so on up to 6.
class CGCCBMenubar1Loader : public zivo::NodeLoaderFor<CGCCBMenubar1Loader, CGCCBMenubar1, zivo::SpriteLoader> {};
class CGCCBMenubar2Loader : public zivo::NodeLoaderFor<CGCCBMenubar2Loader, CGCCBMenubar2, zivo::SpriteLoader> {};
class CGCCBMenubar3Loader : public zivo::NodeLoaderFor<CGCCBMenubar3Loader, CGCCBMenubar3, zivo::SpriteLoader> {};
class CGCCBMenubar4Loader : public zivo::NodeLoaderFor<CGCCBMenubar4Loader, CGCCBMenubar4, zivo::SpriteLoader> {};
class CGCCBMenubar5Loader : public zivo::NodeLoaderFor<CGCCBMenubar5Loader, CGCCBMenubar5, zivo::SpriteLoader> {};
class CGCCBMenubar6Loader : public zivo::NodeLoaderFor<CGCCBMenubar6Loader, CGCCBMenubar6, zivo::SpriteLoader> {};
class CGCCBCreatePlayerPadNodeLoader : public zivo::NodeLoaderFor<CGCCBCreatePlayerPadNodeLoader, CGCCBCreatePlayerPadNode, zivo::SpriteLoader> {};
// Uses the same name as button 3, "btnBak_op_ent", but in eft_op_ent.ccbi, so the two never meet
// in one row.
class CGCCBLoginButtonNode4Loader : public zivo::NodeLoaderFor<CGCCBLoginButtonNode4Loader, CGCCBLoginButtonNode4, zivo::SpriteLoader> {};
// One of six classes registered as "tag_stp". It is last in that row and so wins when the whole
// row is registered; to get one of the others, register that one alone through ReadLayout.
class CGCCBLevelNewLoader : public zivo::NodeLoaderFor<CGCCBLevelNewLoader, CGCCBLevelNew, zivo::SpriteLoader> {};
class CGCCBBattlePassedLoader : public zivo::NodeLoaderFor<CGCCBBattlePassedLoader, CGCCBBattlePassed, zivo::SpriteLoader> {};
class CGCCBBattleUnpassLoader : public zivo::NodeLoaderFor<CGCCBBattleUnpassLoader, CGCCBBattleUnpass, zivo::SpriteLoader> {};
// The order of declarations here has no effect. This class comes before CGCCBBattleFailPlayerDied
// here but after it in the table, and the table order decides which one "txt_btlFalCdt" gets.
class CGCCBBattleFailTimeOverLoader : public zivo::NodeLoaderFor<CGCCBBattleFailTimeOverLoader, CGCCBBattleFailTimeOver, zivo::SpriteLoader> {};
class CGCCBBattleFailPlayerDiedLoader : public zivo::NodeLoaderFor<CGCCBBattleFailPlayerDiedLoader, CGCCBBattleFailPlayerDied, zivo::SpriteLoader> {};
// One class fills six slots, "btl_bg_1" to "btl_bg_6", so the class alone does not tell which slot
// a node is in.
class CGCCBBattleEnterLoader : public zivo::NodeLoaderFor<CGCCBBattleEnterLoader, CGCCBBattleEnter, zivo::SpriteLoader> {};
class CGCCBCastEffectCharacterLoader : public zivo::NodeLoaderFor<CGCCBCastEffectCharacterLoader, CGCCBCastEffectCharacter, zivo::SpriteLoader> {};
class CGCCBCastEffectNameLoader : public zivo::NodeLoaderFor<CGCCBCastEffectNameLoader, CGCCBCastEffectName, zivo::SpriteLoader> {};
// The streak is read once in init, so m_combo must be up to date before eft_cob.ccbi is read.
class CGCCBComboNumberLoader : public zivo::NodeLoaderFor<CGCCBComboNumberLoader, CGCCBComboNumber, zivo::SpriteLoader> {};
// The placeholder empties the model's pointer when it takes the node, so a second read of its
// layout shows nothing unless a new node is handed over first.
class CGCCBComboClearMoveOutLoader : public zivo::NodeLoaderFor<CGCCBComboClearMoveOutLoader, CGCCBComboClearMoveOut, zivo::SpriteLoader> {};
// The three multipliers differ in format: a value of 1.5 shows as X1.50 for points, X1.5 for
// experience with its last zero trimmed, and X1.5 for gold, which has one decimal from the start.
class CGCCBPVPPtsParamLoader : public zivo::NodeLoaderFor<CGCCBPVPPtsParamLoader, CGCCBPVPPtsParam, zivo::SpriteLoader> {};
class CGCCBPVPExpParamLoader : public zivo::NodeLoaderFor<CGCCBPVPExpParamLoader, CGCCBPVPExpParam, zivo::SpriteLoader> {};
class CGCCBPVPGoldParamLoader : public zivo::NodeLoaderFor<CGCCBPVPGoldParamLoader, CGCCBPVPGoldParam, zivo::SpriteLoader> {};
// The four old values come from m_oldBaseInfo and fill "num_lvUp_bf_1" to "num_lvUp_bf_4" in the
// order level, cost, HP, AP.
class CGCCBOldLevelLoader : public zivo::NodeLoaderFor<CGCCBOldLevelLoader, CGCCBOldLevel, zivo::SpriteLoader> {};
class CGCCBOldCostLoader : public zivo::NodeLoaderFor<CGCCBOldCostLoader, CGCCBOldCost, zivo::SpriteLoader> {};
class CGCCBOldHpLoader : public zivo::NodeLoaderFor<CGCCBOldHpLoader, CGCCBOldHp, zivo::SpriteLoader> {};
class CGCCBOldApLoader : public zivo::NodeLoaderFor<CGCCBOldApLoader, CGCCBOldAp, zivo::SpriteLoader> {};
// The new values use m_newBaseInfo and the same order under "num_lvUp_aft_1" to "num_lvUp_aft_4".
// Both records must be filled before the level-up layout is read.
class CGCCBNewLevelLoader : public zivo::NodeLoaderFor<CGCCBNewLevelLoader, CGCCBNewLevel, zivo::SpriteLoader> {};
class CGCCBNewCostLoader : public zivo::NodeLoaderFor<CGCCBNewCostLoader, CGCCBNewCost, zivo::SpriteLoader> {};
class CGCCBNewHpLoader : public zivo::NodeLoaderFor<CGCCBNewHpLoader, CGCCBNewHp, zivo::SpriteLoader> {};
class CGCCBNewApLoader : public zivo::NodeLoaderFor<CGCCBNewApLoader, CGCCBNewAp, zivo::SpriteLoader> {};
// Of the model cards this is the one with E_FADE_OWN; the others use E_FADE_CONTENT.
class CGCCBGrowupMotherCardLoader : public zivo::NodeLoaderFor<CGCCBGrowupMotherCardLoader, CGCCBGrowupMotherCard, zivo::SpriteLoader> {};
// Shares "crdUpg_son" with CGCCBGrowupSonStrategy, which is later in the row. To show the card,
// the caller must register this loader without the strategy one after it.
class CGCCBGrowupSonCardLoader : public zivo::NodeLoaderFor<CGCCBGrowupSonCardLoader, CGCCBGrowupSonCard, zivo::SpriteLoader> {};
class CGCCBGrowupMotherStrategyLoader : public zivo::NodeLoaderFor<CGCCBGrowupMotherStrategyLoader, CGCCBGrowupMotherStrategy, zivo::SpriteLoader> {};
class CGCCBGrowupSonStrategyLoader : public zivo::NodeLoaderFor<CGCCBGrowupSonStrategyLoader, CGCCBGrowupSonStrategy, zivo::SpriteLoader> {};
// The three compose cards have the same look and differ only in the model record they read.
class CGCCBComposeMotherCardLoader : public zivo::NodeLoaderFor<CGCCBComposeMotherCardLoader, CGCCBComposeMotherCard, zivo::SpriteLoader> {};
class CGCCBComposeSonCardLoader : public zivo::NodeLoaderFor<CGCCBComposeSonCardLoader, CGCCBComposeSonCard, zivo::SpriteLoader> {};
class CGCCBComposeNewCardLoader : public zivo::NodeLoaderFor<CGCCBComposeNewCardLoader, CGCCBComposeNewCard, zivo::SpriteLoader> {};
// Reads the same record as CGCCBComposeMotherCard, so whichever screen wrote m_composeMotherCard
// last decides what both show.
class CGCCBCardBlessCardLoader : public zivo::NodeLoaderFor<CGCCBCardBlessCardLoader, CGCCBCardBlessCard, zivo::SpriteLoader> {};
class CGCCBCardBlessNameLoader : public zivo::NodeLoaderFor<CGCCBCardBlessNameLoader, CGCCBCardBlessName, zivo::SpriteLoader> {};
class CGCCBCardBlessInscriptionLoader : public zivo::NodeLoaderFor<CGCCBCardBlessInscriptionLoader, CGCCBCardBlessInscription, zivo::SpriteLoader> {};
// Shows m_buycardShow from the player model and has no tap handler, unlike the numbered cards
// below, which use the purchase result screen's list.
class CGCCBBuyCardShowLoader : public zivo::NodeLoaderFor<CGCCBBuyCardShowLoader, CGCCBBuyCardShow, zivo::SpriteLoader> {};
// Shows drawn card 1, just like CGCCBBuyCardShow10_1, but for the single-card layout.
class CGCCBBuyCardShow1Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow1Loader, CGCCBBuyCardShow1, zivo::SpriteLoader> {};
// The last number is the drawn card's position. With 7 cards drawn, slots 8 to 10 stay empty and
// the layout still loads. The purchase result screen must already be in the running scene when the
// layout is read, or all ten stay empty.
class CGCCBBuyCardShow10_1Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow10_1Loader, CGCCBBuyCardShow10_1, zivo::SpriteLoader> {};
class CGCCBBuyCardShow10_2Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow10_2Loader, CGCCBBuyCardShow10_2, zivo::SpriteLoader> {};
class CGCCBBuyCardShow10_3Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow10_3Loader, CGCCBBuyCardShow10_3, zivo::SpriteLoader> {};
class CGCCBBuyCardShow10_4Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow10_4Loader, CGCCBBuyCardShow10_4, zivo::SpriteLoader> {};
class CGCCBBuyCardShow10_5Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow10_5Loader, CGCCBBuyCardShow10_5, zivo::SpriteLoader> {};
class CGCCBBuyCardShow10_6Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow10_6Loader, CGCCBBuyCardShow10_6, zivo::SpriteLoader> {};
class CGCCBBuyCardShow10_7Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow10_7Loader, CGCCBBuyCardShow10_7, zivo::SpriteLoader> {};
class CGCCBBuyCardShow10_8Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow10_8Loader, CGCCBBuyCardShow10_8, zivo::SpriteLoader> {};
class CGCCBBuyCardShow10_9Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow10_9Loader, CGCCBBuyCardShow10_9, zivo::SpriteLoader> {};
class CGCCBBuyCardShow10_10Loader : public zivo::NodeLoaderFor<CGCCBBuyCardShow10_10Loader, CGCCBBuyCardShow10_10, zivo::SpriteLoader> {};
// Pieces 1 to 10 match "sttOut_stt_1" to "sttOut_stt_10" in eft_sttOut.ccbi.
class CGCCBBuyStratePiece1Loader : public zivo::NodeLoaderFor<CGCCBBuyStratePiece1Loader, CGCCBBuyStratePiece1, zivo::SpriteLoader> {};
class CGCCBBuyStratePiece2Loader : public zivo::NodeLoaderFor<CGCCBBuyStratePiece2Loader, CGCCBBuyStratePiece2, zivo::SpriteLoader> {};
class CGCCBBuyStratePiece3Loader : public zivo::NodeLoaderFor<CGCCBBuyStratePiece3Loader, CGCCBBuyStratePiece3, zivo::SpriteLoader> {};
class CGCCBBuyStratePiece4Loader : public zivo::NodeLoaderFor<CGCCBBuyStratePiece4Loader, CGCCBBuyStratePiece4, zivo::SpriteLoader> {};
class CGCCBBuyStratePiece5Loader : public zivo::NodeLoaderFor<CGCCBBuyStratePiece5Loader, CGCCBBuyStratePiece5, zivo::SpriteLoader> {};
class CGCCBBuyStratePiece6Loader : public zivo::NodeLoaderFor<CGCCBBuyStratePiece6Loader, CGCCBBuyStratePiece6, zivo::SpriteLoader> {};
class CGCCBBuyStratePiece7Loader : public zivo::NodeLoaderFor<CGCCBBuyStratePiece7Loader, CGCCBBuyStratePiece7, zivo::SpriteLoader> {};
class CGCCBBuyStratePiece8Loader : public zivo::NodeLoaderFor<CGCCBBuyStratePiece8Loader, CGCCBBuyStratePiece8, zivo::SpriteLoader> {};
class CGCCBBuyStratePiece9Loader : public zivo::NodeLoaderFor<CGCCBBuyStratePiece9Loader, CGCCBBuyStratePiece9, zivo::SpriteLoader> {};
class CGCCBBuyStratePiece10Loader : public zivo::NodeLoaderFor<CGCCBBuyStratePiece10Loader, CGCCBBuyStratePiece10, zivo::SpriteLoader> {};
// Fills "wnd_awd", the only custom name in eft_wndFlsIn.ccbi.
class CGCCBRewardPopupPadLoader : public zivo::NodeLoaderFor<CGCCBRewardPopupPadLoader, CGCCBRewardPopupPad, zivo::SpriteLoader> {};
// clang-format on
