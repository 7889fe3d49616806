/*
 * Writes and reads the request header. The code is the first value written, but parse takes it
 * from getCode, so its field list must start at m_Index.
 */
#include "core/message/PackageMessage.h"

int PackageMessage::create(SocketPackage* out) {
  out->setCode(m_ProtocolCode);
  wire::WireWriter writer(out);
  return writer(m_ProtocolCode, m_Index, m_iPlayerID, m_iVerification, m_version) ? 1 : 0;
}

int PackageMessage::parse(SocketPackageIn* in) {
  m_ProtocolCode = in->getCode();
  wire::WireReader reader(in);
  return reader(m_Index, m_iPlayerID, m_iVerification, m_version) ? 1 : 0;
}
