// The card list of a collection of 1,000 cards: one frame while its grid scrolls at a brisk drag (the lazy
// creation of the cells coming into view included), against one bare engine frame and one frame of the same
// screen standing still; and building the list screen for 1,000 owned cards (filter, order, grid and its
// first screenful), against building it for one screenful of cards. All measured in the same run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/BenchMain.h"
#include "bench/support/DesignScreen.h"
#include "bench/support/RatioPrinter.h"
#include "cardbattle/data/BattleTables.h"
#include "collection/list/CGCardScrollView.h"
#include "collection/list/CardSelectLayer.h"
#include "common/GameCommon.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "core/player/CardSelectInfo.h"
#include "engine/zivo.h"

namespace {

constexpr int kCollection = 1000;
constexpr int kScreenful = 16;  // four rows of four
constexpr int kCardIds = 40;
constexpr float kFrame = 1.0f / 60;
constexpr float kScrollPerFrame = 8;
constexpr double kMaxBuildToScreenful = 2;

// The card pictures the sample resources lack, painted once into a folder of the run; the placeholder art
// of the build for the rest.
void PreparePictures() {
  static bool done = false;
  if (done) return;
  done = true;
  GameCommon::RemoveLogSink();
  zivo::setLogSink([](const std::string&) {});
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench-collection-pictures";
  for (const char* kind : {"Standard", "Name", "Small"})
    std::filesystem::create_directories(folder / "card" / kind);
  zivo::Image card(240, 360), name(40, 150), head(48, 48);
  for (int id = 1; id <= kCardIds; ++id) {
    const std::string number = std::to_string(id) + ".png";
    zivo::ImageFile::save(card, (folder / "card/Standard" / number).string());
    zivo::ImageFile::save(name, (folder / "card/Name" / number).string());
    zivo::ImageFile::save(head, (folder / "card/Small" / number).string());
  }
  zivo::FileUtils::getInstance()->setSearchRoots(
      {folder.string() + "/", GAME_RESOURCES_DIR "/", GAME_PLACEHOLDER_ART_DIR "/"});
  cardbattle::BattleTables::Load(GAME_RESOURCES_DIR);
}

// A player who owns `count` cards of the sample tables, and a block listing them all.
CardSelectInfo OwnCards(int count) {
  CGPlayerClientInfoManager* model = CGPlayerClientInfoManager::Instance();
  model->m_playerInfo = CGPlayerInfo();
  model->m_playerInfo.m_baseInfo.m_tutorial = 100;
  CardSelectInfo block;
  block.m_mode = CardSelectInfo::E_MODE_SINGLE;
  block.m_returnLayer = 54;
  block.m_maxCount = 1;
  for (int i = 0; i < count; ++i) {
    cardbattle::CardInfo card;
    card.MakeInfo(1 + i % kCardIds, 1 + i % 10, 1);
    card.m_CardUID = 1000 + i;
    model->m_playerInfo.insert_card(card.m_CardUID, card);
    block.m_candidates.insert(card.m_CardUID);
  }
  return block;
}

struct ListScreen {
  zivo::Scene* scene = nullptr;
  CardSelectLayer* list = nullptr;
};

ListScreen ShowList(CardSelectInfo& block) {
  PreparePictures();
  zivo::Director* director = benchsupport::ResetToDesignScreen();
  ListScreen screen;
  screen.scene = zivo::Scene::create();
  screen.list = CardSelectLayer::create();
  screen.list->setParam(&block);
  screen.scene->addChild(screen.list);
  director->runWithScene(screen.scene);
  director->mainLoop(kFrame);
  return screen;
}

void BM_BareFrame(benchmark::State& state) {
  PreparePictures();
  zivo::Director* director = benchsupport::ResetToDesignScreen();
  director->runWithScene(zivo::Scene::create());
  director->mainLoop(kFrame);
  for (auto _ : state) director->mainLoop(kFrame);
  director->reset();
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

void BM_StillListFrame(benchmark::State& state) {
  CardSelectInfo block = OwnCards(kCollection);
  ListScreen screen = ShowList(block);
  zivo::Director* director = zivo::Director::getInstance();
  for (auto _ : state) director->mainLoop(kFrame);
  state.counters["cells"] = static_cast<double>(screen.list->GetGrid()->GetSprites().size());
  director->reset();
}
BENCHMARK(BM_StillListFrame)->Unit(benchmark::kMicrosecond);

// Each frame moves the grid on; at the end the grid is made anew (untimed), so that the frames keep
// building the cells that come into view.
void BM_ScrollingListFrame(benchmark::State& state) {
  CardSelectInfo block = OwnCards(kCollection);
  ListScreen screen = ShowList(block);
  zivo::Director* director = zivo::Director::getInstance();
  long built = 0;
  for (auto _ : state) {
    CGCardScrollView* grid = screen.list->GetGrid();
    if (grid->getContentOffset().y >= 0) {
      state.PauseTiming();
      built += static_cast<long>(grid->GetSprites().size());
      screen.list->RefreshCard();
      state.ResumeTiming();
      grid = screen.list->GetGrid();
    }
    grid->setContentOffset(grid->getContentOffset() + zivo::Vec2(0, kScrollPerFrame));
    director->mainLoop(kFrame);
  }
  built += static_cast<long>(screen.list->GetGrid()->GetSprites().size());
  state.counters["cells_per_frame"] = static_cast<double>(built) / static_cast<double>(state.iterations());
  director->reset();
}
BENCHMARK(BM_ScrollingListFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildList(benchmark::State& state) {
  CardSelectInfo block = OwnCards(static_cast<int>(state.range(0)));
  ListScreen screen = ShowList(block);
  for (auto _ : state) screen.list->RefreshCard();
  state.counters["cells"] = static_cast<double>(screen.list->GetGrid()->GetSprites().size());
  zivo::Director::getInstance()->reset();
}
BENCHMARK(BM_BuildList)->Arg(kScreenful)->Arg(kCollection)->ArgName("cards")->Unit(benchmark::kMicrosecond);

std::string BuildRun(int cards) { return "BM_BuildList/cards:" + std::to_string(cards); }

}  // namespace

void benchsupport::PrintFigures(const benchsupport::RatioPrinter& printer) {
  printer.Heading("a frame of the card list of 1,000 cards scrolling 8 points a frame, in this run:");
  printer.Print({"scrolling frame",
                 {"BM_ScrollingListFrame", ""},
                 "one bare engine frame",
                 {"BM_BareFrame", ""},
                 0,
                 "the lazy creation of the cells coming into view included"});
  printer.Print({"scrolling frame",
                 {"BM_ScrollingListFrame", ""},
                 "a frame of the list standing still",
                 {"BM_StillListFrame", ""},
                 0,
                 "cells out of view hidden and paused"});
  printer.Heading("building the card list screen, in this run:");
  printer.Print({"for 1,000 owned cards",
                 {BuildRun(kCollection), ""},
                 "for one screenful (16 cards)",
                 {BuildRun(kScreenful), ""},
                 kMaxBuildToScreenful,
                 "the grid makes only the cells in view"});
}
