#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/camera/StateMarker.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace engine {
class Camera;
}

namespace cindral {

class PuzzleItemRotateSegments;
class TouchRecord;

// The saved record of the tracer: the link it is on (component paths) and where the dot is.
struct PuzzleItemScreenSpaceState : PuzzleItemState {
  std::string node_a;
  std::string node_b;
  engine::Vector3 position;

  static void RegisterFields(SavedStateBuilder<PuzzleItemScreenSpaceState>& b) {
    b.Base<PuzzleItemState>()
        .Field("NodeA", &PuzzleItemScreenSpaceState::node_a)
        .Field("NodeB", &PuzzleItemScreenSpaceState::node_b)
        .Field("Position", &PuzzleItemScreenSpaceState::position);
  }
};

// A dot dragged along the live links of a network of node markers, in the plane Depth in front
// of the camera. It follows the finger along the nearest link that shares a node with its own,
// sounds a drag loop as fast as it goes, fades its sprite while its link is not live, keeps a
// follower at the dot (or drawn toward the camera while the dot is not usable), and raises
// Reached when it arrives at the goal node.
class PuzzleItemScreenSpace : public PuzzleItem {
 public:
  // Raised when the dot reaches the goal node; the tracer is the sender.
  engine::Event<engine::EventArgs> Reached;

  void Start() override;
  void Update() override;
  void OnFaceArrived(bool arrived) override { at_face_ = arrived; }

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // Stored as at least 1.
  void SetDepth(float depth);
  float Depth() const { return depth_; }
  void SetGoal(StateMarker* goal) { goal_ = goal; }

  // Both nodes of the current link exist and are live.
  bool IsOnLiveLink() const;
  StateMarker* NodeA() const { return node_a_.Get(); }
  StateMarker* NodeB() const { return node_b_.Get(); }
  bool IsDragging() const { return dragging_; }
  float Fraction() const { return fraction_; }
  float Fade() const { return fade_; }
  const std::vector<engine::Ref<StateMarker>>& ReachableChain() const { return chain_; }
  engine::AudioSource* DragSource() const { return drag_source_.Get(); }

  void SetStartLink(StateMarker* a, StateMarker* b);
  void SetNodes(std::vector<engine::Ref<StateMarker>> nodes) { nodes_ = std::move(nodes); }
  void SetDial(PuzzleItemRotateSegments* dial) { dial_ = dial; }
  void SetPullIn(float pull_in) { pull_in_ = pull_in; }
  void SetFollower(engine::Transform* follower) { follower_ = follower; }
  void SetSprite(engine::SpriteRenderer* sprite) { sprite_ = sprite; }
  void SetFadedColour(const engine::Color& colour) { faded_colour_ = colour; }
  void SetFadeTime(float seconds) { fade_time_ = seconds; }
  void SetDragClip(engine::AudioClip* clip) { drag_clip_ = clip; }
  void SetDragSpeedForFullVolume(float speed) { drag_speed_for_full_volume_ = speed; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // A 0..1 fade moved up or down by dt over a full fade of `duration` seconds; a duration of 0
  // (or less) fades at once.
  static float StepFade(float fade, bool up, float dt, float duration);

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemScreenSpace>& a) {
    a.Raises("Reached", &PuzzleItemScreenSpace::Reached).InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemScreenSpace>& t);

 private:
  void RebuildChain();
  bool InChain(const StateMarker* node) const;
  void UpdateDragVolume(float speed);
  void StopDragSource();
  void Settle(engine::Camera* camera);
  void PlaceFollower();

  engine::Ref<StateMarker> start_node_a_;
  engine::Ref<StateMarker> start_node_b_;
  std::vector<engine::Ref<StateMarker>> nodes_;
  engine::Ref<PuzzleItemRotateSegments> dial_;
  float pull_in_ = 1.0f;
  engine::Ref<engine::Transform> follower_;
  engine::Ref<engine::SpriteRenderer> sprite_;
  engine::Color faded_colour_{0.0f, 0.0f, 0.0f, 0.0f};
  float fade_time_ = 1.0f;
  engine::Ref<engine::AudioClip> drag_clip_;
  float drag_speed_for_full_volume_ = 3.0f;
  float drag_volume_damping_ = 0.5f;
  float depth_ = 10.0f;

  engine::Ref<StateMarker> node_a_;
  engine::Ref<StateMarker> node_b_;
  std::vector<engine::Ref<StateMarker>> chain_;
  engine::Ref<StateMarker> goal_;
  bool dragging_ = false;
  bool at_face_ = false;
  engine::Ref<engine::AudioSource> drag_source_;
  engine::Color rest_colour_{1.0f, 1.0f, 1.0f, 1.0f};
  float fade_ = 1.0f;
  float fraction_ = 0.0f;
  bool restored_link_ = false;
};

}  // namespace cindral
