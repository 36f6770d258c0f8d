// The world controller: its life cycle and the order of a world step.
#include "world/world.h"

#include "actors/object_assets.h"
#include "audio/sound_system.h"
#include "effects/effects_manager.h"
#include "input/bindings.h"
#include "level/game_state.h"
#include "level/level_grids.h"
#include "level/shell_state.h"
#include "level/world_context.h"
#include "platform/random.h"
#include "world/flying_letters.h"
#include "world/world_camera.h"
#include "world/world_messages.h"

namespace vantrel {

namespace {

// Runs the level's objects from loading to release. Init loads the pictures and makes the hero,
// then clears, resets and spawns the level; Restart repeats that rebuild without loading. Update
// cuts each frame into steps of at most one tick, and RunStep moves everything in a fixed order
// over the shared game state, grids and lists. Release drops the hero, and a missing hero is what
// stops Update.
constexpr int kCentredPan = 0;

}  // namespace

void WorldLists::Clear() {
  tombstones.clear();
  monsters.clear();
  flyingBodies.clear();
  gems.clear();
  pointers.clear();
  exits.clear();
  teleportEntrances.clear();
  teleportExits.clear();
  bonuses.clear();
  pickups.clear();
  decoys.clear();
  traps.clear();
  bombs.clear();
  ladders.clear();
}

// Never returns an empty list. 2.5 gives 1, 1 and 0.5; 2 gives 1 and 1, because the loop stops
// once exactly one tick remains.
std::vector<double> StepLengths(double frameStep) {
  std::vector<double> steps;
  double remaining = frameStep;
  while (remaining > 1) {
    steps.push_back(1);
    remaining -= 1;
  }
  steps.push_back(remaining);
  return steps;
}

// Members are built in the order the class declares them: assets_ must stay ahead of effects_ and
// messages_, which take sprites and a font from it, and effects_ ahead of holes_, which is given a
// reference to it.
World::World(WorldContext& context, WorldParts parts)
    : context_(context),
      game_(context.game),
      grids_(context.grids),
      assets_(parts.assets ? std::move(parts.assets) : std::make_unique<ObjectAssets>(context)),
      effects_(parts.effects
                   ? std::move(parts.effects)
                   : std::make_unique<EffectsManager>(context, assets_->Common().effectSprites)),
      messages_(parts.messages ? std::move(parts.messages)
                               : std::make_unique<FlyingLetters>(context, assets_->MessageFont())),
      holes_(context.game.Holes, context.grids, *effects_, context.random) {}

World::~World() = default;

int World::Init() {
  // The shared generator is seeded once by the program (or by a replay), so that a run can be
  // repeated; a level start does not reseed it.
  assets_->LoadCommonSprites();
  context_.loading.ShowLoadingStage(4);
  assets_->LoadWorldSprites();
  context_.loading.ShowLoadingStage(5);
  assets_->LoadBonusImages();
  context_.loading.ShowLoadingStage(6);
  bindings_ = LoadBindings();
  hero_ = std::make_unique<Hero>(context_, *assets_, bindings_);
  DestroyLevelObjects();
  ResetLevelState();
  Spawn();
  effects_->Clear();
  game_.ForceLife = false;
  game_.LevelsSinceLife = 0;
  // A draw of 7 gives 2 + 1 = 3; non-negative draws give 2 to 4. Restart leaves these counters
  // alone, so they run on across levels.
  game_.DropsBeforeLife = 2 + context_.random.Next() % 3;
  game_.LevelsBeforeLife = RandomRange(2, 3, 1, context_.random);
  context_.loading.ShowLoadingStage(7);
  return 0;
}

void World::Restart() {
  DestroyLevelObjects();
  // A pack change after a return to the menu comes here without Init.
  if (!hero_) hero_ = std::make_unique<Hero>(context_, *assets_, bindings_);
  ResetLevelState();
  Spawn();
  effects_->Clear();
}

void World::Release() {
  holes_.Clear();
  respawns_.Clear();
  hiddenLadders_.clear();
  assets_->ReleaseAll();
  hero_.reset();
  DestroyLevelObjects();
  effects_->Clear();
}

void World::DestroyLevelObjects() {
  pieces_ = {};
  lists_.Clear();
  messages_->Clear();
}

// Must run before Spawn, and after grids_ holds the new level, since the monster groups are
// matched to it.
void World::ResetLevelState() {
  holes_.Clear();
  respawns_.Clear();
  hiddenLadders_.clear();
  // The level map's preparation zeroes these too; spawning counts the gems from 0.
  game_.GemsLeft = 0;
  game_.HeldItem = 0;
  // A give-up asked for while the hero was already dying must not cost the next life.
  game_.GiveUpRequest = false;
  ClearMonsterMarks();
  assets_->MatchMonsterGroupsToLevel(grids_.Level);
}

// The code check runs before the hero test, so a release it causes is still caught. RunStep reads
// hero_ without testing it, so nothing inside a step may release the world.
void World::Update() {
  if (codeCheck_) codeCheck_();
  // Nothing runs between a release and the next level start.
  if (!hero_) return;
  for (double dt : StepLengths(context_.shell.FrameStep)) RunStep(dt);
}

void World::RunStep(double dt) {
  game_.StepTicks = dt;
  game_.DrawingPass = false;
  DeathSequence();
  HeroStep();
  StepCamera(game_, grids_.UsedArea, hero_->x, hero_->y, dt);
  MonsterStep();
  for (auto& body : lists_.flyingBodies) StepObject(*body);
  RemoveDead(lists_.flyingBodies);
  holes_.Update(dt, *this);
  GemStep();
  LadderAndExitStep();
  TeleportStep();
  for (auto& pointer : lists_.pointers) {
    // GemStep has already run in this step, so a gem just taken no longer counts. The gem is
    // looked for one cell below the pointer.
    pointer->GemLeft = GemLiesAt(CellOf(pointer->x), CellOf(pointer->y) + 1);
    StepObject(*pointer);
  }
  RemoveDead(lists_.pointers);
  // MonsterStep is already past, so a chaser appearing here is first moved in the next step. The
  // 20 pans its sound from the middle of a 40-pixel cell.
  respawns_.Update(dt, [this](int column, int row, int group) {
    SpawnChaser(column, row, group);
    PlayAt(SoundEffect::kMonsterSmartAppear, column * kCellSize + 20);
  });
  BonusStep();
  PickupStep();
  DecoyStep();
  TrapStep();
  BombStep();
  for (auto& ladder : lists_.ladders) StepObject(*ladder);
  RemoveDead(lists_.ladders);
  messages_->UpdateMessages();
  EffectsStep();
  // Tested last, so a hero killed earlier in this step does not win, even when already leaving.
  if (HeroAlive() && hero_->Exiting && hero_->ExitAnimationDone()) game_.LevelWon = true;
}

void World::EffectsStep() {
  effects_->Update();
  effects_->DrawEffects(0);
  effects_->DrawEffects(1);
}

void World::StepObject(GameObject& object) {
  object.Update();
  object.Render();
}

bool World::HeroAlive() const {
  return hero_ && !hero_->Dead;
}

void World::MakeHole(int column, int row, double digSpeed, double holdTime, bool dugByHero) {
  holes_.MakeHole(column, row, digSpeed, holdTime, dugByHero);
}

void World::ShowMessage(const std::u16string& text, double x, double y, int holdTime) {
  messages_->ShowMessage(text, x, y, holdTime);
}

void World::Play(SoundEffect effect) {
  context_.sound.PlayEffect(effect, false, kCentredPan, kCentredPanDivisor, true);
}

void World::PlayAt(SoundEffect effect, double x) {
  // With the camera target at 200 the view's centre is 600, so a source at 700 gives 100 and one
  // at 500 gives -100.
  const int offset = static_cast<int>(x - (game_.CameraTargetX + 400));
  context_.sound.PlayEffect(effect, false, offset, kPositionalPanDivisor, true);
}

}  // namespace vantrel
