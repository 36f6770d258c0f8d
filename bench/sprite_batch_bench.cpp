// What batching saves: a frame of 5,000 sprites from four textures, drawn through OpenGL
// (headless Mesa), with consecutive sprites of one texture batched and with one call per sprite.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "render/image_decoder.h"
#include "render/renderer.h"

namespace {

constexpr int kSprites = 5000;
constexpr int kTextures = 4;
constexpr int kRunLength = 125;  // sprites of one texture in a row: 40 state changes a frame

// One window, device and set of textures for the whole program.
struct Scene {
  platform::Log log;
  platform::Window window;
  std::unique_ptr<vantrel::Renderer> renderer;
  std::vector<vantrel::Texture> textures;

  bool Open() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::SetMessageBoxesEnabled(false);
    platform::WindowOptions options;
    options.title = "sprite batch bench";
    if (!window.Create(options)) return false;
    renderer = std::make_unique<vantrel::Renderer>(window, log);
    if (renderer->InitD3D(800, 600, 32, 0) != vantrel::kOk) return false;
    for (int t = 0; t < kTextures; ++t) {
      vantrel::DecodedImage image{32, 32,
                                  std::vector<uint32_t>(32 * 32, 0xC0FFFFFFu - t * 0x202020u)};
      vantrel::Texture texture;
      vantrel::MakeTexture(*renderer, texture, image);
      textures.push_back(texture);
    }
    return true;
  }

  void DrawFrame() {
    renderer->Clear(0xFF000000);
    renderer->BeginScene();
    for (int i = 0; i < kSprites; ++i) {
      const vantrel::Texture& texture = textures[(i / kRunLength) % kTextures];
      renderer->DrawSprite(texture, (i * 37) % 780, (i * 53) % 580, i % 2, 0, 0xFFFFFFFF, nullptr,
                           nullptr, nullptr, nullptr, static_cast<float>(i % 7) * 0.1f);
    }
    renderer->EndScene();
    renderer->Present();
  }
};

Scene& TheScene() {
  static Scene scene;
  static const bool opened = scene.Open();
  if (!opened) std::fprintf(stderr, "no OpenGL 3.3 device for the benchmark\n");
  return scene;
}

void BM_SpriteFrame(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.renderer || !scene.renderer->HasDevice()) {
    state.SkipWithError("no OpenGL 3.3 device");
    return;
  }
  scene.renderer->SetBatching(state.range(0) != 0);
  for (auto _ : state) scene.DrawFrame();
  // Waiting for the GPU is part of what a frame costs; the last frames are finished here.
  std::vector<uint32_t> pixels;
  scene.renderer->ReadScreen(pixels);
  state.counters["draw_calls"] = scene.renderer->DrawCallsLastFrame();
  state.counters["sprites"] = kSprites;
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SpriteFrame)->ArgName("batched")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
