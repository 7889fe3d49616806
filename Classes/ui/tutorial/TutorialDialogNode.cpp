/*
 * Fills the speech box for one step; null text becomes empty, and an icon of 0 or less centres the
 * text.
 */
#include "ui/tutorial/TutorialDialogNode.h"

#include "engine/base/Create.h"

TutorialDialogNode* TutorialDialogNode::create() {
  auto* node = new TutorialDialogNode();
  return zivo::finishCreate(node, node->init());
}

void TutorialDialogNode::setSentence(const char* text, int icon) {
  ShowSpeech(text ? text : "", icon, kPortraitX);
  PlaceText(icon > 0 ? kTextBesidePortraitX : 0);
}
