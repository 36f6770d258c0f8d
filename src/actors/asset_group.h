// One load group of the object assets: the pictures it has loaded, so that it is released as a
// whole, and the loader that fills it in order and stops at the first failure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level/object_sprites.h"
#include "render/texture.h"

namespace platform {
class Log;
}

namespace vantrel {

class Renderer;

class AssetGroup {
 public:
  explicit AssetGroup(const char* name) : name_(name) {}
  AssetGroup(const AssetGroup&) = delete;
  AssetGroup& operator=(const AssetGroup&) = delete;

  const char* Name() const { return name_; }
  // The recorded pictures must stay where they are until the group is released.
  void Record(SpriteSheet& sheet) { sheets_.push_back(&sheet); }
  void Record(Texture& texture) { textures_.push_back(&texture); }
  // Gives every recorded picture back to the renderer and forgets them; the group is unloaded.
  void Release(Renderer& renderer);
  // Releases what the group holds and marks it loaded for `world`, before its pictures load.
  void BeginLoad(Renderer& renderer, int forWorld) {
    Release(renderer);
    loaded = true;
    world = forWorld;
  }
  std::size_t PictureCount() const { return sheets_.size() + textures_.size(); }

  // Whether a load of the group has run (whatever it managed to load), and for which world.
  bool loaded = false;
  int world = -1;

 private:
  const char* name_;
  std::vector<SpriteSheet*> sheets_;
  std::vector<Texture*> textures_;
};

// Loads pictures and animations into one group, each from the section last chosen with
// UseSection. After the first failure every further call does nothing, so a group's load reads
// as a plain list; the failure is logged once with the group's name and the file.
class AssetLoader {
 public:
  AssetLoader(Renderer& renderer, platform::Log& log, AssetGroup& group)
      : renderer_(renderer), log_(log), group_(group) {}

  void UseSection(std::string_view iniFile, std::string_view section) {
    iniFile_ = iniFile;
    section_ = section;
  }
  // The sheet, then the animation `name` of the current section.
  void Sprite(AnimatedSprite& sprite, std::string_view image, std::string_view name);
  void Sheet(SpriteSheet& sheet, std::string_view image);
  void Anim(Animation& animation, std::string_view name);
  // A single picture, or the sourceRect part of it (left, top, right, bottom).
  void Picture(Texture& texture, std::string_view image, const int32_t* sourceRect = nullptr);

  bool Failed() const { return failed_; }
  // kOk, or kFail after a failure.
  int Result() const;

 private:
  void Fail(std::string_view what);

  Renderer& renderer_;
  platform::Log& log_;
  AssetGroup& group_;
  std::string iniFile_;
  std::string section_;
  bool failed_ = false;
};

}  // namespace vantrel
