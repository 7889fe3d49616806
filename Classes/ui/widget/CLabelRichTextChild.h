#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/LabelTTF.h"

// One run of a rich text: a left-aligned system-font label anchored at its top-left corner, with a link. A
// run with a link takes touches (a swallowing targeted delegate at priority 0 while on stage) and fires when
// a touch that went down on it is released on it: a web address opens in the browser when it is an http or
// https address (any other is refused, logged); a callback value goes to the parent rich text.
class CLabelRichTextChild : public zivo::LabelTTF, public zivo::TouchDelegate {
 public:
  enum { E_LINK_NONE = 0, E_LINK_URL = 1, E_LINK_CALLBACK = 2 };
  static constexpr int kTouchPriority = 0;

  static CLabelRichTextChild* create(const std::string& text, const std::string& fontName, float fontSize,
                                     const zivo::Size& box, const zivo::Color3B& color,
                                     const std::string& link, int linkKind);

  // Places the run's top-left corner at the cursor, the cursor's y counting down from the box's top.
  void setTextPosition(const zivo::Vec2& cursor, const zivo::Size& box);
  void setTouchEnable(bool enabled) { m_touchEnabled = enabled; }
  bool isTouchEnable() const { return m_touchEnabled; }
  // Kind 0 turns touch off (the link is not kept); kinds 1 and 2 keep the link and turn touch on.
  void setLinkUrl(const std::string& link, int kind);
  const std::string& getLink() const { return m_link; }
  int getLinkKind() const { return m_linkKind; }
  void textChildClicked();

  // Whether the browser may be sent to this address.
  static bool IsOpenableUrl(const std::string& url);

  void onEnter() override;
  void onExit() override;
  bool touchBegan(zivo::Touch* touch) override;
  void touchEnded(zivo::Touch* touch) override;

 private:
  CLabelRichTextChild() = default;
  bool IsTouchOnRun(const zivo::Touch* touch) const;

  std::string m_link;
  int m_linkKind = E_LINK_NONE;
  bool m_touchEnabled = false;
  bool m_registered = false;
};
