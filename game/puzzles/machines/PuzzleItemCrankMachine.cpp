/*
 * Drives a machine's animation from the speed of a crank, while a selector picks the stop a
 * carrier travels to. Update turns the crank's speed into one step per frame, which scrubs the
 * loop clip while the selector is unsolved, the main clip once it is solved, and the loop again
 * after the final clip has ended. None of this happens before the gate is solved. The selector's
 * settled event only stores the current stop; the carrier moves there over later frames, after its
 * tokens are home. Start must run first, as it looks up the states Update needs.
 */
#include "game/puzzles/machines/PuzzleItemCrankMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

namespace {
// Distance below which the carrier counts as at its stop and a token as back in its place.
constexpr float kArrived = 0.001f;
}

void PuzzleItemCrankMachine::Start() {
  PuzzleItem::Start();
  engine::Animation* animation = machine_animation_.Get();
  engine::AnimationClip* main = main_clip_.Get();
  engine::AnimationClip* final_clip = final_clip_.Get();
  engine::AnimationClip* loop = loop_clip_.Get();
  engine::AnimationClip* extra = extra_clip_.Get();
  // All five are needed together. If one is missing the states stay null, and Update then returns
  // before it moves even the carrier.
  if (animation != nullptr && main != nullptr && final_clip != nullptr && loop != nullptr &&
      extra != nullptr) {
    for (engine::AnimationClip* clip : {main, final_clip, loop, extra}) {
      if (animation->GetState(clip->Name()) == nullptr) animation->AddClip(clip, clip->Name());
    }
    main_state_ = animation->GetState(main->Name());
    final_state_ = animation->GetState(final_clip->Name());
    loop_state_ = animation->GetState(loop->Name());
    extra_state_ = animation->GetState(extra->Name());
    if (auto* s = main_state_.Get()) s->SetLayer(0);
    if (auto* s = final_state_.Get()) s->SetLayer(0);
    // The loop sits on its own layer and is additive, so it adds its motion to the layer 0 pose
    // instead of replacing it.
    if (auto* s = loop_state_.Get()) {
      s->SetLayer(1);
      s->SetWrapMode(engine::WrapMode::Loop);
      s->SetBlendMode(engine::AnimationBlendMode::Additive);
    }
    if (auto* s = extra_state_.Get()) {
      s->SetLayer(2);
      s->SetBlendMode(engine::AnimationBlendMode::Additive);
    }
    animation->Play(main->Name());
    // Speed 0 leaves the clip's time to the crank alone.
    if (auto* s = main_state_.Get()) s->SetSpeed(0.0f);
  }
  if (PuzzleItemRotateBetweenPointsWithSegments* selector = selector_.Get()) {
    settled_ = selector->SettledOnSegment.Add(this, &PuzzleItemCrankMachine::OnSettledOnSegment);
  }
  // Kept index for index with tokens_, so an empty token still gets an entry. The positions are
  // local, which lets them stay valid while the carrier moves.
  token_starts_.clear();
  for (const auto& ref : tokens_) {
    const engine::Transform* token = ref.Get();
    token_starts_.push_back(token != nullptr ? token->LocalPosition() : Vector3::Zero());
  }
  if (engine::AudioClip* clip = travel_loop_clip_.Get()) {
    engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    travel_loop_ = source;
  }
  // The event reports only later changes, so the first stop is read from the selector here.
  if (const auto* selector = selector_.Get()) current_stop_ = StopFor(selector->CurrentSegment());
}

void PuzzleItemCrankMachine::OnDestroy() {
  settled_.Reset();
  PuzzleItem::OnDestroy();
}

// Returns null for a segment outside the list, which leaves the carrier where it is. With 3 stops,
// segments 0 to 2 are valid and 3 is not. The error is logged once per machine, not for each bad
// segment.
engine::Transform* PuzzleItemCrankMachine::StopFor(int segment) {
  if (segment >= 0 && segment < static_cast<int>(stops_.size()))
    return stops_[static_cast<size_t>(segment)].Get();
  if (!stops_logged_) {
    stops_logged_ = true;
    engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(),
                                   "#PuzzleItemCrankMachine, field Stops: no stop for segment ",
                                   segment, " (", stops_.size(), " stops); the carrier stays"),
                       this);
  }
  return nullptr;
}

void PuzzleItemCrankMachine::OnSettledOnSegment(
    engine::Object*, const PuzzleItemRotateBetweenPointsWithSegments::SegmentEventArgs& args) {
  current_stop_ = StopFor(args.new_segment);
}

void PuzzleItemCrankMachine::PlayExtra() {
  engine::Animation* animation = machine_animation_.Get();
  engine::AnimationClip* extra = extra_clip_.Get();
  if (animation != nullptr && extra != nullptr) animation->Play(extra->Name());
  if (engine::AudioClip* sound = extra_sound_.Get())
    GameUtils::PlayOneShot(sound, AmbientAudioManager::EffectsGroup(), 1.0f);
}

// A machine without a gate item counts as open. The flag keeps the warning to one, since this is
// asked every frame.
bool PuzzleItemCrankMachine::GateSolved() {
  PuzzleItem* gate = gate_item_.Get();
  if (gate != nullptr) return gate->IsSolved();
  // Nothing to wait for: the machine is not gated.
  if (!gate_logged_) {
    gate_logged_ = true;
    engine::Log::Warning(engine::Str(GetGameObject()->Path(),
                                     "#PuzzleItemCrankMachine has no GateItem; it is not gated"),
                         this);
  }
  return true;
}

bool PuzzleItemCrankMachine::IsPlaying(engine::Animation* animation,
                                       const engine::AnimationClip* clip) {
  return animation != nullptr && clip != nullptr && animation->IsPlaying(clip->Name());
}

// The length is a divisor in the scrubbing steps, so a clip without a positive length is refused.
// One flag serves all states, so only the first such clip is logged. The state must not be null.
bool PuzzleItemCrankMachine::LengthOf(const engine::AnimationState* state, float& length) {
  length = state->Length();
  if (length > 0.0f) return true;
  if (!length_logged_) {
    length_logged_ = true;
    engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(),
                                   "#PuzzleItemCrankMachine: the clip of state '", state->Name(),
                                   "' has length 0; it is not scrubbed"),
                       this);
  }
  return false;
}

void PuzzleItemCrankMachine::Update() {
  engine::Animation* animation = machine_animation_.Get();
  PuzzleItemRotatable* crank = crank_.Get();
  PuzzleItemRotateBetweenPointsWithSegments* selector = selector_.Get();
  engine::AnimationState* main = main_state_.Get();
  if (animation == nullptr || crank == nullptr || selector == nullptr || main == nullptr ||
      loop_state_.Get() == nullptr)
    return;
  const float dt = engine::Time::DeltaTime();
  // Per frame, not per second: the crank's pace is the frame's.
  crank_step_ = crank->AngularVelocity() * kCrankStep;
  if (GateSolved()) {
    if (IsSolved()) {
      // Puts a solved machine whose final clip is not playing straight into its end pose. The time
      // is written as exactly 1, which the equality test below relies on.
      engine::AnimationState* final_state = final_state_.Get();
      if (!IsPlaying(animation, final_clip_.Get()) && final_clip_.Get() != nullptr) {
        animation->Play(final_clip_.Get()->Name());
        if (final_state != nullptr) {
          final_state->SetSpeed(0.0f);
          final_state->SetNormalizedTime(1.0f);
        }
      }
      if (final_state != nullptr && final_state->NormalizedTime() == 1.0f) AdvanceLoop();
    } else if (selector->IsSolved()) {
      // Advancing before the test lets the frame that reaches the end also solve the item.
      // AdvanceMain clamps, so the end is written as 1 and not overshot. A missing final clip does
      // not prevent the solve.
      AdvanceMain();
      if (main->NormalizedTime() == 1.0f) {
        if (engine::AnimationClip* final_clip = final_clip_.Get())
          animation->Play(final_clip->Name());
        ItemSolved();
      }
    } else {
      if (!IsPlaying(animation, main_clip_.Get())) {
        animation->Play(main->Name());
        main->SetSpeed(0.0f);
      }
      AdvanceLoop();
    }
  }
  // Outside the gate test on purpose of order: the carrier follows the selector even while the
  // gate is unsolved, and only the tokens stay put.
  MoveCarrierAndTokens(dt);
}

void PuzzleItemCrankMachine::AdvanceLoop() {
  engine::Animation* animation = machine_animation_.Get();
  engine::AnimationState* loop = loop_state_.Get();
  if (animation == nullptr || loop == nullptr) return;
  float length = 0.0f;
  if (!LengthOf(loop, length)) return;
  if (!loop->Enabled()) animation->Play(loop->Name());
  loop->SetSpeed(0.0f);
  // Wraps so that the crank can turn without end: progress 0.9 with a step of 0.5 on a clip of
  // length 2 gives 1.15, which becomes 0.15.
  loop_progress_ = Mathf::Repeat(loop_progress_ + crank_step_ / length, 1.0f);
  loop->SetNormalizedTime(loop_progress_);
  // With the speed at 0, sampling here applies the new time to the pose at once.
  animation->Sample();
}

void PuzzleItemCrankMachine::AdvanceMain() {
  engine::Animation* animation = machine_animation_.Get();
  engine::AnimationState* main = main_state_.Get();
  if (animation == nullptr || main == nullptr) return;
  float length = 0.0f;
  if (!LengthOf(main, length)) return;
  if (!main->Enabled()) animation->Play(main->Name());
  main->SetSpeed(0.0f);
  // Progress is signed so that cranking either way from the start opens the machine, and the clip
  // sees only its size. With length 2, progress -0.5 and a step of 0.4 give -0.3, shown at time
  // 0.3; turning on through 0 makes the time rise again.
  main_progress_ = std::clamp(main_progress_ + crank_step_ / length, -1.0f, 1.0f);
  main->SetNormalizedTime(std::abs(main_progress_));
  animation->Sample();
}

Vector3 PuzzleItemCrankMachine::DropPoint(const engine::Transform* token) const {
  const engine::Collider* surface = drop_surface_.Get();
  const Vector3 at = token->Position();
  if (surface == nullptr) return at;
  const Vector3 forward = token->Forward();
  engine::RaycastHit hit;
  // The ray starts one forward length behind the token, so a surface the token already touches can
  // still be hit. A miss returns the token's own position, which leaves it in place.
  if (surface->Raycast(engine::Ray(at - forward, forward), hit, 2.0f)) return hit.point;
  return at;
}

void PuzzleItemCrankMachine::MoveCarrierAndTokens(float dt) {
  engine::Transform* stop = current_stop_.Get();
  engine::Transform* carrier = carrier_.Get();
  if (stop == nullptr || carrier == nullptr) return;
  // Measured before anything moves, so arrival is noticed on the frame after the carrier lands.
  const float gap = Vector3::Distance(carrier->Position(), stop->Position());
  const bool gate = GateSolved();
  if (gate) {
    if (gap < kArrived) {
      for (const auto& ref : tokens_) {
        if (engine::Transform* token = ref.Get())
          token->SetPosition(
              Vector3::MoveTowards(token->Position(), DropPoint(token), token_speed_ * dt));
      }
    } else {
      // Checked after each token's move, so the carrier can leave on the same frame the last token
      // gets home. At speed 2 and a dt of 0.02 a token covers 0.04 a frame, so one 0.1 away needs
      // three frames.
      bool all_home = true;
      for (size_t i = 0; i < tokens_.size() && i < token_starts_.size(); ++i) {
        engine::Transform* token = tokens_[i].Get();
        if (token == nullptr) continue;
        // Back to where it rides on the carrier.
        token->SetLocalPosition(
            Vector3::MoveTowards(token->LocalPosition(), token_starts_[i], token_speed_ * dt));
        if (Vector3::Distance(token->LocalPosition(), token_starts_[i]) >= kArrived)
          all_home = false;
      }
      // The carrier waits for its tokens.
      if (!all_home) return;
    }
  }
  engine::AudioSource* loop = travel_loop_.Get();
  if (gap < kArrived) {
    // A playing loop marks that the carrier was travelling, so the arrival sound is played once
    // and not on every frame at rest. With the gate unsolved the loop ends without it.
    if (loop != nullptr && loop->IsPlaying()) {
      loop->Stop();
      if (gate) {
        if (engine::AudioClip* arrive = arrive_clip_.Get())
          GameUtils::PlayOneShot(arrive, AmbientAudioManager::EffectsGroup(), 1.0f);
      }
    }
    return;
  }
  carrier->SetPosition(
      Vector3::MoveTowards(carrier->Position(), stop->Position(), carrier_speed_ * dt));
  if (loop != nullptr && !loop->IsPlaying()) {
    const engine::AudioClip* clip = loop->Clip();
    const float length = clip != nullptr ? clip->Length() : 0.0f;
    // Starts each journey at a random place in the sound. The factor keeps the draw short of the
    // end: at most 3.996 for a clip of length 4.
    loop->SetTime(length > 0.0f ? MathUtil::RandomRange(0.0f, length * 0.999f) : 0.0f);
    loop->Play();
  }
}

// Lists only the configured references and speeds. Progress, the current stop and the token starts
// are working state and stay out.
void PuzzleItemCrankMachine::RegisterType(engine::TypeBuilder<PuzzleItemCrankMachine>& t) {
  using C = PuzzleItemCrankMachine;
  t.Base<PuzzleItem>()
      .Field("MachineAnimation", &C::machine_animation_)
      .Field("Crank", &C::crank_)
      .Field("Selector", &C::selector_)
      .Field("GateItem", &C::gate_item_)
      .Field("MainClip", &C::main_clip_)
      .Field("FinalClip", &C::final_clip_)
      .Field("LoopClip", &C::loop_clip_)
      .Field("ExtraClip", &C::extra_clip_)
      .Field("Carrier", &C::carrier_)
      .Field("CarrierSpeed", &C::carrier_speed_)
      .Field("TokenSpeed", &C::token_speed_)
      .Field("Stops", &C::stops_)
      .Field("Tokens", &C::tokens_)
      .Field("DropSurface", &C::drop_surface_)
      .Field("TravelLoopClip", &C::travel_loop_clip_)
      .Field("ArriveClip", &C::arrive_clip_)
      .Field("ExtraSound", &C::extra_sound_)
      .Message("PlayExtra", &C::PlayExtra);
}

}  // namespace cindral
