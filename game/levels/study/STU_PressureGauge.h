#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// A pressure gauge for any caller: three inputs ("Zero Pressure", "Medium Pressure",
// "Maximum Pressure"), each given the gauge (Target) and an object group of particles
// (Particle Player), cross-fade the gauge's clips by where it was and raise "At Zero",
// "At Medium" or "At Maximum" with the new clip already started. The rise to maximum and the
// fall to medium go on into their loops when their clip ends, unless the level changed
// meanwhile. The graph binds nothing of the scene; on its own it does nothing. Whether the gauge
// is at maximum is exposed, so that a state saver beside the component keeps it with the loop
// the gauge's animation saver keeps.
class STU_PressureGauge : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/STU_PressureGauge";
  static constexpr const char* kFriendlyName = "Animate Pressure Gauge";
  static constexpr const char* kZero = "Zero Pressure";
  static constexpr const char* kMedium = "Medium Pressure";
  static constexpr const char* kMaximum = "Maximum Pressure";
  static constexpr const char* kAtZero = "At Zero";
  static constexpr const char* kAtMedium = "At Medium";
  static constexpr const char* kAtMaximum = "At Maximum";
  // Level data: the gauge's clips.
  static constexpr const char* kMaximumToZero = "GaugeMaxToZero";        // A
  static constexpr const char* kToZero = "GaugeToZero";                  // B
  static constexpr const char* kMaximumToMedium = "GaugeMaxToMedium";    // C
  static constexpr const char* kMediumLoop = "GaugeMediumLoop";          // D
  static constexpr const char* kToMaximum = "GaugeToMax";                // E
  static constexpr const char* kMaximumLoop = "GaugeMaxLoop";            // F
  static constexpr float kFadeLength = 0.2f;
  // The exposed value: at (or rising to) maximum.
  static constexpr const char* kAtMaximumVar = "AtMaximumVar";

  STU_PressureGauge();

  static void RegisterType(engine::TypeBuilder<STU_PressureGauge>& t) {
    t.Base<engine::ScriptGraph>();
  }
};

// Drives the STU_PressureGauge graph; its one exposed value is kept by a state saver beside it.
class STU_PressureGaugeComponent : public engine::GraphComponent {
 public:
  STU_PressureGaugeComponent();

  // Null after a version mismatch.
  STU_PressureGauge* Graph() const { return LogicAs<STU_PressureGauge>(); }

  static void RegisterType(engine::TypeBuilder<STU_PressureGaugeComponent>& t) {
    t.Base<engine::GraphComponent>().Description(STU_PressureGauge::kMenuPath);
  }
};

}  // namespace cindral::levels
