/*
 * Keeps the table that ties layout paths to the loaders of their custom class names, and reads
 * layouts with them. ReadWithItsNames looks up the row of a path and passes its registrations to
 * ReadLayout, which puts them on top of the standard loaders and builds the node tree. A caller
 * that needs one particular class under a shared name calls ReadLayout with its own list instead.
 * The table is the only state kept between reads; loaders and library are made anew for each one.
 */
#include "ui/ccb/CGCCBLayouts.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "ui/ccb/CGCCBLoaders.h"

namespace {

// Pairs a class name with the factory of one loader class. Only the pointer to the name is stored,
// so the text must live as long as the row; the string literals in the table do.
template <class Loader>
CGCCBRegistration Name(const char* name) {
  // The template instance gives different loader classes one function signature, so they fit in
  // the same list. No loader is made here; that waits until ReadLayout calls the function.
  return CGCCBRegistration{name, &CGCCBMakeLoader<Loader>};
}

}  // namespace

// The table is built on the first call and stays unchanged until the program ends, so references
// to it and row pointers from Find can be kept.
const std::vector<CGCCBLayoutInfo>& CGCCBLayouts::All() {
  // Order matters where a row repeats a name, because the last registration wins when the whole
  // row is used: "tag_stp" then becomes CGCCBLevelNew, "txt_btlFalCdt" becomes
  // CGCCBBattleFailTimeOver and "crdUpg_son" becomes CGCCBGrowupSonStrategy. The same name in two
  // rows does not clash: "btnBak_op_ent" means CGCCBLoginButtonNode3 in eft_op_btn.ccbi and
  // CGCCBLoginButtonNode4 in eft_op_ent.ccbi.
  static const std::vector<CGCCBLayoutInfo> layouts = {
      {"ccbPic/ccbPic/eft_bar_btn.ccbi",
       {Name<CGCCBMenubar1Loader>("barBtn_1"), Name<CGCCBMenubar2Loader>("barBtn_2"),
        Name<CGCCBMenubar3Loader>("barBtn_3"), Name<CGCCBMenubar4Loader>("barBtn_4"),
        Name<CGCCBMenubar5Loader>("barBtn_5"), Name<CGCCBMenubar6Loader>("barBtn_6")}},
      {"ccbPic/ccbPic/eft_op_btn.ccbi",
       {Name<CGCCBLoginButtonNode1Loader>("btnBak_op_1"), Name<CGCCBLoginButtonNode2Loader>("btnBak_op_2"),
        Name<CGCCBLoginButtonNode3Loader>("btnBak_op_ent")}},
      {"ccbPic/ccbPic/eft_op_ent.ccbi", {Name<CGCCBLoginButtonNode4Loader>("btnBak_op_ent")}},
      {"ccbPic/ccbPic/eft_crdSlt_in.ccbi",
       {Name<CGCCBFirstSelectCard1Loader>("crdSlt_in_crd_1"),
        Name<CGCCBFirstSelectCard2Loader>("crdSlt_in_crd_2"),
        Name<CGCCBFirstSelectCard3Loader>("crdSlt_in_crd_3")}},
      {"ccbPic/ccbPic/eft_crdSlt_L.ccbi",
       {Name<CGCCBFirstSelectCard1Loader>("crdSlt_crd_1"), Name<CGCCBFirstSelectCard2Loader>("crdSlt_crd_2"),
        Name<CGCCBFirstSelectCard3Loader>("crdSlt_crd_3")}},
      {"ccbPic/ccbPic/eft_crdSlt_M.ccbi",
       {Name<CGCCBFirstSelectCard1Loader>("crdSlt_crd_1"), Name<CGCCBFirstSelectCard2Loader>("crdSlt_crd_2"),
        Name<CGCCBFirstSelectCard3Loader>("crdSlt_crd_3")}},
      {"ccbPic/ccbPic/eft_crdSlt_R.ccbi",
       {Name<CGCCBFirstSelectCard1Loader>("crdSlt_crd_1"), Name<CGCCBFirstSelectCard2Loader>("crdSlt_crd_2"),
        Name<CGCCBFirstSelectCard3Loader>("crdSlt_crd_3")}},
      {"ccbPic/ccbPic/eft_crt.ccbi", {Name<CGCCBCreatePlayerPadNodeLoader>("crt_wnd")}},
      {"ccbPic/ccbPic/eft_cob.ccbi",
       {Name<CGCCBEffectLoader>("combo_window"), Name<CGCCBComboNumberLoader>("combo_number")}},
      {"ccbPic/ccbPic/eft_cobMax.ccbi", {Name<CGCCBComboClearMoveOutLoader>("txt_cob")}},
      {"ccbPic/ccbPic/eft_wnd_lvUp.ccbi",
       {Name<CGCCBOldLevelLoader>("num_lvUp_bf_1"), Name<CGCCBOldCostLoader>("num_lvUp_bf_2"),
        Name<CGCCBOldHpLoader>("num_lvUp_bf_3"), Name<CGCCBOldApLoader>("num_lvUp_bf_4"),
        Name<CGCCBNewLevelLoader>("num_lvUp_aft_1"), Name<CGCCBNewCostLoader>("num_lvUp_aft_2"),
        Name<CGCCBNewHpLoader>("num_lvUp_aft_3"), Name<CGCCBNewApLoader>("num_lvUp_aft_4")}},
      {"ccbPic/ccbPic/eft_stp.ccbi",
       {Name<CGCCBPVPPtsParamLoader>("tag_stp"), Name<CGCCBPVPExpParamLoader>("tag_stp"),
        Name<CGCCBPVPGoldParamLoader>("tag_stp"), Name<CGCCBBattlePassedLoader>("tag_stp"),
        Name<CGCCBBattleUnpassLoader>("tag_stp"), Name<CGCCBLevelNewLoader>("tag_stp")}},
      {"ccbPic/ccbPic/eft_btl.ccbi",
       {Name<CGCCBBattleEnterLoader>("btl_bg_1"), Name<CGCCBBattleEnterLoader>("btl_bg_2"),
        Name<CGCCBBattleEnterLoader>("btl_bg_3"), Name<CGCCBBattleEnterLoader>("btl_bg_4"),
        Name<CGCCBBattleEnterLoader>("btl_bg_5"), Name<CGCCBBattleEnterLoader>("btl_bg_6")}},
      {"ccbPic/ccbPic/eft_btlFalCdt.ccbi",
       {Name<CGCCBBattleFailPlayerDiedLoader>("txt_btlFalCdt"),
        Name<CGCCBBattleFailTimeOverLoader>("txt_btlFalCdt")}},
      {"ccbPic/ccbPic/eft_btlEd.ccbi", {Name<CGCCBEffectLoader>("anm_vct")}},
      {"ccbPic/ccbPic/eft_btlCst.ccbi",
       {Name<CGCCBCastEffectCharacterLoader>("btl_cst_chr"), Name<CGCCBCastEffectNameLoader>("btl_cst_nam")}},
      {"ccbPic/ccbPic/eft_temSklTxt.ccbi",
       {Name<CGCCBEffectLoader>("temSkl_crd_1"), Name<CGCCBEffectLoader>("temSklTxt")}},
      {"ccbPic/ccbPic/eft_temSkl1.ccbi", {Name<CGCCBEffectLoader>("temSkl_crd_1")}},
      {"ccbPic/ccbPic/eft_temSkl2.ccbi", {Name<CGCCBEffectLoader>("temSkl_crd_2")}},
      {"ccbPic/ccbPic/eft_crdOutNml.ccbi", {Name<CGCCBBuyCardShowLoader>("crdOut_crd")}},
      {"ccbPic/ccbPic/eft_crdOut1.ccbi", {Name<CGCCBBuyCardShow1Loader>("crdOut_crd_qut1")}},
      {"ccbPic/ccbPic/eft_crdOut10.ccbi",
       {Name<CGCCBBuyCardShow10_1Loader>("crdOut_crd_qut10_1"),
        Name<CGCCBBuyCardShow10_2Loader>("crdOut_crd_qut10_2"),
        Name<CGCCBBuyCardShow10_3Loader>("crdOut_crd_qut10_3"),
        Name<CGCCBBuyCardShow10_4Loader>("crdOut_crd_qut10_4"),
        Name<CGCCBBuyCardShow10_5Loader>("crdOut_crd_qut10_5"),
        Name<CGCCBBuyCardShow10_6Loader>("crdOut_crd_qut10_6"),
        Name<CGCCBBuyCardShow10_7Loader>("crdOut_crd_qut10_7"),
        Name<CGCCBBuyCardShow10_8Loader>("crdOut_crd_qut10_8"),
        Name<CGCCBBuyCardShow10_9Loader>("crdOut_crd_qut10_9"),
        Name<CGCCBBuyCardShow10_10Loader>("crdOut_crd_qut10_10")}},
      {"ccbPic/ccbPic/eft_crdUpg_son.ccbi",
       {Name<CGCCBGrowupSonCardLoader>("crdUpg_son"), Name<CGCCBGrowupSonStrategyLoader>("crdUpg_son")}},
      {"ccbPic/ccbPic/eft_crdUpgLgt.ccbi", {Name<CGCCBGrowupMotherCardLoader>("upg_crd_slt")}},
      {"ccbPic/ccbPic/eft_sttUpgLgt.ccbi", {Name<CGCCBGrowupMotherStrategyLoader>("upg_stt_slt")}},
      {"ccbPic/ccbPic/eft_crdCmp.ccbi",
       {Name<CGCCBComposeMotherCardLoader>("cmp_crd_slt_1"), Name<CGCCBComposeSonCardLoader>("cmp_crd_slt_2"),
        Name<CGCCBComposeNewCardLoader>("cmp_crd_aft")}},
      {"ccbPic/ccbPic/eft_crdBls.ccbi",
       {Name<CGCCBCardBlessCardLoader>("bls_crd"), Name<CGCCBCardBlessNameLoader>("bls_crd_nam"),
        Name<CGCCBCardBlessInscriptionLoader>("bls_glp")}},
      {"ccbPic/ccbPic/eft_sttOut.ccbi",
       {Name<CGCCBBuyStratePiece1Loader>("sttOut_stt_1"), Name<CGCCBBuyStratePiece2Loader>("sttOut_stt_2"),
        Name<CGCCBBuyStratePiece3Loader>("sttOut_stt_3"), Name<CGCCBBuyStratePiece4Loader>("sttOut_stt_4"),
        Name<CGCCBBuyStratePiece5Loader>("sttOut_stt_5"), Name<CGCCBBuyStratePiece6Loader>("sttOut_stt_6"),
        Name<CGCCBBuyStratePiece7Loader>("sttOut_stt_7"), Name<CGCCBBuyStratePiece8Loader>("sttOut_stt_8"),
        Name<CGCCBBuyStratePiece9Loader>("sttOut_stt_9"),
        Name<CGCCBBuyStratePiece10Loader>("sttOut_stt_10")}},
      {"ccbPic/ccbPic/eft_wndFlsIn.ccbi", {Name<CGCCBRewardPopupPadLoader>("wnd_awd")}},
      {"ccbPic/ccbPic/eft_op_cld.ccbi", {}},
      {"ccbPic/ccbPic/eft_prd.ccbi", {}},
      {"ccbPic/ccbPic/eft_op.ccbi", {}},
      {"ccbPic/ccbPic/eft_op_lop.ccbi", {}},
      {"ccbPic/ccbPic/eft_op_comic.ccbi", {}},
      {"ccbPic/ccbPic/eft_icn_rcg.ccbi", {}},
      {"ccbPic/ccbPic/eft_cobSuc.ccbi", {}},
      {"ccbPic/ccbPic/eft_icn_hrg.ccbi", {}},
      {"ccbPic/ccbPic/eft_btlEdOvr.ccbi", {}},
      {"ccbPic/ccbPic/eft_btlEd_fal.ccbi", {}},
      {"ccbPic/ccbPic/eft_btlVs.ccbi", {}},
      {"ccbPic/ccbPic/eft_btlCstBgLgt.ccbi", {}},
      {"ccbPic/ccbPic/eft_sFls.ccbi", {}},
      {"ccbPic/ccbPic/eft_crdOutS.ccbi", {}},
      {"ccbPic/ccbPic/eft_crdCmpStr.ccbi", {}},
      {"ccbPic/ccbPic/eft_xpBarLgt.ccbi", {}},
      {"ccbPic/ccbPic/eft_crdUpg_str.ccbi", {}},
      {"ccbPic/ccbPic/eft_crdUpg.ccbi", {}},
  };
  return layouts;
}

// Scans the rows in order for an exact match of the whole path, folder included.
// "ccbPic/ccbPic/eft_prd.ccbi" finds a row with no names, while "eft_prd.ccbi" alone gives null.
const CGCCBLayoutInfo* CGCCBLayouts::Find(const std::string& path) {
  for (const CGCCBLayoutInfo& layout : All()) {
    // Since path is a std::string, this compares the characters and not the pointers.
    if (path == layout.path) return &layout;
  }
  return nullptr;
}

// Does not look at the table: a caller gets just the custom names it passes, even when the path
// has a row with more.
CGCCBLayouts::Read CGCCBLayouts::ReadLayout(const std::string& path, zivo::Ref* owner,
                                            const std::vector<CGCCBRegistration>& names) {
  // A new library for each read keeps the registrations of one layout from reaching the next,
  // which matters as names recur between layouts with different classes.
  zivo::NodeLoaderLibrary* library = zivo::NodeLoaderLibrary::createWithStandardLoaders();
  // Must come before the read, as the reader finds loaders by class name while it builds the tree.
  // Each factory is called once per registration, so a class listed under six names gets six
  // calls.
  for (const CGCCBRegistration& name : names) library->registerCCNodeLoader(name.name, name.loader());
  zivo::LayoutReader* reader = zivo::LayoutReader::create(library);
  Read read;
  // Placeholders fetch their cards, numbers and nodes in init, which runs during this call, so the
  // player model must be filled beforehand. Later changes to the model do not reach the finished
  // nodes.
  read.root = reader->readNodeGraphFromFile(path, owner);
  // After a failed read both pointers stay null, so testing root is enough to detect failure.
  if (read.root != nullptr) read.animation = reader->getAnimationManager();
  return read;
}

// A path without a row and a row without names act alike here: both are read with the standard
// loaders only.
CGCCBLayouts::Read CGCCBLayouts::ReadWithItsNames(const std::string& path, zivo::Ref* owner) {
  const CGCCBLayoutInfo* row = Find(path);
  // The conditional makes a temporary copy of the list, which lives until ReadLayout returns.
  return ReadLayout(path, owner, row ? row->names : std::vector<CGCCBRegistration>());
}
