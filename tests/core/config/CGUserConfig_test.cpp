/*
 * Exercises saving and loading of the user configuration through real files on disk. The fixture
 * points the global writable path at a scratch directory named after the running test, so the
 * tests cannot see each other's config or key file. Most tests save with one object and load with
 * a second, which proves that the values travelled through the file and not through memory. Others
 * build the bytes by hand, either in the older layout or damaged on purpose, to pin what survives
 * a bad file. The password runs through all of it: it must come back after a load, yet never
 * appear in clear in a saved file.
 */
#include "core/config/CGUserConfig.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "common/SocketPackage.h"
#include "core/config/CGFilePath.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

class CGUserConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The writable path is global state, so the old value is kept here and put back in TearDown;
    // otherwise later tests in the same process would write into this test's directory.
    m_saved = CGFilePath::s_writablePath;
    CGFilePath::s_writablePath = testsupport::scratchDir(
        std::string("CGUserConfig/") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { CGFilePath::s_writablePath = m_saved; }

  // The name is appended with nothing in between, so the writable path has to bring its own
  // trailing separator.
  static std::string path(const char* name) { return CGFilePath::s_writablePath + name; }
  static std::string fileBytes(const char* name) {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void writeFile(const std::string& bytes) {
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before the caller goes on to load it.
    std::ofstream(path(CGUserConfig::kFileName), std::ios::binary) << bytes;
  }

  // An older file: the password in clear, in the same layout.
  static std::string olderFile(int count) {
    SocketPackage out;
    out.writeInt(1000037);
    out.writeString(std::string("ayla"));
    out.writeString(std::string("secret-pass"));
    out.writeString(std::string("device-1"));
    out.writeString(std::string("Server 1"));
    out.writeString(std::string("http://127.0.0.1:8600/game"));
    out.writeInt(2);
    out.writeBool(false);
    out.writeBool(true);
    // The numbers are stored as a 16-bit count followed by that many ints. With count 2 the tail
    // is 2 + 8 = 10 bytes holding 10 and 20, a size the truncation test relies on.
    out.writeShort(static_cast<short>(count));
    for (int i = 0; i < count; ++i) out.writeInt(10 * (i + 1));
    return std::string(out.getBuffer(), out.getLength());
  }

  std::string m_saved;
};

TEST_F(CGUserConfigTest, MissingFileKeepsTheDefaults) {
  CGUserConfig config;
  EXPECT_FALSE(config.Load());
  EXPECT_TRUE(config.m_music);
  EXPECT_TRUE(config.m_sound);
  EXPECT_TRUE(config.m_account.empty());
  EXPECT_TRUE(config.GetURL().empty());
}

TEST_F(CGUserConfigTest, SaveAndLoadRoundTripWithoutTheClearPassword) {
  CGUserConfig config;
  config.m_resourceVersion = 1000037;
  config.m_account = "ayla";
  config.m_password = "secret-pass";
  config.m_deviceId = "device-1";
  config.m_server.m_name = "Server 1";
  config.m_server.m_address = "http://127.0.0.1:8600/game";
  config.m_server.m_status = 2;
  // The code of the server is not part of the file, so the loaded object must show it empty.
  config.m_server.m_code = "not stored";
  config.m_music = false;
  // Two of the numbers do not fit in 16 bits. If they were cut to a short, 65536 would come back
  // as 0 and 70000 as 4464.
  config.m_numbers = {65536, 3, 70000};
  config.m_deckNumbers = {2};
  ASSERT_TRUE(config.Save());

  std::string bytes = fileBytes(CGUserConfig::kFileName);
  EXPECT_EQ(bytes.find("secret-pass"), std::string::npos);
  struct stat key {};
  ASSERT_EQ(stat(path(CGUserConfig::kKeyFileName).c_str(), &key), 0);
  // Save creates the key file itself, readable and writable for the owner and closed to everybody
  // else.
  EXPECT_EQ(key.st_mode & 0777, 0600u);

  CGUserConfig loaded;
  ASSERT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.m_resourceVersion, 1000037);
  EXPECT_EQ(loaded.m_account, "ayla");
  EXPECT_EQ(loaded.m_password, "secret-pass");
  EXPECT_EQ(loaded.m_deviceId, "device-1");
  EXPECT_EQ(loaded.m_server.m_name, "Server 1");
  EXPECT_EQ(loaded.GetURL(), "http://127.0.0.1:8600/game");
  EXPECT_EQ(loaded.m_server.m_status, 2);
  EXPECT_TRUE(loaded.m_server.m_code.empty());
  EXPECT_FALSE(loaded.m_music);
  EXPECT_TRUE(loaded.m_sound);
  EXPECT_EQ(loaded.m_numbers, (std::set<int>{3, 65536, 70000}));
  EXPECT_TRUE(loaded.m_deckNumbers.empty());
}

TEST_F(CGUserConfigTest, ClearPasswordOfAnOlderFileIsReadAndSavedProtected) {
  writeFile(olderFile(2));
  CGUserConfig config;
  ASSERT_TRUE(config.Load());
  EXPECT_EQ(config.m_password, "secret-pass");
  EXPECT_EQ(config.m_numbers, (std::set<int>{10, 20}));
  ASSERT_TRUE(config.Save());
  EXPECT_EQ(fileBytes(CGUserConfig::kFileName).find("secret-pass"), std::string::npos);
  CGUserConfig again;
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.m_password, "secret-pass");
}

TEST_F(CGUserConfigTest, TruncatedOrBadFilesKeepWhatWasReadBeforeTheBreak) {
  std::string full = olderFile(2);
  // Takes off the count (2 bytes) and the two ints (8 bytes), so the remaining bytes end right
  // after the sound switch.
  size_t afterSound = full.size() - 2 - 8;
  struct Case {
    const char* name;
    std::string bytes;
  };
  // FF FF read as a signed 16-bit count is -1.
  std::string negative = full.substr(0, afterSound) + std::string("\xFF\xFF", 2);
  // Read low byte first, FF 7F is a count of 32767, while the bytes of just two ints follow it.
  std::string oversized = full.substr(0, afterSound) + std::string("\xFF\x7F", 2) + full.substr(afterSound + 2);
  for (const Case& c : {Case{"ends after the sound switch", full.substr(0, afterSound)},
                        Case{"negative count", negative}, Case{"count past the bytes", oversized}}) {
    writeFile(c.bytes);
    CGUserConfig config;
    config.m_numbers = {99};
    // Load reports failure, but the fields read before the break stay in the object, so a caller
    // may not take false to mean that nothing changed.
    EXPECT_FALSE(config.Load()) << c.name;
    EXPECT_EQ(config.m_account, "ayla") << c.name;
    EXPECT_EQ(config.m_password, "secret-pass") << c.name;
    EXPECT_EQ(config.GetURL(), "http://127.0.0.1:8600/game") << c.name;
    EXPECT_FALSE(config.m_music) << c.name;
    EXPECT_TRUE(config.m_sound) << c.name;
  }
  // Cut before the password: the password keeps its old value.
  writeFile(full.substr(0, 4 + 2 + 4 + 3));
  // The 13 bytes written above are the version (4), the length of the account (2), "ayla" (4) and
  // 3 bytes of the password string. That is its length and one letter, so the string is incomplete
  // and must not be taken.
  CGUserConfig early;
  early.m_password = "kept";
  EXPECT_FALSE(early.Load());
  EXPECT_EQ(early.m_account, "ayla");
  EXPECT_EQ(early.m_password, "kept");
}

TEST_F(CGUserConfigTest, TamperedOrKeylessPasswordIsDroppedWithoutLoggingIt) {
  testsupport::LogCapture log;
  CGUserConfig config;
  config.m_account = "ayla";
  config.m_password = "secret-pass";
  ASSERT_TRUE(config.Save());
  std::string bytes = fileBytes(CGUserConfig::kFileName);
  size_t marker = bytes.find("gcm1:");
  ASSERT_NE(marker, std::string::npos);
  // Changes one character of the protected text behind the "gcm1:" mark. The swap between A and B
  // guarantees a real change, and the length stays the same, so the file layout is still intact
  // and the damage can be noticed by the password check alone.
  bytes[marker + 8] = bytes[marker + 8] == 'A' ? 'B' : 'A';
  writeFile(bytes);
  CGUserConfig tampered;
  // A password that cannot be recovered does not fail the load: the result is true and just the
  // password is empty.
  EXPECT_TRUE(tampered.Load());
  EXPECT_TRUE(tampered.m_password.empty());

  // The first object still holds the clear password, so saving it again repairs the tampered file
  // before the key is taken away.
  ASSERT_TRUE(config.Save());
  std::remove(path(CGUserConfig::kKeyFileName).c_str());
  CGUserConfig keyless;
  EXPECT_TRUE(keyless.Load());
  EXPECT_TRUE(keyless.m_password.empty());
  EXPECT_EQ(keyless.m_account, "ayla");
  // Neither the password nor the account name may reach the log on these failure paths.
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find("secret-pass"), std::string::npos) << line;
    EXPECT_EQ(line.find("ayla"), std::string::npos) << line;
  }
}

TEST_F(CGUserConfigTest, AnUnusableKeyIsLoggedAndReplacedAndThePasswordAskedAgain) {
  const std::string keyPath = path(CGUserConfig::kKeyFileName);
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  auto writeKey = [&](size_t size) { std::ofstream(keyPath, std::ios::binary) << std::string(size, 'k'); };
  // The sizes 31 and 33 lie one byte to either side of the 32 that a whole key has. The link
  // points to a name that the test never creates, so following it finds no key.
  const Case cases[] = {
      {"empty", [&] { writeKey(0); }},
      {"short", [&] { writeKey(31); }},
      {"long", [&] { writeKey(33); }},
      {"a link", [&] { ASSERT_EQ(::symlink((keyPath + ".elsewhere").c_str(), keyPath.c_str()), 0); }},
  };
  for (const Case& c : cases) {
    CGUserConfig config;
    config.m_account = "ayla";
    config.m_password = "secret-pass";
    ASSERT_TRUE(config.Save()) << c.name;
    // The good key has to go first, because symlink fails when the name already exists.
    std::remove(keyPath.c_str());
    c.damage();

    testsupport::LogCapture log;
    CGUserConfig loaded;
    EXPECT_TRUE(loaded.Load()) << c.name;
    EXPECT_TRUE(loaded.m_password.empty()) << c.name;
    EXPECT_TRUE(log.contains("password key file " + keyPath)) << c.name;

    // The player types the password again: it is stored under a new, whole key.
    loaded.m_password = "secret-pass";
    ASSERT_TRUE(loaded.Save()) << c.name;
    struct stat key {};
    // lstat looks at the name itself. With stat a link would be followed, and a key written
    // through the link would pass as a regular file.
    ASSERT_EQ(::lstat(keyPath.c_str(), &key), 0) << c.name;
    EXPECT_TRUE(S_ISREG(key.st_mode)) << c.name;
    EXPECT_EQ(key.st_size, 32) << c.name;
    EXPECT_EQ(key.st_mode & 0777, 0600u) << c.name;
    CGUserConfig again;
    ASSERT_TRUE(again.Load()) << c.name;
    EXPECT_EQ(again.m_password, "secret-pass") << c.name;
    std::remove(keyPath.c_str());
  }
}

TEST_F(CGUserConfigTest, SetSoundIsSavedAtOnce) {
  CGUserConfig config;
  config.SetSound(false, true);
  CGUserConfig restarted;
  ASSERT_TRUE(restarted.Load());
  // Both start as the opposite of what is expected, so the checks pass only if GetSound writes
  // both of them.
  bool music = true, sound = false;
  restarted.GetSound(music, sound);
  EXPECT_FALSE(music);
  EXPECT_TRUE(sound);
}

}  // namespace
