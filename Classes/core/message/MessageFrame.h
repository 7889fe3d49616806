#pragma once

#include <string>

class PackageMessage;
class PackageMessageReturn;

// The forms a message takes between client and server: the frame ("qtvk", u32 length, zlib payload) and the
// XML envelope of a reply, whose root element's first child is the Base64 text of the frame.
class MessageFrame {
 public:
  static constexpr const char* kTag = "qtvk";

  // The frame of a message; empty when it cannot be framed.
  static std::string Frame(PackageMessage& message);
  static std::string Frame(PackageMessageReturn& reply);

  // A reply envelope around a frame.
  static std::string Envelope(const std::string& frame);
  // The frame inside a reply envelope; false (logged as "Base64Data parse failed") when there is none.
  static bool Unwrap(const std::string& body, std::string& frame);
};
