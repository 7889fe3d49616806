#pragma once

#include "engine/base/Ref.h"

class SocketPackage;

// Hands a request's write buffer to a script handler; the buffer is not owned.
class CGSocketPackageObject : public zivo::Ref {
 public:
  static constexpr const char* kTypeName = "CGSocketPackageObject";

  static CGSocketPackageObject* create(SocketPackage* package);
  bool init() { return true; }
  SocketPackage* GetPackage() const { return m_package; }

 private:
  explicit CGSocketPackageObject(SocketPackage* package) : m_package(package) {}
  SocketPackage* m_package;
};
