#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The garden's back wall. The right item dropped on its receiver shows the placed copy, retires
// the receiver and runs a cutscene, after which faces change, a pickup becomes active and a
// checkpoint is saved. That pickup's message activates the back-wall puzzle and moves the
// camera to its face; a second pickup's message offers the fountain receiver's hint. The
// running effect (a shown clip holder, two emitters, a looping clip and a sound) starts when the
// garden loads while the kitchen's water pit has written its flag and the puzzle is unsolved.
// The puzzle solved stops the effect and plays a long sequence with the HUD hidden: a cutscene
// and two long blocked waits release three branches, each of which sets a flag; the HUD comes
// back with a checkpoint once all three are set. The flags are never cleared, so later solves
// reach the completion at the end of each branch. Two developer commands start the effect and
// run the solve.
//
// Nested in the garden's area graph, which forwards its lifecycle; its own component serves
// scenes that place it alone. Nothing of it is saved: progress lives in what its nodes change.
class GAR_BackWall : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/GAR_BackWall";
  static constexpr int kNodeCount = 53;
  static constexpr int kObjectCount = 30;
  static constexpr const char* kExternalOutput = "External_1";
  // Graph variables.
  static constexpr const char* kDroppedItem = "V001";
  static constexpr const char* kAreaName = "V002";
  static constexpr const char* kCommandText1 = "V003";
  static constexpr const char* kCommandText2 = "V004";
  static constexpr const char* kFlagObject = "V005";
  static constexpr const char* kFlagVariable = "V006";
  static constexpr const char* kSolvedCopy = "V007";
  static constexpr const char* kFlagA = "V008";
  static constexpr const char* kFlagB = "V009";
  static constexpr const char* kFlagC = "V010";

  // Level data.
  static constexpr const char* kPlacedItem = "GAR_BackWallKey";
  static constexpr const char* kClips[8] = {nullptr,
                                            "GAR_BackWallFlow",       // 1: N2, N9
                                            "GAR_BackWallLateRise",   // 2: N4, M3
                                            "GAR_BackWallWheelSpin",  // 3: N29
                                            "GAR_BackWallWheelStop",  // 4: N31
                                            "GAR_BackWallLateLoop",   // 5: N32, M4
                                            "GAR_BackWallVineA",      // 6: N41
                                            "GAR_BackWallVineB"};     // 7: N42
  static constexpr const char* kCheckpoints[4] = {nullptr, "GAR_BackWallSecondPickup",
                                                  "GAR_BackWallPlaced", "GAR_BackWallDone"};
  static constexpr const char* kCommandEffect = "backwall effect";
  static constexpr const char* kCommandSolve = "backwall solve";
  static constexpr float kSolveWaitH = 26.5f;
  static constexpr float kSolveWaitI = 29.3f;

  GAR_BackWall();

  // The scene object name of object o (1-30), "" outside it.
  static const char* ObjectName(int o);
  // The label of object o's k-th variable (from 1): "O007" or, for one of several, "O007_2".
  static std::string VariableLabel(int o, int k = 1);

  static void RegisterType(engine::TypeBuilder<GAR_BackWall>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;
};

// Drives the GAR_BackWall graph when a scene places it alone; in the garden the area graph
// nests it. It has no exposed variables.
class GAR_BackWallComponent : public engine::GraphComponent {
 public:
  GAR_BackWallComponent();

  // Null after a version mismatch.
  GAR_BackWall* Graph() const { return LogicAs<GAR_BackWall>(); }

  static void RegisterType(engine::TypeBuilder<GAR_BackWallComponent>& t) {
    t.Base<engine::GraphComponent>().Description(GAR_BackWall::kMenuPath);
  }
};

}  // namespace cindral::levels
