#pragma once
// Bad data in a scene, template, script or stored value. The message says what is wrong; the reader
// that catches it adds where.
#include <stdexcept>

namespace engine {

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine
