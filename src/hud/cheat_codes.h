// The words a player types during play to bend the rules, and the debug keys that replace them.
#pragma once

namespace vantrel {

class InputDevice;
class SoundSystem;
struct GameState;
struct ShellState;

// Run at the very start of every world update, also while a panel holds the game. Each code
// recognised at the end of the typed keys (which it clears) acts at once and plays the cheat
// sound. With `debugCheats` the single keys 1, L, O and G are recognised instead of the words.
void CheckWorldCodes(InputDevice& input, SoundSystem& sound, ShellState& shell, GameState& game,
                     bool debugCheats);

}  // namespace vantrel
