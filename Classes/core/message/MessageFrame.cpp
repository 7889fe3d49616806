/*
 * Turns a message into its binary frame, wraps a frame in the XML envelope, and takes it out
 * again. Going out, the message writes itself into a SocketPackage, which is then finished with
 * the tag; coming in, the XML is parsed and its text is decoded from Base64.
 */
#include "core/message/MessageFrame.h"

#include <tinyxml.h>

#include "common/GameCommon.h"
#include "common/SocketPackage.h"
#include "common/ZBase64.h"
#include "core/message/PackageMessage.h"
#include "core/message/PackageMessageReturn.h"

namespace {

template <class Message>
std::string frameOf(Message& message) {
  SocketPackage package;
  // create is virtual, so this call through a base reference writes the subclass's body as well as
  // the header.
  message.create(&package);
  if (!package.readyToSend(MessageFrame::kTag)) return std::string();
  // The length is passed explicitly because the frame is binary and may hold zero bytes, which
  // would cut a plain C string short.
  return std::string(reinterpret_cast<const char*>(package.getBuffer()), package.getLength());
}

}  // namespace

std::string MessageFrame::Frame(PackageMessage& message) { return frameOf(message); }

std::string MessageFrame::Frame(PackageMessageReturn& reply) { return frameOf(reply); }

std::string MessageFrame::Envelope(const std::string& frame) {
  std::string text =
      ZBase64::Encode(reinterpret_cast<const unsigned char*>(frame.data()), static_cast<int>(frame.size()));
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><package>" + text + "</package>";
}

bool MessageFrame::Unwrap(const std::string& body, std::string& frame) {
  TiXmlDocument document;
  document.Parse(body.c_str());
  const TiXmlElement* root = document.RootElement();
  const TiXmlNode* first = root ? root->FirstChild() : nullptr;
  const TiXmlText* text = first ? first->ToText() : nullptr;
  // An unparsable body, an empty root element or a first child that is not text all end up here as
  // null, and frame is left untouched.
  if (!text) {
    GameCommon::GameLog("Base64Data parse failed");
    return false;
  }
  const std::string& payload = text->ValueStr();
  int count = 0;
  frame = ZBase64::Decode(payload.c_str(), static_cast<int>(payload.size()), count);
  return true;
}
