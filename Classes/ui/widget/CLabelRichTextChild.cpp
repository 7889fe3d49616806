/*
 * Builds one styled label run and handles taps on it. The link kind set at creation decides
 * whether entering the stage registers a touch delegate. touchBegan claims a touch on the visible
 * run, and touchEnded acts if the release is on it too, opening an address or handing the value to
 * the parent rich text.
 */
#include "ui/widget/CLabelRichTextChild.h"

#include <algorithm>
#include <cctype>

#include "common/GameCommon.h"
#include "core/platform/CPlatformFunction.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "ui/widget/CLabelRichText.h"

CLabelRichTextChild* CLabelRichTextChild::create(const std::string& text, const std::string& fontName,
                                                 float fontSize, const zivo::Size&,
                                                 const zivo::Color3B& color, const std::string& link,
                                                 int linkKind) {
  auto* run = new CLabelRichTextChild();
  // The box argument is unused: CLabelRichText does the wrapping, so the run itself gets an empty
  // size.
  if (!zivo::finishCreate(run, run->initWithString(text, fontName, fontSize, zivo::Size(), zivo::E_ALIGN_LEFT,
                                                   zivo::E_VALIGN_TOP))) {
    return nullptr;
  }
  run->setAnchorPoint(zivo::Vec2(0, 1));
  run->setColor(color);
  run->enableShadow(zivo::Size(1, -1), 1, 0);
  run->setLinkUrl(link, linkKind);
  return run;
}

void CLabelRichTextChild::setTextPosition(const zivo::Vec2& cursor, const zivo::Size& box) {
  // Node y grows upwards: a box height of 100 and a cursor y of 20 give y 80.
  setPosition(cursor.x, box.height - cursor.y);
}

void CLabelRichTextChild::setLinkUrl(const std::string& link, int kind) {
  if (kind == E_LINK_NONE) {
    m_linkKind = kind;
    m_touchEnabled = false;
  } else if (kind == E_LINK_URL || kind == E_LINK_CALLBACK) {
    m_link = link;
    m_linkKind = kind;
    m_touchEnabled = true;
  }
}

bool CLabelRichTextChild::IsOpenableUrl(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return url.find(':') != std::string::npos && (scheme == "http" || scheme == "https") &&
         url.compare(scheme.size(), 3, "://") == 0;
}

void CLabelRichTextChild::textChildClicked() {
  if (m_linkKind == E_LINK_URL) {
    if (!IsOpenableUrl(m_link)) {
      GameCommon::GameLog("RichText link refused: %s", m_link.c_str());
      return;
    }
    CPlatformFunction::openURL(m_link.c_str());
  } else if (m_linkKind == E_LINK_CALLBACK) {
    if (auto* text = dynamic_cast<CLabelRichText*>(getParent())) text->execCallBack(m_link);
  }
}

void CLabelRichTextChild::onEnter() {
  // m_registered pairs one add with one remove even if m_touchEnabled changes in between; such a
  // change counts from the next onEnter.
  if (m_touchEnabled && !m_registered) {
    zivo::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    m_registered = true;
  }
  LabelTTF::onEnter();
}

void CLabelRichTextChild::onExit() {
  if (m_registered) {
    zivo::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    m_registered = false;
  }
  LabelTTF::onExit();
}

bool CLabelRichTextChild::IsTouchOnRun(const zivo::Touch* touch) const {
  // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
  // space, not the run's.
  const zivo::Vec2 point =
      getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
  return getBoundingBox().containsPoint(point);
}

bool CLabelRichTextChild::touchBegan(zivo::Touch* touch) {
  // Hiding an ancestor does not unregister the run, so the whole chain is checked here.
  for (const zivo::Node* node = this; node != nullptr; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return IsTouchOnRun(touch);
}

// A link fires on release rather than on touch-down, so a finger that scrolls over a text opens nothing.
void CLabelRichTextChild::touchEnded(zivo::Touch* touch) {
  if (IsTouchOnRun(touch)) textChildClicked();
}
