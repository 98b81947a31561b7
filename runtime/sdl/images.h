#pragma once

#include <filesystem>

#include "runtime/bitmap.h"
#include "runtime/sdl/handles.h"

namespace drel {

inline constexpr Uint32 bitmapFormat = SDL_PIXELFORMAT_BGRA32;

// Each gives an empty result, or false, when it fails; SDL_GetError then says why.
Bitmap toBitmap(Surface surface);
Surface borrowPixels(Bitmap& bitmap);
Texture toTexture(SDL_Renderer& renderer, const Bitmap& bitmap);
Bitmap loadPng(const std::filesystem::path& file);
bool savePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace drel
