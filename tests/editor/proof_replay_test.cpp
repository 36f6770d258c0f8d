#include "editor/proof_replay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "input/replay_file.h"

namespace vantrel::editor {
namespace {

// A won run recorded from a level entered in a game started from the menu: every pack of the
// library among its data.
constexpr char kHeader[] =
    "vantrel-replay 1\n"
    "seed 17\n"
    "pack -\n"
    "start 0 2 4\n"
    "entry lives=5 score=30 random=0000abcd,0000beef life=3,2,1 force=0 invulnerable=0 timed=1 "
    "sky=1.5,2\n"
    "data 8cf6da65c1b7a859 Data/Config/Hero.ini\n"
    "data 56212f709900e21e packs/standard/00_first_steps.lpk\n"
    "data 0123456789abcdef packs/kids/00_first_steps.LPK\n"
    "begin\n";
constexpr char kFrames[] =
    "init w=A10,A00\n"
    "16 k=1e\n"
    "# a comment among the frames stays\n"
    "16 k=\n"
    "end frames=2 won=1 lives=5 score=130\n";

std::string Replay(std::string frames = kFrames) {
  return kHeader + frames;
}

TEST(ProofReplayTest, APointedProofNamesThePackItPlaysInAndKeepsItsFrames) {
  std::string error;
  const std::string pointed =
      PointProofAt(Replay(), "Data/MyPacks/Mine.lpk", 0xfeedull, 3, 2, error);
  ASSERT_FALSE(pointed.empty()) << error;
  std::istringstream in(pointed);
  ReplayHeader header;
  ReplayOutcome outcome;
  ASSERT_TRUE(CheckReplay(in, header, outcome, error)) << error;
  EXPECT_EQ(header.pack, "Data/MyPacks/Mine.lpk");
  EXPECT_EQ(header.category, 1);
  EXPECT_EQ(header.packIndex, 0);
  EXPECT_EQ(header.level, 3);
  EXPECT_EQ(header.seed, 17u);
  ASSERT_EQ(header.data.size(), 2u);  // the INI stays, the library's packs give way to this one
  EXPECT_EQ(header.data[0].path, "Data/Config/Hero.ini");
  EXPECT_EQ(header.data[1].path, "Data/MyPacks/Mine.lpk");
  EXPECT_EQ(header.data[1].hash, 0xfeedull);
  ASSERT_TRUE(header.entry.has_value());
  EXPECT_EQ(header.entry->lives, 7);  // the two the test-play gave back
  EXPECT_EQ(header.entry->score, 30);
  EXPECT_TRUE(pointed.ends_with(kFrames));
  EXPECT_TRUE(RecordedOnPack(pointed, 0xfeedull));
  EXPECT_FALSE(RecordedOnPack(pointed, 0x56212f709900e21eull));
  // Pointed once more, at another place, it still reads and adds no lives.
  const std::string again = PointProofAt(pointed, "/elsewhere/Mine.lpk", 1, 0, 0, error);
  EXPECT_NE(again.find("\nentry lives=7 "), std::string::npos);
  EXPECT_NE(again.find("\ndata 0000000000000001 /elsewhere/Mine.lpk\n"), std::string::npos);
}

// Saving, exporting and renaming point the proven levels' proofs at the pack's file; a proof won
// on another form of its level stays as it is, for the check that may prove it again.
TEST(ProofReplayTest, OnlyProvenLevelsArePointedAtThePack) {
  PackDocument pack = NewPack("Mine");
  pack.levels.push_back(pack.levels[0]);
  pack.levels[0].proof = Proof{Replay(), LevelHash(pack.levels[0].level)};
  pack.levels[1].proof = Proof{Replay(), LevelHash(pack.levels[1].level) + 1};
  PointProofs(pack, "/players/own/Mine.lpk");
  char hash[32];
  std::snprintf(hash, sizeof hash, "%016llx",
                static_cast<unsigned long long>(HashBytes(PackBytes(pack))));
  const std::string& pointed = pack.levels[0].proof->replay;
  EXPECT_NE(pointed.find("\npack /players/own/Mine.lpk\nstart 1 0 0\n"), std::string::npos);
  EXPECT_NE(pointed.find("\ndata " + std::string(hash) + " /players/own/Mine.lpk\n"),
            std::string::npos);
  EXPECT_EQ(pack.levels[1].proof->replay, Replay());
}

TEST(ProofReplayTest, OnlyAWonRunThatReadsIsAProof) {
  const struct {
    const char* what;
    std::string replay;
  } cases[] = {
      {"not a replay", "hello\n"},
      {"lost", Replay("init w=A10,A00\n16\nend frames=1 won=0 lives=4 score=0\n")},
      {"cut short", Replay("init w=A10,A00\n16\n16\n")},
      {"frames miscounted", Replay("init w=A10,A00\n16\nend frames=5 won=1 lives=5 score=0\n")},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(PointProofAt(c.replay, "a.lpk", 1, 0, 0, error), "") << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_FALSE(RecordedOnPack(c.replay, 0x56212f709900e21eull)) << c.what;
  }
}

}  // namespace
}  // namespace vantrel::editor
