// Loading and releasing one group of object pictures.
#include "actors/asset_group.h"

#include "platform/log.h"
#include "render/animation.h"
#include "render/renderer.h"

namespace vantrel {

// Fills a group picture by picture and gives it back as a whole: AssetLoader records each sheet or
// texture in the group once it has loaded, and Release walks those records, then resets the group
// to unloaded.
void AssetGroup::Release(Renderer& renderer) {
  for (SpriteSheet* sheet : sheets_) ReleaseSpriteSheet(renderer, *sheet);
  for (Texture* texture : textures_) ReleaseTexture(renderer, *texture);
  sheets_.clear();
  textures_.clear();
  loaded = false;
  world = -1;
}

// If the sheet fails, Anim sees failed_ and returns, so one failure is logged once.
void AssetLoader::Sprite(AnimatedSprite& sprite, std::string_view image, std::string_view name) {
  Sheet(sprite.sheet, image);
  Anim(sprite.animation, name);
}

void AssetLoader::Sheet(SpriteSheet& sheet, std::string_view image) {
  if (failed_) return;
  // A sheet that fails is never recorded, so Release won't touch it.
  if (LoadSpriteSheet(renderer_, sheet, image) != kOk) return Fail(image);
  group_.Record(sheet);
}

void AssetLoader::Anim(Animation& animation, std::string_view name) {
  if (failed_) return;
  if (LoadAnimation(renderer_, animation, section_, name, iniFile_) != kOk) return Fail(iniFile_);
}

void AssetLoader::Picture(Texture& texture, std::string_view image, const int32_t* sourceRect) {
  if (failed_) return;
  if (LoadTexture(renderer_, texture, image, sourceRect) != kOk) return Fail(image);
  group_.Record(texture);
}

int AssetLoader::Result() const {
  return failed_ ? kFail : kOk;
}

void AssetLoader::Fail(std::string_view what) {
  failed_ = true;
  // The copy supplies the terminating zero that %s needs and a string_view may lack.
  const std::string file(what);
  log_.Write("ObjectAssets: the %s pictures stop at %s; the rest of them stay unloaded\n",
             group_.Name(), file.c_str());
}

}  // namespace vantrel
