#pragma once

#include "common/wire/WireRecord.h"

// Base of every request, and the heartbeat request itself (code 0). On the wire: i16 code, i32 index, i32
// player id, i32 verification, i32 client version, then the subclass's body.
class PackageMessage {
 public:
  PackageMessage() = default;
  virtual ~PackageMessage() = default;

  // Sets the writer's protocol code, then writes the header.
  virtual int create(SocketPackage* out);
  // Takes the code from the reader (its frame head consumed it), then reads the rest of the header.
  // Returns 1, or 0 at the first failed read.
  virtual int parse(SocketPackageIn* in);

  short m_ProtocolCode = 0;
  int m_Index = 0;
  int m_iPlayerID = 0;
  int m_iVerification = 0;
  int m_version = 0;

 protected:
  explicit PackageMessage(short code) : m_ProtocolCode(code) {}

  // The header, then the body's field list (see MessageBody.h).
  template <class Body>
  int createWithBody(SocketPackage* out, Body& body) {
    PackageMessage::create(out);
    wire::WireWriter writer(out);
    body.wireFields(writer);
    return 1;
  }
  template <class Body>
  int parseWithBody(SocketPackageIn* in, Body& body) {
    if (!PackageMessage::parse(in)) return 0;
    wire::WireReader reader(in);
    return body.wireFields(reader) ? 1 : 0;
  }
};
