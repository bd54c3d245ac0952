#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Editor-only drawing aids and debug lines: logged to the frame's GraphicsLog when the World
// runs as the editor (its platform names an editor), and dropped in a shipped player.
class Gizmos {
 public:
  Gizmos() = delete;

  // Gizmo shapes, in GraphicsCommand::mode.
  static constexpr int kLine = 0;
  static constexpr int kRay = 1;
  static constexpr int kSphere = 2;
  static constexpr int kWireSphere = 3;
  static constexpr int kCube = 4;
  static constexpr int kWireCube = 5;
  static constexpr int kDebugLine = 6;

  static engine::Color Color();
  static void SetColor(const engine::Color& color);

  static void DrawLine(const Vector3& from, const Vector3& to);
  static void DrawRay(const Vector3& from, const Vector3& direction);
  static void DrawSphere(const Vector3& center, float radius);
  static void DrawWireSphere(const Vector3& center, float radius);
  static void DrawCube(const Vector3& center, const Vector3& size);
  static void DrawWireCube(const Vector3& center, const Vector3& size);
  // The debug line of the engine's Debug class: a colour of its own, logged the same way.
  static void DrawDebugLine(const Vector3& from, const Vector3& to, const engine::Color& color);

  // Whether gizmos are logged in the current World.
  static bool Enabled();
};

}  // namespace engine
