#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/platform/SliderPathPoint.h"

namespace cindral {

class PuzzleItemSlidingTiles;
class TouchRecord;

// One sliding piece of a tile grid, dragged with one finger in a plane: along one grid axis at
// a time, at most one cell from its point and only towards the first free reachable point.
// Past halfway it takes over the free point; released, it glides onto its point a fixed step
// per frame and clicks. A looping slide sound follows the drag speed.
class SliderPathNetwork : public engine::Behaviour {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kDragging = 1;
  static constexpr int kSettling = 2;

  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  void set_Owner(PuzzleItemSlidingTiles* owner) { owner_ = owner; }
  SliderPathPoint* CurrentPoint() const { return current_point_.Get(); }
  int State() const { return state_; }
  void set_State(int state);
  // With keep_previous false the previous point is freed first.
  void SetCurrentPoint(SliderPathPoint* point, bool keep_previous);
  void SnapToCurrentPoint();
  // The world position the piece may take for a wished one.
  engine::Vector3 ConstrainTarget(const engine::Vector3& target) const;

  const std::vector<engine::Ref<SliderPathPoint>>& ReachablePoints() const { return reachable_; }
  engine::AudioSource* Source() const { return source_.Get(); }
  void SetDragPlaneNormal(const engine::Vector3& local_normal) { plane_normal_ = local_normal; }
  void SetSteps(int row_back, int row_on, int column_back, int column_on) {
    steps_row_back_ = row_back;
    steps_row_on_ = row_on;
    steps_column_back_ = column_back;
    steps_column_on_ = column_on;
  }
  void SetClips(engine::AudioClip* slide, engine::AudioClip* settle) {
    slide_clip_ = slide;
    settle_clip_ = settle;
  }

  static void RegisterType(engine::TypeBuilder<SliderPathNetwork>& t);

 private:
  // The drag plane through the piece; false without a camera or when the ray misses it.
  bool RayOnPlane(TouchRecord& touch, engine::Vector3& hit) const;
  int Steps(int slot) const;

  engine::Ref<engine::AudioClip> slide_clip_;
  engine::Ref<engine::AudioClip> settle_clip_;
  // Reachable points along each neighbour slot.
  int steps_row_back_ = 0;
  int steps_row_on_ = 0;
  int steps_column_back_ = 0;
  int steps_column_on_ = 0;
  engine::Vector3 plane_normal_{0.0f, 1.0f, 0.0f};

  engine::Ref<PuzzleItemSlidingTiles> owner_;
  std::vector<engine::Ref<SliderPathPoint>> reachable_;
  engine::Ref<SliderPathPoint> current_point_;
  engine::Ref<SliderPathPoint> touch_start_point_;
  engine::Ref<engine::AudioSource> source_;
  engine::Vector3 grab_offset_;
  int state_ = kIdle;
};

}  // namespace cindral
