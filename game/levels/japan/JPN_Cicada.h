#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The cicada of the Japanese area. Its puzzle solved: leaving the examine view is forbidden, one
// object takes over another's local pose, a blocked 1 s pause, the camera moves to a point of
// the face, the cicada clip plays (blocking, saved); when it ends the item the garden's final
// item hands out gets its new state, that graph's hint is made available and switched to its
// set 1 (by its object and by its scene and name), leaving the examine view is allowed again and
// the game saves. Every solve runs it all again; the graph keeps nothing.
class JPN_Cicada : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_Cicada";
  // Level data.
  static constexpr const char* kPuzzle = "JPN_CicadaPuzzle";
  static constexpr const char* kAnimated = "JPN_CicadaBody";
  static constexpr const char* kCameraPoint = "JPN_CicadaCameraPoint";
  static constexpr const char* kPoseTaker = "JPN_CicadaShell";
  static constexpr const char* kPoseGiver = "JPN_CicadaShellPose";
  static constexpr const char* kClip = "JPN_CicadaEmerge";
  static constexpr const char* kNewState = "Emerged";
  static constexpr const char* kCheckpoint = "JPN_CicadaEmerged";
  static constexpr float kPause = 1.0f;
  static constexpr float kCameraSpeed = 0.1f;
  static constexpr int kHintSet = 1;

  JPN_Cicada();

  static void RegisterType(engine::TypeBuilder<JPN_Cicada>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the JPN_Cicada graph; it has no exposed variables.
class JPN_Cicada_Component : public engine::GraphComponent {
 public:
  JPN_Cicada_Component();

  // Null after a version mismatch.
  JPN_Cicada* Graph() const { return LogicAs<JPN_Cicada>(); }

  static void RegisterType(engine::TypeBuilder<JPN_Cicada_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_Cicada::kMenuPath);
  }
};

}  // namespace cindral::levels
