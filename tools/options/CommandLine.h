#pragma once

#include <functional>
#include <string>
#include <vector>

// The options of a command-line program, each with a help text that says its default. `parse` reads argv;
// "--help" asks for the usage, which lists every option. A refusal is one line:
//
//   CommandLine line("replay", "[options] FILE", "Re-runs a battle ...");
//   line.addFlag("--trace", "print every event", options.trace);
//   line.addText("--resources", "DIR", "the data tables (default: ...)", options.resources);
//   line.setOperands("FILE", 1, 1);
//   if (int exit = line.exitCode(line.parse(argc, argv)); exit >= 0) return exit;
class CommandLine {
 public:
  enum Outcome { E_RUN, E_HELP, E_REFUSED };
  static constexpr int kRefusedExit = 2;

  // Takes the value of an option; false with the reason in `error` for a bad one.
  using Setter = std::function<bool(const std::string& value, std::string& error)>;

  CommandLine(std::string program, std::string synopsis, std::string description);

  void addFlag(const std::string& name, const std::string& help, bool& target);
  void addValue(const std::string& name, const std::string& placeholder, const std::string& help,
                Setter setter);
  void addText(const std::string& name, const std::string& placeholder, const std::string& help,
               std::string& target);
  // A whole number from `low` to `high`.
  void addNumber(const std::string& name, const std::string& placeholder, const std::string& help,
                 int& target, long low, long high);
  // The words that are not options, `minimum` to `maximum` of them, described under `names` in the usage.
  void setOperands(const std::string& names, size_t minimum, size_t maximum);
  // A paragraph printed after the options.
  void addNote(const std::string& text);

  Outcome parse(int argc, const char* const* argv);
  const std::vector<std::string>& operands() const { return m_operands; }
  // Whether the last parse met the option.
  bool given(const std::string& name) const;
  // The reason of the last refusal.
  const std::string& error() const { return m_error; }
  std::string usage() const;

  // The usual ending of an outcome: the usage on stdout (0), the one-line refusal on stderr (2); -1 to run.
  int exitCode(Outcome outcome) const;
  // "<program>: <reason>" on stderr; returns kRefusedExit.
  int refuse(const std::string& reason) const;

 private:
  struct Option {
    std::string name;
    std::string placeholder;  // empty for a flag
    std::string help;
    Setter setter;
  };
  const Option* find(const std::string& name) const;

  std::string m_program;
  std::string m_synopsis;
  std::string m_description;
  std::vector<Option> m_options;
  std::vector<std::string> m_notes;
  std::string m_operandNames;
  size_t m_minOperands = 0;
  size_t m_maxOperands = 0;
  std::vector<std::string> m_operands;
  std::vector<std::string> m_given;
  std::string m_error;
};
