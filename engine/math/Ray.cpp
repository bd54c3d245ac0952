/*
 * Renders a ray's origin and direction as text, either as a string or straight to a stream.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace engine {

std::string Ray::ToString() const {
  return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString();
}

std::ostream& operator<<(std::ostream& os, const Ray& ray) {
  return os << "Origin: " << ray.Origin() << ", Dir: " << ray.Direction();
}

}  // namespace engine
