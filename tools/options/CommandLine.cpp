/*
 * Turns a table of declared options into a parser and a usage text. The add methods store a setter
 * with each option, and parse calls it as soon as the option is met, so values land straight in
 * the caller's variables. Those variables are held by reference and must live until parsing is
 * over. A refusal stops the parse but leaves the values already set. Declare everything first,
 * then call parse, and pass its outcome to exitCode.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr size_t kHelpColumn = 26;

// The whole text must be the number: "12x" leaves end at "x" and fails, and a value too big for
// long sets errno. The range must fit in an int because of the cast. On failure out keeps its
// value.
bool ReadNumber(const std::string& text, long low, long high, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string synopsis, std::string description)
    : m_program(std::move(program)), m_synopsis(std::move(synopsis)), m_description(std::move(description)) {}

// The empty placeholder is what marks a flag: parse then takes no following word and the setter
// ignores its value.
void CommandLine::addFlag(const std::string& name, const std::string& help, bool& target) {
  m_options.push_back({name, "", help, [&target](const std::string&, std::string&) {
                         target = true;
                         return true;
                       }});
}

void CommandLine::addValue(const std::string& name, const std::string& placeholder, const std::string& help,
                           Setter setter) {
  m_options.push_back({name, placeholder, help, std::move(setter)});
}

void CommandLine::addText(const std::string& name, const std::string& placeholder, const std::string& help,
                          std::string& target) {
  addValue(name, placeholder, help, [name, &target](const std::string& value, std::string& error) {
    if (value.empty()) {
      error = name + " needs a value";
      return false;
    }
    target = value;
    return true;
  });
}

void CommandLine::addNumber(const std::string& name, const std::string& placeholder, const std::string& help,
                            int& target, long low, long high) {
  // The name and limits are copied into the setter, which outlives this call; only the target is a
  // reference. With limits 1 to 9, "--n 12" gives "--n 12: not a whole number from 1 to 9".
  addValue(name, placeholder, help, [=, &target](const std::string& value, std::string& error) {
    if (ReadNumber(value, low, high, target)) return true;
    error = name + " " + value + ": not a whole number from " + std::to_string(low) + " to " +
            std::to_string(high);
    return false;
  });
}

void CommandLine::setOperands(const std::string& names, size_t minimum, size_t maximum) {
  m_operandNames = names;
  m_minOperands = minimum;
  m_maxOperands = maximum;
}

bool CommandLine::given(const std::string& name) const {
  for (const std::string& word : m_given) {
    if (word == name) return true;
  }
  return false;
}

void CommandLine::addNote(const std::string& text) { m_notes.push_back(text); }

// Names match exactly, so "--name=value" is an unknown option. If a name was added twice, the
// first entry wins.
const CommandLine::Option* CommandLine::find(const std::string& name) const {
  for (const Option& option : m_options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// An option given twice runs its setter twice, so for text and numbers the last value stays.
// Results of an earlier parse are cleared, but the targets are not reset.
CommandLine::Outcome CommandLine::parse(int argc, const char* const* argv) {
  m_operands.clear();
  m_given.clear();
  m_error.clear();
  // Help is looked for before any setter runs, so it wins over errors elsewhere on the line, even
  // when the word stands where an option's value would.
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") return E_HELP;
  }
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    // A lone "-" and an empty word count as operands.
    if (word.size() < 2 || word[0] != '-') {
      if (m_operands.size() >= m_maxOperands) {
        m_error = m_maxOperands == 0 ? "unexpected argument " + word
                                     : "one " + m_operandNames + " too many: " + word;
        return E_REFUSED;
      }
      m_operands.push_back(word);
      continue;
    }
    const Option* option = find(word);
    if (!option) {
      m_error = "unknown option " + word;
      return E_REFUSED;
    }
    // Recorded before the setter runs, so given() is also true for an option whose value was
    // refused.
    m_given.push_back(word);
    std::string value;
    if (!option->placeholder.empty()) {
      if (i + 1 >= argc) {
        m_error = word + " needs a value (" + option->placeholder + ")";
        return E_REFUSED;
      }
      // The next word is taken whatever it looks like, so a value may begin with "-", as in a
      // negative number.
      value = argv[++i];
    }
    if (!option->setter(value, m_error)) {
      // Covers a setter that returns false without a reason.
      if (m_error.empty()) m_error = "bad value for " + word + ": " + value;
      return E_REFUSED;
    }
  }
  if (m_operands.size() < m_minOperands) {
    m_error = "missing " + m_operandNames;
    return E_REFUSED;
  }
  return E_RUN;
}

std::string CommandLine::usage() const {
  std::string text = "usage: " + m_program + " " + m_synopsis + "\n\n" + m_description + "\n\noptions:\n";
  auto row = [&text](std::string left, const std::string& help) {
    left = "  " + left;
    // At least two spaces must separate name and help. "-h, --help" is 12 characters with its
    // indent and gets 14 spaces; a left part over 24 characters has its help start on the next
    // line.
    if (left.size() + 2 > kHelpColumn) {
      text += left + "\n" + std::string(kHelpColumn, ' ');
    } else {
      text += left + std::string(kHelpColumn - left.size(), ' ');
    }
    // Help texts may hold line breaks; later lines keep the column.
    for (char c : help) {
      text += c;
      if (c == '\n') text += std::string(kHelpColumn, ' ');
    }
    text += "\n";
  };
  for (const Option& option : m_options) {
    row(option.placeholder.empty() ? option.name : option.name + " " + option.placeholder, option.help);
  }
  row("-h, --help", "print this text and exit");
  for (const std::string& note : m_notes) text += "\n" + note + "\n";
  return text;
}

// Zero is a real exit status, so callers must test for >= 0 rather than for non-zero.
int CommandLine::exitCode(Outcome outcome) const {
  switch (outcome) {
    case E_HELP:
      std::fputs(usage().c_str(), stdout);
      return 0;
    case E_REFUSED:
      std::fprintf(stderr, "%s: %s (see %s --help)\n", m_program.c_str(), m_error.c_str(), m_program.c_str());
      return kRefusedExit;
    case E_RUN:
      break;
  }
  return -1;
}

int CommandLine::refuse(const std::string& reason) const {
  std::fprintf(stderr, "%s: %s\n", m_program.c_str(), reason.c_str());
  return kRefusedExit;
}
