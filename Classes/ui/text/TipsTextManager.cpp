/*
 * Groups the tips of a file by type and hands them out by screen. The screen id is mapped to a
 * type, and m_lastType and m_lastIndex remember where the rotation stands, so repeated requests
 * walk through one group.
 */
#include "ui/text/TipsTextManager.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameClock.h"
#include "ui/scene/CGScreenTable.h"

TipsTextManager::TipsTextManager() : m_random(static_cast<unsigned>(GameClock::nowMicros())) {}

bool TipsTextManager::Load(const std::string& path) {
  m_tips.clear();
  TiXmlDocument document;
  const TiXmlElement* root = cardbattle::XmlDataFile::OpenRoot(path, "TipsRoot", document);
  if (!root) return false;
  for (const TiXmlElement* tip = root->FirstChildElement("Tips"); tip; tip = tip->NextSiblingElement("Tips")) {
    int type = 0;
    const char* text = tip->Attribute("text");
    // Checked before m_tips[type] creates a group, so every group holds at least one tip.
    if (!text || tip->QueryIntAttribute("type", &type) != TIXML_SUCCESS) continue;
    m_tips[type].push_back(text);
  }
  return true;
}

int TipsTextManager::LayerToTipstype(int screenId) {
  return screenId >= 4 && screenId <= 41 ? CGScreenTable::TipsType(screenId) : 0;
}

size_t TipsTextManager::Draw(size_t count) {
  // The zero case is kept apart because count - 1 would wrap round to the largest size_t.
  return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(m_random);
}

std::string TipsTextManager::GetTipsTextString(int screenId) {
  int type = LayerToTipstype(screenId);
  auto it = m_tips.find(type);
  // Returns before the rotation is touched: a screen without tips in between doesn't restart the
  // group shown before it.
  if (it == m_tips.end() || it->second.empty()) return "";
  const std::vector<std::string>& tips = it->second;
  if (type == m_lastType && m_lastIndex >= 0) {
    // With three tips, index 2 is followed by 0. The bound also holds when Load has since put in a
    // shorter group.
    m_lastIndex = static_cast<size_t>(m_lastIndex + 1) >= tips.size() ? 0 : m_lastIndex + 1;
  } else {
    m_lastType = type;
    m_lastIndex = static_cast<int>(Draw(tips.size()));
  }
  return tips[m_lastIndex];
}

std::string TipsTextManager::GetTipsTextStringDirect(int) {
  std::vector<const std::vector<std::string>*> present;
  for (const auto& entry : m_tips) {
    if (!entry.second.empty()) present.push_back(&entry.second);
  }
  if (present.empty()) return "";
  // The type is drawn first, so tips aren't equally likely: with groups of one and four, the
  // single tip comes up half the time, each other one time in eight.
  const std::vector<std::string>& tips = *present[Draw(present.size())];
  return tips[Draw(tips.size())];
}
