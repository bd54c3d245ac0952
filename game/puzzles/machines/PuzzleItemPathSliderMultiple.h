#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PathSliderBodies.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class PathFollower;
class PathSliderPoint;
class TouchRecord;

// One body of a multiple path slider and the point it must reach.
struct PathSliderBody {
  engine::Ref<PathFollower> body;
  engine::Ref<PathSliderPoint> target;
  // Left out of the solved test.
  bool ignore_target = false;

  static void RegisterStruct(engine::StructBuilder<PathSliderBody>& b) {
    b.Field("Body", &PathSliderBody::body)
        .Field("Target", &PathSliderBody::target)
        .Field("IgnoreTarget", &PathSliderBody::ignore_target);
  }
};

// Several bodies on the path network, each with its own target: solved when, at a point
// report, every body lies within Tolerance of its target. A touch goes to the nearest body
// under the finger, else to the camera; the bodies are obstacles for one another.
class PuzzleItemPathSliderMultiple : public PuzzleItem {
 public:
  engine::Event<PathSliderPointArgs> SlidOverPoint;
  engine::Event<PathSliderPointArgs> SlidAwayFromPoint;

  void Start() override;
  void OnTouchStart(TouchRecord& touch);
  void OnStateChanged(int state) override;

  virtual void OnSlidOverPoint(PathFollower* body, PathSliderPoint* point);
  virtual void OnSlidAwayFromPoint(PathFollower* body, PathSliderPoint* point);

  bool AllBodiesAtTargets() const;
  void SetLinkedBehavioursEnabled(bool enabled);
  void EnableLinkedBehaviours() { SetLinkedBehavioursEnabled(true); }
  void DisableLinkedBehaviours() { SetLinkedBehavioursEnabled(false); }

  const std::vector<PathSliderBody>& Bodies() const { return bodies_; }
  void SetBodies(std::vector<PathSliderBody> bodies) { bodies_ = std::move(bodies); }
  void SetTolerance(float tolerance) { tolerance_ = tolerance; }
  void SetCancelTouchesOnSolve(bool cancel) { cancel_touches_on_solve_ = cancel; }
  void SetLinkedBehaviours(std::vector<engine::Ref<engine::Behaviour>> behaviours) {
    linked_behaviours_ = std::move(behaviours);
  }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemPathSliderMultiple>& a) {
    a.Raises<PathSliderPointArgs>(
         "SlidOverPoint", &PuzzleItemPathSliderMultiple::SlidOverPoint,
         {{"Point", [](const PathSliderPointArgs& e) { return engine::Variant(e.point); }}})
        .Raises<PathSliderPointArgs>(
            "SlidAwayFromPoint", &PuzzleItemPathSliderMultiple::SlidAwayFromPoint,
            {{"Point", [](const PathSliderPointArgs& e) { return engine::Variant(e.point); }}})
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemPathSliderMultiple>& t);

 private:
  void CancelAllTouches();
  void SetBodyCollidersEnabled(bool enabled);

  std::vector<PathSliderBody> bodies_;
  float tolerance_ = 0.2f;
  bool cancel_touches_on_solve_ = true;
  std::vector<engine::Ref<engine::Behaviour>> linked_behaviours_;
  bool no_collider_logged_ = false;
};

}  // namespace cindral
