// The data files that come with a download or sit in the writable folder, as raw bytes: the first byte picks
// the loader, the rest is the file. Each loader reads it and is asked what the game asks of it.

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cardbattle/data/CardBaseInfo.h"
#include "cardbattle/data/CardBattleStrategy.h"
#include "cardbattle/data/CardExp.h"
#include "cardbattle/data/CardSkill.h"
#include "cardbattle/data/InscriptionBaseInfo.h"
#include "cardbattle/data/NumberConfig.h"
#include "cardbattle/data/StrategyExp.h"
#include "common/GameCommon.h"
#include "core/activity/CGSmeltingInfo.h"
#include "core/config/CGClientConfig.h"
#include "core/config/ClientDesc.h"
#include "core/data/CGCommonConfig.h"
#include "core/data/CGWordFilter.h"
#include "core/player/CGScriptXmlDocument.h"
#include "core/shop/CGPayManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "ui/text/TipsTextManager.h"

namespace {

// The current input without its first byte. It serves both ways to a loader: the installed file
// reader returns it, and placeFile writes it to disk.
std::string g_file;
std::filesystem::path g_folder;

// The bytes as a file of that name in the fuzzer's own folder (a resource root and the writable folder).
std::string placeFile(const char* name) {
  std::filesystem::path path = g_folder / name;
  // Names such as "script/document.xml" need their subfolder before the stream can open the file.
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the whole content is on
  // disk before a loader opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << g_file;
  // Drops what earlier lookups remembered, so that they cannot answer for the file just placed.
  zivo::FileUtils::getInstance()->purgeCachedEntries();
  return path.string();
}

// The position in this list is what the first byte selects, so inserting or removing an entry
// changes which loader a saved input reaches.
const std::vector<std::function<void()>>& loaders() {
  static const std::vector<std::function<void()>> all = {
      [] { CGClientConfig().Load("ClientConfig.xml"); },
      [] { ClientDesc::LoadXml("fonts/ClientDesc.xml"); },
      [] {
        TipsTextManager* tips = TipsTextManager::Create();
        tips->Load("fonts/tipstext.xml");
        tips->GetTipsTextString(4);
        tips->GetTipsTextStringDirect();
      },
      [] { CGCommonConfig::Create()->Load("CommonConfig.xml"); },
      [] { CGPayManager::Create()->Load("Pay.xml"); },
      [] { cardbattle::InscriptionBaseInfo::LoadXml("Inscription.xml"); },
      [] {
        // Here and in the entries like it, the query after the load matters as much as the load:
        // it walks whatever the file left in the tables, with fixed arguments that the file need
        // not cover.
        cardbattle::CardExp* exp = cardbattle::CardExp::Create();
        exp->Load("CardExpConfig.xml");
        exp->GetExp(1, 5);
      },
      [] { cardbattle::StrategyExp::Create()->Load("StrategyExpConfig.xml"); },
      [] {
        CGWordFilter* filter = CGWordFilter::Create();
        filter->Load("wordblock.txt");
        std::string text = "a typed name with some words";
        filter->FilterWord(text);
      },
      [] {
        CGSmeltingInfo* smelting = CGSmeltingInfo::Create();
        smelting->Load("Smelting.xml");
        smelting->getCardSmeltingValue(27, 3);
      },
      [] {
        // The file is placed before the first reset, so the instance created next reads this
        // input. The second reset keeps its values from reaching the next one.
        placeFile(zivo::UserDefault::kFileName);
        zivo::UserDefault::reset();
        zivo::UserDefault* defaults = zivo::UserDefault::getInstance();
        defaults->getStringForKey("key");
        defaults->getIntegerForKey("number");
        zivo::UserDefault::reset();
      },
      [] {
        placeFile("script/document.xml");
        // The document comes from the placed file, and each Create is paired with a Destroy so
        // that repeated inputs do not pile up documents.
        TiXmlDocument* document = CGScriptXmlDocument::Create("script/document.xml");
        CGScriptXmlDocument::Destroy(document);
      },
      [] {
        cardbattle::CardSkill::LoadXml("CardSkill.xml");
        cardbattle::CardSkill::GetCardSkill(1);
      },
      [] {
        cardbattle::CardBaseInfo::LoadXml("CardBaseInfo.xml");
        std::vector<int> guide;
        cardbattle::CardBaseInfo::GetCardGuideList(guide);
      },
      [] {
        cardbattle::CardBattleStrategy::LoadXml("Strategy.xml");
        // The file need not define strategy 1, so the description is asked for only when the
        // lookup finds one.
        if (const auto* strategy = cardbattle::CardBattleStrategy::GetCardBattleStrategy(1))
          strategy->GetDescriptionLeveled(3);
      },
      [] {
        cardbattle::NumberConfig* numbers = cardbattle::NumberConfig::Create();
        numbers->Load("NumberConfig.xml");
        numbers->GetNumber(1, 3);
      },
  };
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The log sink, the reader and the folders are set up once and serve all later inputs.
  static bool installed = false;
  if (!installed) {
    GameCommon::SetLogSink([](const char*) {});
    // The reader ignores the path, so the names passed to Load do not matter to it; whichever is
    // asked for, the current input comes back.
    GameCommon::SetFileReader([](const std::string&, std::string& out) {
      out = g_file;
      return true;
    });
    g_folder = std::filesystem::temp_directory_path() / "fuzz_data_files";
    std::filesystem::create_directories(g_folder);
    // One folder is both search root and writable folder, so a placed file is found by either
    // route.
    zivo::FileUtils::getInstance()->setSearchRoots({g_folder.string()});
    zivo::FileUtils::getInstance()->setWritablePath(g_folder.string());
    installed = true;
  }
  if (size == 0) return 0;
  const auto& all = loaders();
  // Has to be set before the loader runs, because the reader and placeFile take their bytes from
  // it.
  g_file.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  // With 16 loaders a first byte of 17 gives 1, the ClientDesc entry.
  all[data[0] % all.size()]();
  return 0;
}
