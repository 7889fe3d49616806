/*
 * Writes what each account reply carries into the player record, with one overload per reply
 * class. The replies differ in reach: the whole record, the whole base record, two base fields, or
 * cards and lineups.
 */
#include "core/player/AccountReplyRules.h"

#include "core/record/CGPlayerInfo.h"

void ApplyReply(const PackageMessageReturnCreatePlayer& reply, CGPlayerInfo& player) {
  player = reply.m_playerInfo;
}

void ApplyReply(const PackageMessageReturnRecoverAP& reply, CGPlayerInfo& player) {
  player.m_baseInfo = reply.m_baseInfo;
}

void ApplyReply(const PackageMessageReturnRecoverPP& reply, CGPlayerInfo& player) {
  player.m_baseInfo = reply.m_baseInfo;
}

void ApplyReply(const PackageMessageReturnBuyBag& reply, CGPlayerInfo& player) {
  player.m_baseInfo = reply.m_baseInfo;
}

void ApplyReply(const PackageMessageReturnChangeHeadIcon& reply, CGPlayerInfo& player) {
  player.m_baseInfo = reply.m_baseInfo;
}

void ApplyReply(const PackageMessageReturnCommitInviteKey& reply, CGPlayerInfo& player) {
  player.m_baseInfo = reply.m_baseInfo;
}

void ApplyReply(const PackageMessageReturnPlayerRename& reply, CGPlayerInfo& player) {
  // Only these two fields are taken, so AP, PP and the rest of the base record stay.
  player.m_baseInfo.m_roleName = reply.m_roleName;
  player.m_baseInfo.m_needRename = reply.m_needRename;
}

void ApplyReply(const PackageMessageReturnChooseStartCard& reply, CGPlayerInfo& player) {
  for (const cardbattle::CardInfoWithState& card : reply.m_cards) {
    if (card.m_state != cardbattle::CardInfoWithState::E_NORMAL) continue;
    // A card already owned under that id keeps its record.
    player.insert_card(card.m_CardUID, card);
    // The guide is keyed by card kind and the collection by the unique id, so this runs even when
    // the insert kept an older record.
    player.m_cardGuide.PushCard(card.m_CardID);
  }
  // Outside the loop: the lineups are replaced even when no card was in the normal state.
  player.m_PlayerDeckInfo = reply.m_deckInfo;
}
