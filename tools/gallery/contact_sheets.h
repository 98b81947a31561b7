#pragma once

namespace drel {

class Studio;

// Shoots every frame of every sprite and picture, with its origin and mask marked.
void shootContactSheets(Studio& studio);

}  // namespace drel
