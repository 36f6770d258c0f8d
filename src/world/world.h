// The world controller: creates every object of the running level from the grids, steps the game
// in steps of at most one tick in a fixed order, keeps the camera on the hero, decides what a
// death leads to, and draws its objects in the three layers the shell interleaves with the map's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/appearing_ladder.h"
#include "actors/bomb.h"
#include "actors/bonus.h"
#include "actors/death_piece.h"
#include "actors/exit_door.h"
#include "actors/fake_hero.h"
#include "actors/flying_body.h"
#include "actors/gem.h"
#include "actors/gem_pointer.h"
#include "actors/hero.h"
#include "actors/item_pickup.h"
#include "actors/monster.h"
#include "actors/object_assets.h"
#include "actors/teleport.h"
#include "actors/tombstone.h"
#include "actors/trap.h"
#include "audio/sound_effects.h"
#include "effects/effects_manager.h"
#include "input/bindings.h"
#include "level/game_object.h"
#include "world/holes.h"
#include "world/spacing_index.h"
#include "world/world_messages.h"
#include "world/world_respawns.h"

namespace vantrel {

struct GameState;
struct LevelGrids;
struct WorldContext;

// The world's object lists, numbered as they are declared. Lists 14 and 15 (the message letters
// and the messages waiting for them) belong to the messages.
struct WorldLists {
  ObjectList<Tombstone> tombstones;        // 0: a hero crushed by a closing hole
  ObjectList<Monster> monsters;            // 1: chasers and walkers
  ObjectList<FlyingBody> flyingBodies;     // 2: monsters blown away by a bomb
  ObjectList<Gem> gems;                    // 3
  ObjectList<GemPointer> pointers;         // 4: markers above buried gems
  ObjectList<ExitDoor> exits;              // 5
  ObjectList<Teleport> teleportEntrances;  // 6
  ObjectList<Teleport> teleportExits;      // 7
  ObjectList<Bonus> bonuses;               // 8
  ObjectList<ItemPickup> pickups;          // 9
  ObjectList<FakeHero> decoys;             // 10
  ObjectList<Trap> traps;                  // 11
  ObjectList<Bomb> bombs;                  // 12
  ObjectList<AppearingLadder> ladders;     // 13

  void Clear();
};

// What a test or a later stage hands in instead of the world's own parts; null members are made
// by the world.
struct WorldParts {
  std::unique_ptr<ObjectAssets> assets;
  std::unique_ptr<EffectsManager> effects;
  std::unique_ptr<WorldMessages> messages;
};

// The lengths of the steps a frame of `frameStep` ticks is cut into: whole ticks while more than
// one remains, then the rest; a frame of at most one tick (also a paused frame of 0) is one step.
std::vector<double> StepLengths(double frameStep);

// How the chasers' spacing rule finds the pairs to check: by the cells around the chaser that
// moved, or by walking the whole monster list (slow on a crowded level; the neighbour search is
// checked against it).
enum class SpacingSearch { kNeighbours, kEveryMonster };

class World : public GameObject, private HoleCrushTarget {
 public:
  // Everything in `context` must outlive the world. The world exists once, for the whole
  // program, with every list empty until Init.
  explicit World(WorldContext& context, WorldParts parts = {});
  ~World() override;

  // The first level of a game: loads the objects' pictures and values (loading stages 4 to 6),
  // places the hero, spawns the level and deals the first bonus counters; stage 7 at the end.
  // Loading failures are reported by the loaders and do not stop the game: always 0.
  int Init() override;
  // Once per in-game frame: the typed cheat codes, then one world step per slice of FrameStep.
  void Update() override;
  // Drawing goes through RenderLayer.
  void Render() override {}
  // 1 between map layers 1 and 2 (what blocks may hide), 0 above the map, 2 last (effects,
  // letters and the fade veil). Sets the drawing pass for the objects.
  virtual void RenderLayer(int layer);
  // Rebuilds the running level from the freshly prepared grids: every restart, next level and
  // pack change. The shell has reloaded the grids and the level map has prepared them.
  virtual void Restart();
  // Back to the menu: frees every object and picture Init and the level made.
  virtual void Release();

  ObjectAssets& Assets() { return *assets_; }
  // The running level's state the world plays on (the shell reads how the level ended).
  GameState& Game() { return game_; }

  // Starts a hole in a diggable block (see Holes::MakeHole).
  void MakeHole(int column, int row, double digSpeed, double holdTime, bool dugByHero);
  void ShowMessage(const std::u16string& text, double x, double y, int holdTime);
  // One bonus at (x, feet) by the drop rule, showing itself after `delay` ticks.
  void DropBonus(double x, double feet, double delay);
  // Called at the very start of every Update, also while paused: the in-game interface's typed
  // cheat codes.
  void SetWorldCodeCheck(std::function<void()> check) { codeCheck_ = std::move(check); }
  void SetSpacingSearch(SpacingSearch search) { spacingSearch_ = search; }

  Hero* GetHero() { return hero_.get(); }
  const WorldLists& Lists() const { return lists_; }
  WorldLists& MutableLists() { return lists_; }
  DeathPiece* Piece(int slot) { return pieces_[slot].get(); }
  const Respawns& RespawnRecords() const { return respawns_; }
  const Holes& HoleManager() const { return holes_; }
  EffectsManager& Effects() { return *effects_; }
  // The controls as read at the game's start; the hero plays with them.
  const GameBindings& Bindings() const { return bindings_; }

 private:
  // Level state and spawning.
  void DestroyLevelObjects();
  void ResetLevelState();
  void Spawn();
  void SpawnCell(int column, int row);
  void SpawnHero(int column, int row);
  void SpawnGem(int column, int row, uint16_t code);

  // One world step, in its fixed order.
  void RunStep(double dt);
  void DeathSequence();
  void RequestRestart();
  void HeroStep();
  void CheckHeroDeath();
  void CreateDeathPieces();
  void PublishChaseTarget();
  void MakeHeroHole();
  void UseHeldItem();
  void MonsterStep();
  void CompleteGemCarrying(Monster& monster);
  // The cells one monster marks in CollideList or MonsterList.
  struct MonsterMarks {
    std::array<int, 3> cells{};
    int count = 0;
    bool walker = false;
  };
  MonsterMarks MarksOf(const Monster& monster) const;
  void ApplyMarks(const MonsterMarks& marks, int change);
  void RebuildMonsterMarks();
  void RemarkMonster(std::size_t moved);
  void ClearMonsterMarks();
  void ApplySpacing(std::size_t moved, bool allPairs);
  // The monsters the spacing rule pairs with `monster`, in list order.
  const std::vector<std::size_t>& SpacingCandidates(const Monster& monster);
  void BombKills();
  void KillByBlast(Monster& monster);
  void RemoveDeadMonsters();
  void GemStep();
  void TakeGem(Gem& gem);
  // Whether a gem not yet taken or carried off lies in the cell.
  bool GemLiesAt(int column, int row) const;
  void GemGivenUp(Monster& carrier);
  void LastGemTaken(bool byHero);
  bool HasLockedExit() const;
  void LadderAndExitStep();
  void TeleportStep();
  void BonusStep();
  void PickupStep();
  void TakePickup(ItemPickup& pickup);
  void DecoyStep();
  void TrapStep();
  void BombStep();
  void EffectsStep();
  void CrushInCell(int column, int row) override;
  void ScheduleRespawn(const Monster& chaser);
  void SpawnChaser(int column, int row, int group);

  // Sounds: centred, or panned by a source's x against the view's centre.
  void Play(SoundEffect effect);
  void PlayAt(SoundEffect effect, double x);
  // Update then Render with the drawing pass off: one step of a scene object.
  void StepObject(GameObject& object);
  bool HeroAlive() const;
  // One of the five "way out" hints, at random.
  void ShowExitHint();

  WorldContext& context_;
  GameState& game_;
  LevelGrids& grids_;
  std::unique_ptr<ObjectAssets> assets_;
  GameBindings bindings_;
  std::unique_ptr<Hero> hero_;
  std::array<std::unique_ptr<DeathPiece>, 2> pieces_;
  WorldLists lists_;
  std::unique_ptr<EffectsManager> effects_;
  std::unique_ptr<WorldMessages> messages_;
  Holes holes_;
  Respawns respawns_;
  std::vector<GridCell> hiddenLadders_;     // cells that held a hidden ladder at spawning
  std::vector<MonsterMarks> monsterMarks_;  // per monster of list 1, as last marked
  bool monstersChanged_ = true;  // list 1 has gained or lost monsters since the last pass
  std::size_t spacedCount_ = 0;
  SpacingSearch spacingSearch_ = SpacingSearch::kNeighbours;
  SpacingIndex spacing_;
  std::vector<std::size_t> spacingCandidates_;
  std::vector<int> chaserMarkCounts_ = std::vector<int>(kCells, 0);  // chasers per cell
  std::vector<int> walkerMarkCounts_ = std::vector<int>(kCells, 0);  // walkers per cell
  std::function<void()> codeCheck_;
};

}  // namespace vantrel
