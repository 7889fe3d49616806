/*
 * Ties named placeholders to numbered anchor slots through template arguments: the screen id, the
 * slot, and for the starter cards a fade rule. Slots start at 1 on each screen, as CGLayoutAnchors
 * expects.
 */
#pragma once

#include "ui/ccb/CGCCBAnchorNode.h"

// The anchors of the login screen (1), the starter card choice (38) and the player creation (47).
class CGCCBLoginButtonNode1 : public CGCCBScreenAnchor<CGCCBLoginButtonNode1, 1, 1> {};
class CGCCBLoginButtonNode2 : public CGCCBScreenAnchor<CGCCBLoginButtonNode2, 1, 2> {};
class CGCCBLoginButtonNode3 : public CGCCBScreenAnchor<CGCCBLoginButtonNode3, 1, 3> {};
// The explicit rule makes a fade reach the children hung under the anchor too.
class CGCCBFirstSelectCard1
    : public CGCCBScreenAnchor<CGCCBFirstSelectCard1, 38, 1, CGCCBNode::E_FADE_OWN_AND_CHILDREN> {};
class CGCCBFirstSelectCard2
    : public CGCCBScreenAnchor<CGCCBFirstSelectCard2, 38, 2, CGCCBNode::E_FADE_OWN_AND_CHILDREN> {};
class CGCCBFirstSelectCard3
    : public CGCCBScreenAnchor<CGCCBFirstSelectCard3, 38, 3, CGCCBNode::E_FADE_OWN_AND_CHILDREN> {};
class CGCCBCreatePlayerPadNode : public CGCCBScreenAnchor<CGCCBCreatePlayerPadNode, 47, 1> {};
