// What each menu screen draws, with its centre at the panel's place.
#include <string>

#include "menu/controls_page.h"
#include "menu/menu.h"
#include "menu/players_screen.h"
#include "menu/replays_screen.h"
#include "progress/progress.h"
#include "render/renderer.h"
#include "world/level_preview.h"

namespace vantrel {

namespace {

// DrawScreen turns the panel's place into an offset from its resting point, draws the panel and
// title, then hands the offset to the drawing code of the one screen shown. Menu pieces keep their
// resting coordinates and add the offset as they draw, so a whole screen slides together. Drawing
// is not free of side effects: each button steps its fade-in, glow and hover sound when drawn, and
// the level screen also settles whether its start button is enabled. Some texts borrow a button's
// colour so that they fade in with it.
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr int kRowStep = 22;         // pixels between two high-score rows
constexpr double kSpeedMarkGap = 8;  // pixels from a score to its game-speed mark
constexpr double kSpeedMarkScale = 0.6;

// std::to_string gives only ASCII digits and a minus sign, so widening it character by character
// is exact.
std::u16string Digits(long long value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

}  // namespace

void Menu::DrawScreen(int screen, double panelX, double panelY) {
  // Zero when the panel is at rest; a panel 40 pixels left of its rest gives ox = -40, and
  // everything on the screen shifts by that.
  const double ox = panelX - kRestX;
  const double oy = panelY - kRestY;
  DrawPanel(screen, ox, oy);
  switch (screen) {
    case kMainScreen:
      DrawMain(ox, oy);
      break;
    case kOptionsScreen:
      DrawOptions(ox, oy);
      break;
    case kHighScoreScreen:
      DrawHighScores(panelX, ox, oy);
      break;
    case kHelpScreen:
      DrawHelp(ox, oy);
      break;
    case kExitScreen:
      DrawExit(ox, oy);
      break;
    case kLevelScreen:
      DrawLevelSelection(ox, oy);
      break;
    case kPlayersScreen:
      players_->Draw(ox, oy);
      break;
    case kControlsScreen:
      controls_->Draw(ox, oy);
      break;
    case kPacksScreen:
      DrawPacks(ox, oy);
      break;
    case kReplaysScreen:
      replays_->Draw(ox, oy);
      break;
    default:
      break;
  }
}

void Menu::DrawPanel(int screen, double ox, double oy) {
  // The medium panel serves every screen not named in the two tests below.
  const MenuSurface* panel = panelMedium_.get();
  if (screen == kExitScreen || screen == kPacksScreen) panel = panelSmall_.get();
  if (screen == kLevelScreen || screen == kControlsScreen || screen == kReplaysScreen) {
    panel = panelBig_.get();
  }
  panel->Draw(ox, oy);
  // A screen number outside titles_ gets its panel but no title.
  if (screen >= 0 && screen < static_cast<int>(titles_.size())) {
    // A copy, so that the text put in for this frame leaves the stored title as it was.
    Title title = titles_[screen];
    title.text = TitleText(screen);
    DrawTitle(title, ox, oy);
  }
}

void Menu::DrawTitle(const Title& title, double ox, double oy) {
  titleFont_.DrawText(title.text, title.x + ox, title.y + oy, 1.0, 0, 1, kOpaqueWhite);
}

void Menu::DrawButton(Button button, double ox, double oy, bool glow) {
  // Call this once per button and frame: MenuButton::Draw advances the fade and glow by one step,
  // so a second call would make both run at double speed.
  buttons_[button]->Draw(CursorX(), CursorY(), ox, oy, glow);
}

void Menu::DrawMain(double ox, double oy) {
  logo_->Draw(ox, oy);
  // Until fade_ reaches 100 the buttons light no glow, and any glow left over runs down; hover
  // font and hover sound still work.
  const bool glow = fade_ >= 100;
  for (Button b :
       {kMainPlay, kMainHighscore, kMainOptions, kMainHelp, kMainReplays, kMainEditor, kMainExit}) {
    DrawButton(b, ox, oy, glow);
  }
}

void Menu::DrawOptions(double ox, double oy) {
  optionsPage_->Draw(ox, oy);
  soundBar_->Draw(ox, oy);
  musicBar_->Draw(ox, oy);
  soundSlider_->Draw(ox, oy);
  musicSlider_->Draw(ox, oy);
  (Depth() == 16 ? bits16_ : bits32_)->Draw(ox, oy);
  (VSync() != 0 ? vsyncOn_ : vsyncOff_)->Draw(ox, oy);
  for (Button b :
       {kChangeDepth1, kChangeDepth2, kOptionOk, kOptionCancel, kAdvancedOptions, kGameSpeed}) {
    DrawButton(b, ox, oy, true);
  }
}

// While a new score waits for its name the other tables are out of reach: the line that names the
// table says what to do instead.
const std::u16string& Menu::HighScoreTableLine() const {
  const HighScoreEntry& entry = progress_.HighScoreState();
  // The same test as editing in DrawHighScores; the two must agree, or the prompt would show over
  // a table that has no caret.
  if (!entryFinished_ && !entry.Pending() && tableShown_ == progress_.Category()) {
    return namePrompt_;
  }
  return buttons_[tableShown_ == 0 ? kEasyGame : kNormalGame]->Caption();
}

void Menu::DrawHighScores(double panelX, double ox, double oy) {
  const HighScoreTable& table = progress_.HighScores(tableShown_);
  const HighScoreEntry& entry = progress_.HighScoreState();
  // The colour the OK button had when last drawn. That button is drawn at the end of this
  // function, so the rows follow its fade-in one draw behind.
  const uint32_t colour = buttons_[kHighscoreOk]->TextColour();
  // The row being typed into belongs to the table of the category just played.
  const bool editing = !entryFinished_ && !entry.Pending() && tableShown_ == progress_.Category();
  for (int i = 0; i < kHighScoreRows; ++i) {
    std::u16string name = NameText(table[i].name);
    // The caret goes on the local copy only and never becomes part of the stored name.
    if (editing && i == entry.EditingRow() && entry.CaretVisible()) name += u'_';
    const double y = playersY_ + kRowStep * i + oy;
    highScoreFont_.DrawText(name, playersX_ + ox, y, 1.0, 0, 0, colour);
    const std::u16string score = Digits(table[i].score);
    const double width = highScoreFont_.MeasureText(1.0, score);
    // Starting at scoresX_ less the width makes scores of any length end at the same right edge.
    highScoreFont_.DrawText(score, scoresX_ - width + ox, y, 1.0, 0, 0, colour);
    // A score made at another game speed says which, beside it.
    if (table[i].speed != HighScoreRow::kNormalSpeed) {
      highScoreFont_.DrawText(Digits(table[i].speed) + u'%', scoresX_ + kSpeedMarkGap + ox, y,
                              kSpeedMarkScale, 1, 0, colour);
    }
  }
  constexpr double kLineWidth = 300;  // pixels: clear of the arrows on either side
  const std::u16string& line = HighScoreTableLine();
  const double width = highScoreFont_.MeasureText(1.0, line);
  // Only lines that are too wide shrink: one of 400 pixels gets scale 0.75 and so takes 300.
  const double scale = width > kLineWidth ? kLineWidth / width : 1.0;
  // panelX already holds the panel's movement, so ox must not be added here.
  highScoreFont_.DrawText(line, panelX - 10, categoryNameY_ + oy, scale, 0, 1, colour);
  const bool glow = fade_ >= 100;
  for (Button b : {kPrevGame, kNextGame, kHighscoreOk, kScoreBoard, kSendScore}) {
    DrawButton(b, ox, oy, glow);
  }
}

void Menu::DrawHelp(double ox, double oy) {
  const bool glow = fade_ >= 100;
  for (Button b : {kHelpOk, kHelpPrevious, kHelpNext}) DrawButton(b, ox, oy, glow);
  // With no help pages, or a page number out of range, only the buttons show.
  if (helpPage_ >= 0 && helpPage_ < HelpPageCount()) helpPages_[helpPage_]->Draw(ox, oy);
}

void Menu::DrawExit(double ox, double oy) {
  really_->Draw(ox, oy);
  const bool glow = fade_ >= 100;
  DrawButton(kExitYes, ox, oy, glow);
  DrawButton(kExitNo, ox, oy, glow);
}

bool Menu::LevelLocked() const {
  const int category = progress_.Category();
  // The reached level itself is open: with 5 reached, index 5 can be played and index 6 is locked.
  return progress_.LevelIndex() > progress_.ReachedLevel(category, progress_.CurrentPack());
}

void Menu::DrawLevelSelection(double ox, double oy) {
  DrawTitle(packTitle_, ox, oy);
  levelPanel_->Draw(ox, oy);
  const bool glow = fade_ >= 100;
  for (Button b :
       {kPlayCancel, kLevelUp, kLevelDown, kPlayPackPrevious, kPlayPackNext, kShowMeHow}) {
    DrawButton(b, ox, oy, glow);
  }
  const int pack = progress_.CurrentPack();
  // LevelIndex counts from 0 and the player reads from 1, so index 0 shows as level 1.
  std::u16string line = levelText_ + Digits(progress_.LevelIndex() + 1) + u' ' + levelOfText_ +
                        Digits(progress_.LevelCount(pack));
  highScoreFont_.DrawText(line, levelLineX_ + ox, levelLineY_ + oy, 1.0, 0, 0, kOpaqueWhite);

  const auto& previews = packPreviews_[progress_.Category() == kStandardCategory ? 1 : 0];
  // A pack without a preview picture falls back to a written label.
  if (pack >= 0 && pack < static_cast<int>(previews.size()) && previews[pack] != nullptr) {
    previews[pack]->Draw(ox, oy);
  } else {
    DrawPackLabel(pack, ox, oy);
  }
  preview_->Draw(static_cast<int>(ox), static_cast<int>(oy), 255);
  const bool playable = progress_.LevelCount(pack) > 0;
  const bool locked = LevelLocked();
  // Set before the button is drawn, as Draw picks the disabled font from it; this is why
  // kPlayStart is kept out of the loop above. An empty pack disables it too.
  buttons_[kPlayStart]->SetEnabled(playable && !locked);
  if (locked) notReached_->Draw(ox, oy);
  DrawButton(kPlayStart, ox, oy, glow);
}

void Menu::DrawPackLabel(int pack, double ox, double oy) {
  // Centred where a pack's picture is centred, one line under the other.
  const double x = packPreviewX_ + ox;
  const double y = packPreviewY_ + oy;
  if (progress_.IsOwnPack(pack)) {
    const std::string& path =
        progress_.PackNames(kStandardCategory)[static_cast<std::size_t>(pack)];
    const std::size_t slash = path.find_last_of('\\');
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    // Cuts the last four characters whatever they are: "packs\one.lpk" becomes "one". A name of
    // four characters or fewer stays whole.
    if (stem.size() > 4) stem.resize(stem.size() - 4);  // ".lpk"
    const std::u16string name(stem.begin(), stem.end());
    if (ownPackCard_ != nullptr && ownPackCard_->Loaded() && progress_.PackProblem(pack).empty()) {
      // The card's ribbon is 38 pixels high, 22 below its top; the name is fitted across it.
      ownPackCard_->Draw(ox, oy);
      // The ribbon's centre is 22 + 38 / 2 = 41 below the card's top and the card's centre is 94
      // below it, so the name goes 53 pixels above centre.
      constexpr double kRibbonFromCentre = 94 - 41;  // pixels, card centre to ribbon centre
      constexpr double kRibbonWidth = 170;           // pixels the name may take
      const double width = highScoreFont_.MeasureText(0.8, name);
      // The width was measured at 0.8, so the ratio corrects that scale: 200 pixels gives 0.68,
      // which fills exactly 170.
      const double scale = width > kRibbonWidth ? 0.8 * kRibbonWidth / width : 0.8;
      highScoreFont_.DrawText(name, x, y - kRibbonFromCentre, scale, 0, 1, kOpaqueWhite);
      constexpr double kBelowCard = 94 + 20;  // pixels, card centre to the line under it
      highScoreFont_.DrawText(ownPackText_, x, y + kBelowCard, 0.6, 0, 1, kOpaqueWhite);
      return;
    }
    // Without a loaded card, or with a problem in the pack, the two lines stand as plain text and
    // leave room below for the problem.
    highScoreFont_.DrawText(ownPackText_, x, y - 30, 0.8, 0, 1, kOpaqueWhite);
    highScoreFont_.DrawText(name, x, y, 0.8, 0, 1, kOpaqueWhite);
  }
  // Reached by packs that are not the player's own as well; one without a problem draws nothing
  // here.
  const std::string problem = progress_.PackProblem(pack);
  if (!problem.empty()) {
    highScoreFont_.DrawText(damagedText_, x, y + 34, 0.6, 0, 1, kOpaqueWhite);
    highScoreFont_.DrawText(std::u16string(problem.begin(), problem.end()), x, y + 58, 0.5, 0, 1,
                            kOpaqueWhite);
  }
}

void Menu::DrawPacks(double ox, double oy) {
  const bool glow = fade_ >= 100;
  for (Button b : {kEasyGame, kNormalGame, kChangePlayer}) DrawButton(b, ox, oy, glow);
  const std::u16string name = progress_.PlayerName(progress_.CurrentPlayer());
  const double labelWidth = highScoreFont_.MeasureText(1.0, playerLabel_);
  const double nameWidth = highScoreFont_.MeasureText(1.0, name);
  const uint32_t colour = buttons_[kChangePlayer]->TextColour();
  // Label and name are centred as one line: widths 100 and 60 around 400 start the label at 320
  // and the name at 420.
  const double x = playerLineX_ - (labelWidth + nameWidth) / 2 + ox;
  highScoreFont_.DrawText(playerLabel_, x, playerLineY_ + oy, 1.0, 0, 0, colour);
  highScoreFont_.DrawText(name, x + labelWidth, playerLineY_ + oy, 1.0, 0, 0, colour);
}

}  // namespace vantrel
