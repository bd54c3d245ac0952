/*
 * Layer names and bit masks are looked up in a PhysicsWorld: the current one if there is one, else
 * a shared one with just the built-in names. Naming a layer needs a current World, since the
 * shared one is const.
 */
#include "engine/physics/LayerMask.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The built-in names, for lookups made without a World.
const PhysicsWorld& Layers() {
  if (PhysicsWorld* physics = PhysicsWorld::Current()) return *physics;
  // Made on first use and never deleted, so lookups during shutdown still find it.
  static const PhysicsWorld* built_in = new PhysicsWorld();
  return *built_in;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) { return Layers().LayerIndex(name); }

std::string LayerMask::LayerToName(int layer) { return Layers().LayerName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  for (const std::string& name : names) {
    int layer = NameToLayer(name);
    // The test keeps -1 out of the shift; unsigned lets layer 31 reach the sign bit.
    if (layer >= 0) mask |= static_cast<int>(1u << layer);
  }
  return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
  int mask = 0;
  for (const std::string& name : names) {
    int layer = NameToLayer(name);
    if (layer >= 0) mask |= static_cast<int>(1u << layer);
  }
  return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (physics == nullptr) {
    Log::Error("LayerMask::SetLayerName called without a World");
    return false;
  }
  return physics->SetLayerName(layer, std::move(name));
}

}  // namespace engine
