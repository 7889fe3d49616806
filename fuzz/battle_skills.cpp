// Skill, strategy and card definitions as the data tables may bring them (any prototype, any number of
// parameters, any values), put on two sides and battled to the end or 20000 steps: every class must keep to its
// bounds whatever its data. The input is read as a stream of choices; a short input ends with defaults.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "cardbattle/battle/CardBattle.h"
#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/NumberConfig.h"
#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/replay/ReplayRunner.h"
#include "cardbattle/skill/SkillPrototypeTable.h"
#include "common/GameCommon.h"

namespace {

// A cursor over the input that every generator below shares, so the order of calls decides which
// byte feeds which choice. The position does not pass the size, which keeps Left from wrapping
// below zero.
class Choices {
 public:
  Choices(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  uint8_t Byte() { return m_position < m_size ? m_data[m_position++] : 0; }
  // Gives 0 to count - 1 from one byte: 200 with a count of 12 gives 8. A count of zero or less
  // gives 0 and consumes nothing.
  int Below(int count) { return count <= 0 ? 0 : Byte() % count; }
  // Mostly the small numbers of real tables, sometimes anything an int holds.
  int Number() {
    switch (Byte() % 4) {
      case 0:
        return Byte() % 4;
      case 1:
        return Byte() % 101;
      case 2:
        // The byte is taken as signed, so this covers -1280 to 1270 in tens: 0xFF gives -10.
        return static_cast<int8_t>(Byte()) * 10;
      default: {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
        int result;
        // Copies the bit pattern, so the upper half of the unsigned range becomes negative: four
        // 0xFF bytes give -1.
        std::memcpy(&result, &value, sizeof result);
        return result;
      }
    }
  }
  size_t Left() const { return m_size - m_position; }
  const uint8_t* Rest() const { return m_data + m_position; }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_position = 0;
};

// Tables draws from this list with a fixed count of 14, which has to follow its length.
const int kStrategyPrototypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20};

// Builds the four data files as text, keyed by the names the entry point passes to the loaders. It
// reports the number of skills so that later references can stay within the ids defined here.
std::map<std::string, std::string> Tables(Choices& in, int& skillCount) {
  std::string skills = "<CardSkill>";
  // From 1 to 12 skills; at least one, because cards, strategies and inscriptions refer to an id
  // between 1 and skillCount.
  skillCount = 1 + in.Below(12);
  for (int id = 1; id <= skillCount; ++id) {
    const cardbattle::SkillPrototypeInfo& row =
        cardbattle::SkillPrototypeTable::begin()[in.Below(static_cast<int>(cardbattle::SkillPrototypeTable::size()))];
    skills += "<Skill ID=\"" + std::to_string(id) + "\" Name=\"s\" Description=\"d\" Prototype=\"" +
              std::to_string(row.prototype) + "\" Summon=\"" + std::to_string(in.Byte() & 1) + "\" Effect=\"" +
              std::to_string(in.Below(4) == 0 ? 69 : -1) + "\"";
    // About one skill in six gets a condition. Once the input has run out each choice is 0, so the
    // condition is then present, as "a1,d0".
    if (in.Below(6) == 0)
      skills += " Condition=\"a" + std::to_string(1 + in.Below(6)) + ",d" + std::to_string(in.Below(3)) + "\"";
    skills += ">";
    int params = in.Below(8);
    // Skill ids for the classes that name another skill.
    for (int p = 0; p < params; ++p) {
      int value = p == 0 && (row.prototype == 302) ? 1 + in.Below(skillCount) : in.Number();
      skills += "<P Value=\"" + std::to_string(value) + "\"/>";
    }
    skills += "</Skill>";
  }
  skills += "</CardSkill>";

  std::string cards = "<CardBaseInfo>";
  // Side picks card ids from 1 to 6, so this count and that range belong together.
  for (int id = 1; id <= 6; ++id) {
    cards += "<Card ID=\"" + std::to_string(id) + "\" Name=\"c\" Rare=\"1\" AT=\"" + std::to_string(in.Byte() * 4) +
             "\" HP=\"" + std::to_string(1 + in.Byte() * 8) + "\" APL=\"3\" HPL=\"9\" Pre=\"" +
             std::to_string(in.Below(5)) + "\" shili=\"" + std::to_string(in.Below(3)) + "\" Female=\"" +
             std::to_string(in.Byte() & 1) + "\"><Skills_1>";
    // Up to three skills a card, all with defined ids; the same one may come twice.
    for (int s = in.Below(4); s > 0; --s) cards += "<Skill ID=\"" + std::to_string(1 + in.Below(skillCount)) + "\"/>";
    cards += "</Skills_1></Card>";
  }
  cards += "</CardBaseInfo>";

  std::string strategies = "<StrategyList>";
  // Two strategies, while Side picks 0 to 2; 0 matches neither of them.
  for (int id = 1; id <= 2; ++id) {
    strategies += "<Strategy ID=\"" + std::to_string(id) + "\" Name=\"t\" Description=\"%d\" Prototype=\"" +
                  std::to_string(kStrategyPrototypes[in.Below(14)]) + "\" Pre=\"" + std::to_string(in.Below(4)) +
                  "\" Rare=\"" + std::to_string(in.Below(4)) + "\" param=\"1\" SkillID=\"" +
                  std::to_string(1 + in.Below(skillCount)) + "\" spi=\"" + std::to_string(in.Below(4)) + "\"/>";
  }
  strategies += "</StrategyList>";
  std::string numbers = "<NumberConfig><GrowType type=\"1\"><Level Value=\"" + std::to_string(in.Number()) +
                        "\"/></GrowType></NumberConfig>";
  return {{"skills", skills}, {"cards", cards}, {"strategies", strategies}, {"numbers", numbers}};
}

cardbattle::CardBattlePlayerInfo Side(Choices& in, int skillCount) {
  cardbattle::CardBattlePlayerInfo side;
  // The hit points run from 1 to 10201 (255 * 40 + 1), so a side does not start at zero.
  side.m_playerHP = 1 + in.Byte() * 40;
  side.m_strategyInfo.m_StrategyID = in.Below(3);
  side.m_strategyInfo.m_Level = 1;
  for (int count = 1 + in.Below(8); count > 0; --count) {
    cardbattle::CardInfo card;
    card.m_CardID = 1 + in.Below(6);
    card.m_Level = 1 + in.Below(20);
    card.m_Stars = 1;
    // About one card in four carries an inscription, whose id is drawn from the range of the
    // skills.
    if (in.Below(4) == 0) card.m_inscriptionId = 1 + in.Below(skillCount);
    side.m_vectorCardInfo.push_back(card);
  }
  return side;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (GameCommon::SetLogSink([](const char*) {}), true);
  (void)quiet;
  Choices in(data, size);
  int skillCount = 0;
  std::map<std::string, std::string> tables = Tables(in, skillCount);
  // The reader holds a reference to the local tables, so the previous reader has to be back before
  // this function returns. The loaders' arguments are keys of the map, and an unknown name would
  // give empty text.
  GameCommon::FileReader previous = GameCommon::SetFileReader([&tables](const std::string& path, std::string& out) {
    out = tables[path];
    return true;
  });
  cardbattle::CardSkill::LoadXml("skills");
  cardbattle::CardBaseInfo::LoadXml("cards");
  cardbattle::CardBattleStrategy::LoadXml("strategies");
  cardbattle::NumberConfig::Create()->Load("numbers");
  GameCommon::SetFileReader(previous);

  cardbattle::CardBattleReplayInfo replay;
  replay.m_player1 = Side(in, skillCount);
  replay.m_player2 = Side(in, skillCount);
  // Builds rising odd turns from 3 to at most 79, with steps of 2, 4, 6 or 8. On spent input each
  // choice is 0 and the loop goes on, so the bound of 80 is what ends it.
  for (int turn = 3; turn < 80 && in.Below(3) == 0; turn += 2 + 2 * in.Below(4)) {
    replay.m_listTurnOfStrategyUsed.push_back(turn);
  }
  // Comes after all other choices, since it takes whatever bytes they left; the list may be empty.
  replay.m_randInfo.m_values.assign(in.Rest(), in.Rest() + in.Left());
  std::unique_ptr<cardbattle::CardBattle> battle = cardbattle::ReplayRunner::Build(replay);
  cardbattle::ReplayRunner::Run(*battle, 20000);
  return 0;
}
