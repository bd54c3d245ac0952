/*
 * Runs one coroutine per entry to fade a material float between an off and an on value.
 * SetEntryState sorts entry indices into two queues and ApplyPending turns those queues into
 * fades, while SetAll fades the whole list and leaves the queues alone. Awake takes the off value
 * from the first entry and Start hooks the follower, whose point reports are passed on to the
 * controller, so entries, box and follower have to be set before those two run.
 */
#include "game/scenefx/setpieces/MaterialFader.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/mechanisms/machines/FaceLockSequence.h"
#include "game/mechanisms/machines/FaceSequenceController.h"
#include "game/mechanisms/path/ChainedPointHandler.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/scenefx/materials/SaveableMaterialState.h"

namespace cindral {

namespace {
using Handler = ChainedPointHandler<MaterialFader>;
// Both follower events end in OnChainedPointReport, so the tag given at Attach is what tells them
// apart.
constexpr int kArrived = 0;
constexpr int kLeft = 1;
}  // namespace

const char* const MaterialFader::kProperty = SaveableMaterialState::kDefaultProperty;

void MaterialFader::Entry::RegisterStruct(engine::StructBuilder<Entry>& b) {
  b.Field("Id", &Entry::id).Field("Renderer", &Entry::renderer);
}

// Only fills in the struct; no fade is started by it.
MaterialFader::FadeRequest MaterialFader::CreateRequest(engine::Renderer* target, float value,
                                                        float duration) {
  FadeRequest request;
  request.target = target;
  request.value = value;
  request.duration = duration;
  return request;
}

void MaterialFader::Awake() {
  // At wake, so that the box has its fader before the controller's start opens doors.
  if (FaceLockSequence* box = box_.Get()) box->SetFader(this);
  engine::Renderer* first = entries_.empty() ? nullptr : entries_[0].renderer.Get();
  if (first == nullptr) {
    engine::Log::Warning(engine::Str("MaterialFader on ", GetGameObject()->Name(),
                                     " has no first renderer; its off value is 0"),
                         this);
    return;
  }
  // Replaces whatever off value was loaded. With no material on the first renderer the old value
  // stays.
  if (engine::Material* material = first->Material()) off_value_ = material->GetFloat(kProperty);
}

void MaterialFader::Start() {
  PathFollower* follower = follower_.Get();
  if (follower == nullptr) return;
  // Behind whatever else listens to the body (its path slider item, a driver), never instead.
  Handler::Attach(follower, this, kArrived, &PathFollower::SlidOverPoint);
  // SlidOverPoint and SlidAwayFromPoint are separate chains, so OnDestroy has to detach from each.
  Handler::Attach(follower, this, kLeft, &PathFollower::SlidAwayFromPoint);
  follows_ = true;
}

void MaterialFader::OnDestroy() {
  PathFollower* follower = follower_.Get();
  // follows_ is set only once both handlers are attached, so a fader destroyed before its Start
  // detaches nothing.
  if (!follows_ || follower == nullptr) return;
  Handler::Detach(follower, this, &PathFollower::SlidOverPoint);
  Handler::Detach(follower, this, &PathFollower::SlidAwayFromPoint);
  follows_ = false;
}

void MaterialFader::OnChainedPointReport(int tag, PathFollower*, PathSliderPoint* point) {
  if (tag == kArrived) {
    OnFollowerArrived(point);
  } else {
    OnFollowerLeft();
  }
}

void MaterialFader::OnFollowerArrived(PathSliderPoint* point) {
  FaceSequenceController* controller = controller_.Get();
  FaceLockSequence* box = box_.Get();
  if (controller == nullptr || box == nullptr) {
    engine::Log::Error("MaterialFader: a box arrived without its controller or box; ignored", this);
    return;
  }
  // The marker moves first, so it is already at the new point when Reset re-evaluates.
  controller->MoveMarker(box, point);
  controller->Reset(box);
}

void MaterialFader::OnFollowerLeft() {
  // A missing controller is passed over quietly here, while an arrival without one logs an error.
  if (FaceSequenceController* controller = controller_.Get()) controller->SetAllEntries(false);
}

// Linear search; with duplicate ids only the first entry can be reached by id, though SetAll still
// fades them all.
size_t MaterialFader::IndexOf(int id) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id == id) return i;
  return entries_.size();
}

void MaterialFader::SetEntryState(int id, bool on) {
  size_t index = IndexOf(id);
  if (index == entries_.size()) {
    engine::Log::Error(engine::Str("MaterialFader on ", GetGameObject()->Name(), " has no entry ",
                                   id, "; nothing is queued"),
                       this);
    return;
  }
  std::vector<size_t>& to = on ? pending_on_ : pending_off_;
  std::vector<size_t>& from = on ? pending_off_ : pending_on_;
  // Leaving the opposite queue makes the last request win: on, then off, for index 0 leaves
  // pending_on_ empty and pending_off_ holding 0. The queues hold indices, not ids, so the entries
  // must not be reordered before ApplyPending.
  from.erase(std::remove(from.begin(), from.end(), index), from.end());
  // A second copy of the index would start two fades on one material, doubling its speed and its
  // sound.
  if (std::find(to.begin(), to.end(), index) == to.end()) to.push_back(index);
}

void MaterialFader::ApplyPending(bool silent) {
  // Has to precede the starts, or it would stop the new fades too. An entry caught in mid-fade and
  // not queued again stays at the value it had reached.
  StopAllCoroutines();
  for (size_t index : pending_on_) StartCoroutine(FadeEntry(index, true, silent));
  for (size_t index : pending_off_) StartCoroutine(FadeEntry(index, false, silent));
  // Each fade has its own copy of its index, so the queues can be emptied while the fades run.
  pending_on_.clear();
  pending_off_.clear();
}

void MaterialFader::SetAll(bool on) {
  StopAllCoroutines();
  for (size_t i = 0; i < entries_.size(); ++i) StartCoroutine(FadeEntry(i, on, false));
}

// An unknown id becomes entries_.size(), an index SetEntryState does not queue, so the answer is
// false.
bool MaterialFader::IsPendingOn(int id) const {
  size_t index = IndexOf(id);
  return std::find(pending_on_.begin(), pending_on_.end(), index) != pending_on_.end();
}

bool MaterialFader::IsPendingOff(int id) const {
  size_t index = IndexOf(id);
  return std::find(pending_off_.begin(), pending_off_.end(), index) != pending_off_.end();
}

// A missing renderer or material also gives 0, so 0 alone does not show that the entry is dark.
float MaterialFader::ValueOf(int id) {
  size_t index = IndexOf(id);
  if (index == entries_.size()) return 0.0f;
  engine::Renderer* renderer = entries_[index].renderer.Get();
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  return material != nullptr ? material->GetFloat(kProperty) : 0.0f;
}

engine::Coroutine MaterialFader::FadeEntry(size_t index, bool on, bool silent) {
  // The target is fixed when the fade starts, whereas fade_rate_ is read again each frame.
  float target = on ? on_value_ : off_value_;
  engine::Renderer* renderer = index < entries_.size() ? entries_[index].renderer.Get() : nullptr;
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  if (material == nullptr) {
    engine::Log::Error(engine::Str("MaterialFader on ", GetGameObject()->Name(),
                                   ": an entry has no renderer or material; it is not faded"),
                       this);
    co_return;
  }
  // Returning before the sound keeps an entry that is already in its state silent.
  if (std::fabs(material->GetFloat(kProperty) - target) <= kArrivalTolerance) co_return;
  if (!silent) (on ? on_sound_ : off_sound_).PlayAttached(GetTransform());
  // The renderer can be destroyed between frames, so it is held as a Ref and looked up again after
  // each wait instead of keeping the raw pointer.
  engine::Ref<engine::Renderer> held(renderer);
  while (true) {
    co_await engine::NextFrame{};
    renderer = held.Get();
    material = renderer != nullptr ? renderer->Material() : nullptr;
    if (material == nullptr) co_return;
    // Covers a share of the remaining distance, so the fade slows as it nears the target. At rate
    // 2 and 1/60 s per frame the share is 1/30: from 0 towards 1 the values run 0.0333, 0.0656 and
    // so on.
    float value = engine::Mathf::Lerp(material->GetFloat(kProperty), target,
                                      fade_rate_ * engine::Time::DeltaTime());
    material->SetFloat(kProperty, value);
    // The shrinking steps would not land on the target in reasonable time, so the fade ends within
    // the tolerance and keeps that value.
    if (std::fabs(value - target) <= kArrivalTolerance) co_return;
  }
}

void MaterialFader::RegisterType(engine::TypeBuilder<MaterialFader>& t) {
  using C = MaterialFader;
  t.Base<engine::Behaviour>()
      .Field("Controller", &C::controller_)
      .Field("Box", &C::box_)
      .Field("Follower", &C::follower_)
      .Field("Entries", &C::entries_)
      .Field("MarkerColour", &C::marker_colour_)
      .Field("OnValue", &C::on_value_)
      .Field("FadeRate", &C::fade_rate_)
      .Field("OnSound", &C::on_sound_)
      .Field("OffSound", &C::off_sound_)
      .Field("OffValue", &C::off_value_);
}

void MaterialFader::SetController(FaceSequenceController* controller) { controller_ = controller; }

// Only Awake hands the fader to the box, so a box set later does not receive it.
void MaterialFader::SetBox(FaceLockSequence* box) { box_ = box; }

void MaterialFader::SetFollower(PathFollower* follower) { follower_ = follower; }

}  // namespace cindral
