// The music playlist, from the music folder.
#include "audio/music_playlist.h"

#include <algorithm>
#include <iterator>

#include "platform/paths.h"

namespace vantrel {

namespace {

constexpr const char* kMusicFolder = "data\\music";
constexpr const char* kWorldTracks[] = {"data\\music\\music1.ogg", "data\\music\\music2.ogg",
                                        "data\\music\\music3.ogg"};
// The worlds' tracks as the folder holds them; they are already at the head of the list.
constexpr const char* kWorldTrackNames[] = {"music1.ogg", "music2.ogg", "music3.ogg",
                                            "Music1.ogg", "Music2.ogg", "Music3.ogg"};

}  // namespace

std::vector<std::string> BuildPlaylist() {
  std::vector<std::string> playlist(std::begin(kWorldTracks), std::end(kWorldTracks));
  for (const std::string& name : platform::FindFiles(kMusicFolder, "*.ogg")) {
    const bool worldTrack = std::any_of(std::begin(kWorldTrackNames), std::end(kWorldTrackNames),
                                        [&](const char* skipped) { return name == skipped; });
    if (!worldTrack) playlist.push_back(std::string(kMusicFolder) + "\\" + name);
  }
  return playlist;
}

}  // namespace vantrel
