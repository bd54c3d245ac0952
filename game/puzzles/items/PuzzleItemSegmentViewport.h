#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/camera/StateMarker.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class PuzzleItemScreenSpace;
class TouchInterface;
class TouchRecord;

// The nodes of the network that are live while the dial rests on one segment.
struct SegmentNodeConnections {
  int segment = 0;
  std::vector<engine::Ref<StateMarker>> active_nodes;

  static void RegisterStruct(engine::StructBuilder<SegmentNodeConnections>& b);
};

// A viewport puzzle: a segment dial re-links a network of node markers (its children), live
// per segment as Connections lists them, and a tracer dot is dragged along the live links to
// the goal node, which solves the viewport. Touches on the dot go to the tracer, all others to
// the dial; a tint shows whether the dial rests exactly on a segment.
class PuzzleItemSegmentViewport : public PuzzleItem {
 public:
  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);

  float TintFade() const { return tint_fade_; }
  const std::vector<engine::Ref<StateMarker>>& NodeMarkers() const { return node_markers_; }

  void SetGoalNode(StateMarker* goal) { goal_node_ = goal; }
  void SetDial(PuzzleItemRotateSegments* dial) { dial_ = dial; }
  void SetConnections(std::vector<SegmentNodeConnections> connections) {
    connections_ = std::move(connections);
  }
  void SetTracer(PuzzleItemScreenSpace* tracer) { tracer_ = tracer; }
  void SetTracerDepth(float depth) { tracer_depth_ = depth; }
  void SetTint(engine::SpriteRenderer* tint) { tint_ = tint; }
  void SetTintColours(const engine::Color& on_segment, const engine::Color& off_segment) {
    on_segment_colour_ = on_segment;
    off_segment_colour_ = off_segment;
  }
  void SetTintFadeTime(float seconds) { tint_fade_time_ = seconds; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSegmentViewport>& t);

 private:
  void OnSegmentChange(engine::Object* sender,
                       const PuzzleItemRotateSegments::SegmentChangeEventArgs& args);
  void OnReached(engine::Object* sender, const engine::EventArgs& args);

  engine::Ref<StateMarker> goal_node_;
  engine::Ref<PuzzleItemRotateSegments> dial_;
  std::vector<SegmentNodeConnections> connections_;
  engine::Ref<PuzzleItemScreenSpace> tracer_;
  float tracer_depth_ = 10.0f;
  engine::Ref<engine::SpriteRenderer> tint_;
  engine::Color on_segment_colour_{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color off_segment_colour_{0.0f, 0.0f, 0.0f, 0.0f};
  float tint_fade_time_ = 1.0f;

  std::vector<engine::Ref<StateMarker>> node_markers_;
  engine::Ref<TouchInterface> dial_touch_receiver_;
  float tint_fade_ = 0.0f;
};

}  // namespace cindral
