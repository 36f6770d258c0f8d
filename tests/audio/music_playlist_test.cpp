// The music playlist: the worlds' tracks first, then the other files of the music folder.
#include "audio/music_playlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/temp_dir.h"

namespace vantrel {
namespace {

using platform::test_util::TempDir;
using platform::test_util::WriteBytes;

const std::vector<std::string> kWorldTracks = {"data\\music\\music1.ogg", "data\\music\\music2.ogg",
                                               "data\\music\\music3.ogg"};

TEST(BuildPlaylistTest, WithoutAMusicFolderOnlyTheWorldsTracks) {
  TempDir dir;
  EXPECT_EQ(BuildPlaylist(), kWorldTracks);
}

TEST(BuildPlaylistTest, OtherFilesFollowAndOnlyExactWorldNamesAreSkipped) {
  TempDir dir;
  for (const char* name : {"music1.ogg", "Music2.ogg", "MUSIC3.OGG", "bonus.ogg", "Extra.Ogg",
                           "readme.txt", "music3.ogg.bak"}) {
    WriteBytes(std::string("Data/Music/") + name, "x");
  }
  std::vector<std::string> expected = kWorldTracks;
  // Byte order of the names; a world name in other capitals is a track of its own.
  for (const char* name : {"Extra.Ogg", "MUSIC3.OGG", "bonus.ogg"}) {
    expected.push_back(std::string("data\\music\\") + name);
  }
  EXPECT_EQ(BuildPlaylist(), expected);
}

}  // namespace
}  // namespace vantrel
