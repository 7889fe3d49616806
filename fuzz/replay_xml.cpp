// A replay file as it may come from disk: read it, write it back, and check that the written form reads back
// to the same document.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <tinyxml.h>

#include "cardbattle/records/CardBattleReplayInfo.h"
#include "cardbattle/records/ReplayXml.h"
#include "common/GameCommon.h"

namespace {

std::string Written(const cardbattle::CardBattleReplayInfo& replay) {
  TiXmlDocument doc;
  cardbattle::ReplayXml::Build(replay, doc);
  TiXmlPrinter printer;
  doc.Accept(&printer);
  return printer.Str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (GameCommon::SetLogSink([](const char*) {}), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  GameCommon::SetFileReader([&text](const std::string&, std::string& out) {
    out = text;
    return true;
  });
  cardbattle::CardBattleReplayInfo replay;
  bool loaded = replay.LoadFromXml("fuzz.xml");
  GameCommon::SetFileReader(nullptr);
  if (!loaded) return 0;

  std::string first = Written(replay);
  TiXmlDocument doc;
  doc.Parse(first.c_str());
  cardbattle::CardBattleReplayInfo again;
  if (!cardbattle::ReplayXml::Read(doc, "again", again) || Written(again) != first) std::abort();
  return 0;
}
