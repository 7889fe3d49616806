/*
 * Turns marked-up text into positioned label runs. Parsing cuts the source into plain stretches
 * and sections, and createChildLabelTTF puts the run for such a piece at the shared cursor: whole,
 * after a line break, or cut into lines. Where the cursor ends up gives the node its size, so
 * parsing must come before the sizing. A tapped callback run comes back through execCallBack,
 * which prefers the native callback to the script handler.
 */
#include "ui/widget/CLabelRichText.h"

#include <cstdlib>

#include "common/GameCommon.h"
#include "core/app/CGScriptBridge.h"
#include "engine/base/Create.h"
#include "engine/platform/XmlParser.h"
#include "ui/widget/CLabelRichTextChild.h"

CLabelRichText* CLabelRichText::create(const std::string& text, const std::string& fontName, float fontSize,
                                       const zivo::Size& box) {
  auto* label = new CLabelRichText();
  return zivo::finishCreate(
      label, label->initWithString(text, fontName, fontSize, box, zivo::E_ALIGN_LEFT, zivo::E_VALIGN_TOP));
}

CLabelRichText::~CLabelRichText() {
  if (m_scriptHandler > 0) {
    if (CGScriptBridge* bridge = CGScriptBridge::Get()) bridge->ReleaseHandler(m_scriptHandler);
  }
}

bool CLabelRichText::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                    const zivo::Size& box, zivo::TextHAlignment, zivo::TextVAlignment) {
  if (!Node::init()) return false;
  m_text = text;
  m_fontName = fontName;
  m_fontSize = fontSize;
  m_box = box;
  m_cursor = zivo::Vec2();
  parseRichText(text);
  // The cursor's y is the top of the last line, so the height adds one font size: two breaks at
  // size 20 give y 40 and height 60. Text that stayed on one line is as wide as its runs, not as
  // the box.
  if (m_cursor.y > 0.1f) {
    setContentSize(zivo::Size(box.width, m_cursor.y + fontSize));
  } else {
    setContentSize(zivo::Size(m_cursor.x, fontSize));
  }
  return true;
}

zivo::Color3B CLabelRichText::parseColor(long long value) {
  // Three decimal digits per component: 255128000 gives 255, 128 and 0, while a component of 300
  // wraps to 44.
  auto component = [](long long part) { return static_cast<uint8_t>((part % 1000) & 0xFF); };
  return zivo::Color3B(component(value / 1000000), component(value / 1000), component(value));
}

int CLabelRichText::getUTF8CharLen(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

void CLabelRichText::parseRichText(const std::string& source) {
  std::string text = source;
  const zivo::Color3B white = parseColor(kDefaultColor);
  // Handled text is cut off the front, so the search restarts at 0 and a section stands at the
  // start when its closing mark is looked for. An unclosed section ends the loop and is shown as
  // plain text, marks included.
  for (size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen)) {
    if (at > 0) {
      createChildLabelTTF(text.substr(0, at), m_fontName, m_fontSize, white, "",
                          CLabelRichTextChild::E_LINK_NONE);
      text.erase(0, at);
    }
    size_t close = text.find(kClose);
    if (close == std::string::npos) break;
    size_t end = close + std::char_traits<char>::length(kClose);
    parseSection(text.substr(0, end));
    text.erase(0, end);
  }
  createChildLabelTTF(text, m_fontName, m_fontSize, white, "", CLabelRichTextChild::E_LINK_NONE);
}

void CLabelRichText::parseSection(const std::string& source) {
  const size_t closeLength = std::char_traits<char>::length(kClose);
  if (source.size() < closeLength + 1) return;
  // Rebuilds the section as XML: {cg size='20'}hi{/cg} becomes <cg size='20'}hi</cg>, then the
  // first brace turns into '>'. Later braces belong to the content and stay.
  std::string xml = "<" + source.substr(1, source.size() - 1 - closeLength) + "</cg>";
  size_t brace = xml.find('}');
  if (brace != std::string::npos) xml[brace] = '>';
  for (char& c : xml) {
    if (c == '\'') c = '"';
  }
  TiXmlDocument document;
  if (!zivo::XmlParser::parse(document, xml.data(), xml.size())) return;
  const TiXmlElement* element = document.FirstChildElement();
  if (element == nullptr || element->FirstChild() == nullptr) return;
  const std::string content = element->FirstChild()->Value();

  std::string font = m_fontName;
  if (const char* value = element->Attribute("font")) font = value;
  float size = static_cast<float>(static_cast<int>(m_fontSize));
  if (const char* value = element->Attribute("size")) {
    int parsed = std::atoi(value);
    // A size below 1, or text that is no number (atoi gives 0), leaves the label's own size in
    // force, cut to a whole number.
    if (parsed >= 1) size = static_cast<float>(parsed);
  }
  zivo::Color3B color = parseColor(kDefaultColor);
  if (const char* value = element->Attribute("color")) color = parseColor(std::atoll(value));
  std::string link;
  int kind = CLabelRichTextChild::E_LINK_NONE;
  if (const char* value = element->Attribute("link")) {
    // A link value of at most one character means that the content itself is the address. With
    // both attributes present, link wins over card.
    link = std::char_traits<char>::length(value) > 1 ? std::string(value) : content;
    kind = CLabelRichTextChild::E_LINK_URL;
  } else if (const char* value = element->Attribute("card")) {
    link = value;
    kind = CLabelRichTextChild::E_LINK_CALLBACK;
  }
  createChildLabelTTF(content, font, size, color, link, kind);
}

void CLabelRichText::createChildLabelTTF(const std::string& text, const std::string& fontName, float fontSize,
                                         const zivo::Color3B& color, const std::string& link, int linkKind) {
  if (fontSize > m_box.width) {
    GameCommon::GameLog("RichText width too small");
    return;
  }
  CLabelRichTextChild* run =
      CLabelRichTextChild::create(text, fontName, fontSize, m_box, color, link, linkKind);
  if (run == nullptr) return;
  const float width = run->getContentSize().width;
  // With a box of 200 and the cursor at 150, a run of 40 is placed and one of 80 is split from
  // there. At 199.5 the line counts as full, so a run of 80 moves whole to the next line.
  if (m_cursor.x + width <= m_box.width) {
    placeRun(run);
  } else if (m_cursor.x > m_box.width - 1 && width <= m_box.width) {
    newLine(fontSize);
    placeRun(run);
  } else {
    splitTextChild(run);
  }
}

void CLabelRichText::placeRun(CLabelRichTextChild* run) {
  run->setTextPosition(m_cursor, m_box);
  addChild(run);
  m_cursor.x += run->getContentSize().width;
}

void CLabelRichText::newLine(float fontSize) {
  m_cursor.x = 0;
  m_cursor.y += fontSize;
}

void CLabelRichText::splitTextChild(CLabelRichTextChild* run) {
  // The measured run only lends its text and style and is not added itself; the pieces from
  // makeRun are.
  const std::string& source = run->getString();
  const float size = run->getFontSize();
  auto makeRun = [&](const std::string& part) {
    return CLabelRichTextChild::create(part, run->getFontName(), size, m_box, run->getColor(), run->getLink(),
                                       run->getLinkKind());
  };
  size_t start = 0;
  size_t at = 0;
  float x = m_cursor.x;
  while (at < source.size()) {
    int length = getUTF8CharLen(static_cast<unsigned char>(source[at]));
    if (length == 0) {
      // A stray continuation byte takes no width but stays in the piece, because start does not
      // move.
      ++at;
      continue;
    }
    // A lead byte may promise more bytes than the text has left.
    const size_t bytes = std::min(static_cast<size_t>(length), source.size() - at);
    const float width = length == 1 ? size / 2 : size;
    // With size 20 and a box of 100, a one-byte character fits while x + 10 + 21 <= 100. Seven of
    // them fit (x from 0 to 60); the eighth, at x = 70, breaks the line.
    if (x + width + size + 1 > m_box.width) {
      // A character that does not fit even at the start of a line goes alone on its line, so the walk ends.
      const bool lineIsEmpty = at == start && m_cursor.x == 0;
      const size_t end = lineIsEmpty ? at + bytes : at;
      // If the first character does not fit behind earlier runs, end equals start: the line breaks
      // without an empty run being made.
      if (end > start) {
        if (CLabelRichTextChild* line = makeRun(source.substr(start, end - start))) {
          line->setTextPosition(m_cursor, m_box);
          addChild(line);
        }
      }
      newLine(size);
      start = at = end;
      x = 0;
      continue;
    }
    x += width;
    at += bytes;
  }
  if (start < source.size()) {
    // The tail goes through placeRun so that the cursor moves by its measured width and the next
    // run continues on the same line.
    if (CLabelRichTextChild* rest = makeRun(source.substr(start))) placeRun(rest);
  }
}

void CLabelRichText::SetCallBacklua(int handler) {
  // Cleared because execCallBack would prefer a native callback to the new handler.
  m_callback = CommonCallBack();
  if (m_scriptHandler > 0) {
    if (CGScriptBridge* bridge = CGScriptBridge::Get()) bridge->ReleaseHandler(m_scriptHandler);
  }
  m_scriptHandler = handler;
}

void CLabelRichText::execCallBack(const std::string& value) {
  if (m_callback.isSet()) {
    m_callback.invoke(const_cast<char*>(value.c_str()));
  } else if (m_scriptHandler > 0) {
    if (CGScriptBridge* bridge = CGScriptBridge::Get())
      bridge->CallHandler(m_scriptHandler, std::atoi(value.c_str()));
  }
}

void CLabelRichText::onExit() {
  // The native callback ends when the label leaves the stage and has to be set again after that;
  // the script handler is kept until it is replaced or the label is destroyed.
  m_callback = CommonCallBack();
  Node::onExit();
}
