#include "engine/render/GraphicsLog.h"

#include "engine/scene/Time.h"

namespace engine {

GraphicsLog* GraphicsLog::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<GraphicsLog>() : nullptr;
}

GraphicsCommand& GraphicsLog::Record(GraphicsCommandKind kind) {
  GraphicsLog* log = Current();
  if (log == nullptr) {
    // Nothing to record into; the caller's command goes nowhere.
    static thread_local GraphicsCommand discarded;
    discarded = GraphicsCommand();
    discarded.kind = kind;
    return discarded;
  }
  int frame = Time::FrameCount();
  if (frame != log->frame_) {
    log->commands_.clear();
    log->frame_ = frame;
  }
  GraphicsCommand& command = log->commands_.emplace_back();
  command.kind = kind;
  command.frame = frame;
  command.camera = log->rendering_camera_;
  return command;
}

std::vector<const GraphicsCommand*> GraphicsLog::OfKind(GraphicsCommandKind kind) const {
  std::vector<const GraphicsCommand*> out;
  for (const GraphicsCommand& c : commands_) {
    if (c.kind == kind) out.push_back(&c);
  }
  return out;
}

}  // namespace engine
