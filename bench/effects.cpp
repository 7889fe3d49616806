// The effect player with a full board of running effects: twenty cards (five on each field, five in each
// hand) take every request, the player paces the requests as the battle screen would, and the engine steps
// the frame. Against a bare engine frame of the same board measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "battle/GameEffect.h"
#include "battle/GameEffectManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/DesignScreen.h"
#include "bench/support/RatioPrinter.h"
#include "core/player/CGPlayerClientInfoManager.h"
#include "engine/zivo.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// Twenty cards with ten parts each give 200 part sprites, so with the scene, the effect layer and
// the cards the board has 222 nodes before an effect is added. This number sets the cost of the
// bare frame too.
constexpr int kPartsPerCard = 10;  // numbers, icons, stars of a card widget
// Request types of a battle's usual mix: attacks, magic, afflictions, shields, passives, chain lightning.
const int kTypes[] = {0, 17, 26, 41, 44, 19, 23, 28, 56, 57, 65, 66, 69, 103, 115, 33, 48, 124};

struct Board {
  zivo::Scene* scene = nullptr;
  std::vector<zivo::Node*> cards;
};

Board buildBoard() {
  zivo::Director* director = benchsupport::ResetToDesignScreen();
  zivo::FileUtils::getInstance()->setSearchRoots({GAME_RESOURCES_DIR "/", GAME_PLACEHOLDER_ART_DIR "/"});
  CGPlayerClientInfoManager::Instance()->m_battleSpeed = 1;
  std::vector<unsigned char> pixels(8 * 8 * 4, 200);
  zivo::Texture2D* texture =
      zivo::Texture2D::createWithData(pixels.data(), pixels.size(), zivo::Texture2D::E_PIXEL_RGBA8888, 8, 8);
  Board board;
  board.scene = zivo::Scene::create();
  zivo::Node* layer = zivo::Node::create();
  board.scene->addChild(layer, 50);
  // The player is a singleton and takes no layer with its requests, so this one stays set until
  // BM_EffectsFrame puts null in its place before the reset. Its order of 50 draws it over the
  // cards, which keep the default order.
  GameEffectManager::Instance()->SetAboveEffectNode(layer);
  const float rows[] = {237, 400, 626, 784};
  for (float y : rows) {
    for (int i = 0; i < 5; ++i) {
      zivo::Sprite* card = zivo::Sprite::createWithTexture(texture);
      card->setContentSize(zivo::Size(240, 360));
      card->setScale(0.5f);
      // Scaled by 0.5 a card is 120 wide, so steps of 126 leave gaps of 6: the five stand at x =
      // 67, 193, 319, 445 and 571.
      card->setPosition(67 + 126 * i, y);
      for (int p = 0; p < kPartsPerCard; ++p) {
        zivo::Sprite* part = zivo::Sprite::createWithTexture(texture);
        // Parts run diagonally from (0, 0) to (180, 270) in the card's unscaled space of 240 x
        // 360.
        part->setPosition(static_cast<float>(20 * p), static_cast<float>(30 * p));
        card->addChild(part);
      }
      board.scene->addChild(card);
      board.cards.push_back(card);
    }
  }
  director->runWithScene(board.scene);
  director->mainLoop(kFrame);
  return board;
}

// Walks the whole subtree, the node itself included, so effects on the layer, on cards and inside
// other effects all count.
size_t runningEffects(const zivo::Node* node) {
  size_t count = dynamic_cast<const GameEffect*>(node) != nullptr ? 1 : 0;
  for (const zivo::Node* child : node->getChildren()) count += runningEffects(child);
  return count;
}

// One frame as the battle screen runs it while effects play.
class PacedFrame {
 public:
  // Holds the board by reference, so the board must outlive this object.
  explicit PacedFrame(const Board& board) : m_board(board) {}
  void operator()() {
    GameEffectManager* player = GameEffectManager::Instance();
    if (player->IsWaiting()) {
      player->exec(kFrame);
    } else {
      // The index has already moved on when the card is picked: the first request plays type 0 on
      // card 1, not card 0. With 18 types and 20 cards, a pairing of type and card comes back
      // after 180 requests.
      const int type = kTypes[m_next++ % (sizeof kTypes / sizeof kTypes[0])];
      player->PlayEffect(m_board.cards[m_next % m_board.cards.size()], m_board.cards, type, 1203);
    }
    zivo::Director::getInstance()->mainLoop(kFrame);
  }

 private:
  const Board& m_board;
  size_t m_next = 0;
};

// Gives the mean over all the frames, so one slow frame raises the result; frames must be above
// zero.
template <class Frame>
double nanosecondsPerFrame(Frame&& frame, int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_EffectsFrame(benchmark::State& state) {
  Board board = buildBoard();
  PacedFrame frame(board);
  // These 240 frames are 4 seconds of play. The timed loop goes on with the same object, so the
  // requests continue where the warm-up stopped.
  for (int i = 0; i < 240; ++i) frame();  // every sheet loaded, the board full
  size_t effects = 0;
  long frames = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    frame();
    // Counting walks the whole tree inside the timed span, so it is done on one frame in 16 to
    // keep its share small.
    if (++frames % 16 == 0) effects += runningEffects(board.scene);
  }
  double effectNs =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());

  GameEffectManager::Instance()->Clear();
  for (zivo::Node* card : board.cards) {
    // Iterates over a copy, because removeFromParent changes the card's own list of children.
    for (zivo::Node* child : std::vector<zivo::Node*>(card->getChildren())) {
      if (dynamic_cast<GameEffect*>(child)) child->removeFromParent();
    }
  }
  // Effects elsewhere in the scene are left to end by themselves. The loop steps the engine
  // without PacedFrame, so no new request is made, and the bare frames are timed only once no
  // effect is left.
  zivo::Director::getInstance()->mainLoop(kFrame);
  while (runningEffects(board.scene) > 0) zivo::Director::getInstance()->mainLoop(kFrame);
  double bareNs = nanosecondsPerFrame([] { zivo::Director::getInstance()->mainLoop(kFrame); }, 2000);

  state.counters["us_per_frame"] = effectNs / 1000;
  state.counters["us_bare_frame"] = bareNs / 1000;
  state.counters["frame_to_bare"] = effectNs / bareNs;
  // The integer division gives the number of samples: 40 frames were sampled at 16 and 32, and 40
  // / 16 is 2. Below 16 frames there is no sample, and 0 is reported.
  state.counters["running_effects"] = frames >= 16 ? static_cast<double>(effects) / (frames / 16) : 0;
  GameEffectManager::Instance()->SetAboveEffectNode(nullptr);
  zivo::Director::getInstance()->reset();
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

void benchsupport::PrintFigures(const benchsupport::RatioPrinter& printer) {
  printer.Heading("a frame with a full board of running effects, as a ratio to a bare frame of the board:");
  // The cast drops the fraction, so an average of 37.9 prints as 37; a missing counter prints as
  // 0.
  const long effects = static_cast<long>(printer.Value({"BM_EffectsFrame", "running_effects"}).value_or(0));
  printer.Print({"effects frame",
                 {"BM_EffectsFrame", "us_per_frame"},
                 "a bare frame of the same board",
                 {"BM_EffectsFrame", "us_bare_frame"},
                 0,
                 std::to_string(effects) + " effects running on 20 cards on average"});
}
