/*
 * Plays a list of camera and area steps as a coroutine. StartSequence starts a run, RunSteps walks
 * the list and waits after each step, and RunStep passes the step's work to the controller. Runs
 * share steps_ but keep their own position in it. Finishing a run does not solve the item; that
 * takes a separate Solve message.
 */
#include "game/mechanisms/machines/PuzzleItemStepSequence.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/WaitForSecondsCache.h"

namespace cindral {

void PuzzleItemStepSequence::Step::RegisterStruct(engine::StructBuilder<Step>& b) {
  b.Field("Face", &Step::face)
      .Field("Delay", &Step::delay)
      .Field("AreaName", &Step::area_name)
      .Field("EnterArea", &Step::enter_area)
      .Field("LeaveArea", &Step::leave_area);
}

void PuzzleItemStepSequence::StartSequence() { StartCoroutine(RunSteps()); }

// The order is fixed: focus, enter, leave. A step skipped for want of a controller still has its
// delay waited by RunSteps.
void PuzzleItemStepSequence::RunStep(const Step& step) {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Error("PuzzleItemStepSequence: there is no controller; the step is skipped", this);
    return;
  }
  if (Face* face = step.face.Get()) controller->FocusOnFaceSimple(face->GetGameObject());
  if (step.enter_area) {
    if (step.area_name.empty()) {
      engine::Log::Error(engine::Str("PuzzleItemStepSequence ", GetGameObject()->Name(),
                                     ": a step enters an area without its name"),
                         this);
    } else {
      controller->EnterSubLevelBlack(step.area_name, kAreaFadeTime);
    }
  }
  if (step.leave_area) controller->OnSubLevelExitFadedOut();
}

engine::Coroutine PuzzleItemStepSequence::RunSteps() {
  RunCount count(this);
  // By index: a step's action may change the list.
  for (size_t i = 0; i < steps_.size(); ++i) {
    // A copy, because step.delay is read after RunStep, when a reference into a changed list could
    // dangle.
    Step step = steps_[i];
    RunStep(step);
    co_await WaitForSecondsCache::Get(step.delay);
  }
}

void PuzzleItemStepSequence::RegisterType(engine::TypeBuilder<PuzzleItemStepSequence>& t) {
  using C = PuzzleItemStepSequence;
  t.Base<PuzzleItem>()
      .Field("Steps", &C::steps_)
      .Message("StartSequence", &C::StartSequence)
      .Message("Solve", &C::Solve);
}

}  // namespace cindral
