// The menu's numbered actions and the mouse's presses and clicks on each screen.
#include <algorithm>
#include <filesystem>
#include <string>

#include "audio/sound_system.h"
#include "input/game_speed.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/shell_state.h"
#include "menu/controls_page.h"
#include "menu/menu.h"
#include "menu/players_screen.h"
#include "menu/replays_screen.h"
#include "menu/score_page.h"
#include "platform/file_replace.h"
#include "platform/ini_file.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/png_writer.h"
#include "progress/progress.h"
#include "progress/solution_path.h"
#include "render/image_decoder.h"
#include "render/renderer.h"
#include "render/texture.h"
#include "render/unicode_ini.h"
#include "world/level_preview.h"

namespace vantrel {

namespace {

// Relative paths with Windows separators. The score page goes through ResolvePath before it is
// written; the picture and the settings file are handed on as they stand here.
constexpr char kScoreDocument[] = "Data\\Highscore.html";
constexpr char kScoreLogo[] = "Highscore_logo.png";  // beside the page
constexpr char kLogoPicture[] = "data\\menu\\surfaces\\logo.dds";
constexpr char kConfigFile[] = "Data\\Config\\Config.ini";
// The pixel formats ToggleDepth asks the renderer about: this one for going to 32 bits, the next
// for going to 16 bits.
constexpr int kFormatX8R8G8B8 = 22;
constexpr int kFormatR5G6B5 = 23;
constexpr uint32_t kOpaqueBlack = 0xFF000000;

// The high-score font as the name entry measures it.
class FontNames : public NameFont {
 public:
  // Holds only a reference, so the font must outlive this object. HighScoreKey makes one on the
  // stack for a single call, which keeps that true.
  explicit FontNames(const BitmapFont& font) : font_(font) {}
  bool HasGlyph(char16_t c) const override { return font_.FindGlyph(c) != kNoGlyph; }
  double Width(std::u16string_view text) const override { return font_.MeasureText(1.0, text); }

 private:
  const BitmapFont& font_;
};

bool IsWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

// Clicks and other input end up here as plain numbers. Nothing happens before the screens are
// built, because the cases use buttons, sliders and sub-screens without checking them for null.
// Nothing happens during a fade-out either, so a second click can neither restart the fade nor
// change the screen under it.
void Menu::DoAction(int action) {
  if (fadingOut_ || !built_) return;
  switch (action) {
    case 0:
      state_.CurrentWorld = progress_.WorldIndex();
      CursorTo(kNormalGame);
      SwitchScreen(kPacksScreen);
      PlaySwitchSound();
      break;
    case 2:
      // The Share button is set before the screen shows, since the scores or the name entry may
      // have changed since the last visit.
      OfferShare();
      SwitchScreen(kHighScoreScreen);
      PlaySwitchSound();
      CursorTo(kHighscoreOk);
      break;
    case 3:
      SwitchScreen(kOptionsScreen);
      PlaySwitchSound();
      CursorTo(kOptionOk);
      // These three values are what CancelOptions puts back. They have to be taken on entry,
      // before the player can move a knob or step the speed.
      savedSound_ = soundSlider_->Value();
      savedMusic_ = musicSlider_->Value();
      savedSpeed_ = GameSpeed();
      break;
    case kReplaysAction:
      SwitchScreen(kReplaysScreen);
      PlaySwitchSound();
      replays_->Open();
      break;
    case 4:
      SwitchScreen(kHelpScreen);
      PlaySwitchSound();
      CursorTo(kHelpOk);
      break;
    case kEditorAction:
      inputEnabled_ = false;
      fadingOut_ = true;
      // Both this action and action 10 begin the same kind of fade-out; this flag is what tells
      // its end to run StartEditor instead of StartGame.
      editorNext_ = true;
      fade_ = 100;
      break;
    case 5:
      SwitchScreen(kExitScreen);
      PlaySwitchSound();
      CursorTo(kExitNo);
      break;
    case 6:
      Back();
      break;
    case 7:
      PlaySound(SoundEffect::kClickButton);
      if (devices_->quit) devices_->quit();
      break;
    case 8:
      ConfirmOptions();
      break;
    case 9:
      CancelOptions();
      break;
    case 10:
      // Only the fade-out begins here; the game itself starts in StartGame once the fade has
      // ended. Input is shut off meanwhile so that nothing on the level screen can still be
      // changed.
      inputEnabled_ = false;
      fadingOut_ = true;
      fade_ = 100;
      // A new game means a new score that may need a name, so the entry counts as open until
      // HighScoreKey reports that it was confirmed or that nothing was placed.
      entryFinished_ = false;
      state_.CurrentWorld = progress_.WorldIndex();
      PlaySound(SoundEffect::kClickButton);
      break;
    case 11:
      PageHelp(-1);
      PlaySound(SoundEffect::kClickArrow);
      break;
    case 12:
      PageHelp(1);
      PlaySound(SoundEffect::kClickArrow);
      break;
    case 15:
      SwitchScreen(kPlayersScreen);
      PlaySwitchSound();
      if (MenuButton* ok = players_->Button("ChangeOk")) CursorToButton(*ok);
      break;
    case 28:
      if (MenuButton* ok = controls_->Button("AdvancedOptionOk")) CursorToButton(*ok);
      SwitchScreen(kControlsScreen);
      PlaySwitchSound();
      break;
    case 30:
      SendScore();
      break;
    case kScoreBoardAction:
      OpenScoreBoard();
      break;
    case 37:
      ToggleDepth();
      break;
    case 38:
      ToggleVSync();
      break;
    case kShowMeHowAction:
      ShowMeHow();
      break;
    case kGameSpeedAction:
      StepGameSpeed(1, true);
      PlaySound(SoundEffect::kClickArrow);
      break;
    // Action 39 is the kEasyGame button and leads to the kids category; action 40 is kNormalGame
    // and leads to the standard one.
    case 39:
    case 40:
      EnterLevelSelection(action == 39 ? kKidsCategory : kStandardCategory);
      CursorTo(kPlayStart);
      break;
    case 42:
      PlaySound(SoundEffect::kClickArrow);
      // There are two tables, 0 and 1, and the number wraps: from 0 this goes to 1, from 1 to 0.
      // The next action wraps the other way, which with two tables gives the same result.
      tableShown_ = tableShown_ - 1 < 0 ? 1 : tableShown_ - 1;
      break;
    case 43:
      PlaySound(SoundEffect::kClickArrow);
      tableShown_ = tableShown_ + 1 > 1 ? 0 : tableShown_ + 1;
      break;
    case 48:
    case 49:
      // Action 48 comes from kLevelUp and 49 from kLevelDown, so the second argument is true for
      // going down. The refresh must follow, as the preview and the button states depend on the
      // new level.
      progress_.StepLevel(true, action == 49);
      RefreshLevelSelection();
      PlaySound(SoundEffect::kClickButton);
      break;
    case 50:
    case 51:
      StepPack(action == 50 ? -1 : 1);
      break;
    default:
      // Numbers 16 to 24 belong to the players screen, and 35, 36 and 44 to the controls page. Any
      // other unknown number is ignored.
      if (action >= 16 && action <= 24) {
        players_->DoAction(action);
      } else if (action == 35 || action == 36 || action == 44) {
        // When the controls page reports success for action 36, the menu's own copies of the
        // controller buttons are read again; otherwise the menu would go on obeying the old ones
        // until its bindings were next loaded.
        if (controls_->DoAction(action) && action == 36) ReadJoystickButtons();
      }
      break;
  }
}

// The way back to the main screen shared by several OK and Cancel buttons. It resets the help to
// its first page whichever screen is being left, so help always reopens at the start after it.
void Menu::Back() {
  PageHelp(0);
  // Leaving the scores with a name still open confirms it as if Enter (key 13) had been pressed.
  // This must come before the switch, while screen_ still says which screen is being left.
  if (screen_ == kHighScoreScreen && !entryFinished_) HighScoreKey(13);
  CursorTo(kMainPlay);
  SwitchScreen(kMainScreen);
  PlaySwitchSound();
}

void Menu::ConfirmOptions() {
  buttons_[kMainOptions]->SetEnabled(true);
  // The volumes the player settled on are kept in the save file.
  progress_.SetVolumes(musicSlider_->Value(), soundSlider_->Value());
  if (speed_.store) speed_.store(GameSpeed());
  SwitchScreen(kMainScreen);
  PlaySwitchSound();
  CursorTo(kMainPlay);
}

// Puts back what action 3 saved, in every place that holds it: the knobs, the bars' colours, the
// sound system, the save file and the game speed. Changes to colour depth and synchronisation are
// not part of this and stay.
void Menu::CancelOptions() {
  soundSlider_->SetValue(savedSound_);
  musicSlider_->SetValue(savedMusic_);
  // Has to follow the two SetValue calls, because the colours are worked out from the knobs'
  // present values.
  TintBars();
  sound_.SetMusicVolume(savedMusic_);
  sound_.SetSoundVolume(savedSound_);
  buttons_[kMainOptions]->SetEnabled(true);
  progress_.SetVolumes(savedMusic_, savedSound_);
  *speed_.percent = savedSpeed_;
  // The caption is built from the current speed, so the old speed must already be back in place.
  CaptionGameSpeed();
  SwitchScreen(kMainScreen);
  PlaySwitchSound();
  CursorTo(kMainPlay);
}

// A step of 0 means the first page; other steps move along and stop at either end without
// wrapping. With three pages the last index is 2: a step of 1 from page 2 stays on 2 and greys
// Next, and a step of -1 from page 0 stays on 0 and greys Previous.
void Menu::PageHelp(int step) {
  const int last = HelpPageCount() - 1;
  if (step == 0) {
    helpPage_ = 0;
  } else {
    // With no pages loaded `last` is -1, and std::clamp requires an upper bound not below the
    // lower one; std::max turns the range into 0 to 0.
    helpPage_ = std::clamp(helpPage_ + step, 0, std::max(last, 0));
  }
  // While the buttons do not exist only the page number is set, which is enough because it is kept
  // across a rebuild.
  if (buttons_[kHelpPrevious] == nullptr) return;
  buttons_[kHelpPrevious]->SetEnabled(helpPage_ > 0);
  buttons_[kHelpNext]->SetEnabled(helpPage_ < last);
}

// Runs at the end of the fade-out that action 10 began. It prepares both sides of the game: the
// pack is remembered, the score zeroed and the level start requested, while the menu's pictures
// and fonts are given back before the game takes over.
void Menu::StartGame() {
  fade_ = 0;
  fadingOut_ = false;
  // Init keeps the current screen, so when the menu is built again after the game it comes up on
  // the high scores with the name entry open.
  screen_ = kHighScoreScreen;
  entryFinished_ = false;
  const int category = progress_.Category();
  progress_.SetLastPack(category, progress_.CurrentPack());
  state_.LevelStartPending = true;
  devices_->game.Score = 0;
  if (sound_.HasMusic()) sound_.StopMusic();
  Release();
  devices_->renderer.Clear(kOpaqueBlack);
  // The menu's fade is its own: the game draws at full brightness and fades with its own veil.
  devices_->renderer.SetBrightness(100);
  state_.GameMode = 1;
}

void Menu::StartEditor() {
  fade_ = 0;
  fadingOut_ = false;
  editorNext_ = false;
  // The Editor action switched input off for the fade. It is switched on again here so that the
  // menu answers when it returns from the editor.
  inputEnabled_ = true;
  if (sound_.HasMusic()) sound_.StopMusic();
  Release();
  devices_->renderer.Clear(kOpaqueBlack);
  devices_->renderer.SetBrightness(100);
  state_.GameMode = kEditorGameMode;
}

// Opens the level screen on the pack last played in this category, at the level the player has
// reached in it. The category is set first because SelectLevel and CurrentPack take no category of
// their own.
void Menu::EnterLevelSelection(int category) {
  progress_.SetCategory(category);
  // Table 1 belongs to the standard category and table 0 to the kids one, so the high scores will
  // show the table that fits the game being chosen.
  tableShown_ = category == kStandardCategory ? 1 : 0;
  const int pack = progress_.LastPack(category);
  // A pack that is no longer there (the packs changed since the last game) gives the first one.
  if (!progress_.SelectLevel(pack, 0)) progress_.SelectLevel(0, 0);
  const int current = progress_.CurrentPack();
  progress_.SelectLevel(current, progress_.ReachedLevel(category, current));
  RefreshLevelSelection();
  SwitchScreen(kLevelScreen);
  PlaySwitchSound();
}

// Brings the preview and the level screen's buttons in line with the current selection. Call it
// after every change of pack, level or category; nothing else in these actions updates them.
void Menu::RefreshLevelSelection() {
  if (!built_ || preview_ == nullptr) return;
  preview_->SetLevel(progress_.TileLayer(), progress_.GemLayer(), progress_.WorldIndex());
  // All four arrows are switched on first and then switched off one by one, so no state is left
  // over from the previous selection. With three packs and pack 2 current, Next goes off and
  // Previous stays on.
  for (Button b : {kPlayPackPrevious, kPlayPackNext, kLevelUp, kLevelDown}) {
    buttons_[b]->SetEnabled(true);
  }
  const int pack = progress_.CurrentPack();
  if (pack <= 0) buttons_[kPlayPackPrevious]->SetEnabled(false);
  if (pack >= progress_.PackCount() - 1) buttons_[kPlayPackNext]->SetEnabled(false);
  if (progress_.LevelIndex() <= 0) buttons_[kLevelDown]->SetEnabled(false);
  // A pack without levels has no last level to stand on, so it is tested separately.
  if (progress_.IsLastLevel() || progress_.LevelCount(pack) == 0) {
    buttons_[kLevelUp]->SetEnabled(false);
  }
  // This state also decides whether a press on the preview picture starts the game, so a locked
  // level or an empty pack is refused in both ways through this one line.
  buttons_[kPlayStart]->SetEnabled(progress_.LevelCount(pack) > 0 && !LevelLocked());
  buttons_[kShowMeHow]->SetEnabled(!LevelSolution().empty());
}

// An empty result means there is nothing to show: no viewer was supplied, the pack has no levels,
// or the level has not been reached, which keeps its solution from being given away.
std::string Menu::LevelSolution() const {
  if (!devices_->watch || progress_.LevelCount(progress_.CurrentPack()) == 0 || LevelLocked()) {
    return {};
  }
  return ShippedSolution(progress_);
}

void Menu::ShowMeHow() {
  // The solution is looked up again rather than relying on the button's state, so the call does
  // nothing when there is none to show.
  const std::string solution = LevelSolution();
  if (solution.empty()) return;
  PlaySound(SoundEffect::kClickButton);
  sound_.PauseMusic();
  // The call returns only when the viewer has been left, so the menu stands still meanwhile. The
  // music is paused before it and started anew afterwards, also when the viewer could not be
  // shown.
  if (!devices_->watch(solution)) {
    devices_->renderer.Log().Write("Show me how: %s could not be shown\n", solution.c_str());
  }
  UpdateMusic(true);
}

void Menu::StepPack(int step) {
  const int category = progress_.Category();
  const int pack = progress_.CurrentPack() + step;
  // Level 0 serves as the test whether the pack exists. If it is refused, the reached level is not
  // asked for, but the refresh and the click sound still follow.
  if (progress_.SelectLevel(pack, 0)) {
    progress_.SelectLevel(pack, progress_.ReachedLevel(category, pack));
  }
  RefreshLevelSelection();
  PlaySound(SoundEffect::kClickButton);
}

// Only files a request; the shell carries it out at the next frame. At 16 bits the 32-bit mode
// must be available at 800 by 600, and the other way round; if it is not, the click does nothing
// and makes no sound.
void Menu::ToggleDepth() {
  if (!VideoModeChangeable()) return;
  Renderer& renderer = devices_->renderer;
  const bool offered = (Depth() == 16 && renderer.SupportsDisplayMode(800, 600, kFormatX8R8G8B8)) ||
                       (Depth() == 32 && renderer.SupportsDisplayMode(800, 600, kFormatR5G6B5));
  if (!offered) return;
  PlaySound(SoundEffect::kClickButton);
  state_.DepthToggleRequested = true;
}

void Menu::ToggleVSync() {
  if (!VideoModeChangeable()) return;
  PlaySound(SoundEffect::kClickButton);
  // The shell has one request flag for both settings, so a change of synchronisation travels as a
  // depth change too.
  state_.DepthToggleRequested = true;
  // The depth change flips the depth back, so only the synchronisation changes.
  *video_.depth = Depth() == 32 ? 16 : 32;
  *video_.vsync = VSync() != 0 ? 0 : 1;
}

namespace {
// Widens each byte to one character, which is right only for plain ASCII. Its use here is a number
// followed by a percent sign.
std::u16string Ascii(const std::string& text) {
  return std::u16string(text.begin(), text.end());
}
}  // namespace

// Moves through kGameSpeeds by position, not by amount. With wrapping the last choice leads to the
// first, as the button does; without it the ends hold.
void Menu::StepGameSpeed(int step, bool wrap) {
  constexpr int count = static_cast<int>(std::size(kGameSpeeds));
  const int* found = std::find(std::begin(kGameSpeeds), std::end(kGameSpeeds), GameSpeed());
  // A speed that is not in the list is treated as the entry at index 2, and the step is then taken
  // from there: one step forward gives index 3.
  int index = found == std::end(kGameSpeeds) ? 2 : static_cast<int>(found - kGameSpeeds);
  // Adding `count` before the remainder keeps the index from going negative, since -1 % count is
  // -1 in C++. With a step of -1 from index 0 it becomes count - 1, the last choice.
  index = wrap ? (index + step + count) % count : std::clamp(index + step, 0, count - 1);
  *speed_.percent = kGameSpeeds[index];
  CaptionGameSpeed();
}

// The button gets its caption when it is made, so a new speed means a new button, reading for
// example "Speed 100 %" when the text file has no word of its own. A pointer or reference to the
// old button must not be kept across this call.
void Menu::CaptionGameSpeed() {
  if (buttonServices_ == nullptr || buttons_[kGameSpeed] == nullptr) return;
  const std::u16string caption =
      ReadUnicodeIni("Buttons", "GameSpeed", u"Speed", 255, "data\\config\\unistring.ini") + u' ' +
      Ascii(std::to_string(GameSpeed()) + " %");
  MenuButton& old = *buttons_[kGameSpeed];
  // Both values are copied before the assignment below, which destroys the button that `old`
  // refers to.
  const double opacity = old.Opacity();
  const bool enabled = old.Enabled();
  buttons_[kGameSpeed] = std::make_unique<MenuButton>(*buttonServices_, "GameSpeed", &caption);
  buttons_[kGameSpeed]->SetOpacity(opacity);
  buttons_[kGameSpeed]->SetEnabled(enabled);
}

// In a window the picture keeps the desktop's depth and the shell re-creates nothing, so a
// request would only linger (and keep the menu's music from moving on) while the options showed a
// setting that is not in force: the click is refused instead.
bool Menu::VideoModeChangeable() {
  if (VideoChoicesOpen()) return true;
  PlaySound(SoundEffect::kError);
  return false;
}

// The window is asked afresh each time, so a switch by Alt+Enter takes effect at the next
// question.
bool Menu::VideoChoicesOpen() const {
  return !video_.fullScreen || video_.fullScreen();
}

// The depth arrows and the synchronisation box look as they work: greyed while in a window,
// where Alt+Enter may open them again at any moment.
void Menu::ShowVideoChoices() {
  const bool open = VideoChoicesOpen();
  buttons_[kChangeDepth1]->SetEnabled(open);
  buttons_[kChangeDepth2]->SetEnabled(open);
  const uint32_t alpha = open ? 0xFF000000u : kClosedChoiceAlpha;
  for (MenuSurface* choice : {bits16_.get(), bits32_.get(), vsyncOn_.get(), vsyncOff_.get()}) {
    // The top byte is the opacity and the lower three the colour, which is kept. A picture at
    // 0xFFFFFFFF becomes 0x60FFFFFF when shut and returns to 0xFFFFFFFF when open.
    if (choice != nullptr) choice->colour = (choice->colour & 0x00FFFFFFu) | alpha;
  }
}

// Depends on entryFinished_ and on both tables, so it is called when the high-score screen opens
// and again whenever a name entry ends.
void Menu::OfferShare() {
  bool scored = false;
  for (int table = 0; table < 2 && !scored; ++table) {
    for (const HighScoreRow& row : progress_.HighScores(table)) scored = scored || row.score > 0;
  }
  buttons_[kSendScore]->SetEnabled(entryFinished_ && scored);
}

void Menu::SendScore() {
  // An open name is confirmed first, so that the page written below holds the row under the name
  // typed so far.
  if (!entryFinished_) HighScoreKey(13);
  PlaySound(SoundEffect::kClickButton);
  // Always our own document, written anew from the tables; never a path that came from outside.
  const std::filesystem::path page = platform::ResolvePath(kScoreDocument);
  if (!WriteScorePage(page)) {
    PlaySound(SoundEffect::kError);
    return;
  }
  std::error_code ec;
  // The path is made absolute because the program that opens the page need not share this one's
  // working directory.
  OpenWithDesktop(std::filesystem::absolute(page, ec).string());
}

// Only a failure to write the page itself gives false. Trouble with the logo is logged and the
// page goes out without it. The menu must be built, since the tables take their headings from two
// button captions.
bool Menu::WriteScorePage(const std::filesystem::path& page) {
  platform::Log& log = devices_->renderer.Log();
  // The logo goes beside the page as a picture a browser shows; without it the page still holds
  // every row.
  std::string logoFile;
  DecodedImage logo;
  std::string error;
  if (ReadImage(kLogoPicture, logo, error)) {
    std::vector<uint8_t> rgba;
    rgba.reserve(logo.pixels.size() * 4);
    for (uint32_t argb : logo.pixels) {
      // The decoder packs a pixel as alpha, red, green, blue from the top byte down, while the PNG
      // writer takes bytes in the order red, green, blue, alpha. The pixel 0x80FF4020 becomes FF
      // 40 20 80.
      rgba.insert(rgba.end(), {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                               static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)});
    }
    if (platform::WritePng((page.parent_path() / kScoreLogo).string(), logo.width, logo.height,
                           rgba)) {
      // Set only once the picture has been written, so the page never names a logo that this run
      // failed to produce.
      logoFile = kScoreLogo;
    } else {
      log.Write("Menu: could not write the logo beside %s\n", kScoreDocument);
    }
  } else {
    log.Write("Menu: no logo for %s: %s\n", kScoreDocument, error.c_str());
  }
  // The tables hold pointers to the rows kept by the progress, not copies, so the page has to be
  // built before those rows can change.
  const std::vector<ScorePageTable> tables = {
      {buttons_[kEasyGame]->Caption(), &progress_.HighScores(0)},
      {buttons_[kNormalGame]->Caption(), &progress_.HighScores(1)}};
  const std::string html = ScorePageHtml(titles_[kHighScoreScreen].text, tables, logoFile);
  if (!platform::ReplaceFileContents(page, html, &error)) {
    log.Write("Menu: could not write %s: %s\n", kScoreDocument, error.c_str());
    return false;
  }
  return true;
}

void Menu::OpenWithDesktop(const std::string& target) {
  platform::Log& log = devices_->renderer.Log();
  if (!devices_->open) {
    log.Write("Menu: %s is ready; nothing is opened in this run\n", target.c_str());
  } else if (!devices_->open(target)) {
    log.Write("Menu: could not open %s\n", target.c_str());
  }
}

bool Menu::ScoreBoardAddress(std::string& address) {
  // A missing entry reads as "0", which is no web address, so an unset score board ends in the
  // refusal sound. `address` is filled in even when the result is false.
  address = platform::GetPrivateProfileStringA("CONFIG", "ScoreBoard", "0", 256, kConfigFile);
  // The address comes from a file anyone can edit: only a web page is opened, never a program
  // or a local file.
  return IsWebAddress(address);
}

void Menu::OpenScoreBoard() {
  std::string address;
  if (!ScoreBoardAddress(address)) {
    PlaySound(SoundEffect::kError);
    return;
  }
  PlaySound(SoundEffect::kClickButton);
  OpenWithDesktop(address);
}

void Menu::TintBars() {
  // Fades from green through yellow to red as the volume rises: 0 gives red 0 and green 255, 50
  // gives 255 and 255, 100 gives 255 and 0. At 25 red is 127 with green still full. The two halves
  // meet at 50, where both formulas agree.
  auto tint = [](MenuSurface& bar, int v) {
    const double red = v >= 50 ? 255 : v * 2 * 2.55;
    const double green = v <= 50 ? 255 : 255 - (v * 2 - 100) * 2.55;
    bar.SetTint(static_cast<uint8_t>(red), static_cast<uint8_t>(green), 55);
  };
  if (soundBar_ != nullptr) tint(*soundBar_, soundSlider_->Value());
  if (musicBar_ != nullptr) tint(*musicBar_, musicSlider_->Value());
}

void Menu::ApplyVolumes() {
  sound_.SetMusicVolume(musicSlider_->Value());
  sound_.SetSoundVolume(soundSlider_->Value());
}

// Passes one key to the name entry in the progress and follows its answer. A key that merely edits
// the name gives kNone and changes nothing here.
void Menu::HighScoreKey(int key) {
  FontNames names(highScoreFont_);
  const HighScoreEvent event =
      progress_.HighScoreInput(key, devices_->game.Score, names, state_.PanelStep, GameSpeed());
  switch (event) {
    case HighScoreEvent::kPlaced:
      // The table arrows are off while a name is being typed, so the player cannot turn away from
      // the row; the end of the entry switches them on again.
      buttons_[kPrevGame]->SetEnabled(false);
      buttons_[kNextGame]->SetEnabled(false);
      // The table of the row being typed is the one shown.
      tableShown_ = progress_.Category() == kStandardCategory ? 1 : 0;
      break;
    case HighScoreEvent::kNothingPlaced:
    case HighScoreEvent::kConfirmed:
      // Must come before OfferShare, which refuses to offer sharing while the entry is open.
      entryFinished_ = true;
      for (Button b : {kPrevGame, kNextGame}) buttons_[b]->SetEnabled(true);
      OfferShare();
      break;
    case HighScoreEvent::kNone:
      break;
  }
}

// Takes over just the four controller buttons from the stored bindings; everything else in
// bindings_ stays as it was loaded before.
void Menu::ReadJoystickButtons() {
  const GameBindings fresh = LoadBindings();
  bindings_.JoyDigLeft = fresh.JoyDigLeft;
  bindings_.JoyDigRight = fresh.JoyDigRight;
  bindings_.JoyUseItem = fresh.JoyUseItem;
  bindings_.JoyESC = fresh.JoyESC;
}

// ---- The mouse --------------------------------------------------------------------------------

void Menu::MouseDown(int x, int y) {
  auto press = [&](std::initializer_list<Button> list) {
    for (Button b : list) buttons_[b]->Press(x, y);
  };
  switch (screen_) {
    case kMainScreen:
      press({kMainPlay, kMainHighscore, kMainOptions, kMainHelp, kMainReplays, kMainEditor,
             kMainExit});
      break;
    case kOptionsScreen:
      press({kOptionOk, kOptionCancel, kAdvancedOptions, kChangeDepth1, kChangeDepth2, kGameSpeed});
      soundSlider_->Grab(x, y);
      musicSlider_->Grab(x, y);
      break;
    case kHighScoreScreen:
      press({kHighscoreOk, kPrevGame, kNextGame, kSendScore, kScoreBoard});
      break;
    case kHelpScreen:
      press({kHelpOk, kHelpPrevious, kHelpNext});
      break;
    case kExitScreen:
      press({kExitYes, kExitNo});
      break;
    case kLevelScreen: {
      press({kPlayStart, kPlayCancel, kLevelUp, kLevelDown, kPlayPackPrevious, kPlayPackNext,
             kShowMeHow});
      const int side = preview_->cellSize;
      // The preview is 40 by 30 cells, so a cell side of 8 pixels would give a box of 320 by 240.
      // A press inside it starts the game at once, without waiting for the release; the fade-out
      // then makes DoAction ignore that release.
      if (buttons_[kPlayStart]->Enabled() && x > preview_->boxX && x < preview_->boxX + 40 * side &&
          y > preview_->boxY && y < preview_->boxY + 30 * side) {
        DoAction(10);
      }
      break;
    }
    case kPlayersScreen:
      players_->MouseDown(x, y);
      break;
    case kControlsScreen:
      controls_->MouseDown(x, y);
      break;
    case kReplaysScreen:
      replays_->MouseDown(x, y);
      break;
    case kPacksScreen:
      press({kEasyGame, kNormalGame, kChangePlayer});
      break;
    default:
      break;
  }
}

// The remaining buttons of a screen are still released after one of them has acted, even if that
// action changed the screen, because the case was chosen beforehand.
void Menu::MouseUp(int x, int y) {
  switch (screen_) {
    case kMainScreen:
      if (Clicked(kMainPlay, x, y)) DoAction(0);
      if (Clicked(kMainHighscore, x, y)) DoAction(2);
      if (Clicked(kMainOptions, x, y)) DoAction(3);
      if (Clicked(kMainHelp, x, y)) DoAction(4);
      if (Clicked(kMainReplays, x, y)) DoAction(kReplaysAction);
      if (Clicked(kMainEditor, x, y)) DoAction(kEditorAction);
      if (Clicked(kMainExit, x, y)) DoAction(5);
      break;
    case kOptionsScreen:
      if (Clicked(kOptionOk, x, y)) DoAction(8);
      if (Clicked(kOptionCancel, x, y)) DoAction(9);
      if (Clicked(kAdvancedOptions, x, y)) DoAction(28);
      if (Clicked(kGameSpeed, x, y)) DoAction(kGameSpeedAction);
      if (Clicked(kChangeDepth1, x, y)) DoAction(37);
      if (Clicked(kChangeDepth2, x, y)) DoAction(37);
      // The new sound volume, heard at once.
      if (soundSlider_->Grabbed()) PlaySound(SoundEffect::kActivateButton);
      // The box is a picture, not a button, so it is tested by hand. The edges do not count: with
      // its left side at 600, x must lie from 601 to 619.
      if (x > vsyncBoxX_ && x < vsyncBoxX_ + kVsyncBoxSide && y > vsyncBoxY_ &&
          y < vsyncBoxY_ + kVsyncBoxSide) {
        DoAction(38);
      }
      // The knobs are let go of last, because the test sound above depends on the sound knob still
      // being held.
      soundSlider_->Let();
      musicSlider_->Let();
      break;
    case kHighScoreScreen:
      if (Clicked(kHighscoreOk, x, y)) DoAction(6);
      if (Clicked(kPrevGame, x, y)) DoAction(42);
      if (Clicked(kNextGame, x, y)) DoAction(43);
      // For these two buttons the enabled state is asked first, so a greyed one is not released at
      // all.
      if (buttons_[kSendScore]->Enabled() && Clicked(kSendScore, x, y)) DoAction(30);
      if (buttons_[kScoreBoard]->Enabled() && Clicked(kScoreBoard, x, y)) {
        DoAction(kScoreBoardAction);
      }
      break;
    case kHelpScreen:
      if (Clicked(kHelpOk, x, y)) DoAction(6);
      if (Clicked(kHelpPrevious, x, y)) DoAction(11);
      if (Clicked(kHelpNext, x, y)) DoAction(12);
      break;
    case kExitScreen:
      if (Clicked(kExitYes, x, y)) DoAction(7);
      if (Clicked(kExitNo, x, y)) DoAction(6);
      break;
    case kLevelScreen:
      if (Clicked(kPlayStart, x, y)) DoAction(10);
      if (Clicked(kPlayCancel, x, y)) DoAction(6);
      if (Clicked(kLevelUp, x, y)) DoAction(48);
      if (Clicked(kLevelDown, x, y)) DoAction(49);
      if (Clicked(kPlayPackPrevious, x, y)) DoAction(50);
      if (Clicked(kPlayPackNext, x, y)) DoAction(51);
      if (Clicked(kShowMeHow, x, y)) DoAction(kShowMeHowAction);
      break;
    case kPlayersScreen:
      players_->MouseUp(x, y);
      break;
    case kControlsScreen:
      controls_->MouseUp(x, y);
      break;
    case kReplaysScreen:
      replays_->MouseUp(x, y);
      break;
    case kPacksScreen:
      if (Clicked(kEasyGame, x, y)) DoAction(39);
      if (Clicked(kNormalGame, x, y)) DoAction(40);
      if (Clicked(kChangePlayer, x, y)) DoAction(15);
      break;
    default:
      break;
  }
}

}  // namespace vantrel
