/*
 * Copies the contents of server replies into the local player record. Several replies replace the
 * whole base info, while a rename touches two fields and the start card reply adds cards.
 */
#include "core/message/AccountMessages.h"

void PackageMessageReturnCreatePlayer::Apply(CGPlayerInfo& player) const { player = m_playerInfo; }

void PackageMessageReturnRecoverAP::Apply(CGPlayerInfo& player) const { player.m_baseInfo = m_baseInfo; }

void PackageMessageReturnRecoverPP::Apply(CGPlayerInfo& player) const { player.m_baseInfo = m_baseInfo; }

void PackageMessageReturnBuyBag::Apply(CGPlayerInfo& player) const { player.m_baseInfo = m_baseInfo; }

void PackageMessageReturnChangeHeadIcon::Apply(CGPlayerInfo& player) const { player.m_baseInfo = m_baseInfo; }

void PackageMessageReturnCommitInviteKey::Apply(CGPlayerInfo& player) const {
  player.m_baseInfo = m_baseInfo;
}

void PackageMessageReturnPlayerRename::Apply(CGPlayerInfo& player) const {
  player.m_baseInfo.m_roleName = m_roleName;
  player.m_baseInfo.m_needRename = m_needRename;
}

void PackageMessageReturnChooseStartCard::Apply(CGPlayerInfo& player) const {
  for (const cardbattle::CardInfoWithState& card : m_cards) {
    // Cards in any other state are neither stored nor entered in the guide.
    if (card.m_state != cardbattle::CardInfoWithState::E_NORMAL) continue;
    // The player's cards are indexed by m_CardUID, while the guide takes m_CardID; the two are not
    // interchangeable.
    player.m_vectorCardsInfo[card.m_CardUID] = card;
    player.m_cardGuide.PushCard(card.m_CardID);
  }
  // Replaces the deck info even when no card was stored.
  player.m_PlayerDeckInfo = m_deckInfo;
}
