#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The tutorial of the doll's house: one line at a time, message boxes, camera moves to the face
// each step is about, face locks that keep the player on the path, puzzle items made usable one
// after another, spinning markers and HUD flashes, and the eyepiece handed over. The doll's
// house graph nests it, calls ExternalInput when the level starts and hears its two outputs:
// the first after the lighting blow-out has revealed the house, the second when the player
// first enters the tutorial's area.
//
// Its nineteen flags are its only progress and the graph saves nothing: the level places a
// state saver beside the graph's component, so a reload does not replay finished steps.
class Tutorial : public engine::ScriptGraph {
 public:
  // The flags, in the component's order.
  static constexpr const char* kFlags[] = {
      "EyepieceCutsceneDone",    "FirstActionDone",   "SecondStepDone",     "ArrivalMessageDone",
      "EyepieceFirstUseDone",    "LateHintStarted",   "FinaleStarted",      "AreaEnteredDone",
      "RevealEventDone",         "EyepieceEventDone", "MessageFourStarted", "LensCutsceneStarted",
      "PickupMessageDone",       "RotationStepDone",  "MessageElevenDone",  "ItemLineShown",
      "LightingSequenceStarted", "TimedLineDone",     "RevealDone"};

  Tutorial();
  ~Tutorial() override;

  // The graph's one external input: the opening.
  void ExternalInput();
  // The outputs' events: raised with the graph as sender, when someone listens.
  engine::Event<engine::EventArgs>& ExternalOutput1();
  engine::Event<engine::EventArgs>& ExternalOutput2();

  // A flag by name; false for a name that is not one.
  bool Flag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  // Level data: the scene objects (1-based, as the graph numbers them) and the literals.
  static const char* ObjectName(int k);
  static const char* Literal(int k);
  static constexpr int kObjectCount = 100;
  static constexpr int kLiteralCount = 49;

  static void RegisterType(engine::TypeBuilder<Tutorial>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;
};

// The tutorial placed on a scene object by itself. Two further messages exist only so that a
// nesting graph's calls have a target; in this graph they do nothing.
class TutorialComponent : public engine::GraphComponent {
 public:
  static constexpr const char* kMenuText = "uScript/Graphs/Tutorial";

  TutorialComponent();

  // Null after a runtime version mismatch.
  Tutorial* Graph() const { return LogicAs<Tutorial>(); }

  // A flag; false (and a write does nothing) without a logic object.
  bool GetFlag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  static void RegisterType(engine::TypeBuilder<TutorialComponent>& t);
};

}  // namespace cindral::levels
