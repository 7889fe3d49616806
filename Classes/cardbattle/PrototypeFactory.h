#pragma once

#include <map>

namespace cardbattle {

// Makes the battle objects of one family (skills, strategies) from the prototype number read from the data.
// The family's prototype table is the one source of its classes: `Table::Find(prototype)` gives the row,
// whose maker makes the class and hands the new object its row. Register stands a maker in for a prototype
// (tests stand in their own classes with it); Unregister gives the prototype back to the table.
template <class Product, class Table>
class PrototypeFactory {
 public:
  using Row = typename Table::Row;
  using Maker = Product* (*)();

  // A new object of the prototype's class, or null for an unknown prototype.
  static Product* Create(int prototype) {
    const std::map<int, Maker>& standIns = StandIns();
    auto found = standIns.find(prototype);
    if (found != standIns.end()) return found->second == nullptr ? nullptr : found->second();
    const Row* row = Table::Find(prototype);
    return row == nullptr ? nullptr : row->make(*row);
  }
  // Returns the stand-in it replaced (null when there was none).
  static Maker Register(int prototype, Maker maker) {
    Maker& slot = StandIns()[prototype];
    Maker previous = slot;
    slot = maker;
    return previous;
  }
  static void Unregister(int prototype) { StandIns().erase(prototype); }

  // The maker of a table row: a new object of the class, which takes its numbers from the row.
  template <class Class>
  static Product* Make(const Row& row) {
    Class* object = new Class();
    object->TakeClass(row);
    return object;
  }

 private:
  static std::map<int, Maker>& StandIns() {
    static std::map<int, Maker> makers;
    return makers;
  }
};

}  // namespace cardbattle
