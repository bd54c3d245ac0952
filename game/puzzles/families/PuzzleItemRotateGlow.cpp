/*
 * Judges a dial by the zones it was rested in and their order, then turns it back to its rest.
 * Each frame Update first judges the lit zones, then runs the base dial, then lets TrackZones time
 * the dwell. Lighting a zone starts GlowRoutine; a verdict starts FinishRoutine, which holds the
 * dial until it drops returning_ and finishing_. Both are coroutines of the dial and ResetZones
 * stops them all, so a reset has to come before a routine is started. A load does not resume a
 * return but puts the dial at its rest at once.
 */
#include "game/puzzles/families/PuzzleItemRotateGlow.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/scenefx/textures/MaterialTimeAnimator.h"

namespace cindral {

using engine::Mathf;

// The lit flag is left out because it is run-time state, which ResetZones clears at the wake.
void GlowZone::RegisterStruct(engine::StructBuilder<GlowZone>& b) {
  b.Field("Renderer", &GlowZone::zone_renderer)
      .Field("StartAngle", &GlowZone::start_angle)
      .Field("EndAngle", &GlowZone::end_angle)
      .Field("Effect", &GlowZone::effect);
}

void RotateGlowState::RegisterFields(SavedStateBuilder<RotateGlowState>& b) {
  b.Base<PuzzleItemRotatableState>()
      .Field("CheckOrder", &RotateGlowState::check_order)
      .Field("Returning", &RotateGlowState::returning);
}

void PuzzleItemRotateGlow::Awake() {
  PuzzleItemRotatable::Awake();
  InitZones();
}

void PuzzleItemRotateGlow::Start() {
  PuzzleItemRotatable::Start();
  // A load that came before the start could not wake the dial itself; Update has to run once to
  // lift the lock.
  if (unlock_after_load_) Wake();
}

void PuzzleItemRotateGlow::SetZones(std::vector<GlowZone> zones) {
  zones_ = std::move(zones);
  if (HasAwoken()) InitZones();
}

void PuzzleItemRotateGlow::InitZones() {
  for (GlowZone& zone : zones_) {
    engine::Renderer* renderer = zone.zone_renderer.Get();
    SetGlow(renderer, 0.0f);
    // An effect set by hand is kept; a zone whose object has no animator stays without one, and
    // SetEffects passes over it.
    if (renderer != nullptr && zone.effect.Get() == nullptr)
      zone.effect = renderer->GetGameObject()->GetComponent<MaterialTimeAnimator>();
  }
  // lit_zones_ and candidate_ are indices into zones_, so they must not outlive a replaced list.
  ResetZones();
}

// Forgets what was lit but leaves the materials as they are; callers set glow and colour
// themselves. The dwell timer needs no reset, since with candidate_ at -1 the next zone entered
// starts it from zero.
void PuzzleItemRotateGlow::ResetZones() {
  lit_zones_.clear();
  candidate_ = -1;
  StopAllCoroutines();
  running_glows_.clear();
  for (GlowZone& zone : zones_) zone.lit = false;
}

// The error is logged once per dial, not per zone. InitZones calls this for each zone, so a
// missing renderer shows up at the wake.
void PuzzleItemRotateGlow::SetGlow(engine::Renderer* renderer, float value) {
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  if (material == nullptr) {
    if (!missing_renderer_logged_) {
      missing_renderer_logged_ = true;
      engine::Log::Error(engine::Str("A zone of ", GetGameObject()->Path(),
                                     " has no renderer with a material; it does not light"),
                         this);
    }
    return;
  }
  material->SetFloat(glow_property_, value);
}

void PuzzleItemRotateGlow::SetColour(engine::Renderer* renderer, const engine::Color& colour) {
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  if (material == nullptr) return;
  engine::Color c = colour;
  // The material's own alpha is kept, so the configured colours change only red, green and blue.
  c.a = material->GetColor(colour_property_).a;
  material->SetColor(colour_property_, c);
}

bool PuzzleItemRotateGlow::IsGlowing() const {
  for (const auto& [key, routine] : running_glows_)
    if (!routine.IsDone()) return true;
  return false;
}

bool PuzzleItemRotateGlow::CanStop() const { return !IsGlowing(); }

// Returns the reason the dial cannot be solved, or an empty string if none is found. Update judges
// from four lit zones up and OrderMatches needs equal counts, so an order of three can never
// match.
std::string PuzzleItemRotateGlow::NoWayToSolve() const {
  if (zones_.empty()) return "no zones";
  if (solution_order_.empty()) return "no solution order";
  // The order is checked once more than three zones are lit, each zone lit once.
  if (solution_order_.size() < 4)
    return engine::Str("a solution order of ", solution_order_.size(),
                       " zones, where four or more are lit before the order is checked");
  std::vector<const engine::Renderer*> named;
  for (const engine::Ref<engine::Renderer>& renderer : solution_order_) {
    const engine::Renderer* wanted = renderer.Get();
    bool lit_by_a_zone = wanted != nullptr && std::any_of(zones_.begin(), zones_.end(),
                                                           [&](const GlowZone& zone) {
                                                             return zone.zone_renderer.Get() ==
                                                                    wanted;
                                                           });
    if (!lit_by_a_zone) return "a solution order naming a renderer no zone lights";
    if (std::find(named.begin(), named.end(), wanted) != named.end())
      return "a solution order naming one zone twice, which lights once";
    named.push_back(wanted);
  }
  return {};
}

// A zone without a renderer still counts as lit and gives a null entry here.
std::vector<engine::Renderer*> PuzzleItemRotateGlow::LitRenderers() const {
  std::vector<engine::Renderer*> lit;
  for (int index : lit_zones_) lit.push_back(zones_[index].zone_renderer.Get());
  return lit;
}

// Lit zones are compared by renderer, place by place. The counts must agree too: A, B, C, D, E lit
// against a solution of A, B, C, D fails, although the first four are right.
bool PuzzleItemRotateGlow::OrderMatches() const {
  if (lit_zones_.size() != solution_order_.size()) return false;
  for (size_t i = 0; i < lit_zones_.size(); ++i) {
    if (zones_[lit_zones_[i]].zone_renderer.Get() != solution_order_[i].Get()) return false;
  }
  return true;
}

void PuzzleItemRotateGlow::Update() {
  if (unlock_after_load_) {
    // After the registry's own restore, which brought back the lock of the return.
    unlock_after_load_ = false;
    if (GetState() == kLocked) SetState(kActive);
  }
  // Evaluated once per entry: a solved dial, or one still finishing, is not judged again.
  if (!finishing_ && !IsSolved() && lit_zones_.size() > 3 && !IsGlowing() && !IsTouched()) {
    // With CheckOrder off even the right order fails.
    bool success = check_order_ && OrderMatches();
    if (success) {
      ItemSolved();
      StopAllCoroutines();
      running_glows_.clear();
      // Disabled before FinishRoutine starts, so the routine, which locks only an active dial and
      // unlocks only a locked one, leaves a solved dial disabled.
      SetState(kDisabled);
    } else {
      ResetZones();
    }
    // Raised before the start, because the routine clears it at its end; set afterwards, it could
    // stay up for good if the routine ended at once.
    finishing_ = true;
    StartCoroutine(FinishRoutine(success));
  }
  PuzzleItemRotatable::Update();
  // Zones passed on the way back must not light.
  if (!returning_) TrackZones();
}

void PuzzleItemRotateGlow::TrackZones() {
  const float a = Angle();
  int z = -1;
  for (size_t i = 0; i < zones_.size(); ++i) {
    // Both bounds are exclusive: a zone from 100 to 140 does not hold 100 itself. Where zones
    // overlap the later one in the list wins, and a zone from 350 to 10 holds no angle at all.
    if (zones_[i].start_angle < a && a < zones_[i].end_angle) z = static_cast<int>(i);
  }
  if (z < 0) {
    dwell_timer_ = 0.0f;
    return;
  }
  GlowZone& zone = zones_[z];
  // The frame that enters a zone only makes it the candidate with the timer at zero; time is added
  // from the next frame on. With a DwellTime of 0.6, resting 0.4 seconds lights nothing and 0.8
  // does.
  if (z == candidate_) {
    dwell_timer_ += engine::Time::DeltaTime();
    if (dwell_timer_ > dwell_time_setting_ && !zone.lit) {
      engine::Renderer* renderer = zone.zone_renderer.Get();
      SetColour(renderer, lit_colour_);
      std::string key = renderer != nullptr ? renderer->GetGameObject()->Name() : std::string();
      engine::CoroutineRef routine =
          StartCoroutine(GlowRoutine(zone.zone_renderer, key, glow_rate_));
      // A routine that has already ended has done its erase, so storing it now would leave a dead
      // entry behind.
      if (!routine.IsDone()) running_glows_[key] = routine;
      lit_zones_.push_back(z);
      zone.lit = true;
      if (lit_sound_.IsValid()) lit_sound_.PlayAttached(GetTransform());
      candidate_ = -1;
    }
    return;
  }
  if (!zone.lit && std::find(lit_zones_.begin(), lit_zones_.end(), z) == lit_zones_.end()) {
    candidate_ = z;
    dwell_timer_ = 0.0f;
  }
}

// Raises the glow toward a value v that itself climbs by rate each second, which gives a soft
// start. With a rate of 2 and frames of 0.1 seconds, v goes 0.2, 0.4 and the glow 0.04, 0.112. v
// is not capped at 1: the glow would then only creep toward 1 and the loop might not end. The
// final glow can therefore lie a little above 1.
engine::Coroutine PuzzleItemRotateGlow::GlowRoutine(engine::Ref<engine::Renderer> renderer,
                                                    std::string key, float rate) {
  engine::Renderer* target = renderer.Get();
  engine::Material* material = target != nullptr ? target->Material() : nullptr;
  float v = material != nullptr ? material->GetFloat(glow_property_) : 1.0f;
  while (true) {
    // Fetched again each frame, as the renderer may have gone while the routine was suspended.
    target = renderer.Get();
    material = target != nullptr ? target->Material() : nullptr;
    if (material == nullptr) break;
    float glow = material->GetFloat(glow_property_);
    if (glow >= 1.0f) break;
    float dt = engine::Time::DeltaTime();
    v += rate * dt;
    material->SetFloat(glow_property_, Mathf::Lerp(glow, v, glow_rate_ * dt));
    co_await engine::NextFrame{};
  }
  running_glows_.erase(key);
}

void PuzzleItemRotateGlow::SetEffects(bool enabled) {
  for (GlowZone& zone : zones_) {
    if (engine::Behaviour* effect = zone.effect.Get()) effect->SetEnabled(enabled);
  }
}

// Plays out the verdict: locks an active dial, shows a failure if there was one, turns the dial to
// the nearer rest and gives it back. Zones were already reset by Update on a failure, so they can
// be lit anew afterwards.
engine::Coroutine PuzzleItemRotateGlow::FinishRoutine(bool success) {
  finishing_ = true;
  SetAngle(Angle());
  if (GetState() == kActive) SetState(kLocked);
  returning_ = true;
  // Takes the shorter way round, given an angle within one turn: 345 goes up to 360, 120 goes down
  // to 0, and exactly 180 goes down.
  const float target = TotalAngle() > 180.0f ? 360.0f : 0.0f;
  if (!success) {
    for (GlowZone& zone : zones_) SetColour(zone.zone_renderer.Get(), fail_colour_);
    SetEffects(true);
    for (GlowZone& zone : zones_) SetGlow(zone.zone_renderer.Get(), 0.0f);
    if (fail_sound_.IsValid()) fail_sound_.PlayAttached(GetTransform());
    if (engine::Animation* animation = fail_animation_.Get()) {
      animation->Play();
      engine::AnimationClip* clip = animation->Clip();
      float length = clip != nullptr ? clip->Length() : 0.0f;
      co_await engine::WaitForSeconds{length};
    }
  }
  // The tolerance helps only on the way down, where 0.8 counts as there with a tolerance of 1. On
  // the way up 359.5 leaves a remainder of 359.5, so the dial must reach 360 itself, where the
  // remainder is 0.
  while (std::fabs(std::fmod(TotalAngle(), 360.0f)) > return_tolerance_) {
    co_await engine::NextFrame{};
    float angle = TotalAngle();
    float diff = target - angle;
    // Written as a negated test so that a speed that is not a number is caught along with zero and
    // negative ones.
    if (!(return_speed_ > 0.0f)) {
      if (!return_speed_logged_) {
        return_speed_logged_ = true;
        engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(), "#",
                                       TypeName(), ", field ReturnSpeed: ", return_speed_,
                                       " is no speed; the dial returns at once"),
                           this);
      }
      SetAngle(target);
      continue;
    }
    // Capped at the distance left, so the dial lands on the target instead of swinging past it.
    float step = std::min(std::fabs(diff), return_speed_ * engine::Time::DeltaTime());
    SetAngle(angle + step * Mathf::Sign(diff));
  }
  // The clip may still be playing after the wait and the turn; touches stay locked until it ends.
  while (true) {
    engine::Animation* animation = fail_animation_.Get();
    if (animation == nullptr || !animation->IsPlaying()) break;
    co_await engine::NextFrame{};
  }
  if (!success) SetEffects(false);
  // Clears what the tolerance left over, and brings a dial that went up to 360 back to 0.
  ResetRotation();
  returning_ = false;
  finishing_ = false;
  if (GetState() == kLocked) SetState(kActive);
}

std::unique_ptr<SavedState> PuzzleItemRotateGlow::CreateSavedState() {
  return std::make_unique<RotateGlowState>();
}

void PuzzleItemRotateGlow::SaveState(SavedState& state) {
  PuzzleItemRotatable::SaveState(state);
  if (auto* record = dynamic_cast<RotateGlowState*>(&state)) {
    record->check_order = check_order_;
    // finishing_ is up from the verdict to the end of the return, so a save during the failure
    // animation counts as well.
    record->returning = finishing_;
  }
}

void PuzzleItemRotateGlow::LoadState(const SavedState& state, int version) {
  PuzzleItemRotatable::LoadState(state, version);
  // A record of the rotatable's kind (a save from before the flags were kept) leaves them as
  // they are.
  const auto* record = dynamic_cast<const RotateGlowState*>(&state);
  if (record != nullptr) check_order_ = record->check_order;
  if (IsSolved()) {
    // A solved dial turns back to its rest and stays there: a save taken on the way back would
    // otherwise leave it part way round for good, wherever the save happened to catch it.
    ResetRotation();
    Stop();
    for (const engine::Ref<engine::Renderer>& renderer : solution_order_)
      SetGlow(renderer.Get(), 1.0f);
    return;
  }
  // A solved dial saved on its way back carries this flag too, but has already been dealt with
  // above.
  if (record == nullptr || !record->returning) return;
  // Saved on its way back after a wrong order: the return's end, at once. Left locked part way
  // round, the dial would never take a touch again.
  ResetRotation();
  Stop();
  // This also stops a FinishRoutine still running in this dial, so the effects and both flags it
  // would have cleared are cleared here by hand.
  ResetZones();
  SetEffects(false);
  returning_ = false;
  finishing_ = false;
  unlock_after_load_ = true;
  if (HasStarted()) Wake();
}

// Both messages write the same flag, so the later call wins.
void PuzzleItemRotateGlow::RegisterType(engine::TypeBuilder<PuzzleItemRotateGlow>& t) {
  using C = PuzzleItemRotateGlow;
  t.Base<PuzzleItemRotatable>()
      .Field("Zones", &C::zones_)
      .Field("FailAnimation", &C::fail_animation_)
      .Field("SolutionOrder", &C::solution_order_)
      .Field("ColourProperty", &C::colour_property_)
      .Field("GlowProperty", &C::glow_property_)
      .Field("LitColour", &C::lit_colour_)
      .Field("FailColour", &C::fail_colour_)
      .Field("GlowRate", &C::glow_rate_)
      .Field("SpareRate", &C::spare_rate_)
      .Field("ReturnSpeed", &C::return_speed_)
      .Field("ReturnTolerance", &C::return_tolerance_)
      .Field("SpareTime", &C::spare_time_)
      .Field("DwellTime", &C::dwell_time_setting_)
      .Field("LitSound", &C::lit_sound_)
      .Field("FailSound", &C::fail_sound_)
      .Field("CheckOrder", &C::check_order_)
      .Message("set_CheckOrder", &C::set_CheckOrder)
      .Message("set_CanSolve", &C::set_CanSolve);
}

}  // namespace cindral
