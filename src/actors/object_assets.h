// Pictures, animations and tunable values of every game object, loaded and released in groups:
// the common group once, the world and bonus groups per pack, the two monster groups per level.
#pragma once

#include <array>
#include <string>

#include "actors/asset_group.h"
#include "actors/object_params.h"
#include "level/object_sprites.h"
#include "progress/level_record.h"
#include "render/bitmap_font.h"

namespace vantrel {

struct WorldContext;

// The hint texts of the flying-letter messages (gamestring.ini [Hints]).
struct HintTexts {
  std::u16string Key = u"Key";  // the last gem is taken and an exit is locked
  std::array<std::u16string, 5> Exit = {u"Exit", u"Exit", u"Exit", u"Exit", u"Exit"};  // Exit1..5
};

struct CommonAssets {
  HeroParams hero;
  FallParams heroDeath;     // Hero.ini [HERODEATH]
  FallParams rip;           // Hero.ini [RIP]
  FallParams monsterDeath;  // Monster_Death.ini [MONSTERDEATH]
  ItemParams item;
  FakeHeroParams fakeHero;
  TrapParams trap;
  BombParams bomb;

  HeroSprites heroSprites;
  PickupSprites pickupSprites;
  DecoySprites decoySprites;
  TrapSprites trapSprites;
  BombSprites bombSprites;
  EffectSprites effectSprites;
};

struct WorldAssets {
  WorldHeights exit;         // Exit.ini [EXIT]
  WorldHeights pointer;      // Pointer.ini [Pointer]
  WorldHeights teleportIn;   // Teleport.ini [TPortIn]
  WorldHeights teleportOut;  // Teleport.ini [TPortOut]

  ExitSprites exitSprites;
  PointerSprites pointerSprites;
  TeleportSprites teleportInSprites;
  TeleportSprites teleportOutSprites;
  LadderPictures ladder;
};

struct BonusAssets {
  BonusParams bonus;
  GemParams gems;

  BonusSprites bonusSprites;
  std::array<AnimatedSprite, 6> gemSprites;  // gem kind (code - 373) in the current world
};

struct ChaserAssets {
  ChaserParams params;
  ChaserSprites sprites;
};

struct WalkerAssets {
  WalkerParams params;
  WalkerSprites sprites;
};

enum class MonsterGroup { kChaser = 1, kWalker = 2 };

// Every operation that loads returns kOk, or kFail when an image or an animation failed: the load
// stops there (the loader has shown its message; the group's name and the file are logged), the
// rest of the group stays empty and draws nothing, and the game goes on. Each load uses the
// world current when it runs; a world outside 0..2 loads nothing that depends on the world and
// reports success. Loading a group that is loaded releases it first.
class ObjectAssets {
 public:
  // Loads through the context's renderer for the context's current world; the context must
  // outlive the assets.
  explicit ObjectAssets(WorldContext& context);
  ObjectAssets(const ObjectAssets&) = delete;
  ObjectAssets& operator=(const ObjectAssets&) = delete;
  // Releases every group.
  virtual ~ObjectAssets();

  // The hero, the item pickups (the key of the current world), the decoy, the trap, the bomb and
  // the common effects with their values; also the hint texts and the message font. Once per
  // assets, at the first level of a game.
  int LoadCommonSprites();
  // Exits, pointer, teleports and the world's ladder pictures, with their heights.
  virtual int LoadWorldSprites();
  // The life bonus, the world's three score bonuses and six gems, with their values.
  virtual int LoadBonusImages();
  // Releases the world and the bonus groups (a pack change loads them again for its world).
  virtual void ReleaseWorldSprites();

  // The chaser group (the world's chaser kind) or the walker group, with their values.
  int LoadMonsterSprites(MonsterGroup group);
  void ReleaseMonsterSprites(MonsterGroup group);
  // Loaded for the current world. A group loaded for another world counts as not loaded.
  bool MonsterSpritesLoaded(MonsterGroup group) const;
  // Run before a level's objects spawn: a level holding a chaser spawn code (146..155) gets the
  // chaser group unless it is loaded, a level without one has it released; likewise the walker
  // group for the codes 142..145.
  void MatchMonsterGroupsToLevel(const LayerGrid& level);

  // Every group.
  void ReleaseAll();

  const CommonAssets& Common() const { return common_; }
  const WorldAssets& WorldGroup() const { return world_; }
  const BonusAssets& Bonus() const { return bonus_; }
  const ChaserAssets& Chaser() const { return chaser_; }
  const WalkerAssets& Walker() const { return walker_; }
  const HintTexts& Hints() const { return hints_; }
  const BitmapFont& MessageFont() const { return messageFont_; }

 protected:
  // For stand-ins that override every load: the base then loads nothing and reports kFail.
  ObjectAssets() = default;

 private:
  int CurrentWorld() const;
  AssetGroup& GroupOf(MonsterGroup group);
  const AssetGroup& GroupOf(MonsterGroup group) const;
  void ReadHints();

  WorldContext* context_ = nullptr;
  CommonAssets common_;
  WorldAssets world_;
  BonusAssets bonus_;
  ChaserAssets chaser_;
  WalkerAssets walker_;
  HintTexts hints_;
  BitmapFont messageFont_;

  AssetGroup commonGroup_{"common"};
  AssetGroup worldGroup_{"world"};
  AssetGroup bonusGroup_{"bonus and gems"};
  AssetGroup chaserGroup_{"chaser"};
  AssetGroup walkerGroup_{"walker"};
};

}  // namespace vantrel
