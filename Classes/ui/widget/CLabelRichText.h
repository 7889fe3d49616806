#pragma once

#include <string>

#include "core/app/CommonCallBack.h"
#include "engine/base/Color3B.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextAlignment.h"

class CLabelRichTextChild;

// A text with inline markup laid out in a box of width W: plain text and sections
// {cg font='..' size='..' color='RRRGGGBBB' link='..' card='..'}content{/cg}. Runs go one after another and
// break onto new lines, one font size down, when they do not fit; a run that does not fit is split by its
// characters (a one-byte character counts half the font size, a longer one the whole size), keeping one font
// size of margin. A link run opens its address; a card run reports its value to the native callback (its
// argument is the value as a `const char*`) or else to the script handler (as a number), which stays
// registered for further taps.
class CLabelRichText : public zivo::Node {
 public:
  static constexpr const char* kOpen = "{cg";
  static constexpr const char* kClose = "{/cg}";
  static constexpr unsigned kDefaultColor = 255255255;

  static CLabelRichText* create(const std::string& text, const std::string& fontName, float fontSize,
                                const zivo::Size& box);
  ~CLabelRichText() override;
  virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const zivo::Size& box, zivo::TextHAlignment hAlignment,
                              zivo::TextVAlignment vAlignment);

  template <class T>
  void SetCallBack(T* target, bool (T::*handler)(void*)) {
    m_callback = handler ? CommonCallBack(target, handler) : CommonCallBack();
  }
  void SetCallBacklua(int handler);
  void execCallBack(const std::string& value);
  void onExit() override;

  // RRRGGGBBB as one decimal number, each component kept to its low 8 bits.
  static zivo::Color3B parseColor(long long value);
  // Bytes of the UTF-8 character that starts with this byte: 0 for a continuation byte.
  static int getUTF8CharLen(unsigned char lead);

  const zivo::Vec2& GetCursor() const { return m_cursor; }
  int GetScriptHandler() const { return m_scriptHandler; }

 protected:
  CLabelRichText() = default;
  void parseRichText(const std::string& text);
  void parseSection(const std::string& section);
  void createChildLabelTTF(const std::string& text, const std::string& fontName, float fontSize,
                           const zivo::Color3B& color, const std::string& link, int linkKind);
  void splitTextChild(CLabelRichTextChild* run);

 private:
  // Adds a run at the cursor and moves the cursor past it.
  void placeRun(CLabelRichTextChild* run);
  void newLine(float fontSize);

  std::string m_text;
  std::string m_fontName;
  float m_fontSize = 0;
  zivo::Size m_box;
  zivo::Vec2 m_cursor;
  CommonCallBack m_callback;
  int m_scriptHandler = -1;
};
