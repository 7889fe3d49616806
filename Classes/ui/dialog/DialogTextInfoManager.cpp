/*
 * Loads the story dialogs into a map by id and keeps one number as the reading progress.
 * DialogLayer asks IsDialogRead, takes the dialog and then calls SaveDialogProcess, so a dialog
 * counts as read once it is prepared, not when its last sentence is shown. Loading again leaves
 * the progress as it is.
 */
#include "ui/dialog/DialogTextInfoManager.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"
#include "common/GameCommon.h"
#include "engine/platform/UserDefault.h"

using cardbattle::XmlDataFile;

DialogTextInfoManager::DialogTextInfoManager()
    : m_readUpTo(zivo::UserDefault::getInstance()->getIntegerForKey(kProgressKey, 0)) {}

bool DialogTextInfoManager::Load(const std::string& path) {
  m_dialogs.clear();
  TiXmlDocument document;
  const TiXmlElement* root = XmlDataFile::OpenRoot(path, "DialogRoot", document);
  if (!root) return false;
  for (const TiXmlElement* element = root->FirstChildElement("DialogText"); element;
       element = element->NextSiblingElement("DialogText")) {
    DialogTextInfo dialog;
    if (!XmlDataFile::QueryInt(element, "id", dialog.m_id)) {
      GameCommon::GameLog("load %s DialogText failed!\n", path.c_str());
      continue;
    }
    if (m_dialogs.count(dialog.m_id)) continue;
    for (const TiXmlElement* sentence = element->FirstChildElement("sentence"); sentence;
         sentence = sentence->NextSiblingElement("sentence")) {
      DialogSentenceInfo info;
      info.m_icon = XmlDataFile::Int(sentence, "icon", -1);
      // A sentence without `side` gets 1 and so comes from the right.
      info.m_left = XmlDataFile::Int(sentence, "side", 1) == 0;
      info.m_text = XmlDataFile::String(sentence, "text");
      dialog.m_sentences.push_back(std::move(info));
    }
    int id = dialog.m_id;
    m_dialogs.emplace(id, std::move(dialog));
  }
  return true;
}

const DialogTextInfo* DialogTextInfoManager::GetDialogText(int id) const {
  auto found = m_dialogs.find(id);
  return found == m_dialogs.end() ? nullptr : &found->second;
}

// With 12 stored, ids 0 to 12 are read and 13 is not; 10000 is never read because IsTracked fails.
bool DialogTextInfoManager::IsDialogRead(int id) const { return IsTracked(id) && id <= m_readUpTo; }

void DialogTextInfoManager::SaveDialogProcess(int id) {
  if (!IsTracked(id)) return;
  // DialogLayer saves only ids not yet read, so the mark rises there; going from 12 to 15 also
  // marks 13 and 14 as read.
  m_readUpTo = id;
  zivo::UserDefault::getInstance()->setIntegerForKey(kProgressKey, id);
}
