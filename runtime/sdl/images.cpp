/*
 * Carries pixels between `Bitmap`, SDL surfaces, textures and PNG files, with `bitmapFormat` as
 * the common layout.
 */
#include "runtime/sdl/images.h"

#include <SDL_image.h>

namespace drel {

Surface borrowPixels(Bitmap& bitmap) {
  // The surface points into the bitmap's own memory, so the bitmap must outlive it and keep its
  // buffer.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.data(), bitmap.width(), bitmap.height(),
                                                    32, bitmap.bytesPerRow(), bitmapFormat));
}

Bitmap toBitmap(Surface surface) {
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  // With blending on, translucent pixels would be mixed into the new bitmap instead of being
  // copied with their alpha.
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  // The blit converts the format and writes straight into `bitmap` through the borrowed surface.
  if (SDL_BlitSurface(surface.get(), nullptr, borrowPixels(bitmap).get(), nullptr) != 0) return {};
  return bitmap;
}

Texture toTexture(SDL_Renderer& renderer, const Bitmap& bitmap) {
  if (bitmap.empty()) return {};
  Texture texture(SDL_CreateTexture(&renderer, bitmapFormat, SDL_TEXTUREACCESS_STATIC,
                                    bitmap.width(), bitmap.height()));
  if (texture) SDL_UpdateTexture(texture.get(), nullptr, bitmap.data(), bitmap.bytesPerRow());
  return texture;
}

Bitmap loadPng(const std::filesystem::path& file) {
  return toBitmap(Surface(IMG_Load(file.c_str())));
}

bool savePng(Bitmap bitmap, const std::filesystem::path& file) {
  const Surface surface = borrowPixels(bitmap);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace drel
