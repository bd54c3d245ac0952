/*
 * Reduces each shape to a point list, a radius and a colour, and passes them through one local
 * function that logs a kGizmo command, or drops the call when gizmos are disabled. The colour is
 * kept per World and copied into the command at the draw, so a later SetColor leaves earlier
 * shapes as they were.
 */
#include "engine/render/Gizmos.h"

#include "engine/render/GraphicsLog.h"

namespace engine {

namespace {

struct GizmoState : WorldModule {
  engine::Color color = engine::Color::White();
};

void Record(int shape, std::vector<Vector3> points, float radius, const engine::Color& color) {
  if (!Gizmos::Enabled()) return;
  GraphicsCommand& command = GraphicsLog::Record(GraphicsCommandKind::kGizmo);
  command.mode = shape;
  command.vertices = std::move(points);
  command.radius = radius;
  command.color = color;
}

}  // namespace

bool Gizmos::Enabled() {
  World* world = World::Current();
  // The match is a case-sensitive substring: "LinuxEditor" passes, "editor" does not.
  return world != nullptr && world->Settings().platform.find("Editor") != std::string::npos;
}

engine::Color Gizmos::Color() {
  World* world = World::Current();
  const GizmoState* s = world != nullptr ? world->FindModule<GizmoState>() : nullptr;
  return s != nullptr ? s->color : engine::Color::White();
}

void Gizmos::SetColor(const engine::Color& color) {
  if (World* world = World::Current()) world->Module<GizmoState>().color = color;
}

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
  Record(kLine, {from, to}, 0.0f, Color());
}
void Gizmos::DrawRay(const Vector3& from, const Vector3& direction) {
  // Stores the end point, not the direction: from (1, 0, 0) along (0, 2, 0) gives (1, 0, 0) and
  // (1, 2, 0).
  Record(kRay, {from, from + direction}, 0.0f, Color());
}
void Gizmos::DrawSphere(const Vector3& center, float radius) {
  Record(kSphere, {center}, radius, Color());
}
void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
  Record(kWireSphere, {center}, radius, Color());
}
void Gizmos::DrawCube(const Vector3& center, const Vector3& size) {
  // The second entry is a size, not a position; mode tells a reader which it is.
  Record(kCube, {center, size}, 0.0f, Color());
}
void Gizmos::DrawWireCube(const Vector3& center, const Vector3& size) {
  Record(kWireCube, {center, size}, 0.0f, Color());
}
void Gizmos::DrawDebugLine(const Vector3& from, const Vector3& to, const engine::Color& color) {
  Record(kDebugLine, {from, to}, 0.0f, color);
}

}  // namespace engine
