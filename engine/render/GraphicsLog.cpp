/*
 * Records render calls in one list per World and recycles the records between frames. Record spots
 * a new frame by its number, moves the old commands to the spare list, then takes one back, resets
 * it and stamps it before the caller fills in the rest.
 */
#include "engine/render/GraphicsLog.h"

#include "engine/scene/Time.h"

namespace engine {

namespace {

// A command as new, keeping what its strings and lists have allocated.
void Reset(GraphicsCommand& c, GraphicsCommandKind kind) {
  c.kind = kind;
  c.frame = 0;
  c.camera.clear();
  c.source.clear();
  c.destination.clear();
  c.has_material = false;
  MaterialSnapshot& m = c.material;
  m.material.clear();
  m.shader.clear();
  m.render_queue = 0;
  m.floats.clear();
  m.vectors.clear();
  m.textures.clear();
  m.keywords.clear();
  c.pass = -1;
  c.screen_rect = Rect();
  c.source_rect = Rect();
  c.color = Color();
  c.matrix = Matrix4x4();
  c.mode = 0;
  c.vertices.clear();
  c.radius = 0.0f;
  c.detail.clear();
  c.drawn.clear();
}

}  // namespace

void GraphicsLog::Clear() {
  for (GraphicsCommand& c : commands_) spare_.push_back(std::move(c));
  commands_.clear();
}

GraphicsLog* GraphicsLog::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<GraphicsLog>() : nullptr;
}

// The result refers into the vector, so fill it in before recording again: a later call may move
// or recycle it.
GraphicsCommand& GraphicsLog::Record(GraphicsCommandKind kind) {
  GraphicsLog* log = Current();
  if (log == nullptr) {
    // Nothing to record into; the caller's command goes nowhere.
    static thread_local GraphicsCommand discarded;
    // Wiped on every call, so nothing an earlier caller wrote shows through.
    discarded = GraphicsCommand();
    discarded.kind = kind;
    return discarded;
  }
  int frame = Time::FrameCount();
  if (frame != log->frame_) {
    log->Clear();
    log->frame_ = frame;
  }
  if (log->spare_.empty()) {
    log->commands_.emplace_back();
  } else {
    log->commands_.push_back(std::move(log->spare_.back()));
    log->spare_.pop_back();
  }
  GraphicsCommand& command = log->commands_.back();
  Reset(command, kind);
  // The stamps must follow Reset, which clears both fields.
  command.frame = frame;
  command.camera = log->rendering_camera_;
  return command;
}

std::vector<const GraphicsCommand*> GraphicsLog::OfKind(GraphicsCommandKind kind) const {
  std::vector<const GraphicsCommand*> out;
  for (const GraphicsCommand& c : commands_) {
    // These pointers hold only until the log next changes.
    if (c.kind == kind) out.push_back(&c);
  }
  return out;
}

}  // namespace engine
