#pragma once

#include <string_view>

namespace drel {

// Writes one line to standard error, from any thread.
void printWarning(std::string_view message);

}  // namespace drel
