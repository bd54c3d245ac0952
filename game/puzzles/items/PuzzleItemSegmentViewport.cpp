/*
 * Connects a dial, a set of child markers and a tracer dot into one puzzle. Start gathers the
 * markers and subscribes to the dial and the tracer; from then on each segment change decides
 * which nodes are live, which in turn decides where the tracer can be dragged. A touch that begins
 * on the viewport is passed on to the tracer or the dial, and the tracer's arrival at the goal
 * solves the viewport.
 */
#include "game/puzzles/items/PuzzleItemSegmentViewport.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/camera/StateMarker.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/items/PuzzleItemScreenSpace.h"

namespace cindral {

void SegmentNodeConnections::RegisterStruct(engine::StructBuilder<SegmentNodeConnections>& b) {
  b.Field("Segment", &SegmentNodeConnections::segment)
      .Field("ActiveNodes", &SegmentNodeConnections::active_nodes);
}

void PuzzleItemSegmentViewport::Start() {
  PuzzleItem::Start();
  node_markers_.clear();
  for (StateMarker* marker : GetGameObject()->GetComponentsInChildren<StateMarker>())
    node_markers_.emplace_back(marker);
  if (PuzzleItemRotateSegments* dial = dial_.Get()) {
    dial->SegmentChange.Add(this, &PuzzleItemSegmentViewport::OnSegmentChange);
    // Kept for OnTouchStart, which hands over the touches that miss the dot. Without a dial it
    // stays null and such a touch is logged as an error.
    dial_touch_receiver_ = dial->GetTouchInterface();
  }
  if (PuzzleItemScreenSpace* tracer = tracer_.Get()) {
    tracer->SetDepth(tracer_depth_);
    tracer->SetGoal(goal_node_.Get());
    // This subscription also makes the tracer end its drag at the goal, since it does so only when
    // Reached has a handler.
    tracer->Reached.Add(this, &PuzzleItemSegmentViewport::OnReached);
  }
  for (const engine::Ref<StateMarker>& marker : node_markers_)
    if (StateMarker* m = marker.Get()) m->SetAmount(tracer_depth_);
}

// All nodes are cleared before any is set, so a node shared by the old and new segments ends up
// live. If segment 0 lists A and B and segment 2 lists B and C, going from 0 to 2 leaves B and C.
void PuzzleItemSegmentViewport::OnSegmentChange(
    engine::Object*, const PuzzleItemRotateSegments::SegmentChangeEventArgs& args) {
  int segment = args.new_segment;
  for (const engine::Ref<StateMarker>& marker : node_markers_)
    if (StateMarker* m = marker.Get()) m->SetIsSet(false);
  // The loop does not stop at the first match: several entries for one segment add up, and a
  // segment without an entry leaves the gathered markers off.
  for (const SegmentNodeConnections& entry : connections_) {
    if (entry.segment != segment) continue;
    for (const engine::Ref<StateMarker>& node : entry.active_nodes)
      if (StateMarker* n = node.Get()) n->SetIsSet(true);
  }
  for (const engine::Ref<StateMarker>& marker : node_markers_)
    if (StateMarker* m = marker.Get()) m->SelectIndex(segment);
}

void PuzzleItemSegmentViewport::OnReached(engine::Object*, const engine::EventArgs&) {
  ItemSolved();
}

void PuzzleItemSegmentViewport::OnTouchStart(TouchRecord& touch) {
  PuzzleItemScreenSpace* tracer = tracer_.Get();
  engine::Collider* dot = tracer != nullptr ? tracer->Collider() : nullptr;
  if (dot == nullptr) return;
  engine::Camera* camera = touch.Camera();
  TouchInterface* own = GetTouchInterface();
  if (camera == nullptr || own == nullptr) return;
  const engine::Vector2& pixel = touch.PixelPosition();
  engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(pixel.x, pixel.y, 0.0f));
  engine::RaycastHit hit;
  // The ray is tested against the dot's collider alone, so other colliders in front of it do not
  // matter.
  TouchInterface* target = dot->Raycast(ray, hit, engine::Mathf::Infinity)
                               ? tracer->GetTouchInterface()
                               : dial_touch_receiver_.Get();
  if (target == nullptr) {
    engine::Log::Error("The viewport has no receiver to hand this touch to", this);
    return;
  }
  own->HandOverAllTouches(target);
}

void PuzzleItemSegmentViewport::Update() {
  PuzzleItemRotateSegments* dial = dial_.Get();
  engine::SpriteRenderer* tint = tint_.Get();
  if (dial == nullptr || tint == nullptr) return;
  // Moving off a segment halfway through a fade turns it back from its current value, without a
  // jump in colour.
  tint_fade_ = PuzzleItemScreenSpace::StepFade(tint_fade_, dial->IsOnSegment(),
                                               engine::Time::DeltaTime(), tint_fade_time_);
  tint->SetColor(engine::Color::Lerp(off_segment_colour_, on_segment_colour_, tint_fade_));
}

// The marker list and the dial's receiver are not fields, as Start derives them from the children
// and the dial.
void PuzzleItemSegmentViewport::RegisterType(engine::TypeBuilder<PuzzleItemSegmentViewport>& t) {
  t.Base<PuzzleItem>()
      .Field("GoalNode", &PuzzleItemSegmentViewport::goal_node_)
      .Field("Dial", &PuzzleItemSegmentViewport::dial_)
      .Field("Connections", &PuzzleItemSegmentViewport::connections_)
      .Field("Tracer", &PuzzleItemSegmentViewport::tracer_)
      .Field("TracerDepth", &PuzzleItemSegmentViewport::tracer_depth_)
      .Field("Tint", &PuzzleItemSegmentViewport::tint_)
      .Field("OnSegmentColour", &PuzzleItemSegmentViewport::on_segment_colour_)
      .Field("OffSegmentColour", &PuzzleItemSegmentViewport::off_segment_colour_)
      .Field("TintFadeTime", &PuzzleItemSegmentViewport::tint_fade_time_)
      .Message("OnTouchStart", &PuzzleItemSegmentViewport::OnTouchStart);
}

}  // namespace cindral
