#pragma once

#include <string>
#include <string_view>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/tutorial/Tutorial.h"

namespace cindral::levels {

// The doll's house level: every receiver, solved item, pickup, face, cutscene, the lighting
// flash, the area openings, hints and checkpoints of the house, and the tutorial nested in it.
// The graph saves nothing itself; the level's state saver beside its component keeps the
// exposed flags and, under its nest label, the tutorial's.
class DollsHouse : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/DollsHouse";
  // The nested tutorial's label.
  static constexpr const char* kTutorialLabel = "G001";

  // The exposed flags, in the component's order.
  static constexpr const char* kFlags[] = {
      "firstEventHandled",       "o224SequenceDone",        "progressFlag",
      "gardenCutscenePlayed",    "artRoomCutscenePlayed",   "kitchenCutscenePlayed",
      "strongboxCutscenePlayed", "pagodaBoxCutscenePlayed", "curiosityCutscenePlayed",
      "studyCutscenePlayed",     "dropTextPending"};
  static constexpr int kFlagCount = 11;

  DollsHouse();
  ~DollsHouse() override;

  Tutorial& NestedTutorial() { return tutorial_; }

  // A flag by name; false for a name that is not one.
  bool Flag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  // The label of the k-th node of a class (the class's adapter name, k from 1), "" when the
  // graph has no such node.
  static std::string NodeLabel(std::string_view node_class, int k);

  // Level data, 1-based as the graph numbers them; "" outside the range.
  static const char* AreaName(int k);    // areas 1-8
  static const char* ObjectName(int k);  // scene objects 1-184
  static constexpr int kAreaCount = 8;

  // The base's hook-up, then the four object lists take their elements' objects.
  void HookUpScene() override;

  static void RegisterType(engine::TypeBuilder<DollsHouse>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;
  Tutorial tutorial_;
};

}  // namespace cindral::levels
