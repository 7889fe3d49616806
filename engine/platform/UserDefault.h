#pragma once

#include <map>
#include <mutex>
#include <string>

namespace zivo {

// Small typed settings kept in "UserDefault.xml" in the writable path. Every set writes the whole file
// through AtomicFileWriter, so an interrupted write leaves the previous file. A file that cannot be parsed
// is moved aside to "UserDefault.xml.bad" and the settings start empty.
class UserDefault {
 public:
  static constexpr const char* kFileName = "UserDefault.xml";

  static UserDefault* getInstance();
  // Forgets what was read; the next access reads the file again (a restart, or a new writable path).
  static void reset();

  bool getBoolForKey(const std::string& key, bool fallback = false);
  int getIntegerForKey(const std::string& key, int fallback = 0);
  float getFloatForKey(const std::string& key, float fallback = 0);
  double getDoubleForKey(const std::string& key, double fallback = 0);
  std::string getStringForKey(const std::string& key, const std::string& fallback = "");

  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setFloatForKey(const std::string& key, float value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);

  // Writes the file; false when the write failed (the values stay in memory).
  bool flush();
  std::string getFilePath() const;

 private:
  UserDefault() = default;
  void loadIfNeeded();
  bool lookup(const std::string& key, std::string& value);
  void store(const std::string& key, const std::string& value);

  std::mutex m_mutex;
  bool m_loaded = false;
  std::map<std::string, std::string> m_values;
};

}  // namespace zivo
