#pragma once

#include <string>
#include <vector>

// The managers and data tables that start-up creates, in their fixed order, each only when it does not
// exist yet. Creating one only constructs it; the tables are filled later by the update screen.
class CGStartupSingletons {
 public:
  struct Entry {
    const char* name;
    // Creates the instance when there is none; true when it made one. Null while the class is not built.
    bool (*create)();
  };

  static const std::vector<Entry>& Order();
  // Runs the order; answers the names of the singletons it created.
  static std::vector<std::string> CreateAll();
};
