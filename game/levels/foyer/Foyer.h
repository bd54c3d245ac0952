#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The foyer's area graph: the hub through which the other areas are reached. It finds its
// objects by name once, hears the foyer's buttons, rotators, spinning cube, receivers, pickups,
// faces and inventory, the controller's area-left event and the developer commands, and keeps
// its level data in the tables beside its declaration.
class Foyer : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/Foyer";
  // The switches the component exposes (and a state saver beside it keeps).
  static constexpr const char* kFaceTextPending = "faceTextPending";
  static constexpr const char* kMessageFaceShown = "messageFaceShown";
  // Object labels run from 2; 229 is the face read from 32's object, 230 the controller.
  static constexpr int kFirstObject = 2;
  static constexpr int kLastObject = 230;
  static constexpr int kTextCount = 56;

  Foyer();

  // The scene object name of a label (null outside the labels).
  static const char* ObjectName(int label);
  // A level-data text by number (null for 11, which the foyer does not have, and outside).
  static const char* Text(int number);
  // The binding label of an object, "O002" and so on.
  static std::string ObjectLabel(int label);

  static void RegisterType(engine::TypeBuilder<Foyer>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Declaration;
};

// Drives the Foyer graph and exposes its two switches.
class FoyerComponent : public engine::GraphComponent {
 public:
  FoyerComponent();

  // Null after a version mismatch.
  Foyer* Graph() const { return LogicAs<Foyer>(); }

  // No node of the foyer hears these two.
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  static void RegisterType(engine::TypeBuilder<FoyerComponent>& t) {
    t.Base<engine::GraphComponent>().Description(Foyer::kMenuPath);
  }
};

}  // namespace cindral::levels
