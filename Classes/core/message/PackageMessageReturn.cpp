/*
 * Writes and reads the reply header. The reader already holds the code, so parse begins with
 * m_Index and then the result code.
 */
#include "core/message/PackageMessageReturn.h"

int PackageMessageReturn::create(SocketPackage* out) {
  out->setCode(m_ProtocolCode);
  wire::WireWriter writer(out);
  return writer(m_ProtocolCode, m_Index, m_iReturnCode) ? 1 : 0;
}

int PackageMessageReturn::parse(SocketPackageIn* in) {
  m_ProtocolCode = in->getCode();
  wire::WireReader reader(in);
  return reader(m_Index, m_iReturnCode) ? 1 : 0;
}
