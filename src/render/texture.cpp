// Picture loading: archive or loose file, decoding, and the textures and sheet pages.
#include "render/texture.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/file_read.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "render/image_decoder.h"
#include "render/renderer.h"
#include "render/resource_archive.h"

namespace vantrel {

namespace {

constexpr int64_t kLargestSide = int64_t{1} << 30;

bool IsWhole(const DecodedImage& image) {
  return image.width > 0 && image.height > 0 &&
         image.pixels.size() == static_cast<size_t>(image.width) * image.height;
}

// Copies the part of the picture's rectangle (left, top) + (width x height) that lies inside the
// picture to the top-left of an across x down page; everything else stays transparent black.
std::vector<uint32_t> CutPage(const DecodedImage& image, int64_t left, int64_t top, int64_t width,
                              int64_t height, int across, int down) {
  std::vector<uint32_t> page(static_cast<size_t>(across) * down, 0);
  const int64_t fromX = std::max<int64_t>(left, 0);
  const int64_t fromY = std::max<int64_t>(top, 0);
  const int64_t toX = std::min({left + width, int64_t{image.width}, left + across});
  const int64_t toY = std::min({top + height, int64_t{image.height}, top + down});
  if (toX <= fromX || toY <= fromY) return page;
  for (int64_t y = fromY; y < toY; ++y) {
    const uint32_t* source = &image.pixels[static_cast<size_t>(y * image.width + fromX)];
    uint32_t* target = &page[static_cast<size_t>((y - top) * across + (fromX - left))];
    std::copy(source, source + (toX - fromX), target);
  }
  return page;
}

// From the texture's pixels (the picture at the top-left of rows `across` long): whether every
// pixel of the picture is fully opaque, and how many of its top rows are fully transparent.
void MeasureAlpha(const std::vector<uint32_t>& page, int across, Texture& texture) {
  bool opaque = texture.width > 0 && texture.height > 0;
  int clearAbove = 0;
  bool clearSoFar = true;
  for (int y = 0; y < texture.height; ++y) {
    const uint32_t* row = &page[static_cast<size_t>(y) * across];
    uint32_t all = 0xFF000000u;
    uint32_t any = 0;
    for (int x = 0; x < texture.width; ++x) {
      all &= row[x];
      any |= row[x];
    }
    opaque = opaque && (all >> 24) == 0xFF;
    clearSoFar = clearSoFar && (any >> 24) == 0;
    if (clearSoFar) ++clearAbove;
  }
  texture.opaque = opaque;
  texture.clearAbove = clearAbove;
}

void LogLoaded(Renderer& renderer, std::string_view path) {
  if (!renderer.LoadingLog()) return;
  const std::string text(path);
  renderer.Log().Write("%s Loaded   OK\n", text.c_str());
}

// The error box and a log line saying why the picture at `path` cannot be had.
void ReportUnloadable(Renderer& renderer, std::string_view path, const std::string& error) {
  const std::string text(path);
  renderer.Log().Write("Can't load - %s: %s\n", text.c_str(), error.c_str());
  renderer.ShowErrorBox("Can't load - " + text);
}

// The picture, or the error box and a log line saying why not.
bool ReadOrReport(Renderer& renderer, std::string_view path, DecodedImage& image) {
  std::string error;
  if (ReadImage(path, image, error)) return true;
  ReportUnloadable(renderer, path, error);
  return false;
}

// The file's bytes: the archive's when an archive holds it, else the loose file's.
bool ReadPictureBytes(std::string_view path, std::vector<uint8_t>& bytes, std::string& error) {
  if (ReadResource(path, bytes)) return true;
  const std::filesystem::path file = platform::ResolvePath(path);
  const platform::FileRead read = platform::ReadFileBytes(file, bytes);
  if (read.status == platform::ReadStatus::kMissing) {
    error = "in no archive and no file at " + file.string();
    return false;
  }
  if (!read.Ok()) {
    error = read.error;
    return false;
  }
  return true;
}

}  // namespace

int TextureSide(int width, int height) {
  const int64_t larger = std::max(width, height);
  int64_t side = 2;
  while (side < larger) {
    side *= 2;
    if (side > kLargestSide) return 0;
  }
  return static_cast<int>(side);
}

int TextureLength(int length, int side) {
  if (length >= side) return side;
  int texels = 1;
  while (texels <= length) texels *= 2;
  return texels;
}

bool ReadImage(std::string_view path, DecodedImage& out, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadPictureBytes(path, bytes, error)) return false;
  return DecodeImage(bytes.data(), bytes.size(), out, error);
}

int CheckPicture(Renderer& renderer, std::string_view path) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (ReadPictureBytes(path, bytes, error) && CheckImageHeader(bytes.data(), bytes.size(), error)) {
    return kOk;
  }
  ReportUnloadable(renderer, path, error);
  return kFail;
}

int MakeTexture(Renderer& renderer, Texture& out, const DecodedImage& image,
                const int32_t* sourceRect) {
  if (!IsWhole(image)) return kFail;
  const int32_t whole[4] = {0, 0, image.width, image.height};
  const int32_t* rect = sourceRect != nullptr ? sourceRect : whole;
  // Sizes as the rectangle gives them; a reversed one draws nothing and copies nothing.
  const int width =
      static_cast<int>(std::clamp<int64_t>(int64_t{rect[2]} - rect[0], INT32_MIN, INT32_MAX));
  const int height =
      static_cast<int>(std::clamp<int64_t>(int64_t{rect[3]} - rect[1], INT32_MIN, INT32_MAX));
  const int side = TextureSide(width, height);
  Texture texture;
  texture.width = width;
  texture.height = height;
  if (side > 0) {
    const int across = TextureLength(width, side);
    const int down = TextureLength(height, side);
    texture.extentU = static_cast<float>(width) / static_cast<float>(across);
    texture.extentV = static_cast<float>(height) / static_cast<float>(down);
    // A texture larger than the device takes stays empty, as a failed texture copy leaves it.
    if (std::max(across, down) <= renderer.MaxTextureSize()) {
      const std::vector<uint32_t> page =
          CutPage(image, rect[0], rect[1], width, height, across, down);
      texture.texture = renderer.CreateTexture(across, down, page.data());
      MeasureAlpha(page, across, texture);
    }
  }
  texture.bounds[2] = width;
  texture.bounds[3] = height;
  out = texture;
  return kOk;
}

int LoadTexture(Renderer& renderer, Texture& out, std::string_view path,
                const int32_t* sourceRect) {
  DecodedImage image;
  if (!ReadOrReport(renderer, path, image)) return kFail;
  if (MakeTexture(renderer, out, image, sourceRect) != kOk) return kFail;
  LogLoaded(renderer, path);
  return kOk;
}

int MakeSpriteSheet(Renderer& renderer, SpriteSheet& out, const DecodedImage& image) {
  if (!IsWhole(image)) return kFail;
  const int side = image.width;
  const auto pageCount = static_cast<int>((int64_t{image.height} + side - 1) / side);
  const bool fits = side <= renderer.MaxTextureSize();
  SpriteSheet sheet;
  sheet.pageWidth = side;
  sheet.pageHeight = side;
  for (int i = 0; i < pageCount; ++i) {
    TextureHandle page = 0;
    if (fits) {
      const std::vector<uint32_t> pixels = CutPage(image, 0, i * side, side, side, side, side);
      page = renderer.CreateTexture(side, side, pixels.data());
    }
    sheet.pages.push_back(page);
  }
  out = std::move(sheet);
  return kOk;
}

int LoadSpriteSheet(Renderer& renderer, SpriteSheet& out, std::string_view path) {
  DecodedImage image;
  if (!ReadOrReport(renderer, path, image)) return kFail;
  if (MakeSpriteSheet(renderer, out, image) != kOk) return kFail;
  LogLoaded(renderer, path);
  return kOk;
}

void ReleaseTexture(Renderer& renderer, Texture& texture) {
  renderer.ReleaseTexture(texture.texture);
}

Texture MakeWhiteTexture(Renderer& renderer) {
  const uint32_t pixels[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  Texture white;
  white.texture = renderer.CreateTexture(2, 2, pixels);
  white.width = white.height = 2;
  white.extentU = white.extentV = 1;
  white.bounds[2] = white.bounds[3] = 2;
  return white;
}

void DrawFilledBox(Renderer& renderer, const Texture& white, double x, double y, double width,
                   double height, uint32_t colour) {
  // A scaled sprite grows about its centre: the 2 x 2 texels' centre goes to the box's.
  const float scale[2] = {static_cast<float>(width / 2), static_cast<float>(height / 2)};
  renderer.DrawSprite(white, x + width / 2 - 1, y + height / 2 - 1, 0, 0, colour, nullptr, nullptr,
                      scale);
}

void ReleaseSpriteSheet(Renderer& renderer, SpriteSheet& sheet) {
  for (TextureHandle& page : sheet.pages) renderer.ReleaseTexture(page);
  sheet.pages.clear();
}

}  // namespace vantrel
