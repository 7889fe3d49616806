/*
 * Looks texts up in one shared table that loads itself on demand. A failed load leaves m_dic null,
 * so the next lookup tries the file again.
 */
#include "ui/text/TextString.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace TextString {

namespace {
zivo::Dictionary* m_dic = nullptr;
}  // namespace

bool LoadXml() {
  if (m_dic) return true;
  zivo::Dictionary* dictionary = zivo::Dictionary::createWithContentsOfFile(kFileName);
  if (!dictionary) return false;
  // Retained because the table has to outlive this call; Clear gives the reference back.
  zivo::assignRetained(m_dic, dictionary);
  return true;
}

const char* GetTextString(const char* key) {
  if (!key || !LoadXml()) return kMissing;
  const zivo::String* value = m_dic->valueForKey(key);
  return value ? value->getCString() : kMissing;
}

void Clear() { zivo::releaseAndClear(m_dic); }

bool IsLoaded() { return m_dic != nullptr; }

}  // namespace TextString
