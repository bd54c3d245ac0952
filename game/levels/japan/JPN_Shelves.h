#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/camera/ShowSuperZoomEffect.h"

namespace cindral::levels {

// The shelves puzzle of the Japanese area: five receivers, a rotary item that opens and closes
// a lid of the shelves, eighteen watched puzzle items with their cutscenes and follow-ups, a
// six-item group disarmed and rearmed around an item handed out and placed back, three matching
// items counted through a switch, a three-step face sequence with its finale, six pickups, and
// the zoom effect in and out of a miniature. The area's main graph nests it; it saves nothing
// itself: its three exposed values are kept by the state saver beside the host's component.
class JPN_Shelves : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_Shelves";
  // The exposed values, in the component's order: the rotary item's open flag, the flag set
  // once the first watched item's cutscene has ended, and the matching items' counter.
  static constexpr const char* kOpenFlag = "ShelvesExposedFlagA";
  static constexpr const char* kItem1FinishedFlag = "ShelvesExposedFlagB";
  static constexpr const char* kCounter = "ShelvesCounter";
  static constexpr const char* kExternalInput = "External_1";
  static constexpr const char* kZoomEffect1 = "ShelvesZoomEffect01";
  static constexpr const char* kZoomEffect2 = "ShelvesZoomEffect02";

  JPN_Shelves();
  ~JPN_Shelves() override;

  ShowSuperZoomEffect& ZoomEffect1() { return zoom_1_; }
  ShowSuperZoomEffect& ZoomEffect2() { return zoom_2_; }

  bool OpenFlag() const;
  void SetOpenFlag(bool value);
  bool Item1FinishedFlag() const;
  void SetItem1FinishedFlag(bool value);
  int Counter() const;
  void SetCounter(int value);

  // A node's label from its kind and ordinal: ("Anim", 12) is "ShelvesAnim12".
  static std::string NodeLabel(const char* kind, int ordinal);

  static void RegisterType(engine::TypeBuilder<JPN_Shelves>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;

  ShowSuperZoomEffect zoom_1_;
  ShowSuperZoomEffect zoom_2_;
};

// Drives the shelves graph when a level places it by itself (nested in the area's main graph,
// the host drives it). Its three exposed values have a getter and a setter each.
class JPN_Shelves_Component : public engine::GraphComponent {
 public:
  JPN_Shelves_Component();

  // Null after a runtime version mismatch.
  JPN_Shelves* Graph() const { return LogicAs<JPN_Shelves>(); }

  // Each false or 0 (and a write does nothing) without a logic object.
  bool GetShelvesExposedFlagA() const;
  void SetShelvesExposedFlagA(bool value);
  bool GetShelvesExposedFlagB() const;
  void SetShelvesExposedFlagB(bool value);
  int GetShelvesCounter() const;
  void SetShelvesCounter(int value);

  static void RegisterType(engine::TypeBuilder<JPN_Shelves_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_Shelves::kMenuPath);
  }
};

}  // namespace cindral::levels
