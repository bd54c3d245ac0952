#pragma once

#include <string>

#include "engine/base/Variant.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
}

namespace cindral {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

// Editor line drawing and development logging. In the shipped configuration (this one) every
// operation does nothing and IsEnabled answers false; callers must not rely on any output.
class DebugDraw {
 public:
  static bool IsEnabled() { return false; }
  static void Initialise() {}
  static void Log(const std::string&, const engine::Object*) {}

  static void Cross(const Vector3&, float, float) {}
  static void CrossColoured(const Vector3&, float, float, const Color&) {}
  static void Axes(const Vector3&, float, const Quaternion&) {}
  static void Axes(const Vector3&, float, const Quaternion&, float) {}
  static void Arrow(const Vector3&, const Vector3&, const Color&, float) {}
  static void DirectionArrow(const Vector3&, float, const Vector3&, const Color&, float) {}
  static void DirectionArrow(const Vector3&, float, const Vector3&, float) {}
  static void WhiteArrow(const Vector3&, const Vector3&, float) {}
  static void Box(const Vector3&, const Quaternion&, const Vector3&, const Vector3&) {}

  // Development hook that calls a named tool; answers nothing here.
  static engine::Variant InvokeStatic() { return engine::Variant(); }
};

}  // namespace cindral
