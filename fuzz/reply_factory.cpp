// Server replies as the request client hands them to the reply factory: an arbitrary HTTP body, or an
// arbitrary reply body under a code the client knows, framed and wrapped the way a server would send it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "core/message/MessageFrame.h"
#include "core/message/PackageMessageFactory.h"

namespace {

// The reply codes the factory builds, so that the bytes reach every class's reader.
const std::vector<short>& replyCodes() {
  static const std::vector<short> codes = [] {
    std::vector<short> list = {1};
    for (const auto& entry : PackageMessageFactory::Classes()) {
      if (entry.builtForClient) list.push_back(entry.makeReply()->m_ProtocolCode);
    }
    return list;
  }();
  return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (GameCommon::SetLogSink([](const char*) {}), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:  // the body as it came
      PackageMessageFactory::ParseReply(rest);
      break;
    case 1:  // any bytes as a frame inside a well-formed envelope
      PackageMessageFactory::ParseReply(MessageFrame::Envelope(rest));
      break;
    default: {  // a reply header of a known code, then any body
      short code = replyCodes()[data[0] / 3 % replyCodes().size()];
      SocketPackage package;
      package.writeShort(code);
      package.write(rest.data(), static_cast<int>(rest.size()));
      if (!package.readyToSend(MessageFrame::kTag)) break;
      std::string frame(package.getBuffer(), package.getLength());
      PackageMessageFactory::ParseReplyFrame(frame);
      break;
    }
  }
  return 0;
}
