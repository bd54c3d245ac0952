#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The garden's fountain, in four stages each opened by one scene event. The right item dropped
// on the receiver: a hidden object shown, the camera to a face, the receiver retired, the path
// puzzle and a companion active, four path points opened, two dials' limits off, a clip and a
// checkpoint. Each tap on one of the path puzzle's six pieces hands that piece's follower to
// the path puzzle, which sends it to the far end of its segment. The path puzzle solved: the
// HUD hidden, a clip 2 s later while the camera makes two slow moves, faces changed, the second
// item active, six objects flipped, the HUD back and a checkpoint. The second item solved: the
// camera to a newly opened face and the pickup active. The pickup's message dismissed: a hint,
// the face locked again, a clip and a checkpoint.
//
// Nested in the garden's area graph, which forwards its lifecycle; its own component serves
// scenes that place it alone. It keeps nothing but the last dropped item's name.
class GAR_Fountain : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/GAR_Fountain";
  static constexpr int kNodeCount = 32;
  static constexpr int kObjectCount = 39;
  static constexpr const char* kExternalOutput = "External_1";
  static constexpr const char* kDroppedItem = "V001";

  // Level data.
  static constexpr const char* kAcceptedItem = "GAR_FountainJug";
  static constexpr const char* kFirstClip = "GAR_FountainFlow";
  static constexpr const char* kSecondClip = "GAR_FountainRise";
  static constexpr const char* kThirdClip = "GAR_FountainSettle";
  static constexpr const char* kCheckpoints[4] = {nullptr, "GAR_FountainPlaced",
                                                  "GAR_FountainPathDone", "GAR_FountainDone"};
  static constexpr const char* kLogText = "GAR_Fountain";

  GAR_Fountain();

  // The scene object name of object o (1-39), "" outside it.
  static const char* ObjectName(int o);
  // How many variables bind object o, and the label of its k-th (from 1), "O030_2".
  static int VariableCount(int o);
  static std::string VariableLabel(int o, int k = 1);
  // The piece (30-35) whose tap the path step p (1-6) answers.
  static int PieceOfStep(int p);

  static void RegisterType(engine::TypeBuilder<GAR_Fountain>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;
};

// Drives the GAR_Fountain graph when a scene places it alone; in the garden the area graph
// nests it. It has no exposed variables.
class GAR_FountainComponent : public engine::GraphComponent {
 public:
  GAR_FountainComponent();

  // Null after a version mismatch.
  GAR_Fountain* Graph() const { return LogicAs<GAR_Fountain>(); }

  static void RegisterType(engine::TypeBuilder<GAR_FountainComponent>& t) {
    t.Base<engine::GraphComponent>().Description(GAR_Fountain::kMenuPath);
  }
};

}  // namespace cindral::levels
