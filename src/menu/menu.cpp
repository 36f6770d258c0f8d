// The menu's machinery: building and releasing it, the frame, the screen change and the panel's
// flight, the background, the fade, the mouse and the cursor.
#include "menu/menu.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "audio/sound_system.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "menu/controls_page.h"
#include "menu/players_screen.h"
#include "menu/replays_screen.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "progress/progress.h"
#include "render/renderer.h"
#include "render/resource_archive.h"
#include "render/unicode_ini.h"
#include "world/level_preview.h"

namespace vantrel {

namespace {

constexpr char kSurfacesIni[] = "Data\\Config\\MenuSurfaces.ini";
constexpr char kUniString[] = "data\\config\\unistring.ini";
constexpr char kSurfaces[] = "data\\menu\\surfaces\\";
constexpr char kOwnPackCard[] = "Data\\menu\\Surfaces\\own_pack_card.dds";
constexpr int kDefaultPosition = 600;
constexpr double kDegree = 0.017455053237912375;  // radians, as the screen directions use it
constexpr double kTileSize = 1024;                // pixels: the background repeats this often
constexpr double kFadeRate = 3;                   // percent per tick
constexpr int kMouseScale = 2;                    // cursor pixels per mouse count in the menus
constexpr int kHelpPagesTried = 10;               // helppage0.dds .. helppage9.dds
constexpr std::size_t kTitleSize = 100;           // a title holds at most 99 characters
constexpr double kTitleWidth = 460;               // pixels of the medium panel's title bar
constexpr std::size_t kTextSize = 100;

// A key the file lacks yields 600, for slider limits as well as for positions.
int ReadSurfaceInt(const std::string& section, const char* key) {
  return platform::GetPrivateProfileIntA(section, key, kDefaultPosition, kSurfacesIni);
}

// The value is kept as text in the file, fallback included, and converted here. Text that does not
// start with a number becomes 0, and a panel speed of 0 would leave a panel in flight where it is.
double ReadSurfaceSpeed(const char* section, const char* key, const char* fallback) {
  const std::string text =
      platform::GetPrivateProfileStringA(section, key, fallback, 20, kSurfacesIni);
  return std::atof(text.c_str());
}

// A title without the line end the text file's values keep: a greeting built round it would
// carry it into the middle of the line.
std::u16string TitleLine(const char* key, const char16_t* fallback) {
  std::u16string text = ReadUnicodeIni("Titles", key, fallback, kTitleSize, kUniString);
  while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n')) text.pop_back();
  return text;
}

std::string SurfacePath(const char* file) {
  return std::string(kSurfaces) + file;
}

// The button names, in the order of Menu::Button.
constexpr const char* kButtonNames[Menu::kButtonCount] = {
    "MainPlay",     "MainHighscore", "MainOptions", "MainHelp",         "MainExit",
    "ChangeDepth1", "ChangeDepth2",  "OptionOk",    "OptionCancel",     "AdvancedOptions",
    "PrevGame",     "NextGame",      "HighscoreOk", "ScoreBoard",       "SendScore",
    "HelpOk",       "HelpPrevious",  "HelpNext",    "ExitYes",          "ExitNo",
    "PlayCancel",   "LevelUp",       "LevelDown",   "PlayPackPrevious", "PlayPackNext",
    "PlayStart",    "EasyGame",      "NormalGame",  "ChangePlayer",     "MainEditor",
    "GameSpeed",    "ShowMeHow",     "MainReplays"};

// Title keys by screen number; screen 5 does not exist.
constexpr const char* kTitleKeys[11] = {"MainTitle",          "OptionsTitle",    "HighscoreTitle",
                                        "HelpTitle",          "ExitTitle",       nullptr,
                                        "LevelPreviewTitle1", "ChangeNameTitle", "AditionalTitle",
                                        "SelectDifTitle",     "ReplaysTitle"};

}  // namespace

// Without devices the menu has no pictures, buttons or pages: Init goes through the loading
// stages, UpdateAndDraw returns at once and Release clears one flag.
Menu::Menu(ShellState& state, LoadingStages& loading, Progress& progress, SoundSystem& sound)
    : state_(state), loading_(loading), progress_(progress), sound_(sound) {}

Menu::Menu(ShellState& state, LoadingStages& loading, Progress& progress, SoundSystem& sound,
           const MenuDevices& devices)
    : state_(state),
      loading_(loading),
      progress_(progress),
      sound_(sound),
      devices_(std::make_unique<MenuDevices>(devices)),
      buttonServices_(
          std::make_unique<ButtonServices>(ButtonServices{devices.renderer, sound, state})) {
  // The pages are made once and live as long as the menu. Init and Release build and free what
  // they show, so a rebuild keeps the page objects themselves.
  players_ = std::make_unique<PlayersScreen>(*this);
  controls_ = std::make_unique<ControlsPage>(*this);
  // A saved replay plays the way a solution is shown, the menu's music paused meanwhile.
  replays_ = std::make_unique<ReplaysScreen>(
      *this, devices.savedReplays,
      devices.watch ? ReplaysScreen::Player([this](const std::string& replay) {
        // The music stays paused while the replay runs, and the forced update afterwards gets it
        // going again. The result is held in a local so that this happens whether or not the
        // replay was shown.
        sound_.PauseMusic();
        const bool shown = devices_->watch(replay);
        UpdateMusic(true);
        return shown;
      })
                    : ReplaysScreen::Player());
}

Menu::~Menu() {
  Release();
}

void Menu::SetVideoSettings(const VideoSettings& video) {
  // Depth and VSync dereference these pointers without a check, so a pair with either one null is
  // turned down whole and the former settings stay in use.
  if (video.depth != nullptr && video.vsync != nullptr) video_ = video;
}

void Menu::SetSpeedSetting(const SpeedSetting& speed) {
  if (speed.percent != nullptr) speed_ = speed;
}

int Menu::Depth() const {
  return *video_.depth;
}

int Menu::VSync() const {
  return *video_.vsync;
}

// ---- Building ---------------------------------------------------------------------------------

int Menu::Init() {
  if (devices_ == nullptr) {
    // The same stages 2 to 8 are reported as in the full build below, so the loading progress runs
    // through to its end here too.
    for (int stage = 2; stage <= 8; ++stage) loading_.ShowLoadingStage(stage);
    state_.MenuReloadPending = false;
    up_ = true;
    return 0;
  }
  // A rebuild after a device change starts from nothing.
  if (built_) Release();
  Renderer& renderer = devices_->renderer;
  // The first level is selected at the first Init alone. A later rebuild, such as after a change
  // of colour depth, keeps the player's selection.
  if (firstInit_) {
    progress_.SelectLevel(0, 0);
    firstInit_ = false;
  }

  titleFont_.LoadFont(renderer, "data\\menu\\fonts\\title_font.dds",
                      "data\\menu\\fonts\\title_font.ufpt");
  highScoreFont_.LoadFont(renderer, "data\\menu\\fonts\\highscorefont.dds",
                          "data\\menu\\fonts\\highscorefont.ufpt");
  LoadFirstPictures();
  loading_.ShowLoadingStage(2);
  LoadOptionsPictures();
  loading_.ShowLoadingStage(3);
  // Their own pictures and buttons; their buttons come before the menu's.
  players_->Init();
  loading_.ShowLoadingStage(4);
  controls_->Init();
  replays_->Init();
  loading_.ShowLoadingStage(5);
  LoadLevelPictures();
  loading_.ShowLoadingStage(6);
  CreateButtons();
  loading_.ShowLoadingStage(7);
  ReadTexts();
  loading_.ShowLoadingStage(8);

  panelSpeed_ = ReadSurfaceSpeed("Panel", "PanelSpeed", "50.0");
  bindings_ = LoadBindings();
  joyHeld_ = JoyHeld::kNone;
  joyRepeat_ = false;
  leftWasDown_ = false;
  // A mouse button still down from before the menu was built must be let go first. Otherwise the
  // click that led here would also press whatever lies under the cursor.
  leftHeldFromBefore_ = true;
  keysDown_.reset();
  // The menu comes up from black: StepFade raises the brightness from 0 over the next frames.
  fade_ = 0;
  fadingOut_ = false;
  // With the panel exactly at rest no flight is under way, so UpdateAndDraw draws the current
  // screen alone and leaves the previous one out.
  panelX_ = kRestX;
  panelY_ = kRestY;
  previousPanelX_ = kRestX;
  previousPanelY_ = kRestY;
  int x = 0;
  int y = 0;
  // The buttons must exist by now, as the starting place of the cursor is taken from the play
  // button.
  buttons_[kMainPlay]->Centre(x, y);
  devices_->input.SetCursor(x, y);
  built_ = true;

  // Buttons are made afresh: those a game in progress keeps off stay off.
  if (!entryFinished_) {
    for (Button b : {kPrevGame, kNextGame}) buttons_[b]->SetEnabled(false);
  }
  OfferShare();
  // The score board shows as off while the settings name no web page for it.
  std::string scoreBoard;
  buttons_[kScoreBoard]->SetEnabled(ScoreBoardAddress(scoreBoard));
  // A rebuild on the options screen (a new colour depth) keeps the volumes being set there;
  // otherwise they are the ones last settled on.
  const int music = keptMusic_ >= 0 ? keptMusic_ : progress_.MusicVolume();
  const int sound = keptSound_ >= 0 ? keptSound_ : progress_.SoundVolume();
  keptMusic_ = -1;
  keptSound_ = -1;
  sound_.SetMusicVolume(music);
  soundSlider_->SetValue(sound);
  musicSlider_->SetValue(music);
  TintBars();
  // A rebuild for a change of colour depth skips the forced music update, so that the switch does
  // not disturb what is playing.
  if (!state_.DepthToggleRequested) UpdateMusic(true);
  RefreshLevelSelection();
  PageHelp(0);
  // This answers the request that UpdateAndDraw makes when it finds the menu not built. Left set,
  // it would go on asking for a rebuild.
  state_.MenuReloadPending = false;
  inputEnabled_ = true;
  up_ = true;
  return 0;
}

std::unique_ptr<MenuSurface> Menu::Placed(const char* section, const char* file) {
  return std::make_unique<MenuSurface>(devices_->renderer, ReadSurfaceInt(section, "Xpos"),
                                       ReadSurfaceInt(section, "Ypos"), SurfacePath(file), false);
}

void Menu::LoadFirstPictures() {
  Renderer& renderer = devices_->renderer;
  LoadSpriteSheet(renderer, cursorSheet_, "data\\menu\\cursor.dds");
  cursorAnimation_ = Animation{};
  cursorAnimation_.frameCount = 0;
  cursorAnimation_.framesInLine = 1;
  cursorAnimation_.frameWidth = 32;
  cursorAnimation_.frameHeight = 32;
  cursorAnimation_.speed = ReadSurfaceSpeed("CursorSpeed", "Speed", "50.0");
  // The start position is the one Release saved, so the background does not jump when the menu is
  // rebuilt.
  background_ = std::make_unique<MenuSurface>(renderer, backgroundStartX_, backgroundStartY_,
                                              SurfacePath("background1.dds"), true);
  panelSmall_ =
      std::make_unique<MenuSurface>(renderer, kRestX, kRestY, SurfacePath("panel_small.dds"), true);
  panelMedium_ = std::make_unique<MenuSurface>(renderer, kRestX, kRestY,
                                               SurfacePath("panel_medium.dds"), true);
  panelBig_ =
      std::make_unique<MenuSurface>(renderer, kRestX, kRestY, SurfacePath("panel_big.dds"), true);
  logo_ = Placed("Logo", "logo.dds");
  really_ = Placed("Really", "really.dds");

  helpPages_.clear();
  const int pageX = ReadSurfaceInt("HelpPage", "Xpos");
  const int pageY = ReadSurfaceInt("HelpPage", "Ypos");
  for (int d = 0; d < kHelpPagesTried; ++d) {
    const std::string path = SurfacePath("helppage") + std::to_string(d) + ".dds";
    // A missing number is skipped and leaves no gap in the list: with helppage0 and helppage2
    // present but not helppage1, helppage2 gets index 1. An index is therefore not the number in
    // the file name.
    if (ResourceExists(path)) {
      helpPages_.push_back(std::make_unique<MenuSurface>(renderer, pageX, pageY, path, false));
    }
  }
  // The closing page is added without a look at whether it exists, so the list holds at least one
  // page when Init turns to page 0.
  helpPages_.push_back(std::make_unique<MenuSurface>(
      renderer, pageX, pageY, "data\\menu\\custom\\helplastpage.dds", false));
}

void Menu::LoadOptionsPictures() {
  optionsPage_ = Placed("Options", "optionspage.dds");
  soundBar_ = Placed("OptionsVolume1", "volume.dds");
  musicBar_ = Placed("OptionsVolume2", "volume.dds");
  // Both depth pictures read the one section and so lie on the same spot, as do the two vsync
  // pictures below. Moving the section's position moves the pair.
  bits16_ = Placed("Video16", "16bits.dds");
  bits32_ = Placed("Video16", "32bits.dds");
  vsyncOn_ = Placed("VideoVsyncOn", "vsync_on.dds");
  vsyncOff_ = Placed("VideoVsyncOn", "vsync_off.dds");
  vsyncBoxX_ = ReadSurfaceInt("VideoVsyncOn", "Xpos");
  vsyncBoxY_ = ReadSurfaceInt("VideoVsyncOn", "Ypos");
}

void Menu::LoadLevelPictures() {
  Renderer& renderer = devices_->renderer;
  levelPanel_ = Placed("PanelLevelPreview", "panel_level_preview.dds");
  // The picture is placed from the level's position, 56 pixels to the left and 80 down: a level at
  // (600, 600) puts it at (544, 680).
  notReached_ = std::make_unique<MenuSurface>(renderer, ReadSurfaceInt("LevPos", "Xpos") - 56,
                                              ReadSurfaceInt("LevPos", "Ypos") + 80,
                                              SurfacePath("na.dds"), false);
  const int packX = ReadSurfaceInt("PacksPreview", "Xpos");
  const int packY = ReadSurfaceInt("PacksPreview", "Ypos");
  packPreviewX_ = packX;
  packPreviewY_ = packY;
  for (int category = 0; category < 2; ++category) {
    packPreviews_[category].clear();
    for (const std::string& pack : progress_.PackNames(category)) {
      // The last three characters give way to "dds", so "x.abc" becomes "x.dds". The extension
      // must therefore be three letters long. Names shorter than three characters are used as they
      // are, since the subtraction would wrap round.
      const std::string path = pack.size() >= 3 ? pack.substr(0, pack.size() - 3) + "dds" : pack;
      // A pack may come without its picture; the screen then shows none, and says so only in
      // the log rather than in a box at every menu start.
      if (!ResourceExists(path)) {
        renderer.Log().Write("Menu: the pack %s has no preview picture\n", pack.c_str());
        // The null holds the pack's place, so that an index into this list stays the pack's index
        // in PackNames. Whoever draws the picture has to check for it.
        packPreviews_[category].push_back(nullptr);
        continue;
      }
      packPreviews_[category].push_back(
          std::make_unique<MenuSurface>(renderer, packX, packY, path, true));
    }
  }
  // The player's own packs share one card; the name goes on it as it is drawn.
  ownPackCard_.reset();
  if (ResourceExists(kOwnPackCard)) {
    ownPackCard_ = std::make_unique<MenuSurface>(renderer, packX, packY, kOwnPackCard, true);
  }
  preview_ = std::make_unique<LevelPreview>(renderer, state_);
  preview_->Init();

  levelLineX_ = ReadSurfaceInt("LevelNumPos", "Xpos");
  levelLineY_ = ReadSurfaceInt("LevelNumPos", "Ypos");
  playersX_ = ReadSurfaceInt("BestPlayersPos", "Xpos");
  playersY_ = ReadSurfaceInt("BestPlayersPos", "Ypos");
  scoresX_ = ReadSurfaceInt("BestScoresPos", "Xpos");
  scoresY_ = ReadSurfaceInt("BestScoresPos", "Ypos");
  categoryNameY_ = ReadSurfaceInt("HighscoreDiffNamePosY", "Ypos");
  playerLineX_ = ReadSurfaceInt("Player", "Xpos");
  playerLineY_ = ReadSurfaceInt("Player", "Ypos");

  // The two sliders share their range and margins and differ in height alone, so one record serves
  // both and just its y is changed in between.
  SliderPlace place;
  place.minX = ReadSurfaceInt("Regulator", "MinX");
  place.maxX = ReadSurfaceInt("Regulator", "MaxX");
  place.rLeft = ReadSurfaceInt("Regulator", "rLeft");
  place.rRight = ReadSurfaceInt("Regulator", "rRight");
  place.rTop = ReadSurfaceInt("Regulator", "rTop");
  place.rBottom = ReadSurfaceInt("Regulator", "rBottom");
  const int knobX = ReadSurfaceInt("Regulator", "Xpos");
  const int knobY = ReadSurfaceInt("Regulator", "Ypos");
  // Each slider takes over the knob picture it is given, so a new one is made per call although
  // position and file are the same.
  auto knob = [&] {
    return std::make_unique<MenuSurface>(renderer, knobX, knobY, SurfacePath("regulator.dds"),
                                         false);
  };
  place.y = ReadSurfaceInt("Regulator", "YposSound");
  soundSlider_ = std::make_unique<VolumeSlider>(knob(), place);
  place.y = ReadSurfaceInt("Regulator", "YposMusic");
  musicSlider_ = std::make_unique<VolumeSlider>(knob(), place);
}

void Menu::CreateButtons() {
  for (int b = 0; b < kButtonCount; ++b) {
    // One index serves the button and its name, and FindButton relies on that. A button added to
    // the enumeration needs its name at the same place in the table.
    buttons_[b] = std::make_unique<MenuButton>(*buttonServices_, kButtonNames[b]);
  }
  CaptionGameSpeed();
}

void Menu::ReadTexts() {
  for (int screen = 0; screen < static_cast<int>(titles_.size()); ++screen) {
    // The screen number without a key keeps an empty title, and the other screens keep their own
    // numbers as indexes.
    if (kTitleKeys[screen] == nullptr) continue;
    Title& title = titles_[screen];
    title.text = TitleLine(kTitleKeys[screen], u"PLAY");
    title.x = ReadSurfaceInt(kTitleKeys[screen], "Xpos");
    title.y = ReadSurfaceInt(kTitleKeys[screen], "Ypos");
  }
  packTitle_.text = ReadUnicodeIni("Titles", "LevelPreviewTitle2", u"PLAY", kTitleSize, kUniString);
  packTitle_.x = ReadSurfaceInt("LevelPreviewTitle2", "Xpos");
  packTitle_.y = ReadSurfaceInt("LevelPreviewTitle2", "Ypos");
  levelText_ = ReadUnicodeIni("MenuTexts", "Level", u"PLAY", kTextSize, kUniString);
  levelOfText_ = ReadUnicodeIni("MenuTexts", "LevelOf", u"PLAY", kTextSize, kUniString);
  ownPackText_ = ReadUnicodeIni("MenuTexts", "OwnPack", u"My pack", kTextSize, kUniString);
  damagedText_ = ReadUnicodeIni("MenuTexts", "DamagedPack", u"Damaged:", kTextSize, kUniString);
  namePrompt_ = ReadUnicodeIni("MenuTexts", "NamePrompt", u"Type your name, then press Enter",
                               kTextSize, kUniString);
  playerLabel_ = ReadUnicodeIni("PlayerName", "Player", u"PLAY", kTextSize, kUniString);
  // Without this key the greeting is empty, TitleText finds no "%s" in it, and the main screen
  // shows its plain title.
  welcomeText_ = TitleLine("MainTitleNamed", u"");
}

std::u16string Menu::TitleText(int screen) const {
  if (screen < 0 || screen >= static_cast<int>(titles_.size())) return {};
  const std::u16string& plain = titles_[screen].text;
  // The name replaces the first "%s" of the greeting. The search comes before the test because its
  // result is needed for both the choice here and the cut below.
  const std::size_t slot = welcomeText_.find(u"%s");
  if (screen != kMainScreen || slot == std::u16string::npos) return plain;
  std::u16string name = progress_.PlayerName(progress_.CurrentPlayer());
  // A player without a name of their own gets the plain title, not a greeting to nobody or to the
  // anonymous name.
  if (name.empty() || name == progress_.AnonymousName()) return plain;
  // A long name loses its end letters until the greeting fits the title bar.
  const auto greeting = [&](std::u16string_view shown) {
    // The 2 steps over the "%s" itself: in "Hi %s!" the slot is 3, so the parts are "Hi ", the
    // name and "!".
    return welcomeText_.substr(0, slot) + std::u16string(shown) + welcomeText_.substr(slot + 2);
  };
  std::u16string text = greeting(name);
  // The full name is measured first, and the dots count towards the width from the first cut on.
  // The loop stops at one letter even if that is still too wide, so the name is never cut to
  // nothing.
  while (name.size() > 1 && titleFont_.MeasureText(1.0, text) > kTitleWidth) {
    // Spaces left at the end go as well, so the dots follow a letter: "Anna Lee" becomes "Anna
    // Le...", "Anna L..." and then "Anna...".
    name.pop_back();
    while (name.size() > 1 && name.back() == u' ') name.pop_back();
    text = greeting(name + u"...");
  }
  return text;
}

void Menu::Release() {
  if (devices_ == nullptr) {
    up_ = false;
    return;
  }
  // What the next Init is to restore must be read before the pictures and sliders are freed below.
  // On a second Release in a row they are already gone, and the flag keeps this part from touching
  // them.
  if (built_) {
    backgroundStartX_ = background_->x;
    backgroundStartY_ = background_->y;
    // Volumes still being set on the options screen may differ from those in the progress, so they
    // are carried over to the next Init. From other screens nothing is kept.
    if (screen_ == kOptionsScreen) {
      keptSound_ = soundSlider_->Value();
      keptMusic_ = musicSlider_->Value();
    }
  }
  players_->Release();
  controls_->Release();
  if (replays_) replays_->Release();
  for (auto& button : buttons_) button.reset();
  background_.reset();
  panelSmall_.reset();
  panelMedium_.reset();
  panelBig_.reset();
  logo_.reset();
  really_.reset();
  optionsPage_.reset();
  soundBar_.reset();
  musicBar_.reset();
  bits16_.reset();
  bits32_.reset();
  vsyncOn_.reset();
  vsyncOff_.reset();
  levelPanel_.reset();
  notReached_.reset();
  helpPages_.clear();
  for (auto& list : packPreviews_) list.clear();
  ownPackCard_.reset();
  soundSlider_.reset();
  musicSlider_.reset();
  // The preview may be missing, as when Release runs before the first Init, so it is tested before
  // it is told to free its own resources.
  if (preview_ != nullptr) preview_->Release();
  preview_.reset();
  titleFont_.Release();
  highScoreFont_.Release();
  ReleaseSpriteSheet(devices_->renderer, cursorSheet_);
  // From here until the next Init, UpdateAndDraw draws nothing and asks for a rebuild instead.
  built_ = false;
  up_ = false;
}

// ---- The frame --------------------------------------------------------------------------------

void Menu::UpdateAndDraw() {
  if (devices_ == nullptr) return;
  if (!built_) {
    // Back from a game without a rebuild asked for: ask for it, rather than draw nothing.
    state_.MenuReloadPending = true;
    return;
  }
  // The mouse is read before the screen's updates, so the volume sliders follow this frame's
  // cursor position and not the last one's.
  HandleMouse();
  FrameUpdates();
  // The game or the editor has just been started, so the rest of the frame, which works on the
  // menu's pictures, is left out.
  if (StepFade()) return;
  HandleJoystick();
  StepPanel();
  DrawBackground();
  // During a flight both screens are drawn, the leaving one first, so that the arriving panel
  // covers it where they overlap.
  if (panelX_ != kRestX || panelY_ != kRestY) {
    DrawScreen(previousScreen_, previousPanelX_, previousPanelY_);
  }
  DrawScreen(screen_, panelX_, panelY_);
  // The cursor comes last, to lie on top of the panels.
  DrawCursor();
}

void Menu::HandleMouse() {
  InputDevice& input = devices_->input;
  if (!input.HasMouse()) return;
  input.ReadMouse(kMouseScale);
  const bool down = IsDown(input.MouseState().buttons[0]);
  // Returning here leaves leftWasDown_ false, so letting the old button go is not taken for the
  // end of a click either.
  if (leftHeldFromBefore_ && down) return;
  leftHeldFromBefore_ = false;
  if (inputEnabled_) {
    if (down && !leftWasDown_) {
      // A press hands control to the mouse: with this mode off, CursorToButton and CursorToPoint
      // no longer move the cursor.
      navigationMode_ = false;
      MouseDown(input.CursorX(), input.CursorY());
    } else if (!down && leftWasDown_) {
      MouseUp(input.CursorX(), input.CursorY());
    }
  }
  // The state is noted even while input is off. A button pressed during that time and still held
  // is then not taken for a new press once input is back on.
  leftWasDown_ = down;
}

void Menu::FrameUpdates() {
  if (screen_ == kOptionsScreen) {
    soundSlider_->Drag(CursorX());
    musicSlider_->Drag(CursorX());
    TintBars();
    ApplyVolumes();
    ShowVideoChoices();
  } else if (screen_ == kPlayersScreen) {
    players_->FrameUpdate();
  } else if (screen_ == kHighScoreScreen && !entryFinished_) {
    HighScoreKey(0);
  }
}

bool Menu::StepFade() {
  Renderer& renderer = devices_->renderer;
  const double step = state_.PanelStep;
  // At a step of one tick the fade-in shows 0, 3, 6 and so on up to 99. The next value, 102, is
  // cut to 100, after which the brightness is not set again.
  if (!fadingOut_) {
    if (fade_ < 100) {
      renderer.SetBrightness(fade_);
      fade_ += kFadeRate * step;
      // Landing on 100 exactly must also end at full brightness.
      if (fade_ >= 100) {
        renderer.SetBrightness(100);
        fade_ = 100;
      }
    }
    return false;
  }
  renderer.SetBrightness(fade_);
  fade_ -= kFadeRate * step;
  // From 100, at one tick a frame, the fade reaches 1 after 33 frames and -2 after the 34th, which
  // is where the game or the editor starts.
  if (fade_ > 0) return false;
  if (editorNext_) {
    StartEditor();
  } else {
    StartGame();
  }
  return true;
}

void Menu::SwitchScreen(int screen) {
  previousScreen_ = screen_;
  screen_ = screen;
  // The screen that was on its way in is pushed out from where it had got to.
  previousPanelX_ = panelX_;
  previousPanelY_ = panelY_;
  // The new panel comes in from a random whole degree, 0 to 359. Sine and cosine of one angle make
  // a step of one pixel's length in that direction.
  const double a = (devices_->random.Next() % 360) * kDegree;
  const double dx = std::sin(a);
  const double dy = std::cos(a);
  panelX_ = kRestX + dx;
  panelY_ = kRestY + dy;
  // The panel is walked outward pixel by pixel until it passes a limit, so its start lies on the
  // line through the resting place. At angle 0 the x stays put and y grows to 900. The left limit
  // is tested after the step, the others before it.
  for (;;) {
    if (panelX_ >= 1200) break;
    if (panelY_ <= -300 || panelY_ >= 900) break;
    panelX_ += dx;
    panelY_ += dy;
    if (panelX_ <= -400) break;
  }
}

void Menu::StepPanel() {
  // The exact comparison of doubles works because the clamps below set the resting coordinates
  // themselves. It also keeps the first distance below from being zero.
  if (panelX_ == kRestX && panelY_ == kRestY) {
    previousPanelX_ = kRestX;
    previousPanelY_ = kRestY;
    return;
  }
  const double k = panelSpeed_;
  const double s = state_.PanelStep;
  const double x = panelX_;
  const double y = panelY_;
  // The panel covers about speed * ticks * 2 pixels a frame, split by its direction to the centre.
  // At speed 50 and 0.1 ticks that is 10 pixels: a panel 300 right of the centre and 400 below it
  // moves 6 left.
  double nx = x + (kRestX - x) / std::hypot(y - kRestY, x - kRestX) * k * s * 2;
  // Once the panel is level with the centre it has no way left to go upward or down (and the
  // distance below could be zero).
  double ny = y;
  // This distance already uses the new x. In the same example it is the length of (294, 400),
  // about 496.4, so the panel rises by about 8.06 pixels rather than 8.
  if (y != kRestY) ny = y + k * (kRestY - y) / std::hypot(y - kRestY, nx - kRestX) * s * 2;
  // A step that would cross the centre ends on it. Without this the panel would swing back and
  // forth round the resting place, and the flight might not end.
  if ((x < kRestX && nx > kRestX) || (x > kRestX && nx < kRestX)) nx = kRestX;
  if ((y < kRestY && ny > kRestY) || (y > kRestY && ny < kRestY)) ny = kRestY;
  const double dx = nx - x;
  const double dy = ny - y;
  // The old panel makes the same move, clamped in the same way, so the two keep their distance and
  // the new one seems to push the old one out.
  previousPanelX_ += dx;
  previousPanelY_ += dy;
  // The background goes half as far as the panels, which makes it look further away.
  background_->x += dx / 2;
  background_->y += dy / 2;
  panelX_ = nx;
  panelY_ = ny;
}

double Menu::BackgroundX() const {
  // Between Release and Init there is no picture, and the answer is the saved position, from which
  // the next background starts.
  return background_ != nullptr ? background_->x : backgroundStartX_;
}

double Menu::BackgroundY() const {
  return background_ != nullptr ? background_->y : backgroundStartY_;
}

void Menu::SetBackground(double x, double y) {
  if (background_ == nullptr) return;
  background_->x = x;
  background_->y = y;
}

void Menu::DrawBackground() {
  // The position itself is wrapped, not a copy, so it stays bounded however often the screens
  // change. Shifts by 1024 do not show, because the pattern repeats at that distance: (-600, 1200)
  // becomes (424, 176).
  MenuSurface& tile = *background_;
  while (tile.x < -512) tile.x += kTileSize;
  while (tile.x >= 1312) tile.x -= kTileSize;
  while (tile.y < -512) tile.y += kTileSize;
  while (tile.y > 1112) tile.y -= kTileSize;
  double xs[2] = {0, 0};
  double ys[2] = {0, 0};
  int nx = 1;
  int ny = 1;
  // Below 288 a copy is needed on the right, above 512 one on the left. No x meets both tests, nor
  // does any y meet both of its own, so two entries per axis are enough.
  if (tile.x < 288) xs[nx++] = kTileSize;
  if (tile.x > 512) xs[nx++] = -kTileSize;
  if (tile.y < 88) ys[ny++] = kTileSize;
  if (tile.y > 512) ys[ny++] = -kTileSize;
  // The pairs cover the corners too: at (100, 600) there is a copy on the right and one above, and
  // the fourth draw fills the corner between them.
  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < ny; ++j) tile.Draw(xs[i], ys[j]);
  }
}

void Menu::DrawCursor() {
  devices_->input.NoteCursorDrawn();
  devices_->renderer.DrawAnimationFrame(cursorSheet_, cursorAnimation_, CursorX(), CursorY(),
                                        state_.PanelStep, 1, 0, -1, 0, 1, 0);
}

// ---- What the screens share -------------------------------------------------------------------

void Menu::PlaySwitchSound() {
  static constexpr SoundEffect kSwitch[3] = {
      SoundEffect::kSwitchScreen1, SoundEffect::kSwitchScreen2, SoundEffect::kSwitchScreen3};
  PlaySound(kSwitch[devices_->random.Next() % 3]);
}

void Menu::PlaySound(SoundEffect effect) {
  sound_.PlayEffect(effect, false, 0, kCentredPanDivisor, true);
}

void Menu::CursorToButton(const MenuButton& button) {
  // The cursor is moved to a button just while the player steers with keys or stick. With the
  // mouse in use it would be pulled from under the hand.
  if (!navigationMode_) return;
  int x = 0;
  int y = 0;
  button.Centre(x, y);
  devices_->input.SetCursor(x, y);
}

void Menu::CursorToPoint(int x, int y) {
  if (navigationMode_) devices_->input.SetCursor(x, y);
}

void Menu::CursorTo(Button button) {
  // After Release the buttons are null and the call does nothing. CursorOn below has no such test
  // and needs a built menu.
  if (buttons_[button] != nullptr) CursorToButton(*buttons_[button]);
}

bool Menu::CursorOn(Button button) const {
  return buttons_[button]->Contains(CursorX(), CursorY());
}

int Menu::CursorX() const {
  return devices_->input.CursorX();
}

int Menu::CursorY() const {
  return devices_->input.CursorY();
}

double Menu::PanelStep() const {
  return state_.PanelStep;
}

// The menu keeps ownership of the button found, and Release destroys it, so the pointer must not
// be held across a rebuild. Unknown names give null, as does a menu that is not built.
MenuButton* Menu::FindButton(std::string_view name) {
  for (int b = 0; b < kButtonCount; ++b) {
    if (buttons_[b] != nullptr && name == kButtonNames[b]) return buttons_[b].get();
  }
  return nullptr;
}

void Menu::UpdateMusic(bool forced) {
  // The random source is the menu's own member, not the one among the devices, so this call does
  // not depend on devices being present.
  sound_.UpdateMusic(progress_.MusicPlaylist(), state_.GameMode == 1, state_.CurrentWorld, forced,
                     musicRandom_);
}

}  // namespace vantrel
