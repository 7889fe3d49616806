/*
 * Stores settings as text by key in memory and mirrors them to an XML file in the writable folder.
 * The first access loads the file; each setter changes the map and then rewrites the whole file.
 * Typed getters parse the text and return the caller's fallback when the key is absent or the text
 * does not fit the type. The instance mutex guards the map and the loaded flag, and is also held
 * while the file is written.
 */
#include "engine/platform/UserDefault.h"

#include <tinyxml.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/XmlParser.h"

namespace zivo {

namespace {
constexpr const char* kRoot = "UserDefault";
constexpr const char* kEntry = "entry";
// A file above this many bytes (1 MiB) is not read and is treated as unreadable.
constexpr size_t kMaxFileSize = 1u << 20;

std::mutex g_instanceMutex;
UserDefault* g_instance = nullptr;

std::string formatNumber(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), format, value);
  return buffer;
}
}  // namespace

UserDefault* UserDefault::getInstance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (!g_instance) g_instance = new UserDefault();
  return g_instance;
}

// Drops only the values in memory; the file stays, and the next access loads it again.
void UserDefault::reset() {
  UserDefault* instance = getInstance();
  std::lock_guard<std::mutex> lock(instance->m_mutex);
  instance->m_values.clear();
  instance->m_loaded = false;
}

std::string UserDefault::getFilePath() const {
  return FileUtils::getInstance()->getWritablePath() + kFileName;
}

// The caller must hold `m_mutex`.
void UserDefault::loadIfNeeded() {
  if (m_loaded) return;
  // Set before reading, so a missing or unreadable file is tried once and not on every access.
  m_loaded = true;
  m_values.clear();
  std::string path = getFilePath();
  FileUtils* files = FileUtils::getInstance();
  if (!files->isFileExist(path)) return;
  std::vector<char> data;
  bool parsed = false;
  TiXmlDocument document;
  if (files->readFile(path, data, kMaxFileSize) && XmlParser::parse(document, data.data(), data.size())) {
    const TiXmlElement* root = document.RootElement();
    if (root && root->ValueStr() == kRoot) {
      parsed = true;
      for (const TiXmlElement* entry = root->FirstChildElement(kEntry); entry;
           entry = entry->NextSiblingElement(kEntry)) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute("value");
        // An entry without a key or a value is skipped; for a repeated key the last one wins.
        if (key && value) m_values[key] = value;
      }
    }
  }
  if (!parsed) {
    log("UserDefault: %s is unreadable; it is kept as %s.bad and the settings start empty", path.c_str(),
        kFileName);
    // Moving the file aside keeps its content, which the next flush would otherwise replace with
    // the new settings.
    std::rename(path.c_str(), (path + ".bad").c_str());
  }
}

bool UserDefault::lookup(const std::string& key, std::string& value) {
  std::lock_guard<std::mutex> lock(m_mutex);
  loadIfNeeded();
  auto it = m_values.find(key);
  if (it == m_values.end()) return false;
  value = it->second;
  return true;
}

void UserDefault::store(const std::string& key, const std::string& value) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    loadIfNeeded();
    m_values[key] = value;
  }
  // Called after the block above has released the mutex, because `flush` locks it again and a
  // std::mutex cannot be locked twice by one thread. If the write fails, the value stays in memory
  // and goes out with the next successful flush.
  flush();
}

bool UserDefault::getBoolForKey(const std::string& key, bool fallback) {
  std::string value;
  if (!lookup(key, value)) return fallback;
  if (value == "true") return true;
  if (value == "false") return false;
  // Only the two words written by `setBoolForKey` are understood; a stored "1" gives the fallback.
  return fallback;
}

int UserDefault::getIntegerForKey(const std::string& key, int fallback) {
  std::string value;
  if (!lookup(key, value)) return fallback;
  // `strtol` reports overflow through errno and never clears it, so an old error would make a
  // valid number look bad.
  errno = 0;
  char* end = nullptr;
  long number = std::strtol(value.c_str(), &end, 10);
  // Refuses empty text, trailing characters as in "12x", and overflow. The range check matters
  // where long has 64 bits: 3000000000 parses there but does not fit an int.
  if (errno != 0 || end == value.c_str() || *end != '\0' || number < INT32_MIN || number > INT32_MAX)
    return fallback;
  return static_cast<int>(number);
}

double UserDefault::getDoubleForKey(const std::string& key, double fallback) {
  std::string value;
  if (!lookup(key, value)) return fallback;
  char* end = nullptr;
  double number = std::strtod(value.c_str(), &end);
  // The whole text must be a number; one stored as an integer, such as "7", is accepted too.
  return end == value.c_str() || *end != '\0' ? fallback : number;
}

float UserDefault::getFloatForKey(const std::string& key, float fallback) {
  return static_cast<float>(getDoubleForKey(key, fallback));
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& fallback) {
  std::string value;
  return lookup(key, value) ? value : fallback;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, std::to_string(value)); }

void UserDefault::setFloatForKey(const std::string& key, float value) {
  // Nine significant digits are enough to restore any finite float: 0.1f is stored as
  // "0.100000001". Doubles need the seventeen used below.
  store(key, formatNumber("%.9g", value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
  store(key, formatNumber("%.17g", value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store(key, value); }

bool UserDefault::flush() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Without this, a flush before the first read would replace the saved settings with an empty
  // list.
  loadIfNeeded();
  TiXmlDocument document;
  // `LinkEndChild` hands each node to its parent, and the document frees the tree when it goes out
  // of scope.
  document.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", ""));
  auto* root = new TiXmlElement(kRoot);
  document.LinkEndChild(root);
  for (const auto& entry : m_values) {
    auto* element = new TiXmlElement(kEntry);
    element->SetAttribute("key", entry.first);
    element->SetAttribute("value", entry.second);
    root->LinkEndChild(element);
  }
  TiXmlPrinter printer;
  document.Accept(&printer);
  const std::string& text = printer.Str();
  // Holding the mutex during the write keeps two flushes from using the same temporary file at
  // once.
  if (!AtomicFileWriter::write(getFilePath(), text.data(), text.size())) {
    log("UserDefault: the settings could not be written");
    return false;
  }
  return true;
}

}  // namespace zivo
