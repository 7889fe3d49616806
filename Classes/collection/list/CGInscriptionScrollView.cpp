/*
 * Builds inscription widgets for the lazy grid from a copy of m_items and hands their ids to the
 * callbacks. The conflict card must be set before each entry, since releasing the cells resets it
 * to 0.
 */
#include "collection/list/CGInscriptionScrollView.h"

#include "cardbattle/data/InscriptionBaseInfo.h"
#include "engine/base/Create.h"
#include "ui/widget/InscriptionSprite.h"

CGInscriptionScrollView* CGInscriptionScrollView::create() {
  auto* grid = new CGInscriptionScrollView();
  return zivo::finishCreate(grid, grid->init());
}

size_t CGInscriptionScrollView::TakeShownItems() {
  m_shown = m_items;
  return m_shown.size();
}

CGPressControl* CGInscriptionScrollView::CreateCell(size_t index) {
  const cardbattle::InscriptionInfo& item = m_shown[index];
  InscriptionSprite* inscription =
      InscriptionSprite::create(item.m_inscriptionId, item.m_count, InscriptionSprite::E_TYPE_LIST);
  if (inscription == nullptr) return nullptr;
  inscription->EnableLongPress(true);
  // Evaluated only while the widget is made; changing m_conflictWith later does not alter existing
  // widgets.
  inscription->setConflictEnabled(
      !cardbattle::InscriptionBaseInfo::GetConflict(m_conflictWith, item.m_inscriptionId));
  return inscription;
}

void* CGInscriptionScrollView::PayloadOf(CGPressControl* widget) {
  return reinterpret_cast<void*>(static_cast<intptr_t>(static_cast<InscriptionSprite*>(widget)->GetId()));
}
