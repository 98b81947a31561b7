/*
 * Prints by explicit length, as a string view need not end in a null.
 */
#include "runtime/warning.h"

#include <cstdio>

namespace drel {

void printWarning(std::string_view message) {
  std::fprintf(stderr, "drel: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace drel
