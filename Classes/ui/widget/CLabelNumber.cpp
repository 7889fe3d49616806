/*
 * Shows a whole number in a bitmap font and can roll it to a new value over several frames.
 * SetNumber stores the target in m_number and either shows it at once or sets up a roll, which
 * exec then advances through RollStep; m_showNumber is the value on display meanwhile. An optional
 * change label, set up by UseChangeEffect in a parent the caller chooses, shows the difference
 * until the roll ends.
 */
#include "ui/widget/CLabelNumber.h"

#include <cmath>
#include <string>

#include "engine/scene/LabelBMFont.h"

namespace {

std::string NumberText(float shown) { return std::to_string(static_cast<int>(shown)); }

// The shown value of a settled number: a hair above it, so that the whole part is the number itself.
constexpr float kSettle = 0.0001f;

}  // namespace

// The callback stays scheduled all the time; RollStep returns at once when no roll is running.
CLabelNumber::CLabelNumber() { schedule(&CLabelNumber::exec); }

CLabelNumber::~CLabelNumber() = default;

CLabelNumber* CLabelNumber::create(const char* fontFile) { return CreateAs<CLabelNumber>(fontFile); }

bool CLabelNumber::initWithFontFile(const char* fontFile) {
  if (!Node::init() || fontFile == nullptr) return false;
  m_changeFont = fontFile;
  m_label = zivo::LabelBMFont::create("0", fontFile);
  if (m_label == nullptr) return false;
  // Anchored at the right edge, so extra digits grow to the left.
  m_label->setAnchorPoint(zivo::Vec2(1, 0.5f));
  addChild(m_label);
  return true;
}

int CLabelNumber::SetNumber(int value, bool immediate, bool asMaximum) {
  // Comes before the equality test so that a new maximum is taken even when the number stays the
  // same.
  if (asMaximum) m_maxNumber = value;
  if (value == m_number) return 0;
  if (value < 0) value = 0;
  if (immediate) {
    m_showNumber = static_cast<float>(value) + kSettle;
    m_label->setString(NumberText(m_showNumber));
  } else {
    m_rollFrames = kRollFrames;
    // Starts from the value on display, not the old target. If a roll to 100 has reached 40 and
    // 160 is set, the steps cover 120 while the change label says 60.
    m_rollStep = (static_cast<float>(value) - m_showNumber) / kRollFrames;
    // Has to run before m_number is updated: ShowChange tests the old number and shows nothing
    // when that was 0.
    ShowChangeNumber(value - m_number);
  }
  int change = value - m_number;
  m_number = value;
  updateColor();
  return change;
}

// Answers -1 when idle, otherwise the steps left, with 0 on the step that ends the roll.
int CLabelNumber::RollStep(float dt) {
  if (m_rollFrames < 1) return -1;
  bool hadMore = m_rollFrames > 1;
  --m_rollFrames;
  m_showNumber += m_rollStep;
  // A slow frame takes a second step to keep up, but only if one was left, so the roll cannot
  // overshoot.
  if (hadMore && dt > kCatchUpFrameTime) {
    --m_rollFrames;
    m_showNumber += m_rollStep;
  }
  if (m_rollFrames <= 0) {
    m_rollFrames = 0;
    // Replaces the summed steps, whose rounding could leave 159.9998 and show 159 instead of 160.
    m_showNumber = static_cast<float>(m_number) + kSettle;
    if (m_changeLabel) m_changeLabel->setVisible(false);
  }
  m_label->setString(NumberText(m_showNumber));
  return m_rollFrames;
}

void CLabelNumber::exec(float dt) { RollStep(dt); }

void CLabelNumber::RaiseChangeLabel(int framesLeft, float span) {
  if (!m_changeLabel) return;
  // Rises slowly at first, then faster: halfway through the span it is 0.5 * 0.5 * 50 = 12.5 up,
  // at the end 50. The span must not be 0.
  float rise = (span - static_cast<float>(framesLeft)) / span;
  m_changeLabel->setPosition(m_changePos.x + kChangeOffsetX, m_changePos.y + rise * rise * 50);
}

void CLabelNumber::ShowChange(int delta, const zivo::Color3B& gain, const zivo::Color3B& loss) {
  if (m_number == 0 || !m_changeLabel) return;
  m_changeLabel->setString(std::to_string(delta));
  m_changeLabel->setColor(delta > 0 ? gain : loss);
  m_changeLabel->setPosition(m_changePos.x + kChangeOffsetX, m_changePos.y);
  m_changeLabel->setScale(kChangeStartScale);
  m_changeLabel->setOpacity(255);
  m_changeLabel->setVisible(true);
}

void CLabelNumber::ShowChangeNumber(int delta) { ShowChange(delta, {0, 255, 0}, {255, 0, 0}); }

void CLabelNumber::UseChangeEffect(zivo::Node* parent, const zivo::Vec2& position, float scale,
                                   const char* fontFile) {
  m_changePos = position;
  m_changeScale = scale;
  if (fontFile != nullptr) m_changeFont = fontFile;
  // The label is made once; later calls only store the new settings, and the next ShowChange uses
  // the new position.
  if (parent == nullptr || m_changeLabel) return;
  zivo::LabelBMFont* label = zivo::LabelBMFont::create("", m_changeFont);
  if (label == nullptr) return;
  label->setAnchorPoint(zivo::Vec2(0.5f, 0.5f));
  label->setPosition(position);
  label->setScale(m_changeScale);
  parent->addChild(label, kChangeLabelZOrder);
  m_changeLabel = label;
}

void CLabelNumber::clearEffect() {
  // Stops the roll where it is, leaving the digits as last drawn.
  m_rollFrames = 0;
  if (m_changeLabel) m_changeLabel->setVisible(false);
}

void CLabelNumber::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  for (zivo::Node* child : getChildren()) child->setOpacity(opacity);
}

void CLabelNumber::onExit() {
  // The label belongs to another node's children and may go away with them, so the pointer is
  // dropped; UseChangeEffect must run again to get a new one.
  m_changeLabel = nullptr;
  Node::onExit();
}
