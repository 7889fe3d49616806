// The host and the tools run as a user runs them: --help, refusals of bad options and paths, a port in use,
// a replay without its tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ReadTextFile.h"
#include "support/TestPaths.h"

namespace {

using testsupport::ChildProcess;
using testsupport::ProgramPath;

// One row of the table: a program, its arguments and what it must answer. The placeholders are
// replaced only when the test runs, since the scratch paths are not known when the table is built.
struct ArgumentCase {
  const char* name;
  const char* program;  // in the build tree
  std::vector<std::string>
      args;  // "{file}" a regular file, "{empty}" an empty folder, "{demo}" FirstBattle.xml
  int exitCode;
  const char* expected;  // on stdout for exit code 0, else the whole refusal on stderr starts with it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace; a
// failing case is then shown by its name instead of a dump of its bytes.
void PrintTo(const ArgumentCase& c, std::ostream* out) { *out << c.name; }

class ToolArguments : public ::testing::TestWithParam<ArgumentCase> {};

// Each row gets a run of its own, with a plain file and an empty folder at hand. Both the
// arguments and the expected text pass through expand(), so a refusal that quotes a path is
// compared with the real one.
TEST_P(ToolArguments, GiveTheirMessageAndExitCode) {
  const ArgumentCase& c = GetParam();
  std::string folder = testsupport::scratchDir("arguments");
  std::string file = folder + "plain.txt";
  std::ofstream(file) << "not what the program wants\n";
  std::string empty = folder + "empty";
  std::filesystem::create_directories(empty);
  // Replaces each placeholder wherever it stands, also inside a longer argument: "{file}/sub"
  // becomes the path of plain.txt followed by /sub.
  auto expand = [&](std::string text) {
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{file}", file},
                                     {"{empty}", empty},
                                     {"{demo}", testsupport::resourcePath("FirstBattle.xml")}}) {
      // The search starts again from the beginning after each replacement, so a value must not
      // contain its own key or the loop would not end.
      for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
    }
    return text;
  };
  std::vector<std::string> argv = {ProgramPath(c.program)};
  for (const std::string& arg : c.args) argv.push_back(expand(arg));
  // A writable folder the program makes lands in the scratch folder, not in the build tree.
  std::filesystem::current_path(folder);

  ChildProcess::Result result = ChildProcess::Run(argv);
  EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
  std::string expected = expand(c.expected);
  if (c.exitCode == 0) {
    EXPECT_NE(result.out.find(expected), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "");
  } else {
    // compare() also fails when stderr is shorter than the expected text. Where that text ends in
    // a line break, this and the single-line check below fix the whole message; without one, the
    // rest of the line is left open.
    EXPECT_EQ(result.err.compare(0, expected.size(), expected), 0) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << "one line: " << result.err;
    EXPECT_EQ(result.out, "") << "no result, no usage on stdout";
  }
}

// No name generator is given, so the cases are numbered in the test names and told apart by
// PrintTo. Some paths are there to reach a later check: {empty} is a real folder, so the refusal
// comes from loading the tables, and {file}/sub cannot be made because its parent is a regular
// file. Port 70000 lies above the highest TCP port, 65535. Of the two messages about tables, the
// replay one ends in a line break and so gives the full list, while the devserver one gives only
// its beginning.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolArguments,
    ::testing::Values(
        ArgumentCase{
            "HostHelp",
            "host/game-host",
            {"--help"},
            0,
            "  --writable DIR          the game's writable folder, made when missing (default ./writable)"},
        ArgumentCase{"HostHelpNamesTheServer", "host/game-host", {"-h"}, 0, "`devserver --port 8600`"},
        ArgumentCase{"HostConfigMissing",
                     "host/game-host",
                     {"--config", "/nonexistent"},
                     2,
                     "game-host: --config /nonexistent: no such folder\n"},
        ArgumentCase{"HostConfigAFile",
                     "host/game-host",
                     {"--config", "{file}"},
                     2,
                     "game-host: --config {file}: not a folder\n"},
        ArgumentCase{"HostWritableAFile",
                     "host/game-host",
                     {"--writable", "{file}"},
                     2,
                     "game-host: --writable {file}: not a folder\n"},
        ArgumentCase{"HostWritableCannotBeMade",
                     "host/game-host",
                     {"--writable", "{file}/sub"},
                     2,
                     "game-host: --writable {file}/sub: cannot be made"},
        ArgumentCase{"HostWritableNotWritable",
                     "host/game-host",
                     {"--writable", "/proc/self"},
                     2,
                     "game-host: --writable /proc/self: cannot be written\n"},
        ArgumentCase{"HostResourcesMissing",
                     "host/game-host",
                     {"--resources", "/nonexistent"},
                     2,
                     "game-host: --resources /nonexistent: no such folder\n"},
        ArgumentCase{"HostInputMissing",
                     "host/game-host",
                     {"--input", "/nonexistent"},
                     2,
                     "game-host: --input /nonexistent: no such file\n"},
        ArgumentCase{"HostFramesNotANumber",
                     "host/game-host",
                     {"--frames", "many"},
                     2,
                     "game-host: --frames many: not a whole number"},
        ArgumentCase{"HostSizeWithoutHeight",
                     "host/game-host",
                     {"--size", "640"},
                     2,
                     "game-host: --size 640: not WIDTHxHEIGHT"},
        ArgumentCase{
            "HostValueMissing", "host/game-host", {"--frames"}, 2, "game-host: --frames needs a value"},
        ArgumentCase{"HostUnknownOption",
                     "host/game-host",
                     {"--fullscreen"},
                     2,
                     "game-host: unknown option --fullscreen (see game-host --help)\n"},
        ArgumentCase{"HostStrayWord", "host/game-host", {"run"}, 2, "game-host: unexpected argument run"},
        ArgumentCase{"ServerHelp",
                     "tools/devserver/devserver",
                     {"--help"},
                     0,
                     "  --port N                the port, 0 for a free one (default 0)"},
        ArgumentCase{"ServerRootMissing",
                     "tools/devserver/devserver",
                     {"--root", "/nonexistent"},
                     2,
                     "devserver: --root /nonexistent: no such folder\n"},
        ArgumentCase{"ServerRootAFile",
                     "tools/devserver/devserver",
                     {"--root", "{file}"},
                     2,
                     "devserver: --root {file}: not a folder\n"},
        ArgumentCase{"ServerResourcesMissing",
                     "tools/devserver/devserver",
                     {"--resources", "/nonexistent"},
                     2,
                     "devserver: --resources /nonexistent: no such folder\n"},
        ArgumentCase{"ServerResourcesWithoutTables",
                     "tools/devserver/devserver",
                     {"--resources", "{empty}"},
                     2,
                     "devserver: --resources {empty}: the tables did not load: Strategy.xml, CardSkill.xml"},
        ArgumentCase{"ServerPortOutOfRange",
                     "tools/devserver/devserver",
                     {"--port", "70000"},
                     2,
                     "devserver: --port 70000: not a whole number from 0 to 65535"},
        ArgumentCase{"ReplayHelp", "tools/replay/replay", {"--help"}, 0, "  --raw-trace"},
        ArgumentCase{
            "ReplayWithoutFile", "tools/replay/replay", {}, 2, "replay: missing FILE (see replay --help)\n"},
        ArgumentCase{
            "ReplayTwoFiles", "tools/replay/replay", {"{demo}", "{demo}"}, 2, "replay: one FILE too many"},
        ArgumentCase{"ReplayFileMissing",
                     "tools/replay/replay",
                     {"/nonexistent.xml"},
                     2,
                     "replay: /nonexistent.xml: no such file\n"},
        ArgumentCase{"ReplayFileNotAReplay",
                     "tools/replay/replay",
                     {"{file}"},
                     2,
                     "replay: {file}: not a readable replay\n"},
        ArgumentCase{"ReplayResourcesMissing",
                     "tools/replay/replay",
                     {"--resources", "/nonexistent", "{demo}"},
                     2,
                     "replay: --resources /nonexistent: no such folder\n"},
        ArgumentCase{"ReplayWithoutTables",
                     "tools/replay/replay",
                     {"--resources", "{empty}", "{demo}"},
                     2,
                     "replay: --resources {empty}: the tables did not load: Strategy.xml, CardSkill.xml, "
                     "CardBaseInfo.xml, NumberConfig.xml, Inscription.xml\n"},
        ArgumentCase{"ReplayTwoTraces",
                     "tools/replay/replay",
                     {"--trace", "--raw-trace", "{demo}"},
                     2,
                     "replay: --trace and --raw-trace: choose one\n"},
        ArgumentCase{"ArtHelp", "tools/artgen/artgen", {"--help"}, 0, "usage: artgen LIST FOLDER [FONT]"},
        ArgumentCase{"ArtWithoutFolder", "tools/artgen/artgen", {"{file}"}, 2, "artgen: missing LIST FOLDER"},
        ArgumentCase{"ArtListMissing",
                     "tools/artgen/artgen",
                     {"/nonexistent", "{empty}"},
                     2,
                     "artgen: /nonexistent: no such file\n"},
        ArgumentCase{"ArtFolderAFile",
                     "tools/artgen/artgen",
                     {"{file}", "{file}"},
                     2,
                     "artgen: {file}: not a folder\n"}));

// Every option of each program is explained with its default in the usage.
TEST(ToolHelp, EveryOptionIsExplained) {
  for (const char* program : {"host/game-host", "tools/devserver/devserver", "tools/replay/replay"}) {
    ChildProcess::Result help = ChildProcess::Run({ProgramPath(program), "--help"});
    ASSERT_EQ(help.exitCode, 0) << program;
    std::istringstream lines(help.out);
    int options = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.compare(0, 4, "  --") != 0) continue;
      ++options;
      // The explanation starts at column 26, counted from 0: "  --port N" takes 10 characters and
      // 16 blanks follow. A line of 26 characters or fewer therefore has no explanation.
      EXPECT_GT(line.size(), 26u) << program << ": an option without its text: " << line;
    }
    // Without this floor, a help text whose options are laid out in another way would match no
    // line and pass unchecked.
    EXPECT_GE(options, 5) << program;
  }
}

TEST(ToolRuns, ASecondServerOnAPortInUseIsRefused) {
  ChildProcess first("first-server");
  // Port 0 lets the system pick a free port, so the test cannot clash with a server that already
  // runs; the port taken has to be read from the server's output.
  ASSERT_TRUE(first.Start({ProgramPath("tools/devserver/devserver"), "--port", "0"}));
  std::string address = first.WaitForLine("listening on ", 30);
  ASSERT_FALSE(address.empty()) << first.Err();
  std::string port = address.substr(address.rfind(':') + 1);

  ChildProcess::Result second = ChildProcess::Run({ProgramPath("tools/devserver/devserver"), "--port", port});
  // 1 and not 2: the option itself is well formed, and the failure comes from listening.
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.err, "devserver: cannot listen on 127.0.0.1:" + port + ": Address already in use\n");
  EXPECT_EQ(second.out, "") << "it never says it listens";
  EXPECT_EQ(first.Stop(), 0) << first.Err();
}

// Runs the same battle three times: plain, with the raw trace and with the readable one. The plain
// output is compared whole, so an added or missing line fails the test.
TEST(ToolRuns, ReplayPrintsTheDemoBattleAndItsTraces) {
  std::string demo = testsupport::resourcePath("FirstBattle.xml");
  ChildProcess::Result plain = ChildProcess::Run({ProgramPath("tools/replay/replay"), demo});
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.out, "result 1\nturns 13\nwall1 534/1200\nwall2 0/900\n");
  EXPECT_EQ(plain.err, "") << "the table loading is quiet without --verbose";

  // The compact trace is the golden one (which adds the cards at the end).
  ChildProcess::Result raw = ChildProcess::Run({ProgramPath("tools/replay/replay"), "--raw-trace", demo});
  EXPECT_EQ(raw.exitCode, 0);
  std::string golden = testsupport::ReadTextFile(testsupport::fixturePath("cardbattle/battles/demo.trace"));
  // Keeps the golden text up to the first line that starts with "C ", including the line break
  // before it: "E 5\nC 1" gives "E 5\n". With no such line, npos + 1 wraps to 0 and the expected
  // text is empty.
  EXPECT_EQ(raw.out, golden.substr(0, golden.find("\nC ") + 1));

  ChildProcess::Result readable = ChildProcess::Run({ProgramPath("tools/replay/replay"), "--trace", demo});
  EXPECT_EQ(readable.exitCode, 0);
  // Sample lines, each searched for on its own, so their order is not checked. The numbers show
  // how damage is printed: 1200 - 96 is 1104, and 418 - 450 is -32, so a blow counts in full and
  // hit points may go below zero. The last entry shows that the result is printed with a trace
  // too.
  for (const char* line :
       {"E 5 turn start: turn 1, side 1 attacks | Stone Archer 1.0 to hand\n",
        "E 0 wall hit: Raider 2.0 field 0 | wall 1 hp 1200->1104 (-96)\n",
        "S Bandit Captain 2.2 field 2: skill 40 \"Thunderclap\" (class 4)\n",
        "E 11 attack: Stone Archer 1.0 field 0 -> Raider 2.0 field 0 | Raider 2.0 hp 418->-32 "
        "(-450) dies\n",
        "R 0: byte 42, 41 of 100\n", "result 1\nturns 13\n"}) {
    EXPECT_NE(readable.out.find(line), std::string::npos) << line;
  }
}

TEST(ToolRuns, AReplayNamingCardsTheTablesLackIsRefused) {
  std::string text = testsupport::ReadTextFile(testsupport::resourcePath("FirstBattle.xml"));
  // Takes the first 602 in the file, wherever it stands; the test depends on that being a card of
  // side 2, as the message checked below names that side.
  size_t at = text.find("602");
  ASSERT_NE(at, std::string::npos);
  std::string file = testsupport::scratchDir("unknown-card") + "replay.xml";
  // 602 becomes 9602: three characters are replaced by four, which makes an id the tables do not
  // define. The demo itself stays unchanged, as only the copy in memory is edited.
  std::ofstream(file) << text.replace(at, 3, "9602");
  ChildProcess::Result result = ChildProcess::Run({ProgramPath("tools/replay/replay"), file});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("do not define card 9602 of side 2"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}

}  // namespace

namespace {

// The main road as scripts/run.sh plays it: the host against a stand-in server that publishes one changed
// file.
class HostMainRoad : public ::testing::Test {
 protected:
  // Prepares the update files, starts the server on them, and only then writes the host's
  // configuration, because the address in it holds the port the server took. When an assertion
  // fails here, GoogleTest skips the test body but still calls TearDown().
  void SetUp() override {
    namespace fs = std::filesystem;
    m_folder = testsupport::scratchDir("main-road");
    fs::copy(GAME_SOURCE_DIR "/tools/devserver/sample", m_folder + "updates", fs::copy_options::recursive);
    fs::create_directories(m_folder + "updates/script");
    // copy_file() without options throws when the target exists, so the sample must not bring a
    // script/main.lua of its own.
    fs::copy_file(testsupport::resourcePath("script/main.lua"), m_folder + "updates/script/main.lua");
    ASSERT_TRUE(m_server.Start(
        {ProgramPath("tools/devserver/devserver"), "--port", "0", "--root", m_folder + "updates"}));
    std::string address = m_server.WaitForLine("listening on ", 30);
    ASSERT_FALSE(address.empty()) << m_server.Err();
    fs::create_directories(m_folder + "config");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // host reads it. Version 1000000 comes back in the verbose log that the test checks.
    std::ofstream(m_folder + "config/ClientConfig.xml")
        << "<Configs><UpdateUrl str=\"" << address << "/update/\"/><GameOpenUrl str=\"" << address
        << "/gameopen\"/><Version id=\"1000000\"/></Configs>\n";
  }
  void TearDown() override { EXPECT_EQ(m_server.Stop(), 0) << m_server.Err(); }

  // `writable` names a folder below the scratch folder: a new name gives the host a first start, a
  // used one would hand it what the earlier run left.
  ChildProcess::Result RunHost(const std::string& writable, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> argv = {ProgramPath("host/game-host"),
                                     "--frames",
                                     "40000",
                                     "--trace-every",
                                     "0",
                                     "--config",
                                     m_folder + "config",
                                     "--writable",
                                     m_folder + writable,
                                     "--input",
                                     GAME_SOURCE_DIR "/scripts/roads/first-run.txt"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return ChildProcess::Run(argv, 120);
  }

  std::string m_folder;
  ChildProcess m_server{"main-road-server"};
};

// Two runs over the same road, each with its own writable folder so that both are first starts:
// the first checks that debug lines are absent, the second that --verbose brings them back.
TEST_F(HostMainRoad, EndsWithALineWhereTheScreensEndAndKeepsDebugLinesForVerbose) {
  ChildProcess::Result run = RunHost("quiet");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The first start's road: the login, player creation, the comic, the starter card; then the home screen.
  for (const char* screen : {"screen-1 entered", "screen-47 entered", "screen-51 entered", "screen-38 entered",
                             "screen-4 entered"}) {
    EXPECT_NE(run.out.find(screen), std::string::npos) << screen << "\n" << run.out;
  }
  EXPECT_NE(run.err.find("lua success"), std::string::npos) << "the game's own log lines stay";
  for (const char* debug : {"FileUtils: cannot read", "start-up: ", "update: ", "platform: "}) {
    // Both streams are searched, because the debug lines are split between them: in the verbose
    // run below, the platform line comes on stdout and the others on stderr.
    EXPECT_TRUE(run.err.find(debug) == std::string::npos && run.out.find(debug) == std::string::npos)
        << debug;
  }

  ChildProcess::Result verbose = RunHost("verbose", {"--verbose"});
  EXPECT_EQ(verbose.exitCode, 0) << verbose.err;
  for (const char* debug :
       {"FileUtils: cannot read", "start-up: client version 1000000", "update: entering screen 1"}) {
    EXPECT_NE(verbose.err.find(debug), std::string::npos) << debug;
  }
  EXPECT_NE(verbose.out.find("platform: OpenUrlInGame("), std::string::npos);
}

}  // namespace
