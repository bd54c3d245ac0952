#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/camera/ShowSuperZoomEffect.h"

namespace cindral::levels {

// The dragon puzzle of the Japanese area: two mouths dragged onto a tower or the cage tower,
// the cage tower pulled out until its chains break and its dials show, two pull sliders with
// their one-off sequences, two item receivers, three pickups, three touch pads, four watched
// puzzles, and the zoom into the dragon and back with the super-zoom effect. The area's main
// graph nests it; it acts only on its own scene objects and saves nothing itself: the seven
// latches it exposes are kept by the state saver beside the host's component.
class JPN_Dragon : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_Dragon";
  // The exposed latches, in the component's order.
  static constexpr const char* kFlags[] = {
      "FirstLevelLoadPending",  "SliderAPastThreshold", "SliderBPastThreshold",
      "ChainsBrokenSeen",       "DialTurned",           "PadTouched",
      "SelectorBTowerClampSeen"};
  static constexpr int kFlagCount = 7;
  // The external input, and the labels of the two zoom-effect graphs.
  static constexpr const char* kExternalInput = "External_1";
  static constexpr const char* kZoomInLabel = "S1";
  static constexpr const char* kZoomOutLabel = "S2";

  JPN_Dragon();
  ~JPN_Dragon() override;

  ShowSuperZoomEffect& ZoomIn() { return zoom_in_; }
  ShowSuperZoomEffect& ZoomOut() { return zoom_out_; }

  // A latch by name; false for a name that is not one.
  bool Flag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  // Labels: the node N1-N203 ("N001"), the method step M1-M23 ("M01").
  static std::string NodeLabel(int n);
  static std::string MethodLabel(int m);

  static void RegisterType(engine::TypeBuilder<JPN_Dragon>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;

  ShowSuperZoomEffect zoom_in_;
  ShowSuperZoomEffect zoom_out_;
};

// Drives the dragon graph when it is placed by itself (nested in the area's main graph, the
// host drives it). Its seven latches are exposed by name (JPN_Dragon::kFlags).
class JPN_Dragon_Component : public engine::GraphComponent {
 public:
  JPN_Dragon_Component();

  // Null after a runtime version mismatch.
  JPN_Dragon* Graph() const { return LogicAs<JPN_Dragon>(); }

  // A latch; false (and a write does nothing) without a logic object.
  bool GetFlag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  static void RegisterType(engine::TypeBuilder<JPN_Dragon_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_Dragon::kMenuPath);
  }
};

}  // namespace cindral::levels
