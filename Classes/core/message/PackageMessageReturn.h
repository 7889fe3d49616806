#pragma once

#include "common/wire/WireRecord.h"

// Base of every reply, and the bare heartbeat reply itself (code 1). On the wire: i16 code, i32 index, i32
// result code, then the subclass's body. The result code stays -1 until a reply has been parsed; 0 is
// success.
class PackageMessageReturn {
 public:
  PackageMessageReturn() = default;
  virtual ~PackageMessageReturn() = default;

  virtual int create(SocketPackage* out);
  virtual int parse(SocketPackageIn* in);

  short m_ProtocolCode = 1;
  int m_Index = 0;
  int m_iReturnCode = -1;

 protected:
  explicit PackageMessageReturn(short code) : m_ProtocolCode(code) {}

  template <class Body>
  int createWithBody(SocketPackage* out, Body& body) {
    PackageMessageReturn::create(out);
    wire::WireWriter writer(out);
    body.wireFields(writer);
    return 1;
  }
  template <class Body>
  int parseWithBody(SocketPackageIn* in, Body& body) {
    if (!PackageMessageReturn::parse(in)) return 0;
    wire::WireReader reader(in);
    return body.wireFields(reader) ? 1 : 0;
  }
};
