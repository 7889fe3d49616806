/*
 * Drives HttpClient against local httplib servers and checks what arrives in the completion
 * callback. A request carries a Receiver and its callback; after send() the result waits until a
 * frame is stepped and is then delivered on the main thread, so the tests alternate step() with
 * short sleeps until the Receiver has enough entries. Stepping also drains the autorelease pool,
 * which is why receivers that are inspected later are retained first. The client is destroyed
 * before its server stops.
 */
#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

namespace {

using zivo::HttpClient;
using zivo::HttpRequest;
using zivo::HttpResponse;

// Records every completion it gets; counts its own destruction.
class Receiver : public zivo::Ref {
 public:
  static Receiver* create(int* destroyed = nullptr) {
    auto* receiver = new Receiver(destroyed);
    receiver->autorelease();
    return receiver;
  }
  ~Receiver() override {
    if (m_destroyed) ++*m_destroyed;
  }
  // Copies what a test needs out of the response, so the checks can run after the callback has
  // returned without holding on to the response. The thread id shows where the callback ran.
  void onDone(HttpClient*, HttpResponse* response) {
    Got got;
    got.tag = response->getHttpRequest()->getTag();
    got.succeed = response->isSucceed();
    got.code = response->getResponseCode();
    got.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
    got.error = response->getErrorBuffer();
    got.thread = std::this_thread::get_id();
    m_got.push_back(got);
  }

  struct Got {
    std::string tag;
    bool succeed = false;
    long code = 0;
    std::string body;
    std::string error;
    std::thread::id thread;
  };
  std::vector<Got> m_got;

 private:
  explicit Receiver(int* destroyed) : m_destroyed(destroyed) {}
  int* m_destroyed;
};

class HttpClientTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Routes are registered before the listening thread starts, so the handlers are in place for
    // the first request. This one answers method, body and X-Game header joined by colons, which
    // lets a test see all three as they reached the server.
    m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.method + ":" + request.body + ":" + request.get_header_value("X-Game"),
                           "text/plain");
    });
    m_server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.method, "text/plain");
    });
    // The 600 ms delay keeps a transfer in flight while a test sends a second one or gives up its
    // reference.
    m_server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
      response.set_content("slow", "text/plain");
    });
    m_server.Get("/fail", [](const httplib::Request&, httplib::Response& response) {
      response.status = 500;
      response.set_content("broken", "text/plain");
    });
    m_server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(5000, 'x'), "text/plain");
    });
    m_server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/passwd");
    });
    m_port = m_server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(m_port, 0);
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // A stop that comes before the thread serves is lost, and the join in TearDown would wait for ever.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(m_server.is_running());
  }
  // The order matters: destroying the client closes its kept-alive connections, stop() makes
  // listen_after_bind return, and just then can join() finish. The thread uses m_server through
  // this, so it has to end before the fixture does.
  void TearDown() override {
    HttpClient::destroyInstance();
    m_server.stop();
    m_thread.join();
    EngineTest::TearDown();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }
  HttpRequest* request(const std::string& address, Receiver* receiver, const std::string& tag = "t") {
    HttpRequest* request = HttpRequest::create();
    request->setUrl(address);
    request->setTag(tag);
    request->setResponseCallback(receiver, &Receiver::onDone);
    return request;
  }
  // Steps frames until the receiver has `count` completions (or ten seconds passed).
  bool stepUntil(const Receiver* receiver, size_t count) {
    // The deadline turns a lost completion into a false result instead of a hang; the short sleep
    // leaves the transfer time between frames.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (receiver->m_got.size() < count && std::chrono::steady_clock::now() < deadline) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return receiver->m_got.size() >= count;
  }

  httplib::Server m_server;
  std::thread m_thread;
  int m_port = 0;
};

TEST_F(HttpClientTest, PostsBodyAndHeadersAndCompletesOnTheMainThreadDuringAFrame) {
  Receiver* receiver = Receiver::create();
  receiver->retain();
  HttpRequest* post = request(url("/echo"), receiver, "CardGame");
  post->setRequestType(HttpRequest::E_POST);
  const std::string body = "package=abc*-=";
  post->setRequestData(body.data(), body.size());
  post->setHeaders({"X-Game: zivo"});
  HttpClient::getInstance()->send(post);
  EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 1u);

  // Long enough for a loopback reply to arrive, so an empty list afterwards is not down to a slow
  // network.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(receiver->m_got.empty()) << "completions wait for a frame";
  ASSERT_TRUE(stepUntil(receiver, 1));
  const Receiver::Got& got = receiver->m_got[0];
  EXPECT_TRUE(got.succeed);
  EXPECT_EQ(got.code, 200);
  EXPECT_EQ(got.tag, "CardGame");
  EXPECT_EQ(got.body, "POST:package=abc*-=:zivo");
  EXPECT_EQ(got.thread, std::this_thread::get_id());
  EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);
  receiver->release();
}

TEST_F(HttpClientTest, FailuresAreReportedWithTheirReason) {
  struct Case {
    std::string path;
    long code;
    std::string errorPart;
  };
  // Status and success are separate: /big answers 200 but fails because its 5000 bytes exceed the
  // limit of 1000 set below, and the redirect ends as a failed 302. errorPart needs to be just a
  // part of the message.
  const Case cases[] = {
      {"/fail", 500, "HTTP status 500"},
      {"/big", 200, "larger than 1000 bytes"},
      {"/moved", 302, ""},
  };
  HttpClient::getInstance()->setMaxResponseSize(1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Receiver* receiver = Receiver::create();
    receiver->retain();
    HttpClient::getInstance()->send(request(url(c.path), receiver));
    ASSERT_TRUE(stepUntil(receiver, 1));
    EXPECT_FALSE(receiver->m_got[0].succeed);
    EXPECT_EQ(receiver->m_got[0].code, c.code);
    EXPECT_NE(receiver->m_got[0].error.find(c.errorPart), std::string::npos) << receiver->m_got[0].error;
    receiver->release();
  }
}

TEST_F(HttpClientTest, UnreachableServerAndForeignSchemesFailWithoutAStatus) {
  Receiver* receiver = Receiver::create();
  receiver->retain();
  // A port held by a socket that is bound but never listens: connecting is refused, and no other server of a
  // parallel test can take the port meanwhile (the socket does not allow address reuse).
  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The zeroed port lets the system choose one, which getsockname reads back. The socket stays
  // open until both completions are in, so the port keeps refusing connections.
  ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  const int port = ntohs(address.sin_port);
  HttpClient::getInstance()->send(request("http://127.0.0.1:" + std::to_string(port) + "/", receiver));
  HttpClient::getInstance()->send(request("file:///etc/hostname", receiver));
  ASSERT_TRUE(stepUntil(receiver, 2));
  // The two results may come in either order, so both get the same checks. A code of 0 means that
  // no HTTP status was received.
  for (const auto& got : receiver->m_got) {
    EXPECT_FALSE(got.succeed);
    EXPECT_EQ(got.code, 0);
    EXPECT_FALSE(got.error.empty());
    EXPECT_TRUE(got.body.empty());
  }
  ::close(socket);
  receiver->release();
}

TEST_F(HttpClientTest, TransfersRunSideBySide) {
  Receiver* receiver = Receiver::create();
  receiver->retain();
  HttpClient::getInstance()->send(request(url("/slow"), receiver, "slow"));
  HttpClient::getInstance()->send(request(url("/echo"), receiver, "fast"));
  ASSERT_TRUE(stepUntil(receiver, 2));
  // The slow request was sent first, yet the other one completes ahead of it; a queue that ran one
  // transfer at a time would give the reverse order.
  EXPECT_EQ(receiver->m_got[0].tag, "fast");
  EXPECT_EQ(receiver->m_got[0].body, "GET");
  EXPECT_EQ(receiver->m_got[1].tag, "slow");
  receiver->release();
}

TEST_F(HttpClientTest, TheTargetLivesUntilItsCompletionHasRun) {
  int destroyed = 0;
  Receiver* receiver = Receiver::create(&destroyed);
  receiver->retain();
  HttpClient::getInstance()->send(request(url("/slow"), receiver));
  step();  // the pool gives up its reference
  // From here the request in flight holds the receiver. If sending took no reference, destroyed
  // would be 1 after the next frame and the callback would reach a freed object.
  receiver->release();
  step();
  EXPECT_EQ(destroyed, 0);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The receiver may be gone at the end of this loop, so it watches the pending count instead of
  // m_got, which stepUntil would read.
  while (HttpClient::getInstance()->getPendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  step();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsCompletionsAndReleasesTargets) {
  int destroyed = 0;
  Receiver* receiver = Receiver::create(&destroyed);
  HttpClient::getInstance()->send(request(url("/echo"), receiver));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  HttpClient::destroyInstance();
  // Frames after the destruction drain the pool; a count of 1 shows that the client gave up its
  // reference though no frame ran to deliver the completion.
  step(3);
  EXPECT_EQ(destroyed, 1);
}

class HttpsClientTest : public testsupport::EngineTest {
 protected:
  // Runs even when an ASSERT leaves the test early, so the client does not carry its CA file into
  // the next test.
  void TearDown() override {
    HttpClient::destroyInstance();
    EngineTest::TearDown();
  }
};

TEST_F(HttpsClientTest, CertificatesAreCheckedAgainstTheTrustedBundle) {
  const std::string cert = testsupport::fixturePath("network/test-only-loopback.crt");
  const std::string key = testsupport::fixturePath("network/test-only-loopback.key");
  httplib::SSLServer server(cert.c_str(), key.c_str());
  ASSERT_TRUE(server.is_valid());
  server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("secure", "text/plain");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&server] { server.listen_after_bind(); });
  const std::string address = "https://127.0.0.1:" + std::to_string(port) + "/hello";

  Receiver* receiver = Receiver::create();
  receiver->retain();
  auto waitFor = [&](size_t count) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (receiver->m_got.size() < count && std::chrono::steady_clock::now() < deadline) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return receiver->m_got.size() >= count;
  };
  auto send = [&] {
    HttpRequest* request = HttpRequest::create();
    request->setUrl(address);
    request->setResponseCallback(receiver, &Receiver::onDone);
    HttpClient::getInstance()->send(request);
  };

  send();
  ASSERT_TRUE(waitFor(1));
  EXPECT_FALSE(receiver->m_got[0].succeed) << "a certificate nobody trusts is refused";

  // The server's own certificate serves as the trusted bundle. It is set after a refused transfer,
  // so the client must apply it to later requests without being recreated.
  HttpClient::getInstance()->setCaFile(cert);
  send();
  ASSERT_TRUE(waitFor(2));
  EXPECT_TRUE(receiver->m_got[1].succeed) << receiver->m_got[1].error;
  EXPECT_EQ(receiver->m_got[1].body, "secure");

  receiver->release();
  HttpClient::destroyInstance();  // closes the kept-alive connection
  server.stop();
  thread.join();
}

}  // namespace
