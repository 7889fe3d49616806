#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageReturn.h"

// Builds message objects by protocol code. The client hands it the body of a main-channel HTTP reply and gets
// the parsed reply object of the frame's code, or null when the body is empty, not an envelope, not a frame,
// of a code the client does not know, or does not parse (each logged).
class PackageMessageFactory {
 public:
  using RequestPtr = std::unique_ptr<PackageMessage>;
  using ReplyPtr = std::unique_ptr<PackageMessageReturn>;

  // One request class and its reply class.
  struct ClassEntry {
    const char* requestName;
    const char* replyName;
    RequestPtr (*makeRequest)();
    ReplyPtr (*makeReply)();
    bool builtForClient;  // the client's reply factory knows the reply
  };

  static ReplyPtr ParseReply(const std::string& httpBody);
  // The reply of a frame (the bytes inside the envelope).
  static ReplyPtr ParseReplyFrame(const std::string& frame);

  // The unparsed reply object of a reply code that the client knows (1 gives the bare reply); null otherwise.
  static ReplyPtr CreateReply(short replyCode);
  // The unparsed request object of any request code that has a class (0 gives the bare request); null
  // otherwise. The stand-in server reads requests with it.
  static RequestPtr CreateRequest(short requestCode);

  // Every request and reply class beside the two bases, in code order.
  static const std::vector<ClassEntry>& Classes();
};
