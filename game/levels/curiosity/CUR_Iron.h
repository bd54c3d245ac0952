#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/curiosity/CUR_SunMoonEmblem.h"

namespace cindral::levels {

// The iron. Its opening trigger solved: a blocked pause, the opening clip, then its three inner
// items active, the next hint, a part posed, and, unless the main slider is solved, the
// arrangement of a lowered slider. The main slider's limits broadcast two custom events from
// the graph's owner upwards; four listeners on the listener object switch a component of three
// switched objects on and off and pose objects a frame later, leaving alone the one of a solved
// colliding slider. A colliding slider solved with the main slider solved and the ring on its
// segment locks: its switched object off and posed, the slider swapped for its counterpart,
// let go, disabled, and the first slider set moving by itself. The reward pickup solved gives
// the iron's item; its message dismissed examines it, takes the spent item away, offers the
// kitchen's hint and saves. The graph keeps nothing.
class CUR_Iron : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/CUR_Iron";
  // Level data: object names.
  static constexpr const char* kOpeningTrigger = curiosity::kIronLatch;
  static constexpr const char* kFirstCollider = "CUR_IronSliderA";
  static constexpr const char* kMainSlider = "CUR_IronMainSlider";
  static constexpr const char* kSecondCollider = "CUR_IronSliderB";
  static constexpr const char* kRewardPickup = "CUR_IronRewardPickup";
  static constexpr const char* kRewardRelease = "CUR_IronRewardRelease";
  static constexpr const char* kListener = "CUR_IronRoot";
  static constexpr const char* kAnimated = "CUR_IronBody";
  static constexpr const char* kRing = "CUR_IronRing";
  static constexpr const char* kSwitched1 = "CUR_IronGearA";
  static constexpr const char* kSwitched2 = "CUR_IronGearB";
  static constexpr const char* kSwitched3 = "CUR_IronGearC";
  static constexpr const char* kPoseSource1 = "CUR_IronPinRaised";
  static constexpr const char* kPoseSource2 = "CUR_IronPlateRaised";
  static constexpr const char* kPosed1 = "CUR_IronPin";
  static constexpr const char* kPosed2 = "CUR_IronPlate";
  static constexpr const char* kRest2 = "CUR_IronGearBRest";
  static constexpr const char* kLocked2 = "CUR_IronGearBLocked";
  static constexpr const char* kRest3 = "CUR_IronGearCRest";
  static constexpr const char* kLocked3 = "CUR_IronGearCLocked";
  static constexpr const char* kCounterpart1 = "CUR_IronSliderAFixed";
  static constexpr const char* kCounterpart2 = "CUR_IronSliderBFixed";
  static constexpr const char* kOpeningPose = "CUR_IronLidOpen";
  static constexpr const char* kOpeningPart = "CUR_IronLid";
  // Level data: other texts.
  static constexpr const char* kOpeningClip = "IronOpen";
  static constexpr const char* kToggledComponent = "BoxCollider";
  static constexpr const char* kLowered = "IronSliderLowered";
  static constexpr const char* kRaised = "IronSliderRaised";
  static constexpr const char* kGivenItem = "CUR_IronKey";
  // The emblem's sun disc, which the iron uses up.
  static constexpr const char* kSpentItem = CUR_SunMoonEmblem::kFirstItem;
  static constexpr const char* kKitchenHintTarget = "KIT_IronHint";
  static constexpr const char* kCheckpoint = "CUR_IronFinished";
  static constexpr int kFirstLockSegment = 6;
  static constexpr int kSecondLockSegment = 2;
  static constexpr float kPause = 0.5f;

  CUR_Iron();

  static void RegisterType(engine::TypeBuilder<CUR_Iron>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the CUR_Iron graph; it has no exposed variables.
class CUR_IronComponent : public engine::GraphComponent {
 public:
  CUR_IronComponent();

  // Null after a version mismatch.
  CUR_Iron* Graph() const { return LogicAs<CUR_Iron>(); }

  static void RegisterType(engine::TypeBuilder<CUR_IronComponent>& t) {
    t.Base<engine::GraphComponent>().Description(CUR_Iron::kMenuPath);
  }
};

}  // namespace cindral::levels
