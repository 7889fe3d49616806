/*
 * Reads the tutorial steps of one stage from XML. Read walks the matching Tutorial elements and
 * has ReadStep turn each Info into a TutorialInfo, whose strings are its own and so outlast the
 * document, which is local to Read.
 */
#include "ui/tutorial/CGTutorialInfoFile.h"

#include <tinyxml.h>

#include "cardbattle/data/XmlDataFile.h"

using cardbattle::XmlDataFile;

namespace {

TutorialInfo ReadStep(const TiXmlElement* element) {
  TutorialInfo step;
  // Start at 0 so that attributes missing from the element count as 0.
  int rx = 0, ry = 0, rw = 0, rh = 0, x = 0, y = 0;
  XmlDataFile::QueryInts(element, {{"type", &step.m_type},
                                   {"rx", &rx},
                                   {"ry", &ry},
                                   {"rw", &rw},
                                   {"rh", &rh},
                                   {"x", &x},
                                   {"y", &y},
                                   {"pre", &step.m_pre},
                                   {"delay", &step.m_delay},
                                   {"icon", &step.m_icon},
                                   {"nomask", &step.m_nomask},
                                   {"fingerleft", &step.m_fingerleft},
                                   {"frame", &step.m_frame}});
  step.m_rect = zivo::Rect(static_cast<float>(rx), static_cast<float>(ry), static_cast<float>(rw),
                           static_cast<float>(rh));
  // Only when both are 0 does the default position stay; x 100 without a y gives (100, 0), not
  // (100, 480).
  if (x != 0 || y != 0) step.m_position = zivo::Vec2(static_cast<float>(x), static_cast<float>(y));
  step.m_text = XmlDataFile::String(element, "text");
  step.m_pic = XmlDataFile::String(element, "pic");
  return step;
}

}  // namespace

bool CGTutorialInfoFile::Read(const std::string& path, int stage, std::vector<TutorialInfo>& steps) {
  steps.clear();
  TiXmlDocument document;
  const TiXmlElement* root = XmlDataFile::OpenRoot(path, "TutorialRoot", document);
  if (!root) return false;
  for (const TiXmlElement* tutorial = root->FirstChildElement("Tutorial"); tutorial;
       tutorial = tutorial->NextSiblingElement("Tutorial")) {
    // An element without an id counts as -1 and so is skipped for any stage from 0 up. The loop
    // goes on after a match, so several elements with the same id add their steps one after the
    // other.
    if (XmlDataFile::Int(tutorial, "id", -1) != stage) continue;
    for (const TiXmlElement* info = tutorial->FirstChildElement("Info"); info;
         info = info->NextSiblingElement("Info")) {
      steps.push_back(ReadStep(info));
    }
  }
  // Also true when no element matches the stage; the caller then gets an empty list.
  return true;
}
