#pragma once

#include <map>

namespace cardbattle {

// Makes the battle objects of one family (skills, strategies) from the prototype number read from the data. The
// family's catalogue fills RegisterBuiltins once, before the first use; Register replaces a maker (tests stand in
// their own classes with it).
template <class Product>
class PrototypeFactory {
 public:
  using Maker = Product* (*)();
  using Makers = std::map<int, Maker>;

  // A new object of the prototype's class, or null for an unknown prototype.
  static Product* Create(int prototype) {
    const Makers& makers = Registry();
    auto found = makers.find(prototype);
    return found == makers.end() || found->second == nullptr ? nullptr : found->second();
  }
  // Returns the maker it replaced (null when there was none).
  static Maker Register(int prototype, Maker maker) {
    Maker& slot = Registry()[prototype];
    Maker previous = slot;
    slot = maker;
    return previous;
  }
  static void Unregister(int prototype) { Registry().erase(prototype); }

  // The maker of a class with a default constructor.
  template <class Class>
  static Product* Make() {
    return new Class();
  }

 private:
  static void RegisterBuiltins(Makers& makers);

  static Makers& Registry() {
    static Makers makers = [] {
      Makers builtins;
      RegisterBuiltins(builtins);
      return builtins;
    }();
    return makers;
  }
};

}  // namespace cardbattle
