#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/curiosity/CuriosityAreaData.h"

namespace cindral::levels {

// The sun-and-moon emblem: once solved, a blocked 0.5 s, the emblem's opening clip (blocking,
// saved), then two items handed over one message at a time while the examine view may not be
// left; after the second message the view may be left again, the emptied emblem's item is
// taken away, two hints are offered and the game saves. Every solve runs it again.
class CUR_SunMoonEmblem : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/CUR_SunMoonEmblem";
  // Level data.
  static constexpr const char* kEmblem = "CUR_SunMoonEmblem";
  static constexpr const char* kAnimated = "CUR_SunMoonEmblemLid";
  static constexpr const char* kFirstHint = curiosity::kIronLatch;
  static constexpr const char* kSecondHint = "CUR_SunMoonHintB";
  static constexpr const char* kOpeningClip = "SunMoonEmblemOpen";
  static constexpr const char* kFirstItem = "CUR_SunDisc";
  static constexpr const char* kSecondItem = "CUR_MoonDisc";
  static constexpr const char* kRemovedItem = curiosity::kPickupItems[2];  // the compass
  static constexpr const char* kCheckpoint = "CUR_SunMoonEmblemOpened";
  static constexpr float kPause = 0.5f;

  CUR_SunMoonEmblem();

  static void RegisterType(engine::TypeBuilder<CUR_SunMoonEmblem>& t) {
    t.Base<engine::ScriptGraph>();
  }
};

// Drives the CUR_SunMoonEmblem graph; it has no exposed variables.
class CUR_SunMoonEmblemComponent : public engine::GraphComponent {
 public:
  CUR_SunMoonEmblemComponent();

  // Null after a version mismatch.
  CUR_SunMoonEmblem* Graph() const { return LogicAs<CUR_SunMoonEmblem>(); }

  static void RegisterType(engine::TypeBuilder<CUR_SunMoonEmblemComponent>& t) {
    t.Base<engine::GraphComponent>().Description(CUR_SunMoonEmblem::kMenuPath);
  }
};

}  // namespace cindral::levels
