#pragma once

#include "common/wire/WireReader.h"
#include "common/wire/WireWriter.h"

// Describe-once wire records. A record lists its fields once, in wire order:
//
//   struct CGBossInfo {
//     int m_roleid = -1;
//     CGDateTime m_bornTime;
//     WIRE_FIELDS(m_roleid, m_bornTime)
//   };
//
// and gets `int create(SocketPackage*)` and `int parse(SocketPackageIn*)` (1, or 0 at the first failed read)
// from that one list. A record whose layout depends on its values writes `template <class Io> bool
// wireFields(Io& io)` by hand, using io(...) for every field in order, and adds WIRE_IO(). Io::kReading tells
// the two directions apart where they must differ.
#define WIRE_IO()                      \
  int create(SocketPackage* out) {     \
    ::wire::WireWriter writer(out);    \
    return wireFields(writer) ? 1 : 0; \
  }                                    \
  int parse(SocketPackageIn* in) {     \
    ::wire::WireReader reader(in);     \
    return wireFields(reader) ? 1 : 0; \
  }

#define WIRE_FIELDS(...)    \
  template <class Io>       \
  bool wireFields(Io& io) { \
    return io(__VA_ARGS__); \
  }                         \
  WIRE_IO()
