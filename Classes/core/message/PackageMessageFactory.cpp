/*
 * Maps protocol codes to message classes and turns reply bytes into parsed reply objects. A table
 * expanded from GAME_MESSAGE_CLASSES holds a maker for each class, and a map built from it finds
 * entries by request code. ParseReply unwraps the envelope and passes the frame on to
 * ParseReplyFrame, which creates the object for the frame's code and lets it read its own fields.
 */
#include "core/message/PackageMessageFactory.h"

#include <map>

#include "common/GameCommon.h"
#include "common/SocketPackageIn.h"
#include "core/message/MessageClassList.h"
#include "core/message/MessageFrame.h"

namespace {

// Gives each class a plain function returning a base pointer, so that makers of different classes
// fit the same function pointer type in ClassEntry.
template <class Base, class T>
std::unique_ptr<Base> make() {
  return std::make_unique<T>();
}

#define MESSAGE_CLASS_ENTRY(Request, Reply, builtForClient) \
  {#Request, #Reply, &make<PackageMessage, Request>, &make<PackageMessageReturn, Reply>, builtForClient},

// Built on first use, so that other start-up code may ask for it.
const std::vector<PackageMessageFactory::ClassEntry>& classTable() {
  static const std::vector<PackageMessageFactory::ClassEntry> classes = {
      GAME_MESSAGE_CLASSES(MESSAGE_CLASS_ENTRY)};
  return classes;
}

#undef MESSAGE_CLASS_ENTRY

// Request code -> entry, taken from the classes' own constructors.
const std::map<short, const PackageMessageFactory::ClassEntry*>& entriesByRequestCode() {
  static const std::map<short, const PackageMessageFactory::ClassEntry*> byCode = [] {
    std::map<short, const PackageMessageFactory::ClassEntry*> map;
    // A throwaway request is made just to read its code. The stored pointers stay valid because
    // the static table is never changed after it is built. If two classes shared a code, emplace
    // would keep the first.
    for (const auto& entry : classTable()) map.emplace(entry.makeRequest()->m_ProtocolCode, &entry);
    return map;
  }();
  return byCode;
}

const PackageMessageFactory::ClassEntry* entryOf(int requestCode) {
  const auto& byCode = entriesByRequestCode();
  auto it = byCode.find(static_cast<short>(requestCode));
  // The cast to short can wrap: 65546 becomes 10 and could hit the entry for 10. Comparing the
  // full int with the key found turns such a code into null.
  return it == byCode.end() || requestCode != it->first ? nullptr : it->second;
}

}  // namespace

const std::vector<PackageMessageFactory::ClassEntry>& PackageMessageFactory::Classes() {
  return classTable();
}

PackageMessageFactory::ReplyPtr PackageMessageFactory::CreateReply(short replyCode) {
  // The heartbeat uses the base class itself and has no row in the table, so it is handled before
  // the lookup.
  if (replyCode == P_HEART + 1) return std::make_unique<PackageMessageReturn>();
  if (replyCode % 2 == 0) return nullptr;
  const ClassEntry* entry = entryOf(replyCode - 1);
  // A reply class marked false in the list gives null here, although CreateRequest still builds
  // its request.
  return entry && entry->builtForClient ? entry->makeReply() : nullptr;
}

PackageMessageFactory::RequestPtr PackageMessageFactory::CreateRequest(short requestCode) {
  if (requestCode == P_HEART) return std::make_unique<PackageMessage>();
  const ClassEntry* entry = entryOf(requestCode);
  return entry ? entry->makeRequest() : nullptr;
}

PackageMessageFactory::ReplyPtr PackageMessageFactory::ParseReply(const std::string& httpBody) {
  std::string frame;
  if (httpBody.empty() || !MessageFrame::Unwrap(httpBody, frame)) return nullptr;
  return ParseReplyFrame(frame);
}

PackageMessageFactory::ReplyPtr PackageMessageFactory::ParseReplyFrame(const std::string& frame) {
  // The reader inflates straight from the frame's bytes.
  auto in = std::make_unique<SocketPackageIn>(frame.data(), static_cast<unsigned long>(frame.size()));
  short code = in->getCode();
  ReplyPtr reply = CreateReply(code);
  if (!reply) {
    GameCommon::GameLog("protocolCode %d error", code);
    return nullptr;
  }
  // A reply that fails midway is dropped whole, so callers do not see one with only some of its
  // fields filled.
  if (!reply->parse(in.get())) {
    GameCommon::GameLog("protocolCode %d parse error", code);
    return nullptr;
  }
  return reply;
}
