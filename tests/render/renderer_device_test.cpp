// The renderer's device life on a recording device: start-up and re-creation logs, failures and
// their error boxes, clean-up, device loss, display modes.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/log.h"
#include "platform/message_box.h"
#include "render/recording_backend.h"
#include "render/renderer.h"

namespace vantrel {
namespace {

const std::string kRule = "-----------------------------------------------\n";

// A renderer whose error boxes are kept, on a recording device whose answers a test sets.
class BoxedRenderer : public Renderer {
 public:
  BoxedRenderer(std::unique_ptr<RecordingBackend> backend, platform::Log& log)
      : Renderer(std::move(backend), log) {}
  void ShowErrorBox(const std::string& text) override { boxes.push_back(text); }
  // The cast holds because the constructor accepts no other kind of backend.
  RecordingBackend& Recording() { return static_cast<RecordingBackend&>(Backend()); }
  std::vector<std::string> boxes;
};

// Gives each test a log file of its own and a renderer that has no device yet, so a test can set
// the backend's answers before it calls InitD3D.
class RendererDeviceTest : public ::testing::Test {
 protected:
  RendererDeviceTest()
      : path_(std::filesystem::temp_directory_path() /
              // CTest runs the tests of this file side by side, one process each.
              ("vantrel_renderer_device_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log")) {
    log_.Open(path_.string());
    renderer_ = std::make_unique<BoxedRenderer>(std::make_unique<RecordingBackend>(), log_);
  }
  ~RendererDeviceTest() override {
    // The renderer was handed log_, so it goes while the log is still open; the file is removed
    // once the log has let go of it.
    renderer_.reset();
    log_.Close();
    std::filesystem::remove(path_);
  }

  // A reference into the current renderer's backend: changes count from the next call on, and it
  // must be fetched again once renderer_ is replaced.
  RecordingOptions& Options() { return renderer_->Recording().options; }
  // What the log holds after its "Started:" line.
  std::string Logged() {
    std::ifstream in(path_, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The first blank line ends the opening entry, and both its newlines are skipped. A log with
    // nothing further gives an empty string; one without a blank line comes back whole, so a
    // failed comparison shows it.
    const size_t start = text.find("\n\n");
    return start == std::string::npos ? text : text.substr(start + 2);
  }

  std::filesystem::path path_;
  platform::Log log_;
  // Declared after log_, so member destruction too would end the renderer first.
  std::unique_ptr<BoxedRenderer> renderer_;
};

TEST_F(RendererDeviceTest, WindowedStartLogsEveryStep) {
  ASSERT_EQ(renderer_->InitD3D(800, 600, 32, 1), kOk);
  // Compared whole, not searched, so a missing, extra or reordered line fails, as does a changed
  // blank line.
  EXPECT_EQ(Logged(), "\n" + kRule + "InitD3D\n" + kRule +
                          "DirectX 8 or better installed\n\n"
                          "InitD3D -> Direct3DCreate8   OK\n"
                          "InitD3D -> Windowed = TRUE\n"
                          "InitD3D -> BackBufferFormat =  22\n"
                          "InitD3D -> pD3D-> CreateDevice   OK\n\n"
                          "Device capabilities:\n"
                          "MaxTextureSize: 16384 x 16384\n"
                          "MaxTextureAspectRatio: 16384\n\n"
                          "InitD3D -> InitScene   OK\n"
                          "InitD3D -> CreateVB   OK\n"
                          "InitD3D -> CreateSystemFont   OK\n\n");
  EXPECT_TRUE(renderer_->HasDevice());
  EXPECT_TRUE(renderer_->boxes.empty());
  // Asserted, since the next line reads through the pointer. The vsync it finds there is the last
  // argument of InitD3D.
  ASSERT_NE(renderer_->Recording().Device(), nullptr);
  EXPECT_TRUE(renderer_->Recording().Device()->vsync);
}

TEST_F(RendererDeviceTest, FullScreenLogsTheModeAndTheFormatOfTheDepth) {
  Options().fullScreen = true;
  ASSERT_EQ(renderer_->InitD3D(800, 600, 16, 0), kOk);
  const std::string logged = Logged();
  // Full screen adds the size, depth and vsync lines that a windowed start leaves out, and a blank
  // line after the format. Depth 16 gives format 23.
  EXPECT_NE(logged.find("InitD3D -> Direct3DCreate8   OK\n"
                        "InitD3D -> Windowed = FALSE\n"
                        "InitD3D -> Screen Width = 800\n"
                        "InitD3D -> Screen Height = 600\n"
                        "InitD3D -> Depth = 16\n"
                        "InitD3D -> VSync = 0\n"
                        "InitD3D -> BackBufferFormat =  23\n\n"
                        "InitD3D -> pD3D-> CreateDevice   OK\n\n"),
            std::string::npos)
      << logged;
  EXPECT_EQ(renderer_->Depth(), 16);
  EXPECT_EQ(renderer_->Recording().Device()->backBufferFormat, 23);
}

TEST_F(RendererDeviceTest, FullScreenAtAnOddDepthFailsToMakeTheDevice) {
  Options().fullScreen = true;
  // Depth 24 finds no back buffer format: the log shows 0, and the start fails at making the
  // device.
  EXPECT_EQ(renderer_->InitD3D(800, 600, 24, 0), kFail);
  const std::string logged = Logged();
  EXPECT_NE(logged.find("InitD3D -> BackBufferFormat =  0\n\nInitD3D -> ERROR_NOD3DDEVICE\n"),
            std::string::npos)
      << logged;
  ASSERT_EQ(renderer_->boxes.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the box begins with the code.
  EXPECT_EQ(renderer_->boxes[0].rfind("ERROR_NOD3DDEVICE\n", 0), 0u);
  EXPECT_FALSE(renderer_->HasDevice());
  EXPECT_EQ(renderer_->Recording().Device(), nullptr);
}

struct FailureCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
  // comes in as the options.
  void (*arrange)(RecordingOptions&);
  const char* lastLogLines;  // what the log ends with
  const char* boxStart;      // "" when no box is shown
};

TEST_F(RendererDeviceTest, EachFailingStepLogsAndShowsItsCode) {
  // The cases follow the order of the start-up steps, each breaking a later one, so the end of the
  // log shows how far the start got. An unreadable display mode is the odd one out: InitD3D fails
  // with no error line and no box.
  const FailureCase cases[] = {
      {"no OpenGL 3.3", [](RecordingOptions& o) { o.context = ContextResult::kNoOpenGl; },
       "InitD3D\n"
       "-----------------------------------------------\n"
       "InitD3D -> ERROR_NODIRECTX8\n",
       "ERROR_NODIRECTX8\nThe game needs OpenGL 3.3"},
      {"unusable context", [](RecordingOptions& o) { o.context = ContextResult::kNoContext; },
       "DirectX 8 or better installed\n\nInitD3D -> ERROR_NODIRECT3D\n", "ERROR_NODIRECT3D\n"},
      {"display mode unreadable", [](RecordingOptions& o) { o.displayFormatReadable = false; },
       "InitD3D -> Direct3DCreate8   OK\n", ""},
      {"device refused", [](RecordingOptions& o) { o.deviceCreatable = false; },
       "InitD3D -> BackBufferFormat =  22\nInitD3D -> ERROR_NOD3DDEVICE\n", "ERROR_NOD3DDEVICE\n"},
      {"buffers refused", [](RecordingOptions& o) { o.buffersCreatable = false; },
       "InitD3D -> InitScene   OK\nInitD3D -> ERROR_CANTCREATEVB\n", "ERROR_CANTCREATEVB\n"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Open(path_.string());
    // The assignment destroys the previous case's renderer after the log has been reopened, so
    // whatever that writes comes ahead of this case's InitD3D lines. Comparing only the end of the
    // log keeps the cases apart.
    renderer_ = std::make_unique<BoxedRenderer>(std::make_unique<RecordingBackend>(), log_);
    c.arrange(Options());
    EXPECT_EQ(renderer_->InitD3D(800, 600, 32, 0), kFail);
    const std::string logged = Logged();
    const std::string ending = c.lastLogLines;
    // The sizes are unsigned: with a log shorter than the ending, the subtraction below would wrap
    // round, so the test stops here instead.
    ASSERT_GE(logged.size(), ending.size());
    EXPECT_EQ(logged.substr(logged.size() - ending.size()), ending) << logged;
    if (*c.boxStart == '\0') {
      EXPECT_TRUE(renderer_->boxes.empty());
    } else {
      ASSERT_EQ(renderer_->boxes.size(), 1u);
      EXPECT_EQ(renderer_->boxes[0].rfind(c.boxStart, 0), 0u) << renderer_->boxes[0];
      // The search minds upper and lower case, so the code ERROR_NODIRECTX8 at the head of the
      // first box does not count as a match.
      EXPECT_EQ(renderer_->boxes[0].find("DirectX"), std::string::npos)
          << "the player is told what this build needs, not to install DirectX";
    }
  }
}

TEST_F(RendererDeviceTest, ReInitLogsAWholeCleanupBeforeItsOwnHeader) {
  ASSERT_EQ(renderer_->InitD3D(800, 600, 32, 0), kOk);
  // Marks where the start-up log ends, so that the comparison below covers just what ReInitD3D
  // adds.
  const size_t startLength = Logged().size();
  Options().fullScreen = true;
  ASSERT_EQ(renderer_->ReInitD3D(800, 600, 16, 1), kOk);
  // The cleanup releases the font and the buffers before the device, and the device before
  // Direct3D. The second start then logs neither the installed check nor the device capabilities,
  // which InitD3D does.
  EXPECT_EQ(Logged().substr(startLength), "\n" + kRule + "Cleanup\n" + kRule +
                                              "pSystemFont -> Release\n"
                                              "pSpriteVB -> Release\n"
                                              "pViewportVB -> Release\n"
                                              "pd3dDevice -> Release\n"
                                              "pD3D -> Release\n"
                                              "\n" +
                                              kRule + "ReInitD3D\n" + kRule +
                                              "\nReInitD3D -> Direct3DCreate8   OK\n"
                                              "ReInitD3D -> Windowed = FALSE\n"
                                              "ReInitD3D -> Screen Width = 800\n"
                                              "ReInitD3D -> Screen Height = 600\n"
                                              "ReInitD3D -> Depth = 16\n"
                                              "ReInitD3D -> VSync = 1\n"
                                              "ReInitD3D -> BackBufferFormat =  23\n\n"
                                              "ReInitD3D -> pD3D-> CreateDevice   OK\n\n"
                                              "ReInitD3D -> InitScene   OK\n"
                                              "ReInitD3D -> CreateVB   OK\n"
                                              "ReInitD3D -> CreateSystemFont   OK\n\n");
}

TEST_F(RendererDeviceTest, ReInitWithoutAContextReportsNoDirect3D) {
  ASSERT_EQ(renderer_->InitD3D(800, 600, 32, 0), kOk);
  // The same answer makes InitD3D report ERROR_NODIRECTX8; on a re-creation it comes out as
  // ERROR_NODIRECT3D.
  Options().context = ContextResult::kNoOpenGl;
  EXPECT_EQ(renderer_->ReInitD3D(800, 600, 16, 0), kFail);
  const std::string logged = Logged();
  EXPECT_NE(logged.find("ReInitD3D\n" + kRule + "ReInitD3D -> ERROR_NODIRECT3D\n"),
            std::string::npos)
      << logged;
  ASSERT_EQ(renderer_->boxes.size(), 1u);
  EXPECT_EQ(renderer_->boxes[0].rfind("ERROR_NODIRECT3D\n", 0), 0u);
}

TEST_F(RendererDeviceTest, CleanupWithoutADeviceDoesNothing) {
  // Before any start there is nothing to release, and not even the Cleanup header is logged.
  renderer_->Cleanup();
  EXPECT_EQ(Logged(), "");
  ASSERT_EQ(renderer_->InitD3D(800, 600, 32, 0), kOk);
  renderer_->Cleanup();
  const size_t length = Logged().size();
  // A second cleanup finds the device gone and must leave the log at the same length.
  renderer_->Cleanup();
  EXPECT_EQ(Logged().size(), length);
  EXPECT_FALSE(renderer_->HasDevice());
  EXPECT_EQ(renderer_->Recording().LiveTextures(), 0u);
}

TEST_F(RendererDeviceTest, LostDeviceSkipsFramesUntilResetThenOneMore) {
  ASSERT_EQ(renderer_->InitD3D(800, 600, 32, 0), kOk);
  // Set away from normal beforehand, or the blend check at the end would pass without the reset
  // having done anything.
  renderer_->SetBlend(kGlowBlend);
  // One answer for each of the first three checks. CheckDevice returns true for a frame to be
  // skipped: twice while lost, with no reset tried, and once more for the frame that resets. The
  // fourth check returns false and drawing goes on.
  Options().statuses = {DeviceStatus::kLost, DeviceStatus::kLost, DeviceStatus::kNeedsReset};
  EXPECT_TRUE(renderer_->CheckDevice());
  EXPECT_TRUE(renderer_->CheckDevice());
  EXPECT_EQ(renderer_->Recording().Resets(), 0);
  EXPECT_TRUE(renderer_->CheckDevice());  // the reset frame
  EXPECT_EQ(renderer_->Recording().Resets(), 1);
  EXPECT_FALSE(renderer_->CheckDevice());
  // The reset puts the fixed render state back.
  EXPECT_EQ(renderer_->Blend(), kNormalBlend);
}

TEST_F(RendererDeviceTest, DisplayModesAreTheDevicesAnswer) {
  Options().displayModes = {{800, 600, 22}};
  EXPECT_TRUE(renderer_->SupportsDisplayMode(800, 600, 22));
  // The size matches and the format alone differs, so the format has to be part of the comparison.
  EXPECT_FALSE(renderer_->SupportsDisplayMode(800, 600, 23));
}

TEST(RendererErrorBoxTest, CarriesTheGameTitleAndReachesStderrHeadless) {
  platform::SetMessageBoxesEnabled(false);
  platform::Log log;
  // A plain Renderer, because BoxedRenderer overrides the very method under test. With message
  // boxes disabled the text goes to stderr.
  Renderer renderer(std::make_unique<RecordingBackend>(), log);
  ::testing::internal::CaptureStderr();
  renderer.ShowErrorBox("Can't load - Data\\x.dds");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Pelko: Vantrel: Can't load - Data\\x.dds\n");
}

// The device a checked replay draws on: the same draw calls reach it as a recording's, yet it
// keeps no command and no picture's pixels, so a long run stays small.
TEST(CountingDeviceTest, CountsTheDrawCallsAndKeepsNothing) {
  platform::Log log;
  const auto drawFrames = [&log](bool keepDrawing) {
    auto backend = std::make_unique<RecordingBackend>();
    backend->options.keepDrawing = keepDrawing;
    // Taken before the pointer is moved away. The move hands over ownership and leaves the object
    // where it is, so the reference holds as long as the renderer lives, and the results are read
    // before the lambda returns.
    RecordingBackend& device = *backend;
    Renderer renderer(std::move(backend), log);
    EXPECT_EQ(renderer.InitD3D(800, 600, 32, 0), kOk);
    const std::vector<uint32_t> pixels(16, 0xFF00FF00u);
    // Filled in by hand: a 4 x 4 picture in a 4 x 4 texture, so both extents are 1.
    Texture picture;
    picture.texture = renderer.CreateTexture(4, 4, pixels.data());
    picture.width = picture.height = 4;
    picture.extentU = picture.extentV = 1;
    picture.bounds[2] = picture.bounds[3] = 4;
    EXPECT_NE(picture.texture, 0u);
    for (int frame = 0; frame < 3; ++frame) {
      renderer.Clear(0xFF000000u);
      renderer.DrawSprite(picture, 10, 10);
      // Changing the blend between two sprites of one texture keeps them from sharing a draw call.
      // That makes at least 2 calls a frame and 6 over the three frames, the lower bound checked
      // below.
      renderer.SetBlend(kGlowBlend);
      renderer.DrawSprite(picture, 20, 10);
      renderer.SetBlend(kNormalBlend);
      renderer.Present();
    }
    const RecordedTexture* kept = device.FindTexture(picture.texture);
    // The 99 stands for a texture the device does not know. It differs from both expected sizes,
    // 16 and 0, so a count of 0 means the texture is known but its pixels were not kept.
    return std::make_tuple(device.DrawCalls(), device.Commands().size(),
                           kept != nullptr ? kept->pixels.size() : 99u);
  };
  const auto [recordedCalls, recordedCommands, recordedPixels] = drawFrames(true);
  const auto [countedCalls, countedCommands, countedPixels] = drawFrames(false);
  // The recording run is the yardstick: 4 x 4 pixels and some commands were kept there, so the
  // zeros of the counting run come from keepDrawing and not from a frame that drew nothing.
  EXPECT_EQ(recordedPixels, 16u);
  EXPECT_GT(recordedCommands, 0u);
  EXPECT_EQ(countedCalls, recordedCalls);
  EXPECT_GE(countedCalls, 6);
  EXPECT_EQ(countedCommands, 0u);
  EXPECT_EQ(countedPixels, 0u);
}

}  // namespace
}  // namespace vantrel
