#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The art room's area graph. It restores five dials from the blackboard when the area has
// loaded, and answers the switch, the revealed puzzle with its flash and first cutscene, the
// first receiver, the placed part and the second and third stages, the sealed item with its
// second cutscene and the exit, the second receiver and the side puzzle (whose reward wakes the
// final puzzle and the sealed item), and two developer commands that set the dials to their
// solutions. It finds its objects by name once and keeps
// its level data in the tables beside its declaration.
class ArtRoom : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/ArtRoom";
  // The one exposed flag: while it is set, unsolving the switch undoes nothing.
  static constexpr const char* kKeepSwitchOpen = "keepSwitchOpen";

  // Object labels run from 1 (O001) to 134; 12 and 13 are the command sources, 134 the current
  // face the switch chain reads from the controller.
  static constexpr int kObjectCount = 134;

  ArtRoom();

  // The scene object name of a label (null for the current face and outside the labels).
  static const char* ObjectName(int label);
  // The binding label of an object, "O001" and so on.
  static std::string ObjectLabel(int label);

  static void RegisterType(engine::TypeBuilder<ArtRoom>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Declaration;
};

// Drives the ArtRoom graph and offers its flag (false unless set here; nothing in the game
// writes it). Without a logic object a read logs an error and gives false, a write logs one.
class ArtRoomComponent : public engine::GraphComponent {
 public:
  ArtRoomComponent();

  // Null after a version mismatch.
  ArtRoom* Graph() const { return LogicAs<ArtRoom>(); }

  bool KeepSwitchOpen() const;
  void SetKeepSwitchOpen(bool value);

  // No node of the graph hears it.
  void OnApplicationQuit();

  static void RegisterType(engine::TypeBuilder<ArtRoomComponent>& t) {
    t.Base<engine::GraphComponent>().Description(ArtRoom::kMenuPath);
  }
};

}  // namespace cindral::levels
