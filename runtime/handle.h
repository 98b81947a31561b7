#pragma once

#include <memory>

namespace drel {

template <auto release>
struct Release {
  void operator()(auto* resource) const { release(resource); }
};

// Owns something that a C library made, and gives it back through `release`.
template <class T, auto release>
using Handle = std::unique_ptr<T, Release<release>>;

}  // namespace drel
