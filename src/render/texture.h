// Loaded pictures: a single picture, a tall strip cut into square pages, and frame sequences; the
// loaders that read them from the archives or the Data folder.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel {

class Renderer;
struct DecodedImage;

// A device texture of the renderer's backend; 0 is "none".
using TextureHandle = uint32_t;

// One picture (or a rectangle cut from one) in the top-left corner of a texture of power-of-two
// sides (see TextureLength); the rest is transparent black.
struct Texture {
  TextureHandle texture = 0;
  int32_t width = 0;
  int32_t height = 0;
  float extentU = 0;                 // texture coordinate of the picture's right edge
  float extentV = 0;                 // of its bottom edge
  int32_t bounds[4] = {0, 0, 0, 0};  // left, top, right, bottom: (0, 0, width, height)
  bool opaque = false;               // every pixel of the picture fully opaque
  int32_t clearAbove = 0;            // top rows of the picture with no pixel to show
};

// A tall strip of frames cut into square pages of the strip's width.
struct SpriteSheet {
  std::vector<TextureHandle> pages;  // page i holds rows i*W .. (i+1)*W - 1
  int32_t pageWidth = 0;
  int32_t pageHeight = 0;
};

// How frames lie on a sheet and how fast they play.
struct Animation {
  int32_t frameCount = 0;    // index of the last frame
  int32_t framesInLine = 0;  // frames in one row of a page
  double currentFrame = 0;   // advanced while drawing
  int32_t frameWidth = 0;    // pixels
  int32_t frameHeight = 0;   // pixels
  double speed = 0;          // frames per tick
};

// The side S of the square a width x height picture is measured against: the smallest power of
// two not below the larger side, at least 2. Sides past 2^30 give 0 (no device holds them).
int TextureSide(int width, int height);
// The texture's length along one side of a picture measured against side S: the smallest power
// of two above the picture's length, or S when the picture fills the square that way. The texture
// then samples exactly as the S x S square would: the same coordinates up to a power of two, and
// transparent black past the picture's edges, where bilinear edges and the wrap past the top-left
// edge look; only a side of S wraps onto the picture's far edge.
int TextureLength(int length, int side);

// Loads the picture at the game path (archive first, then the loose file) into `out`, or only
// its sourceRect (left, top, right, bottom image pixels), which becomes a texture of its own with
// its top-left corner at texel (0, 0). On failure shows "Can't load - <path>", returns kFail and
// leaves `out` unchanged. Logs "<path> Loaded   OK" when the renderer's LoadingLog is on.
int LoadTexture(Renderer& renderer, Texture& out, std::string_view path,
                const int32_t* sourceRect = nullptr);
// The same from a picture already decoded (made by the game itself, or read by the caller).
// Parts of sourceRect outside the picture are transparent. Fails only without a picture.
int MakeTexture(Renderer& renderer, Texture& out, const DecodedImage& image,
                const int32_t* sourceRect = nullptr);
// Whether the picture at the game path is there and its header reads, without decoding it or
// making a texture: for a picture that must exist but is not shown now. On failure as LoadTexture.
int CheckPicture(Renderer& renderer, std::string_view path);

// Loads the picture at the game path as square pages of its width: page i holds rows i*W to
// (i+1)*W - 1, the last page filled up with transparent black. Failure as LoadTexture.
int LoadSpriteSheet(Renderer& renderer, SpriteSheet& out, std::string_view path);
int MakeSpriteSheet(Renderer& renderer, SpriteSheet& out, const DecodedImage& image);

// Release the device textures and zero the handles (a sheet is emptied).
void ReleaseTexture(Renderer& renderer, Texture& texture);
void ReleaseSpriteSheet(Renderer& renderer, SpriteSheet& sheet);

// A white texture of 2 x 2 texels, which DrawFilledBox stretches into boxes of any colour.
Texture MakeWhiteTexture(Renderer& renderer);
void DrawFilledBox(Renderer& renderer, const Texture& white, double x, double y, double width,
                   double height, uint32_t colour);

// The picture at the game path: the archive's bytes when an archive holds it, else the loose
// file, decoded. False with a reason in `error` when it is missing or can't be decoded.
bool ReadImage(std::string_view path, DecodedImage& out, std::string& error);

}  // namespace vantrel
