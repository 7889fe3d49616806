/*
 * Fills one reward step from text: the first `Init` splits the parameter string and hands the
 * numbers to the second, which stores the fields and has `ParseRewardXml` build the reward items.
 */
#include "core/activity/CGEventRewardInfo.h"

#include <tinyxml.h>

#include <cstdlib>

bool CGEventRewardInfo::Init(int id, const char* require, const char* reward, const char* paramText,
                             const char* rewardXml) {
  int params[4] = {0, 0, 0, 0};
  std::string rest = paramText ? paramText : "";
  for (int& param : params) {
    // "3,10" gives 3, 10, 0, 0. An empty part ends the split, so "5,,7" gives 5, 0, 0, 0.
    size_t comma = rest.empty() || rest[0] == ',' ? std::string::npos : rest.find(',', 1);
    param = std::atoi(rest.substr(0, comma).c_str());
    if (comma == std::string::npos) break;
    rest.erase(0, comma + 1);
  }
  return Init(id, require, reward, params[0], params[1], params[2], params[3], rewardXml);
}

bool CGEventRewardInfo::Init(int id, const char* require, const char* reward, int param1, int param2,
                             int param3, int param4, const char* rewardXml) {
  m_id = id;
  m_require = require ? require : "";
  m_reward = reward ? reward : "";
  m_param1 = param1;
  m_param2 = param2;
  m_param3 = param3;
  m_param4 = param4;
  m_rewardXml = rewardXml ? rewardXml : "";
  ParseRewardXml(m_rewardXml);
  return true;
}

bool CGEventRewardInfo::ParseRewardXml(const std::string& text) {
  m_rewards.m_rewards.clear();
  TiXmlDocument document;
  // The added element gives the text a single root, so it may hold several sibling items.
  document.Parse(("<reward>" + text + "</reward>").c_str());
  m_rewards.Load(document.FirstChildElement("reward"));
  return true;
}
