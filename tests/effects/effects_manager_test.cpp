// The game effects with the loaded effect pictures: what each event emits, how the lists are
// stepped and ended, and the drawing order with its blend modes.
#include "effects/effects_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "actors/object_assets.h"
#include "world/recording_context.h"

namespace vantrel::testing {
namespace {

struct Drawn {
  std::string picture;
  bool glow = false;
  uint32_t colour = 0;
  bool operator==(const Drawn&) const = default;
};

// Runs the effects against a recording renderer with the loaded sprite sheets. A test sets grid
// cells, emits effects, moves time on with Step() and then looks at the particle lists or at what
// Draw() recorded, with texture handles translated back to picture names.
class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() {
    EXPECT_EQ(assets.LoadCommonSprites(), kOk);
    rec.game.StepTicks = 1;
    const EffectSprites& s = assets.Common().effectSprites;
    // The names are labels for the loaded textures, and their case matters: gemstar belongs to
    // EmitGemStars, Gemstar to EmitMonsterStar.
    Name(s.EdgeFoam.sheets[0], "edgefoam_black");
    Name(s.EdgeFoam.sheets[1], "edgefoam_white");
    Name(s.Foam.sheets[0], "foam_black");
    Name(s.Foam.sheets[1], "foam_white");
    Name(s.GemStar.sheet, "gemstar");
    Name(s.GemStarField.sheet, "gemstar_field");
    Name(s.MonsterStar.sheet, "Gemstar");
    Name(s.MonsterStarField.sheet, "Gemstar_field");
    Name(s.Vortex.sheet, "vortex");
    Name(s.BigLeaf.sheet, "leaf_big");
    const char* leaves[9] = {"leaf_blue",   "leaf_bluered", "leaf_green",
                             "leaf_orange", "leaf_red",     "leaf_white",
                             "leaf_white2", "leaf_yellow",  "leaf_yellowred"};
    for (int k = 0; k < 9; ++k) Name(s.Leaf.sheets[k], leaves[k]);
    Name(s.SmallStar.sheet, "SmallStar");
    Name(s.TeleportWave1.sheet, "teleport_wave1");
    Name(s.ExitWave.sheet, "Exit_wave");
    Name(s.LifeWave.sheet, "Life_wave");
    Name(s.HeroWave.sheet, "Hero_Wave");
    Name(s.Dust.sheet, "Dust");
    Name(s.BombField.sheet, "bomb_field");
    Name(s.BombField2.sheet, "bomb_field2");
    for (int k = 0; k < 4; ++k)
      Name(s.SplinterIce.sheets[k], "splinter_ice" + std::to_string(k + 1));
    rec.renderer.SetBatching(false);
  }

  // Files all pages of a sheet under one name. A sheet without pages fails here, as its quads
  // could not be recognised later.
  void Name(const SpriteSheet& sheet, const std::string& name) {
    EXPECT_FALSE(sheet.pages.empty()) << name << " did not load";
    for (TextureHandle page : sheet.pages) names[page] = name;
  }

  // One world step as the world runs it: the update, then the update pass's drawing.
  void Step(double dt = 1) {
    // The tick length stays set after the call. Step(0) plays a paused world.
    rec.game.StepTicks = dt;
    rec.game.DrawingPass = false;
    fx.Update();
    fx.DrawEffects(0);
    fx.DrawEffects(1);
  }
  // The drawing pass: what layer 0 draws, in order.
  std::vector<Drawn> Draw() {
    rec.renderer.Recording().ClearCommands();
    rec.game.DrawingPass = true;
    fx.DrawEffects(0);
    rec.game.DrawingPass = false;
    std::vector<Drawn> drawn;
    for (const RecordedCommand& q : rec.renderer.Recording().Quads()) {
      // A texture that was never named comes out as "?", which fails a comparison of pictures
      // instead of throwing from at().
      drawn.push_back({names.count(q.state.texture) ? names.at(q.state.texture) : "?",
                       q.state.blend == kGlowBlend, q.quad.corners[0].colour});
    }
    return drawn;
  }
  // Folds runs of the same picture into one entry. A picture drawn in two separate runs appears
  // twice, so comparing the result checks the order of the passes: a, a, b, a gives a, b, a.
  static std::vector<std::string> Pictures(const std::vector<Drawn>& drawn) {
    std::vector<std::string> out;
    for (const Drawn& d : drawn) {
      if (out.empty() || out.back() != d.picture) out.push_back(d.picture);
    }
    return out;
  }
  static int CountOf(const std::vector<Drawn>& drawn, const std::string& picture) {
    int n = 0;
    for (const Drawn& d : drawn) n += d.picture == picture;
    return n;
  }
  void SetLevel(int c, int r, uint16_t code) { rec.grids.Level[CellIndex(c, r)] = code; }
  void SetDepth(int c, int r, int depth) { rec.grids.HoleDepth[CellIndex(c, r)] = depth; }

  // Members are built in this order, before the constructor body: assets needs rec, fx needs both,
  // and the sprites are loaded only once fx exists. Destruction runs in reverse.
  ProgramFolderCopy folder;
  RecordingContext rec;
  ObjectAssets assets{rec.context};
  EffectsManager fx{rec.context, assets.Common().effectSprites};
  std::map<TextureHandle, std::string> names;
};

TEST_F(EffectsTest, EveryListIsDrawnInItsOrderWithItsBlend) {
  SetLevel(5, 6, 1);  // the floor under a complete hole at (5, 5)
  SetDepth(5, 5, 40);
  fx.HoleDebris(5, 5, 40, 1);
  fx.HoleDust(5, 5, 20, false);
  fx.EmitGemStars(100, 100);
  fx.EmitMonsterStar(100, 100);
  fx.EmitBonusVortex(200, 200, 1);
  fx.EmitBonusLeaves(200, 200, 1);
  fx.EmitTeleportWave(300, 300);
  fx.EmitLifeWave(300, 300);
  fx.EmitDust(300, 300);
  fx.EmitExitWave(300, 300);
  fx.EmitBonusGlitter(300, 300);
  fx.EmitHeroWave(300, 300);
  fx.EmitBombField(400, 400);
  fx.EmitSplinters(400, 400);
  const std::vector<Drawn> drawn = Draw();
  // Total() counts each particle once. The four lists added to it are drawn twice, foam in black
  // and then white, stars as a field and then the star itself, so they count once more.
  ASSERT_EQ(drawn.size(), fx.Lists().Total() + fx.Lists().EdgeFoam.size() + fx.Lists().Foam.size() +
                              fx.Lists().GemStar.size() + fx.Lists().MonsterStar.size());
  // Each layer is finished for both kinds before the next begins: black edge foam and black foam
  // lie under all white foam, and both star fields under the stars.
  std::vector<std::string> expected = {
      "edgefoam_black", "foam_black",     "edgefoam_white", "foam_white", "gemstar_field",
      "Gemstar_field",  "gemstar",        "Gemstar",        "vortex",     "leaf_big",
      "leaf_red",       "teleport_wave1", "Life_wave",      "Dust",       "Exit_wave",
      "SmallStar",      "Hero_Wave",      "bomb_field"};
  std::vector<std::string> pictures = Pictures(drawn);
  // Stops here if no splinter was drawn, since the loop and the resize below take the entries
  // after the expected ones to be splinters.
  ASSERT_GT(pictures.size(), expected.size());
  // The splinters follow by picture 1 to 4, as the random lists came out.
  for (std::size_t i = expected.size(); i < pictures.size(); ++i) {
    EXPECT_EQ(pictures[i].rfind("splinter_ice", 0), 0u) << pictures[i];
    // The first splinter entry has no splinter before it to compare with. Strictly rising names
    // mean that each splinter picture is drawn in one run; a picture that no splinter got is
    // simply absent.
    if (i > expected.size()) {
      EXPECT_LT(pictures[i - 1], pictures[i]);
    }
  }
  pictures.resize(expected.size());
  EXPECT_EQ(pictures, expected);
  for (const Drawn& d : drawn) {
    const bool glow = d.picture == "gemstar_field" || d.picture == "Gemstar_field" ||
                      d.picture == "Exit_wave" || d.picture == "SmallStar" ||
                      d.picture == "Hero_Wave";
    EXPECT_EQ(d.glow, glow) << d.picture;
  }
  // Drawing has to leave the renderer in normal blend, though glowing pictures were drawn on the
  // way.
  EXPECT_EQ(rec.renderer.Blend(), kNormalBlend);
}

TEST_F(EffectsTest, ADugHoleFoamsAlongItsEdges) {
  // A block with an empty cell on its left and concrete on its right.
  SetLevel(4, 5, 0);
  SetLevel(6, 5, 3);
  SetLevel(5, 6, 1);
  SetDepth(5, 5, 20);
  // The empty cell at (4, 5) offers no wall, so the single piece belongs to the concrete side.
  fx.HoleDebris(5, 5, 20, 0);
  ASSERT_EQ(fx.Lists().EdgeFoam.size(), 1u);
  EXPECT_NEAR(fx.Lists().EdgeFoam[0].x, 240, 2);  // the right wall
  EXPECT_EQ(fx.Lists().EdgeFoam[0].params[4], 1);
  fx.HoleDust(5, 5, 20, false);
  EXPECT_EQ(fx.Lists().Foam.size(), 6u);
  for (const Particle& p : fx.Lists().Foam) {
    EXPECT_LT(p.motion[1], 0);  // puffs rise
    // Row 5 starts at 5 * 40 = 200, so the puffs begin at least 25 below the top of the cell.
    EXPECT_GE(p.y, 5 * 40 + 25);
  }
  const std::vector<Drawn> drawn = Draw();
  EXPECT_EQ(Pictures(drawn), (std::vector<std::string>{"edgefoam_black", "foam_black",
                                                       "edgefoam_white", "foam_white"}));
  EXPECT_EQ(CountOf(drawn, "foam_white"), 6);
}

// Wall foam at depth 20 lasts while its edge exists.
TEST_F(EffectsTest, WallFoamEndsWithItsEdge) {
  // hole and wall are the depths given to (5, 5) and (6, 5) after the foam was made at depth 20.
  // The foam stays only in the case where 20 lies between them, with the wall at 0 and the hole at
  // 30.
  struct Case {
    const char* name;
    int hole, wall;
    bool stays;
  };
  const Case cases[] = {
      {"the hole is dug past it, the wall whole", 30, 0, true},
      {"both regrown above it", 10, 0, false},
      {"the wall itself dug deeper", 30, 25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx.Clear();
    // The cells are set anew for each case because the one before left its own depths in the grid.
    SetLevel(6, 5, 3);
    SetDepth(5, 5, 20);
    SetDepth(6, 5, 0);
    fx.HoleDebris(5, 5, 20, 0);
    ASSERT_EQ(fx.Lists().EdgeFoam.size(), 1u);
    SetDepth(5, 5, c.hole);
    SetDepth(6, 5, c.wall);
    Step();
    EXPECT_EQ(fx.Lists().EdgeFoam.size(), c.stays ? 1u : 0u);
  }
}

TEST_F(EffectsTest, FloorFoamEndsWhenTheHoleStartsClosingOrBelowIsDug) {
  // 0 lets the hole close by one, from 40 to 39; 1 digs one into the floor cell below. Either must
  // end the foam.
  for (int change : {0, 1}) {
    fx.Clear();
    SetLevel(5, 6, 1);
    SetDepth(5, 5, 40);
    SetDepth(5, 6, 0);
    fx.HoleDebris(5, 5, 40, 1);
    ASSERT_EQ(fx.Lists().EdgeFoam.size(), 8u);
    // A step with nothing changed keeps all eight pieces, which ties their end to the change made
    // next.
    Step();
    EXPECT_EQ(fx.Lists().EdgeFoam.size(), 8u);
    if (change == 0) SetDepth(5, 5, 39);
    if (change == 1) SetDepth(5, 6, 1);
    Step();
    EXPECT_TRUE(fx.Lists().EdgeFoam.empty()) << change;
  }
}

TEST_F(EffectsTest, ALandingRaisesDustThatFadesAway) {
  fx.EmitDust(300, 300);
  ASSERT_EQ(fx.Lists().Dust.size(), 24u);
  const std::vector<Drawn> drawn = Draw();
  EXPECT_EQ(CountOf(drawn, "Dust"), 24);
  EXPECT_FALSE(drawn[0].glow);
  int first = 0;
  int last = 0;
  // first is the tick in which the list first shrinks and last the tick that empties it. Fade
  // rates come from the random generator, so the puffs need not end together.
  for (int tick = 1; tick <= 200 && !fx.Lists().Dust.empty(); ++tick) {
    const std::size_t before = fx.Lists().Dust.size();
    Step();
    if (fx.Lists().Dust.size() < before && first == 0) first = tick;
    last = tick;
  }
  EXPECT_TRUE(fx.Lists().Dust.empty());
  EXPECT_GE(first, 56);
  EXPECT_LE(last, 143);
}

TEST_F(EffectsTest, ATakenGemRingsWithStars) {
  fx.EmitGemStars(100, 100);
  const std::size_t stars = fx.Lists().GemStar.size();
  EXPECT_GE(stars, 13u);
  EXPECT_LE(stars, 36u);
  const std::vector<Drawn> drawn = Draw();
  EXPECT_EQ(Pictures(drawn), (std::vector<std::string>{"gemstar_field", "gemstar"}));
  EXPECT_EQ(CountOf(drawn, "gemstar"), static_cast<int>(stars));
  // They circle out from the gem and are gone once shrunk.
  Step();
  for (const Particle& p : fx.Lists().GemStar) EXPECT_NE(p.x, 100);
  for (int i = 0; i < 100; ++i) Step();
  EXPECT_TRUE(fx.Lists().GemStar.empty());
}

TEST_F(EffectsTest, ScoreBonusColoursByKind) {
  // Kind 5 gives two vortices turned the same way, the first untinted and the second in a colour
  // of its own.
  fx.EmitBonusVortex(200, 200, 5);
  fx.EmitBonusLeaves(200, 200, 5);
  ASSERT_EQ(fx.Lists().Vortex.size(), 2u);
  EXPECT_EQ(fx.Lists().Vortex[0].colour, 0xFFFFFFFFu);
  EXPECT_EQ(fx.Lists().Vortex[1].colour, 0xFF00A103u);
  EXPECT_EQ(fx.Lists().Vortex[0].flip, fx.Lists().Vortex[1].flip);
  // Leaf is indexed by picture, as in the leaves table, and not by the kind passed in: kind 1 in
  // the order test draws leaf_red, which is index 4.
  EXPECT_EQ(fx.Lists().Leaf[5].size(), 6u);  // white
  EXPECT_EQ(fx.Lists().BigLeaf.size(), 1u);
  Step();
  const std::vector<Drawn> drawn = Draw();
  EXPECT_EQ(Pictures(drawn), (std::vector<std::string>{"vortex", "leaf_big", "leaf_white"}));
  EXPECT_EQ(CountOf(drawn, "leaf_white"), 6);

  fx.Clear();
  // Kind 12 leaves the second vortex white as well and brings no small leaves: the total of 3 is
  // two vortices and the big leaf.
  fx.EmitBonusVortex(200, 200, 12);
  fx.EmitBonusLeaves(200, 200, 12);
  EXPECT_EQ(fx.Lists().Vortex[0].colour, 0xFFFFFFFFu);
  EXPECT_EQ(fx.Lists().Vortex[1].colour, 0xFFFFFFFFu);
  EXPECT_EQ(fx.Lists().BigLeaf.size(), 1u);
  EXPECT_EQ(fx.Lists().Total(), 3u);
}

TEST_F(EffectsTest, VortexEndsInItsFiftyEighthStepNeverNegative) {
  fx.EmitBonusVortex(200, 200, 3);
  int removed = 0;
  for (int step = 1; step <= 80 && removed == 0; ++step) {
    Step();
    // Looks at the survivors after each step, so a vortex whose scale or opacity would fall below
    // zero must be gone from the list, or held at zero, by then.
    for (const Particle& p : fx.Lists().Vortex) {
      EXPECT_GE(p.scale, 0);
      EXPECT_GE(p.opacity, 0);
    }
    if (fx.Lists().Vortex.empty()) removed = step;
  }
  EXPECT_EQ(removed, 58);
}

TEST_F(EffectsTest, WavesPlayOnceAtTheirScale) {
  fx.EmitTeleportWave(300, 300);
  fx.EmitExitWave(300, 300);
  fx.EmitLifeWave(300, 300);
  fx.EmitHeroWave(300, 300);
  EXPECT_EQ(fx.Lists().TeleportWave1[0].scale, 2);
  EXPECT_EQ(fx.Lists().ExitWave[0].scale, 2);
  EXPECT_EQ(fx.Lists().LifeWave[0].scale, 1);
  EXPECT_EQ(fx.Lists().HeroWave[0].scale, 1);
  const double frames = fx.Lists().TeleportWave1[0].anim.frameCount;
  const double speed = fx.Lists().TeleportWave1[0].anim.speed;
  ASSERT_GT(speed, 0);
  // The cast rounds down, so two more steps are allowed: 20 frames at speed 0.5 would give 42. The
  // other three waves must be over by then too. The assertion above keeps the division from
  // meeting a zero speed.
  const int steps = static_cast<int>(frames / speed) + 2;
  for (int i = 0; i < steps; ++i) Step();
  EXPECT_EQ(fx.Lists().Total(), 0u);
}

TEST_F(EffectsTest, SparklesComeInTheirNumbers) {
  fx.EmitLadderSparkle(100, 100);
  EXPECT_EQ(fx.Lists().SmallStar.size(), 3u);
  fx.EmitBonusGlitter(100, 100);
  EXPECT_EQ(fx.Lists().SmallStar.size(), 7u);
  const std::vector<Drawn> drawn = Draw();
  EXPECT_EQ(CountOf(drawn, "SmallStar"), 7);
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_TRUE(fx.Lists().SmallStar.empty());
}

TEST_F(EffectsTest, ABombBlastIsAChainOfNineStages) {
  fx.EmitBombField(400, 400);
  fx.EmitSplinters(400, 400);
  std::size_t splinters = 0;
  for (const ParticleList& list : fx.Lists().Splinter) splinters += list.size();
  EXPECT_EQ(splinters, 10u);
  EXPECT_EQ(Pictures(Draw())[0], "bomb_field");

  // Every stage's bursts of four, counted as they appear: a small splinter one step old.
  auto fresh = [&] {
    // params[0] is 1 only after a small splinter's first step of one tick, so adding up fresh()
    // over the steps counts each splinter once.
    std::size_t n = 0;
    for (const ParticleList& list : fx.Lists().SmallSplinter) {
      for (const Particle& p : list) n += p.params[0] == 1;
    }
    return n;
  };
  int fieldEnd = 0;
  int firstBurst = 0;
  int chainEnd = 0;
  std::size_t bursts = 0;
  for (int step = 1; step <= 300 && chainEnd == 0; ++step) {
    Step();
    if (fieldEnd == 0 && fx.Lists().BombField.empty()) {
      fieldEnd = step;
      EXPECT_EQ(fx.Lists().BombField2.size(), 1u);
    }
    // Bursts come whole. Several may fall in one step, which is why the sum below divides by 4
    // instead of adding one.
    EXPECT_EQ(fresh() % 4, 0u);
    if (fresh() > 0 && firstBurst == 0) firstBurst = step;
    bursts += fresh() / 4;
    // BombField2 is also empty before the first field ends, so fieldEnd must be set before an
    // empty list can mean the end of the chain.
    if (fieldEnd != 0 && fx.Lists().BombField2.empty()) chainEnd = step;
  }
  EXPECT_EQ(fieldEnd, 36);    // older than 35 ticks
  EXPECT_EQ(firstBurst, 36);  // the next field's first step comes at once
  EXPECT_EQ(bursts, 13u);
  EXPECT_EQ(chainEnd, 36 + 8 * 14);  // a burst every 14 steps of one tick
  const std::vector<Drawn> drawn = Draw();
  ASSERT_FALSE(drawn.empty());
  // Bomb fields are drawn before splinters, so a splinter in front means that no bomb_field is
  // left while splinters are still flying.
  EXPECT_EQ(drawn.front().picture.rfind("splinter_ice", 0), 0u);
}

TEST_F(EffectsTest, PausedStepsChangeNothing) {
  fx.EmitDust(300, 300);
  fx.EmitGemStars(100, 100);
  fx.EmitTeleportWave(300, 300);
  Step();
  // Taken by value, after one ordinary step has set the effects moving, so it keeps the state from
  // before the pause.
  const EffectLists before = fx.Lists();
  for (int i = 0; i < 5; ++i) Step(0);
  ASSERT_EQ(fx.Lists().Total(), before.Total());
  for (std::size_t i = 0; i < before.Dust.size(); ++i) {
    EXPECT_EQ(fx.Lists().Dust[i].x, before.Dust[i].x);
    EXPECT_EQ(fx.Lists().Dust[i].scale, before.Dust[i].scale);
    EXPECT_EQ(fx.Lists().Dust[i].anim.currentFrame, before.Dust[i].anim.currentFrame);
  }
  EXPECT_EQ(fx.Lists().TeleportWave1[0].anim.currentFrame,
            before.TeleportWave1[0].anim.currentFrame);
}

TEST_F(EffectsTest, ClearEmptiesEveryList) {
  fx.EmitDust(300, 300);
  fx.EmitBonusLeaves(200, 200, 2);
  fx.EmitBombField(400, 400);
  fx.EmitSplinters(400, 400);
  fx.EmitHeroWave(1, 1);
  // Without this the checks below would also pass if nothing had been emitted.
  ASSERT_GT(fx.Lists().Total(), 0u);
  fx.Clear();
  EXPECT_EQ(fx.Lists().Total(), 0u);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(EffectsTest, EffectsDrawFromTheSharedGenerator) {
  EffectsManager other{rec.context, assets.Common().effectSprites};
  // Both managers are given the same context. From the same seed they must take the same numbers
  // in the same order, so the generator's state and the particles have to match; chance kept
  // inside a manager would show as a difference.
  rec.random.Seed(7);
  fx.EmitDust(300, 300);
  const uint32_t after = rec.random.State();
  rec.random.Seed(7);
  other.EmitDust(300, 300);
  EXPECT_EQ(rec.random.State(), after);
  ASSERT_EQ(other.Lists().Dust.size(), 24u);
  for (std::size_t i = 0; i < 24; ++i) {
    EXPECT_EQ(fx.Lists().Dust[i].motion, other.Lists().Dust[i].motion);
    EXPECT_EQ(fx.Lists().Dust[i].opacityRate, other.Lists().Dust[i].opacityRate);
  }
}

}  // namespace
}  // namespace vantrel::testing
