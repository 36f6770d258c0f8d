// The in-game interface's pictures, fonts, buttons and texts, and its reset at every level start.
#include "hud/hud.h"

#include <string>

#include "actors/object_assets.h"
#include "input/bindings.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/world_context.h"
#include "platform/ini_file.h"
#include "render/renderer.h"
#include "render/unicode_ini.h"

namespace vantrel {

namespace {

constexpr char kCursorSheet[] = "Data\\Menu\\Cursor.dds";
constexpr int kCursorSide = 32;        // pixels: one frame of the cursor
constexpr double kCursorSpeed = 0.25;  // frames per tick
constexpr int kStatusCellSide = 64;    // pixels: the status strip is cut into squares this big
constexpr char kGameTexts[] = "data\\config\\gamestring.ini";
constexpr std::size_t kTextCapacity = 100;  // characters a panel text holds at most
constexpr char kTutorialIni[] = "Data\\Config\\Tutorial.ini";
constexpr char kMapPanel[] = "Data\\Menu\\Surfaces\\Panel_level_preview.dds";
constexpr char kMapInnerPanel[] = "Data\\Menu\\Surfaces\\Panel_medium.dds";
constexpr char kTitleFontPage[] = "Data\\Menu\\Fonts\\Title_Font.dds";
constexpr char kHintFrame[] = "Data\\Game\\Interface\\Tutorials\\Panel_Tutorial.dds";
constexpr char kHelpPanel[] = "Data\\Game\\Interface\\Panel_Help.dds";
constexpr int kDefaultHintPosition = 3;
constexpr double kLevelRollSpeed = 0.1;   // rolls per tick
constexpr double kGemsRollSpeed = 100.0;  // the gem count changes at once
constexpr double kScoreRollSpeed = 0.1;
constexpr double kLivesRollSpeed = 0.1;

constexpr const char* kEscapeButtonNames[Hud::kEscapeButtons] = {
    "GameContinue", "GameRestart",   "GameLevelMap",   "GameHelp",
    "GameMainMenu", "GameShowMeHow", "GameWatchAgain", "GameSaveReplay"};
constexpr const char* kEndButtonNames[Hud::kEndButtons] = {"GameEndWatchAgain",
                                                           "GameEndSaveReplay"};

std::string StatusPanelPath(int world) {
  switch (world) {
    case 0:
      return "Data\\Game\\Interface\\StatusPanel.dds";
    case 1:
      return "Data\\Game\\Interface\\StatusPanel2.dds";
    case 2:
      return "Data\\Game\\Interface\\StatusPanel3.dds";
    default:
      return {};
  }
}

// World 0's hint pictures stand beside the hint frame; the other worlds' in their own folders.
std::string HintPicturePath(int world, int hint) {
  const std::string file = "Tutorial" + std::to_string(hint) + ".dds";
  if (world == 0) return "Data\\Game\\Interface\\Tutorials\\" + file;
  return "Data\\Game\\Worlds\\" + std::to_string(world + 1) + "\\Tutorials\\" + file;
}

}  // namespace

Hud::Hud(WorldContext& context, ObjectAssets& assets)
    : context_(context),
      assets_(assets),
      buttonServices_{context.renderer, context.sound, context.shell},
      preview_(context.renderer, context.shell) {
  levelRoll_.speed = kLevelRollSpeed;
  gemsRoll_.speed = kGemsRollSpeed;
  scoreRoll_.speed = kScoreRollSpeed;
  livesRoll_.speed = kLivesRollSpeed;
}

Hud::~Hud() {
  // The buttons go first: the last one frees the fonts all buttons share.
  escapeButtons_ = {};
  endButtons_ = {};
  helpOk_.reset();
  ReleaseTextures();
}

int Hud::Init() {
  Release();
  const int loaded = LoadPictures();
  // A panel's open flag is its state: every panel starts closed, whatever loaded.
  for (Panel* panel : {&escape_, &help_, &levelComplete_, &gameOver_, &hint_, &map_}) {
    panel->Shut();
  }
  fade_ = 0;
  fadeTarget_ = 100;
  fadeInterface_ = false;
  return loaded;
}

int Hud::LoadPictures() {
  Renderer& renderer = context_.renderer;
  if (LoadSpriteSheet(renderer, cursorSheet_, kCursorSheet) != kOk) return kFail;
  cursor_ = Animation{};
  cursor_.framesInLine = 1;
  cursor_.frameWidth = kCursorSide;
  cursor_.frameHeight = kCursorSide;
  cursor_.speed = kCursorSpeed;

  // A world without a status panel of its own loads none.
  const std::string strip = StatusPanelPath(context_.shell.CurrentWorld);
  if (!strip.empty()) {
    for (int k = 0; k < kStatusCells; ++k) {
      const int32_t cell[4] = {kStatusCellSide * k, 0, kStatusCellSide * (k + 1), kStatusCellSide};
      if (LoadTexture(renderer, statusCells_[k], strip, cell) != kOk) return kFail;
    }
  }
  scoreFont_.LoadFont(renderer, "Data\\Game\\Interface\\Font_Score.dds",
                      "data\\game\\interface\\score.ufpt");
  numberFont_.LoadFont(renderer, "Data\\Game\\Interface\\Font_Num.dds",
                       "data\\game\\interface\\num.ufpt");
  if (LoadTexture(renderer, noItem_, "Data\\Game\\Interface\\NoItems.dds") != kOk) return kFail;
  const PickupSprites& pickups = assets_.Common().pickupSprites;
  keyIcon_ = pickups.Key.animation;
  fakeHeroIcon_ = pickups.FakeHero.animation;
  trapIcon_ = pickups.Trap.animation;
  bombIcon_ = pickups.Bomb.animation;

  LoadPanels();
  // A level shows one hint at most, of its own world, so only that picture and the hint's frame
  // are loaded, and only for a level with a hint; the other files are checked all the same, so
  // that a game missing one refuses every level alike.
  const int shown = HintWorld();
  const int hint = HintNumber();
  hintFrameFound_ = CheckPicture(renderer, kHintFrame) == kOk;
  hintLoaded_.fill(false);
  for (int w = 0; w < kWorlds; ++w) {
    for (int i = 0; i < kHints; ++i) {
      const std::string path = HintPicturePath(w, i + 1);
      const bool load = w == shown && i + 1 == hint;
      hintLoaded_[i] = hintLoaded_[i] || load;
      const int result =
          load ? LoadTexture(renderer, hintPictures_[i], path) : CheckPicture(renderer, path);
      if (result != kOk) return kFail;
    }
  }
  if (hint != 0) LoadHintPictures(hint);
  hintX_ = static_cast<unsigned>(
      platform::GetPrivateProfileIntA("TUTORIAL", "posx", kDefaultHintPosition, kTutorialIni));
  hintY_ = static_cast<unsigned>(
      platform::GetPrivateProfileIntA("TUTORIAL", "posy", kDefaultHintPosition, kTutorialIni));
  // The map's and the help's pictures are read when the panel first opens, and only checked now,
  // so that a missing one is told at the level's start all the same. The map still opens without
  // its pictures; the check has said which one is missing.
  mapPicturesFound_ = CheckPicture(renderer, kMapPanel) == kOk;
  mapPicturesFound_ = CheckPicture(renderer, kMapInnerPanel) == kOk && mapPicturesFound_;
  preview_.Init();
  preview_.tiles = context_.grids.PanelLevel;
  preview_.world = context_.shell.CurrentWorld;
  preview_.CollectExits();
  preview_.Prepare();
  const GameBindings bindings = LoadBindings();
  mapKey_ = bindings.Map;
  altMapKey_ = bindings.AltMap;
  joyDigLeft_ = bindings.JoyDigLeft;
  joyDigRight_ = bindings.JoyDigRight;
  joyEsc_ = bindings.JoyESC;
  joyPlusY_ = bindings.JoyPlusY;
  joyMinusY_ = bindings.JoyMinusY;
  titleFontFound_ = CheckPicture(renderer, kTitleFontPage) == kOk;
  ReadTexts();
  return kOk;
}

void Hud::LoadPanels() {
  Renderer& renderer = context_.renderer;
  for (int i = 0; i < kEscapeButtons; ++i) {
    escapeButtons_[i] = std::make_unique<MenuButton>(buttonServices_, kEscapeButtonNames[i]);
  }
  LoadTexture(renderer, escape_.image, "Data\\Game\\Interface\\Panel_Esc.dds");
  for (int i = 0; i < kEndButtons; ++i) {
    endButtons_[i] = std::make_unique<MenuButton>(buttonServices_, kEndButtonNames[i]);
  }
  helpOk_ = std::make_unique<MenuButton>(buttonServices_, "GameHelpOk");
  helpPictureFound_ = CheckPicture(renderer, kHelpPanel) == kOk;
  LoadTexture(renderer, levelComplete_.image, "Data\\Game\\Interface\\Panel_LC.dds");
  LoadTexture(renderer, gameOver_.image, "Data\\Game\\Interface\\Panel_GO.dds");
}

void Hud::ReadTexts() {
  pressAnyKey_ = ReadUnicodeIni("Text", "PressAnyKey", u"PRESS", kTextCapacity, kGameTexts);
  goOn_ = ReadUnicodeIni("Text", "GoOn", u"GO ON", kTextCapacity, kGameTexts);
  mapTitle_ = ReadUnicodeIni("Text", "LevelPreview", u"LP", kTextCapacity, kGameTexts);
  savedAs_ = ReadUnicodeIni("Text", "SavedAs", u"Saved as", kTextCapacity, kGameTexts);
  notSaved_ = ReadUnicodeIni("Text", "NotSaved", u"Not saved:", kTextCapacity, kGameTexts);
  loadingSolution_ = ReadUnicodeIni("Watch", "LoadingSolution", u"Loading the solution...",
                                    kTextCapacity, kGameTexts);
  loadingAttempt_ = ReadUnicodeIni("Watch", "LoadingAttempt", u"Loading your attempt...",
                                   kTextCapacity, kGameTexts);
}

void Hud::Reset() {
  ShellState& shell = context_.shell;
  GameState& game = context_.game;
  for (Panel* panel : {&escape_, &help_, &levelComplete_, &gameOver_, &hint_, &map_}) {
    panel->Shut();
  }
  helpRequested_ = false;
  hintRequested_ = false;
  hintDrawY_ = hintY_;
  hintOpacity_ = 1;
  mapRequested_ = false;
  toMainMenu_ = false;
  shell.GamePaused = false;
  game.LevelWon = false;
  game.GameOver = false;
  for (auto& button : escapeButtons_) {
    if (button) button->Reset();
  }
  for (auto& button : endButtons_) {
    if (button) button->Reset();
  }
  endSelection_ = 0;
  inputAsHeld_ = false;
  if (helpOk_) helpOk_->Reset();
  // The level map shows the level as it now starts; its exits keep their animations.
  preview_.tiles = context_.grids.PanelLevel;
  preview_.world = shell.CurrentWorld;
  preview_.Prepare();
  previewAlpha_ = 0;
  blink_ = 0;
  blinkDirection_ = 0;
  // Every level fades in, over 50 ticks.
  fade_ = 0;
  fadeTarget_ = 100;
  fadeInterface_ = false;
  game.FadePercent = fade_;
  // A gem taken just before the restart must not leave the count swollen.
  gemPulse_ = 1;
  game.GemPulse = false;
  context_.renderer.ResetShake();
}

void Hud::Release() {
  escapeButtons_ = {};
  endButtons_ = {};
  helpOk_.reset();
  ReleaseTextures();
}

int Hud::HintWorld() const {
  const int world = context_.shell.CurrentWorld;
  return world >= 0 && world < kWorlds ? world : 0;
}

void Hud::LoadHintPictures(int hint) {
  Renderer& renderer = context_.renderer;
  if (hintFrameFound_) {
    LoadTexture(renderer, hint_.image, kHintFrame);
    hintFrameFound_ = false;
  }
  if (hint < 1 || hint > kHints || hintLoaded_[hint - 1]) return;
  hintLoaded_[hint - 1] = true;
  LoadTexture(renderer, hintPictures_[hint - 1], HintPicturePath(HintWorld(), hint));
}

void Hud::LoadMapPictures() {
  Renderer& renderer = context_.renderer;
  if (mapPicturesFound_) {
    LoadTexture(renderer, map_.image, kMapPanel);
    LoadTexture(renderer, map_.second, kMapInnerPanel);
    mapPicturesFound_ = false;
  }
  if (titleFontFound_) {
    titleFont_.LoadFont(renderer, kTitleFontPage, "data\\menu\\fonts\\title_font.ufpt");
    titleFontFound_ = false;
  }
}

void Hud::LoadHelpPicture() {
  if (!helpPictureFound_) return;
  LoadTexture(context_.renderer, help_.image, kHelpPanel);
  helpPictureFound_ = false;
}

void Hud::ReleaseTextures() {
  Renderer& renderer = context_.renderer;
  ReleaseSpriteSheet(renderer, cursorSheet_);
  for (Texture& cell : statusCells_) ReleaseTexture(renderer, cell);
  scoreFont_.Release();
  numberFont_.Release();
  titleFont_.Release();
  ReleaseTexture(renderer, noItem_);
  for (Panel* panel : {&escape_, &help_, &levelComplete_, &gameOver_, &hint_, &map_}) {
    ReleaseTexture(renderer, panel->image);
    ReleaseTexture(renderer, panel->second);
  }
  for (Texture& picture : hintPictures_) ReleaseTexture(renderer, picture);
  mapPicturesFound_ = titleFontFound_ = helpPictureFound_ = hintFrameFound_ = false;
  preview_.Release();
}

}  // namespace vantrel
