#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The component of a value type at an index, the components given in their order (x, y, z, w
// or r, g, b, a). An index out of range throws std::out_of_range naming the type.
template <class T, class... Rest>
T& ComponentAt(const char* type_name, int index, T& first, Rest&... rest) {
  T* components[] = {&first, &rest...};
  if (index < 0 || index > static_cast<int>(sizeof...(Rest)))
    throw std::out_of_range(std::string("Invalid ") + type_name + " index");
  return *components[index];
}

}  // namespace engine
