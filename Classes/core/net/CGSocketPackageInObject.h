#pragma once

#include "engine/base/Ref.h"

class SocketPackageIn;

// Hands a reply's reader to a script handler; the reader is not owned.
class CGSocketPackageInObject : public zivo::Ref {
 public:
  static constexpr const char* kTypeName = "CGSocketPackageInObject";

  static CGSocketPackageInObject* create(SocketPackageIn* package);
  bool init() { return true; }
  SocketPackageIn* GetPackage() const { return m_package; }

 private:
  explicit CGSocketPackageInObject(SocketPackageIn* package) : m_package(package) {}
  SocketPackageIn* m_package;
};
