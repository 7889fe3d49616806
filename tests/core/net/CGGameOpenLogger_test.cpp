/*
 * Drives a game-open logger against a loopback server and checks which records arrive there. After
 * a call to Log the tests step the engine until the client's game-open channel is idle, except
 * where one record is meant to meet another still in flight. The assertions read the server's
 * stored records, whose text begins with the number of records counted before it and ends with the
 * account or guest id.
 */
#include "core/net/CGGameOpenLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/CGUserConfig.h"
#include "core/net/WebClient.h"
#include "engine/platform/Device.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

class CGGameOpenLoggerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_server = std::make_unique<testsupport::LoopbackServer>(testsupport::scratchDir("gameopen-updates"));
    zivo::Device::setDeviceIdentifier("device-a");
  }
  void TearDown() override {
    m_server.reset();
    zivo::Device::setDeviceIdentifier("desktop");
    EngineTest::TearDown();
  }
  std::vector<std::string> received() {
    // The lock covers the copy into the return value, so callers can read the vector afterwards
    // without it.
    std::lock_guard<std::mutex> lock(m_server->server().Game().Mutex());
    return m_server->server().Game().World().GameOpens();
  }
  bool idle() { return !WebClient::GetInstance()->IsSendingGameOpen(); }
  std::unique_ptr<testsupport::LoopbackServer> m_server;
};

TEST_F(CGGameOpenLoggerTest, TwoRecordsARunWithOneKeyAndAccount) {
  CGUserConfig::GetInstance()->m_account = "";
  CGUserConfig::GetInstance()->m_deviceId = "guest-1";
  CGGameOpenLogger logger;
  for (int call = 0; call < 3; ++call) {
    CGUserConfig::GetInstance()->m_deviceId = "guest-" + std::to_string(call + 1);  // read at the first call only
    logger.Log();
    ASSERT_TRUE(stepUntil([&] { return idle(); }));
  }
  std::vector<std::string> records = received();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].rfind("0 device-a", 0), 0u) << records[0];
  EXPECT_EQ(records[0].substr(records[0].rfind(' ')), " guest-1");
  // Apart from the leading count the records are equal: the second still ends in guest-1 although
  // m_deviceId was guest-2 by then.
  EXPECT_EQ(records[1], "1" + records[0].substr(1));
  EXPECT_EQ(logger.m_sendCount, 2);
}

TEST_F(CGGameOpenLoggerTest, ARecordTheClientRefusedIsNotCounted) {
  CGUserConfig::GetInstance()->m_account = "player";
  CGGameOpenLogger logger;
  logger.Log();
  logger.Log();  // the first record is still in flight: refused
  EXPECT_EQ(logger.m_sendCount, 1);
  ASSERT_TRUE(stepUntil([&] { return idle(); }));
  logger.Log();
  ASSERT_TRUE(stepUntil([&] { return idle(); }));
  std::vector<std::string> records = received();
  ASSERT_EQ(records.size(), 2u);
  // The refused call left the count at 1, so the third call's record is numbered 1, not 2.
  EXPECT_EQ(records[1].substr(0, 2), "1 ");
  EXPECT_EQ(records[1].substr(records[1].rfind(' ')), " player");
}

}  // namespace
