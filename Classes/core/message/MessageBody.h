#pragma once

// The body of a request or reply class, listed once in wire order after the header:
//
//   class PackageMessageCardLock : public PackageMessage {
//    public:
//     PackageMessageCardLock() : PackageMessage(P_LOCK_CARD) {}
//     long long m_cardUID = 0;
//     int m_lock = 0;
//     MESSAGE_BODY(m_cardUID, m_lock)
//   };
//
// gives the class its create (header, then the fields) and parse (header, then the fields; 0 at the first
// failed read). Fields are numbers, strings, date-times, records and the lists of common/wire/WireList.h.
// A class whose body is empty keeps the base operations.
#define MESSAGE_BODY(...)                                                        \
 public:                                                                         \
  template <class Io>                                                            \
  bool wireFields(Io& io) {                                                      \
    return io(__VA_ARGS__);                                                      \
  }                                                                              \
  int create(SocketPackage* out) override { return createWithBody(out, *this); } \
  int parse(SocketPackageIn* in) override { return parseWithBody(in, *this); }
