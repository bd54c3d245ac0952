#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/kitchen/KIT_Stove.h"
#include "game/levels/kitchen/KIT_WaterPit.h"

namespace cindral::levels {

// The kitchen area's graph. It hosts the stove and the water pit and only reacts: the doll's
// house's water-pit event starts the pit's supply, its reveal event shows the pantry door and
// opens two faces; the pantry's items swap and wake the two pickups; the jar's message ends the
// area (the HUD hidden, the area unlocked, the eyepiece off, the final cutscene with the clock's
// clip, the finished event sent and the area left), the key's offers a hint in the curiosity
// area. Two developer commands send the two events. It saves nothing itself; the area's state
// saver beside its component keeps the water pit's exposed variables under its nest label.
class Kitchen : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/Kitchen";
  static constexpr const char* kStoveLabel = "G001";
  static constexpr const char* kWaterPitLabel = "G002";

  Kitchen();

  KIT_Stove& Stove() { return stove_; }
  KIT_WaterPit& WaterPit() { return water_pit_; }

  static void RegisterType(engine::TypeBuilder<Kitchen>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  KIT_Stove stove_;
  KIT_WaterPit water_pit_;
};

// The kitchen area's graph component; it exposes nothing of its own.
class KitchenComponent : public engine::GraphComponent {
 public:
  KitchenComponent();

  // Null after a version mismatch.
  Kitchen* Graph() const { return LogicAs<Kitchen>(); }

  static void RegisterType(engine::TypeBuilder<KitchenComponent>& t) {
    t.Base<engine::GraphComponent>().Description(Kitchen::kMenuPath);
  }
};

}  // namespace cindral::levels
