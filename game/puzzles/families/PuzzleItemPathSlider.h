#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PathSliderBodies.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class PathFollower;
class PathSliderPoint;
class TouchInterface;
class TouchRecord;

// One body dragged over the path network until it reaches its solution point. Touches on the
// item go to the body when the ray hits its collider, else to the camera; the body's point
// reports decide solved and unsolved and are raised again for the level graphs.
class PuzzleItemPathSlider : public PuzzleItem {
 public:
  static constexpr const char* kViewingSuffix = "_ViewingReference";

  // "Slid Over Point", "Slid Away from  Point"; the point's object in the arguments.
  engine::Event<PathSliderPointArgs> SlidOverPoint;
  engine::Event<PathSliderPointArgs> SlidAwayFromPoint;

  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  bool CanBeTouched(const engine::Ray& ray, int pick_mode) override;
  void OnStateChanged(int state) override;

  virtual void OnSlidOverPoint(PathFollower* body, PathSliderPoint* point);
  virtual void OnSlidAwayFromPoint(PathFollower* body, PathSliderPoint* point);

  PathFollower* Body() const { return body_.Get(); }
  void SetBody(PathFollower* body) { body_ = engine::Ref<PathFollower>(body); }
  PathSliderPoint* SolutionPoint() const { return solution_point_.Get(); }
  void SetSolutionPoint(PathSliderPoint* point) {
    solution_point_ = engine::Ref<PathSliderPoint>(point);
  }
  void SetUseViewingReference(bool use) { use_viewing_reference_ = use; }
  void SetViewingOffset(const engine::Vector3& offset) { viewing_offset_ = offset; }
  void SetCancelTouchesOnSolve(bool cancel) { cancel_touches_on_solve_ = cancel; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemPathSlider>& a) {
    a.Raises<PathSliderPointArgs>(
         "SlidOverPoint", &PuzzleItemPathSlider::SlidOverPoint,
         {{"Point", [](const PathSliderPointArgs& e) { return engine::Variant(e.point); }}})
        .Raises<PathSliderPointArgs>(
            "SlidAwayFromPoint", &PuzzleItemPathSlider::SlidAwayFromPoint,
            {{"Point", [](const PathSliderPointArgs& e) { return engine::Variant(e.point); }}})
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemPathSlider>& t);

 private:
  void UpdateViewingReference();

  engine::Ref<PathFollower> body_;
  engine::Ref<PathSliderPoint> solution_point_;
  bool use_viewing_reference_ = false;
  engine::Vector3 viewing_offset_{0.0f, 1.0f, 0.0f};
  bool cancel_touches_on_solve_ = true;
  bool no_collider_logged_ = false;
};

}  // namespace cindral
