#pragma once

#include "engine/base/Ref.h"

namespace zivo {

// A reference-counted box around one plain value, for arrays and dictionaries of mixed content.
template <class T>
class ValueBox : public Ref {
 public:
  static ValueBox* create(T value) {
    auto* box = new ValueBox(value);
    box->autorelease();
    return box;
  }
  T getValue() const { return m_value; }

 private:
  explicit ValueBox(T value) : m_value(value) {}
  T m_value;
};

using Integer = ValueBox<int>;
using Float = ValueBox<float>;
using Double = ValueBox<double>;
using Bool = ValueBox<bool>;

}  // namespace zivo
