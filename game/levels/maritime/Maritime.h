#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/maritime/MAR_Dumbwaiter.h"
#include "game/levels/maritime/MAR_Radio.h"
#include "game/levels/maritime/MAR_Strongbox.h"
#include "game/levels/maritime/MAR_Submarine.h"
#include "game/levels/maritime/MaritimeData.h"

namespace cindral::levels {

// The maritime area graph. An item placed on its receiver arms the pull handle and moves the
// player on to face B; the handle pulled hands over to the final mechanism; that solved while
// the handle is pulled plays the finale (the cutscene, the shared animation and a white flash of
// the clip just written) and wakes the strongbox's receiver once the cutscene ends. The doll's
// house's reveal event, when recorded, hides one object and locks one face. It nests the area's machines in
// node order; the one state saver beside its component keeps the pulled flag and the nested
// graphs' exposed values, so a reload between the pull and the finale can still finish.
class Maritime : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/Maritime";
  // Level data.
  // The game scene's: the controller flashes that object's clip, and the finale writes its own.
  static constexpr const char* kFadeObject = kCameraEffects;
  static constexpr const char* kPullHandle = "MAR_PullHandle";
  static constexpr const char* kReceiver = "MAR_ChartReceiver";
  static constexpr const char* kPlacedPart = "MAR_ChartPlaced";
  static constexpr const char* kFinalMechanism = "MAR_Wheel";
  static constexpr const char* kCutscene = "MAR_CutsceneWheel";
  static constexpr const char* kCutsceneEndFace = "MAR_FaceBridge";
  // The hub's facade, which the kitchen's end animates too.
  static constexpr const char* kSharedAnimated = kHouseFacade;
  // The strongbox's receiver, asleep until then (its name is also the hub's bell's hint target).
  static constexpr const char* kActivatedItem = maritime::kStrongboxReceiver;
  static constexpr const char* kEventHidden = "MAR_Tarpaulin";
  static constexpr const char* kLitGroup = "MAR_DeckLights";
  static constexpr const char* kFaceA = "MAR_FaceChartTable";
  static constexpr const char* kFaceB = "MAR_FaceWheelHouse";
  static constexpr const char* kSecondToggled = "MAR_ChartRolled";
  static constexpr const char* kFinaleObject = "MAR_BeaconLight";
  static constexpr const char* kEventLockedFace = "MAR_FaceHatch";
  static constexpr const char* kRevealEvent = kHouseFlashEvent;
  static constexpr const char* kFinaleClip = "MAR_LanternSwing";
  static constexpr const char* kFadeClip = "LightingBlowoutMaritime";
  static constexpr const char* kCheckpoints[3] = {"MAR_ChartPlaced", "MAR_HandlePulled",
                                                  "MAR_WheelTurned"};
  static constexpr const char* kPulled = "Pulled";
  // The nested graphs in node order.
  static constexpr const char* kStrongboxLabel = "G001";
  static constexpr const char* kDumbwaiterLabel = "G002";
  static constexpr const char* kSubmarineLabel = "G003";
  static constexpr const char* kRadioLabel = "G004";

  Maritime();

  bool Pulled() const;
  void SetPulled(bool value);

  MAR_Strongbox strongbox;
  MAR_Dumbwaiter dumbwaiter;
  MAR_Submarine submarine;
  MAR_Radio radio;

  static void RegisterType(engine::TypeBuilder<Maritime>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  void OnNestedOutput(engine::Object* sender, const engine::EventArgs& args);
};

// Drives the maritime area graph; the area's state saver sits beside it.
class MaritimeComponent : public engine::GraphComponent {
 public:
  MaritimeComponent();

  // Null after a runtime version mismatch.
  Maritime* Graph() const { return LogicAs<Maritime>(); }

  // False (and a write does nothing) without a logic object.
  bool GetPulled() const;
  void SetPulled(bool value);

  static void RegisterType(engine::TypeBuilder<MaritimeComponent>& t) {
    t.Base<engine::GraphComponent>().Description(Maritime::kMenuPath);
  }
};

}  // namespace cindral::levels
