#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// A mechanism worked by a hand crank that scrubs its animations rather than playing them: a
// looping motion until the segment selector is solved, then the main clip to its end, which
// plays the final clip and solves the item. A carrier travels to the stop the selector picks;
// once the gate item is solved its tokens drop onto a surface when it arrives and rise back to
// it before it leaves.
class PuzzleItemCrankMachine : public PuzzleItem {
 public:
  // A crank turning at one degree per second moves a clip by this many seconds a frame.
  static constexpr float kCrankStep = 0.0005f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnSettledOnSegment(engine::Object* sender,
                          const PuzzleItemRotateBetweenPointsWithSegments::SegmentEventArgs& args);
  // For animation events and level messages.
  void PlayExtra();

  float MainProgress() const { return main_progress_; }
  float LoopProgress() const { return loop_progress_; }
  float CrankStep() const { return crank_step_; }
  engine::Transform* CurrentStop() const { return current_stop_.Get(); }
  engine::AudioSource* TravelLoop() const { return travel_loop_.Get(); }

  void SetMachine(engine::Animation* animation, PuzzleItemRotatable* crank,
                  PuzzleItemRotateBetweenPointsWithSegments* selector, PuzzleItem* gate) {
    machine_animation_ = animation;
    crank_ = crank;
    selector_ = selector;
    gate_item_ = gate;
  }
  void SetClips(engine::AnimationClip* main, engine::AnimationClip* final_clip,
                engine::AnimationClip* loop, engine::AnimationClip* extra) {
    main_clip_ = main;
    final_clip_ = final_clip;
    loop_clip_ = loop;
    extra_clip_ = extra;
  }
  void SetCarrier(engine::Transform* carrier, std::vector<engine::Ref<engine::Transform>> stops,
                  std::vector<engine::Ref<engine::Transform>> tokens, engine::Collider* surface) {
    carrier_ = carrier;
    stops_ = std::move(stops);
    tokens_ = std::move(tokens);
    drop_surface_ = surface;
  }
  void SetSpeeds(float carrier_speed, float token_speed) {
    carrier_speed_ = carrier_speed;
    token_speed_ = token_speed;
  }
  void SetSounds(engine::AudioClip* travel_loop, engine::AudioClip* arrive,
                 engine::AudioClip* extra) {
    travel_loop_clip_ = travel_loop;
    arrive_clip_ = arrive;
    extra_sound_ = extra;
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemCrankMachine>& t);

 private:
  bool GateSolved();
  engine::Transform* StopFor(int segment);
  void AdvanceLoop();
  void AdvanceMain();
  void MoveCarrierAndTokens(float dt);
  engine::Vector3 DropPoint(const engine::Transform* token) const;
  static bool IsPlaying(engine::Animation* animation, const engine::AnimationClip* clip);
  // Progress per crank step over a state's length; false (logged once) for a length of 0.
  bool LengthOf(const engine::AnimationState* state, float& length);

  engine::Ref<engine::Animation> machine_animation_;
  engine::Ref<PuzzleItemRotatable> crank_;
  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> selector_;
  engine::Ref<PuzzleItem> gate_item_;
  engine::Ref<engine::AnimationClip> main_clip_;
  engine::Ref<engine::AnimationClip> final_clip_;
  engine::Ref<engine::AnimationClip> loop_clip_;
  engine::Ref<engine::AnimationClip> extra_clip_;
  engine::Ref<engine::Transform> carrier_;
  float carrier_speed_ = 1.0f;
  float token_speed_ = 1.0f;
  std::vector<engine::Ref<engine::Transform>> stops_;
  std::vector<engine::Ref<engine::Transform>> tokens_;
  engine::Ref<engine::Collider> drop_surface_;
  engine::Ref<engine::AudioClip> travel_loop_clip_;
  engine::Ref<engine::AudioClip> arrive_clip_;
  engine::Ref<engine::AudioClip> extra_sound_;

  engine::Ref<engine::AnimationState> main_state_;
  engine::Ref<engine::AnimationState> final_state_;
  engine::Ref<engine::AnimationState> loop_state_;
  engine::Ref<engine::AnimationState> extra_state_;
  float main_progress_ = 0.0f;
  float loop_progress_ = 0.0f;
  float crank_step_ = 0.0f;
  engine::Ref<engine::Transform> current_stop_;
  std::vector<engine::Vector3> token_starts_;
  engine::Ref<engine::AudioSource> travel_loop_;
  engine::ScopedSubscription settled_;
  bool stops_logged_ = false;
  bool gate_logged_ = false;
  bool length_logged_ = false;
};

}  // namespace cindral
