// One 640 x 960 picture of a typical screen (a background, 200 sprites, 50 labels) drawn by the software
// renderer, against a plain per-pixel blend of as many pixels as the picture's draws cover (the two taken in
// turns), and against one full-screen picture of the background alone, all measured in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/BenchMain.h"
#include "bench/support/DesignScreen.h"
#include "bench/support/RatioPrinter.h"
#include "engine/zivo.h"

namespace {

zivo::Texture2D* makeTexture(int width, int height, unsigned seed) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = static_cast<unsigned char>(seed * 37 + i / 4 % width);
    pixels[i + 1] = static_cast<unsigned char>(seed * 91 + i / 4 / width);
    pixels[i + 2] = static_cast<unsigned char>(seed * 53);
    // Soft edges, as icons have: transparent in the outer columns.
    pixels[i + 3] = (i / 4 % width < 2 || i / 4 % width >= static_cast<size_t>(width - 2)) ? 0 : 255;
  }
  return zivo::Texture2D::createWithData(pixels.data(), pixels.size(), zivo::Texture2D::E_PIXEL_RGBA8888,
                                         width, height);
}

zivo::Scene* buildScreen(bool full) {
  zivo::Director* director = benchsupport::ResetToDesignScreen();

  zivo::Scene* scene = zivo::Scene::create();
  zivo::Sprite* background = zivo::Sprite::createWithTexture(makeTexture(640, 960, 1));
  background->setPosition(320, 480);
  scene->addChild(background, -1);
  if (full) {
    zivo::Texture2D* icon = makeTexture(64, 64, 2);
    zivo::Texture2D* button = makeTexture(160, 64, 3);
    zivo::Texture2D* card = makeTexture(120, 160, 4);
    for (int i = 0; i < 200; ++i) {
      zivo::Texture2D* texture = i % 10 == 0 ? card : i % 4 == 0 ? button : icon;
      zivo::Sprite* sprite = zivo::Sprite::createWithTexture(texture);
      sprite->setPosition(static_cast<float>(40 + i * 53 % 560), static_cast<float>(40 + i * 97 % 880));
      if (i % 7 == 0) sprite->setRotation(static_cast<float>(i % 40) - 20);
      if (i % 5 == 0) sprite->setScale(0.8f);
      if (i % 6 == 0) sprite->setOpacity(180);
      scene->addChild(sprite, i % 3);
    }
    for (int i = 0; i < 50; ++i) {
      zivo::LabelTTF* label = zivo::LabelTTF::create(i % 2 ? "Level 12  Gold 34567" : "Card name", "Arial",
                                                     static_cast<float>(16 + i % 4 * 4));
      label->setPosition(static_cast<float>(100 + i * 37 % 440), static_cast<float>(30 + i * 19 % 900));
      label->setColor(zivo::Color3B(255, 230, static_cast<uint8_t>(i * 5)));
      scene->addChild(label, 5);
    }
  }
  director->runWithScene(scene);
  director->mainLoop(1.0f / 60);
  return scene;
}

double nanosecondsPerPicture(int pictures) {
  zivo::Renderer* renderer = zivo::Director::getInstance()->getRenderer();
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < pictures; ++i) benchmark::DoNotOptimize(renderer->renderFrame().data());
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
         pictures;
}

constexpr double kMaxFrameToPlainBlend = 1.5;

// The pixels one picture of the typical screen covers, counted once.
double framePixels() {
  static const double pixels = [] {
    buildScreen(true);
    zivo::Renderer* renderer = zivo::Director::getInstance()->getRenderer();
    renderer->renderFrame();
    double covered = static_cast<double>(renderer->getFramePixels());
    zivo::Director::getInstance()->reset();
    return covered;
  }();
  return pixels;
}

// Source over, premultiplied, one pixel and one channel at a time, as the plainest software renderer blends:
// a screen-size layer of varied alpha over a screen-size picture, as many pixels as the typical screen
// covers.
class PlainBlend {
 public:
  explicit PlainBlend(size_t pixels) : m_pixels(pixels), m_layer(kScreen * 4), m_picture(kScreen * 4) {
    for (size_t i = 0; i < kScreen; ++i) {
      uint8_t alpha = static_cast<uint8_t>(i * 7 % 256);
      for (size_t c = 0; c < 3; ++c) m_layer[i * 4 + c] = static_cast<uint8_t>((i * (c + 3)) % (alpha + 1u));
      m_layer[i * 4 + 3] = alpha;
      for (size_t c = 0; c < 4; ++c) m_picture[i * 4 + c] = static_cast<uint8_t>(i * (c + 5));
    }
  }

  void run() {
    for (size_t done = 0; done < m_pixels;) {
      size_t count = std::min(kScreen, m_pixels - done);
      for (size_t i = 0; i < count * 4; i += 4) {
        unsigned keep = 255u - m_layer[i + 3];
        for (size_t c = 0; c < 4; ++c) {
          unsigned t = m_picture[i + c] * keep + 128;
          unsigned value = m_layer[i + c] + ((t + (t >> 8)) >> 8);
          m_picture[i + c] = static_cast<uint8_t>(value > 255 ? 255 : value);
        }
      }
      done += count;
    }
    benchmark::DoNotOptimize(m_picture.data());
    benchmark::ClobberMemory();
  }

 private:
  static constexpr size_t kScreen = 640 * 960;
  size_t m_pixels;
  std::vector<uint8_t> m_layer, m_picture;
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Each iteration draws one picture and then runs one plain blend of as many pixels, each timed, so that both
// meet the same load on the machine; the medians over the iterations are kept.
void BM_RenderTypicalScreen(benchmark::State& state) {
  if (auto face = zivo::FontLibrary::getInstance().getDefaultFace()) {
    zivo::TextMetrics::setInstance(std::make_unique<zivo::FreeTypeTextMetrics>(face));
  }
  PlainBlend blend(static_cast<size_t>(framePixels()));
  buildScreen(false);
  nanosecondsPerPicture(2);
  double baselineNs = nanosecondsPerPicture(10);

  buildScreen(true);
  zivo::Renderer* renderer = zivo::Director::getInstance()->getRenderer();
  renderer->renderFrame();  // the labels' pictures are made once, as on the device
  blend.run();
  std::vector<double> frames, blends;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(renderer->renderFrame().data());
    auto drawn = std::chrono::steady_clock::now();
    blend.run();
    auto blended = std::chrono::steady_clock::now();
    frames.push_back(std::chrono::duration<double, std::nano>(drawn - start).count());
    blends.push_back(std::chrono::duration<double, std::nano>(blended - drawn).count());
  }
  double frameNs = median(frames);
  state.counters["ms_per_frame"] = frameNs / 1e6;
  state.counters["ms_plain_blend"] = median(blends) / 1e6;
  state.counters["pixels"] = framePixels();
  state.counters["ms_background_only"] = baselineNs / 1e6;
  state.counters["frame_to_background"] = frameNs / baselineNs;
  zivo::Director::getInstance()->reset();
  zivo::TextMetrics::setInstance(nullptr);
}
BENCHMARK(BM_RenderTypicalScreen)->Unit(benchmark::kMillisecond);

}  // namespace

void benchsupport::PrintFigures(const benchsupport::RatioPrinter& printer) {
  printer.Heading(
      "a typical screen's picture, as a ratio to a plain blend of the pixels it covers in this run:");
  std::optional<double> frame = printer.Value({"BM_RenderTypicalScreen", "ms_per_frame"});
  std::optional<double> blend = printer.Value({"BM_RenderTypicalScreen", "ms_plain_blend"});
  std::optional<double> pixels = printer.Value({"BM_RenderTypicalScreen", "pixels"});
  if (frame && blend && pixels && *blend > 0) {
    char note[96];
    std::snprintf(note, sizeof note, "%.2f ms against %.2f ms for %.0f pixels", *frame, *blend, *pixels);
    printer.PrintRatio("frame", "a plain blend, same pixels", *frame / *blend, kMaxFrameToPlainBlend, note);
  }
  printer.Heading("a typical screen's picture, as a ratio to its background alone in this run:");
  printer.Print({"frame",
                 {"BM_RenderTypicalScreen", "ms_per_frame"},
                 "the background alone",
                 {"BM_RenderTypicalScreen", "ms_background_only"},
                 0,
                 ""});
}
