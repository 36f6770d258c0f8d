// How the controls become the hero's actions: controller first, else the keyboard, then mouse
// walking and mouse digging.
#include <algorithm>

#include "actors/hero.h"
#include "input/input_device.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/tile_codes.h"
#include "level/world_context.h"

namespace vantrel {

namespace {

// Turns device readings into DoAction calls, which move the hero or start a dig. ReadMouse derives
// MouseWalk from the button's edges and ReadControls acts on it, so the mouse has to be read first
// for a press to count in the same step. Item use goes another way: it sets ItemRequest and starts
// ItemCooldown.
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr double kMouseCentreSlack = 10;  // pixels: mouse walking centres the hero this closely

bool IsDirection(HeroAction action) {
  return action == HeroAction::kLeft || action == HeroAction::kRight || action == HeroAction::kUp ||
         action == HeroAction::kDown;
}

}  // namespace

void Hero::ReadMouse() {
  InputDevice& input = context_.input;
  input.ReadMouse(1);
  const MouseReading& now = input.MouseState();
  const MouseReading& before = input.PrevMouseState();
  if (now.x != 0 || now.y != 0) input.SetMouseMoved(true);
  const bool down = IsDown(now.buttons[kLeftButton]);
  const bool wasDown = IsDown(before.buttons[kLeftButton]);
  // Only the edges change MouseWalk, so once a keyboard action has cleared it, holding the button
  // does not resume the walk; it takes a new press.
  if (down && !wasDown) MouseWalk = true;
  if (!down && wasDown) MouseWalk = false;
}

// OnGround alone is not enough: Physics also sets it for a hero on a ladder.
bool Hero::MayUseItem() const {
  return OnGround && !OnLadder && !OnHBar && ItemCooldown <= 0;
}

void Hero::RequestItem() {
  ItemRequest = true;
  ItemCooldown = kHeroItemCooldown;
}

void Hero::ReadControls(double dt) {
  MovingLeft = MovingRight = ClimbingUp = ClimbingDown = false;
  // The movement flags are cleared before this return, so a locked hero does not keep a walking
  // picture. The cooldown below stands still while the controls are locked.
  if (InputLocked) return;
  ItemCooldown = std::max(0.0, ItemCooldown - dt);
  InputDevice& input = context_.input;
  bool controllerActed = false;
  if (input.HasJoystick()) {
    JoyState joy;
    input.ReadJoystick(joy);
    const JoystickActions actions = ReadJoystickActions(joy, bindings_);
    // Every controller action is taken: a push and a dig button in one step give both.
    DoAction(actions.move);
    if (actions.digLeft) DoAction(HeroAction::kDigLeft);
    if (actions.digRight) DoAction(HeroAction::kDigRight);
    const bool item = actions.useItem && MayUseItem();
    if (item) RequestItem();
    controllerActed = actions.AnyAction() || item;
  }
  if (!controllerActed) {
    KeyboardState keys{};
    input.ReadKeyboard(keys);
    const KeyboardActions actions = ReadKeyboardActions(keys, bindings_);
    if (actions.action != HeroAction::kNone) {
      if (IsDirection(actions.action)) input.SetMouseMoved(false);
      MouseWalk = false;
      DoAction(actions.action);
    }
    if (actions.useItem && MayUseItem()) RequestItem();
  }
  if (MouseWalk) MouseWalkActions();
  if (IsDown(input.MouseState().buttons[kRightButton])) {
    const bool left = context_.game.CameraTargetX + input.CursorX() < x;
    // Dig turns the hero only when a hole will be made, so the facing is set here for the digs
    // that make none.
    FacingLeft = left;
    DoAction(left ? HeroAction::kDigLeft : HeroAction::kDigRight);
  }
}

void Hero::MouseWalkActions() {
  const InputDevice& input = context_.input;
  const GameState& game = context_.game;
  const int cursorColumn = (game.CameraTargetX + input.CursorX()) / kCellSize;
  const int cursorRow = (input.CursorY() + game.CameraTargetY) / kCellSize;
  const int heroRow = CellOf(posy_ground - 20);
  const HeroAction vertical = cursorRow < heroRow   ? HeroAction::kUp
                              : cursorRow > heroRow ? HeroAction::kDown
                                                    : HeroAction::kNone;
  if (cursorColumn != column) {
    // With the cursor on the hero's own row, vertical is kNone and the hero leaves the ladder
    // sideways.
    const HeroAction side = cursorColumn > column ? HeroAction::kRight : HeroAction::kLeft;
    // On a ladder the cursor's row comes first: the hero climbs toward it before running.
    const bool onLadder = CellCode(column, heroRow) == kTileLadder;
    DoAction(onLadder && vertical != HeroAction::kNone ? vertical : side);
    return;
  }
  // Between the two bounds no sideways action is given, which keeps the hero from stepping back
  // and forth around the centre. With 40-pixel cells, column 5 gives 210 and 230.
  const double left = column * kCellSize + kMouseCentreSlack;
  const double right = column * kCellSize + kCellSize - kMouseCentreSlack;
  if (x < left) DoAction(HeroAction::kRight);
  if (x > right) DoAction(HeroAction::kLeft);
  if (vertical != HeroAction::kNone) DoAction(vertical);
}

}  // namespace vantrel
