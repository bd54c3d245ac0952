#include "engine/vscript/Debug.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

// Per World, so a new World (each test) starts without a pending pause.
struct DebugBreakState : WorldModule {
  bool requested = false;
};

bool g_break_without_world = false;

bool& Flag() {
  World* world = World::Current();
  return world != nullptr ? world->Module<DebugBreakState>().requested : g_break_without_world;
}

}  // namespace

void Debug::Break() { Flag() = true; }

bool Debug::IsBreakRequested() { return Flag(); }

void Debug::ClearBreak() { Flag() = false; }

}  // namespace engine
