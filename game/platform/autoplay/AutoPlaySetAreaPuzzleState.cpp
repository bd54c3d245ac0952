/*
 * Writes a puzzle state into the registry by name, so the area's scene need not be loaded. Execute
 * checks the names, the registry and the key in that order, and a failed check logs an error and
 * returns false before anything is written.
 */
#include "game/platform/autoplay/AutoPlaySetAreaPuzzleState.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"

namespace cindral {

bool AutoPlaySetAreaPuzzleState::Execute(engine::GameObject* /*target*/) {
  if (scene_.empty() || object_.empty()) {
    engine::Log::Error("An area's puzzle state to set needs both a scene and an object name",
                       this);
    return false;
  }
  PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance();
  if (registry == nullptr) {
    engine::Log::Error(engine::Str("No puzzle-state registry to set ", scene_, "/", object_, " in"),
                       this);
    return false;
  }
  // Turning away unknown keys makes a misspelt name fail the step. With only Hall/Lock defined,
  // both Hall/Latch and Study/Lock end here, and Hall/Lock keeps its state.
  if (!registry->HasKey(CrossSceneReference::MakeKey(scene_, object_))) {
    engine::Log::Error(engine::Str("The puzzle state of ", scene_, "/", object_,
                                   " cannot be set: no item of the game defines it"),
                       this);
    return false;
  }
  // An item whose scene loads later wakes in this state.
  registry->SetStateByName(scene_, object_, state_);
  engine::Log::Info(engine::Str("AutoPlay: The puzzle state of ", scene_, "/", object_,
                                " is set to ", state_),
                    this);
  return true;
}

void AutoPlaySetAreaPuzzleState::RegisterType(engine::TypeBuilder<AutoPlaySetAreaPuzzleState>& t) {
  t.Base<AutoPlayAction>()
      .Field("scene", &AutoPlaySetAreaPuzzleState::scene_)
      .Field("object", &AutoPlaySetAreaPuzzleState::object_)
      .Field("state", &AutoPlaySetAreaPuzzleState::state_);
}

}  // namespace cindral
