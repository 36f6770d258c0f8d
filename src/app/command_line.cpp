// Command-line parsing.
#include "app/command_line.h"

#include <charconv>
#include <filesystem>
#include <limits>

namespace vantrel {

// Turns the program's arguments into a CommandLine and holds the help text that describes them.
// Parsing has two stages: a loop reads the options from left to right and stops at the first
// mistake, then checks on the finished result refuse options that do not go together. Nothing is
// printed here and nothing ends the program; a mistake is left as a sentence in the result's error
// field. The help text is separate from the parser, so a changed option has to be changed in both.
std::string UsageText() {
  return "Usage: vantrel [options]\n"
         "  --help            show this text\n"
         "  --version         show the game's version\n"
         "  --windowed        play in a window for this run\n"
         "  --fullscreen      play full screen for this run\n"
         "  --pack FILE       start directly in the level pack FILE\n"
         "  --headless        run without a display or sound device (for tests)\n"
         "  --screenshot FILE write the last frame drawn to FILE (PNG) when the game ends\n"
         "  --frames N        close the window after N frames (closing runs one last frame)\n"
         "  --level N         with --pack: start at level N of the pack (the first is 1);\n"
         "                    with --edit: open the editor at that level\n"
         "  --seed N          seed the game's random numbers with N (0..4294967295)\n"
         "  --record FILE     write this run to FILE as a replay\n"
         "  --edit FILE       open the level editor on FILE (a .lpk pack or a level-source "
         "folder)\n"
         "  --replay FILE     play the replay FILE back (Escape leaves); with --headless it runs\n"
         "                    as fast as it can and exits 0 only if it ends as it was recorded;\n"
         "                    in a window: Space pause, . step, 1 2 3 4 pace x0.5 x1 x2 x4,\n"
         "                    R restart, T take over\n"
         "  --check           with --replay: check the replay headless at full speed, every rule\n"
         "                    and animation run but nothing drawn on a screen\n"
         "  --append-log      add to Vantrel.log instead of starting it anew\n"
         "Files:\n"
         "  Run from its program folder (a Data folder beside the executable), the game keeps\n"
         "  every file there: Data/data.prf (players, progress, scores), Data/Config/Config.ini\n"
         "  and Controls.ini (settings, controls), Data/MyPacks/ (your packs), Data/Replays/\n"
         "  (replays), Data/Highscore.html (the score page) and Vantrel.log (the log).\n"
         "  Installed (its data in ../share/games/vantrel), each player's files go to:\n"
         "    $XDG_DATA_HOME/vantrel (~/.local/share/vantrel): data.prf, MyPacks/, Replays/,\n"
         "      Highscore.html\n"
         "    $XDG_CONFIG_HOME/vantrel (~/.config/vantrel): Config.ini, Controls.ini, copied\n"
         "      from the shipped ones on the first start\n"
         "    $XDG_STATE_HOME/vantrel (~/.local/state/vantrel): Vantrel.log\n";
}

// An option given twice keeps its last value: --windowed --fullscreen ends with fullScreen 1. When
// error is set, the other fields hold whatever was read up to then. Help and version are only
// noted, so a mistake after them still sets error.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& startFolder) {
  CommandLine result;
  for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--version") {
      result.version = true;
    } else if (arg == "--headless") {
      result.headless = true;
    } else if (arg == "--check") {
      result.check = true;
      // A check runs headless whether or not --headless is given as well.
      result.headless = true;
    } else if (arg == "--append-log") {
      result.appendLog = true;
    } else if (arg == "--windowed") {
      result.fullScreen = 0;
    } else if (arg == "--fullscreen") {
      result.fullScreen = 1;
    } else if (arg == "--pack" || arg == "--screenshot" || arg == "--record" || arg == "--replay" ||
               arg == "--edit") {
      if (!hasValue) {
        result.error = arg + " needs a file";
        break;
      }
      // Taking the value moves i onto it, so the loop's own step goes on to the next option.
      // Whatever follows is taken as the file, even a word that starts with dashes.
      std::filesystem::path file(args[++i]);
      if (file.is_relative()) file = std::filesystem::path(startFolder) / file;
      // Screenshot is the branch left over: a file option added to the condition above needs its
      // own branch here, or its path would land there.
      std::string& target = arg == "--pack"     ? result.pack
                            : arg == "--record" ? result.record
                            : arg == "--replay" ? result.replay
                            : arg == "--edit"   ? result.edit
                                                : result.screenshot;
      // Normalising works on the text alone, without looking at the disk: ../a.lpk from /home/x/y
      // becomes /home/x/a.lpk.
      target = file.lexically_normal().string();
    } else if (arg == "--frames" || arg == "--level" || arg == "--seed") {
      long value = -1;
      // Without a value the option's own name stands in, only so that there is a string to parse;
      // hasValue refuses it below.
      const std::string& text = hasValue ? args[i + 1] : arg;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      const long most = arg == "--seed" ? 4294967295L : std::numeric_limits<long>::max();
      // Levels are counted as the game shows them, from 1.
      const long least = arg == "--level" ? 1 : 0;
      // The whole text has to be one number in range: 12x stops before its end and is refused, and
      // a number too big for a long sets ec. Negative numbers fall below least, so -1 can go on
      // meaning "not given" for frames and seed.
      if (!hasValue || ec != std::errc() || end != text.data() + text.size() || value < least ||
          value > most) {
        result.error = arg == "--frames"  ? "--frames needs a number of frames"
                       : arg == "--level" ? "--level needs a level number from 1"
                                          : "--seed needs a number from 0 to 4294967295";
        break;
      }
      (arg == "--frames" ? result.frames : arg == "--level" ? result.level : result.seed) = value;
      ++i;
    } else {
      result.error = "unknown option: " + arg;
    }
  }
  // These checks wait until the arguments are all read, so the order of the options makes no
  // difference. Each overwrites error, so of several clashes in this block the last is reported.
  if (result.error.empty() && !result.replay.empty()) {
    if (!result.record.empty()) result.error = "--record and --replay cannot be used together";
    // The replay names the pack it was made in.
    if (!result.pack.empty()) result.error = "--pack cannot be used with --replay";
    if (result.seed >= 0) result.error = "--seed cannot be used with --replay";
  }
  if (result.error.empty() && !result.edit.empty() &&
      (!result.pack.empty() || !result.replay.empty())) {
    result.error = "--edit cannot be used with --pack or --replay";
  }
  if (result.error.empty() && result.check) {
    if (result.replay.empty()) result.error = "--check needs --replay";
    // Nothing is drawn that a picture could be taken of.
    if (!result.screenshot.empty()) result.error = "--screenshot cannot be used with --check";
  }
  // Level 0 means not given. A level needs a pack or an editor target to be counted in, and a
  // replay rules it out.
  if (result.error.empty() && result.level > 0 &&
      ((result.pack.empty() && result.edit.empty()) || !result.replay.empty())) {
    result.error = "--level needs --pack";
  }
  return result;
}

}  // namespace vantrel
