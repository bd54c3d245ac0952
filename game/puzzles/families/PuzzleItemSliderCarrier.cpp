/*
 * Keeps a set of sliders and a rotate button from moving at the same time, and decides which
 * sliders ride on the turning part. Update first settles who may move, then measures the sliders'
 * distances from the carrier's centre, changes parents to match and tests for the solve. The limit
 * events write the same away_ flags between updates, and the next Update that finds the sliders
 * still measures them anew. Start has to fill away_ and subscribe before those events count. A
 * solved save is restored from the target poses, not from stored slider poses.
 */
#include "game/puzzles/families/PuzzleItemSliderCarrier.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Transform;
using engine::Vector3;

void PuzzleItemSliderCarrier::Start() {
  PuzzleItem::Start();
  away_.clear();
  for (const engine::Ref<PuzzleItemCollidingSlider>& ref : sliders_) {
    // One flag per entry, even for a missing slider, so that away_ and sliders_ share their
    // indices. The flag starts at 1; a slider at exactly 0.25 is not beyond the limit, so the
    // first measuring Update clears it and logs that the slider is back.
    away_.push_back(1);
    PuzzleItemCollidingSlider* slider = ref.Get();
    if (slider == nullptr) {
      engine::Log::Error(engine::Str("PuzzleItemSliderCarrier '", GetGameObject()->Name(),
                                     "': a missing slider is skipped"),
                         this);
      continue;
    }
    slider->UpperLimitHit.Add(this, &PuzzleItemSliderCarrier::OnUpperLimitHit);
    slider->LowerLimitHit.Add(this, &PuzzleItemSliderCarrier::OnLowerLimitHit);
    slider->UpperLimitReleased.Add(this, &PuzzleItemSliderCarrier::OnUpperLimitReleased);
    slider->SetAutoMoving(false, 0.0f);
    slider->SetRestorePositionOnLoad(false);
  }
  if (PuzzleItemRotateButton* button = rotate_button_.Get()) button->set_RestoreAngleOnLoad(false);
}

int PuzzleItemSliderCarrier::IndexOf(const engine::Object* sender) const {
  for (size_t i = 0; i < sliders_.size(); ++i)
    if (sender != nullptr && sliders_[i].Get() == sender) return static_cast<int>(i);
  return -1;
}

bool PuzzleItemSliderCarrier::IsCarried(const PuzzleItemCollidingSlider& slider) const {
  return slider.GetTransform()->Parent() == GetTransform();
}

bool PuzzleItemSliderCarrier::AllOnTargets() const {
  // Sliders and targets pair by index up to the shorter list. A slot without a target is passed
  // over, a target without a slider fails the test, and an empty target list counts as all on
  // target.
  for (size_t k = 0; k < sliders_.size() && k < targets_.size(); ++k) {
    const Transform* target = targets_[k].Get();
    const PuzzleItemCollidingSlider* slider = sliders_[k].Get();
    if (target == nullptr) continue;
    if (slider == nullptr) return false;
    const Transform* pose = slider->GetTransform();
    if (!MathUtil::ApproxEqualVector3(pose->Position(), target->Position(), 0.01f) ||
        !MathUtil::ApproxEqualQuaternion(pose->Rotation(), target->Rotation(), 0.01f))
      return false;
  }
  return true;
}

void PuzzleItemSliderCarrier::Update() {
  // Covers a slider list set after Start: added entries count as away until they are measured.
  away_.resize(sliders_.size(), 1);
  PuzzleItemRotateButton* button = rotate_button_.Get();
  if (button != nullptr && button->IsMoving()) {
    for (const engine::Ref<PuzzleItemCollidingSlider>& ref : sliders_)
      if (PuzzleItemCollidingSlider* slider = ref.Get()) slider->SetState(kDisabled);
  } else {
    for (const engine::Ref<PuzzleItemCollidingSlider>& ref : sliders_) {
      PuzzleItemCollidingSlider* slider = ref.Get();
      // An active slider is passed over, so hit points are taken again only after a freeze, when
      // the turn may have moved the carried ones.
      if (slider == nullptr || slider->GetState() == kActive) continue;
      slider->SetState(kActive);
      slider->CacheHitPointPositions();
    }
  }
  for (const engine::Ref<PuzzleItemCollidingSlider>& ref : sliders_) {
    PuzzleItemCollidingSlider* slider = ref.Get();
    if (slider != nullptr && (slider->IsTouched() || slider->IsMoving())) {
      if (button != nullptr) button->SetState(kDisabled);
      // Leaving here keeps flags, parents and the solve test untouched until the sliders are
      // still.
      return;
    }
  }
  Transform* carrier = GetTransform();
  for (size_t i = 0; i < sliders_.size(); ++i) {
    PuzzleItemCollidingSlider* slider = sliders_[i].Get();
    if (slider == nullptr) continue;
    Transform* transform = slider->GetTransform();
    const bool away = (transform->Position() - carrier->Position()).Magnitude() > kAwayDistance;
    if (away != (away_[i] != 0)) {
      engine::Log::Info(
          engine::Str("PuzzleItemSliderCarrier: ", slider->GetGameObject()->Name(),
                      away ? " is pushed away from the centre" : " is back at the centre"),
          this);
      away_[i] = away ? 1 : 0;
    }
    Transform* new_parent = nullptr;
    bool move = false;
    // Parents change only when flag and parent disagree, so a slider is not flipped again on each
    // frame. At 0.3 under the base it goes to the carrier; at 0.2 under the carrier it goes to the
    // carrier's parent.
    if (away_[i] != 0 && transform->Parent() != carrier) {
      new_parent = carrier;
      move = true;
    } else if (away_[i] == 0 && transform->Parent() == carrier) {
      new_parent = carrier->Parent();
      move = true;
    }
    if (!move) continue;
    slider->Reparent(new_parent);
    // The limit handlers read a carried slider's upper end as outward and an uncarried one's as
    // inward, so the direction turns with each change of parent. Hit points come last, once parent
    // and direction are final.
    slider->FlipDirection();
    slider->CacheHitPointPositions();
  }
  if (button != nullptr) button->SetState(kActive);
  if (AllOnTargets()) {
    ItemSolved();
    SetEnabled(false);
  }
}

void PuzzleItemSliderCarrier::OnUpperLimitHit(engine::Object* sender, const engine::EventArgs&) {
  int i = IndexOf(sender);
  if (i < 0 || static_cast<size_t>(i) >= away_.size()) return;
  // IndexOf matches only a non-null slider, so the reference at i can be dereferenced.
  away_[static_cast<size_t>(i)] = IsCarried(*sliders_[static_cast<size_t>(i)].Get()) ? 1 : 0;
}

// The reverse of the upper limit: a carried slider has come in to the centre, which also plays the
// clip, while an uncarried one has gone out.
void PuzzleItemSliderCarrier::OnLowerLimitHit(engine::Object* sender, const engine::EventArgs&) {
  int i = IndexOf(sender);
  if (i < 0 || static_cast<size_t>(i) >= away_.size()) return;
  const bool away = !IsCarried(*sliders_[static_cast<size_t>(i)].Get());
  away_[static_cast<size_t>(i)] = away ? 1 : 0;
  if (!away) PlayEffectClip(clip_.Get());
}

void PuzzleItemSliderCarrier::OnUpperLimitReleased(engine::Object* sender,
                                                   const engine::EventArgs&) {
  int i = IndexOf(sender);
  if (i < 0) return;
  if (!IsCarried(*sliders_[static_cast<size_t>(i)].Get())) PlayEffectClip(clip_.Get());
}

void PuzzleItemSliderCarrier::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  for (const engine::Ref<PuzzleItemCollidingSlider>& ref : sliders_) {
    PuzzleItemCollidingSlider* slider = ref.Get();
    if (slider == nullptr) continue;
    slider->SetState(state);
    if (state == kActive) slider->CacheHitPointPositions();
  }
  if (PuzzleItemRotateButton* button = rotate_button_.Get()) button->SetState(state);
}

std::unique_ptr<SavedState> PuzzleItemSliderCarrier::CreateSavedState() {
  return std::make_unique<SliderCarrierState>();
}

// The base call comes first because IsSolved decides whether the sliders are placed at all. World
// poses are written; parents are not changed here.
void PuzzleItemSliderCarrier::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  if (!IsSolved()) return;
  for (size_t k = 0; k < sliders_.size() && k < targets_.size(); ++k) {
    PuzzleItemCollidingSlider* slider = sliders_[k].Get();
    const Transform* target = targets_[k].Get();
    if (slider == nullptr || target == nullptr) continue;
    slider->GetTransform()->SetPosition(target->Position());
    slider->GetTransform()->SetRotation(target->Rotation());
  }
}

void PuzzleItemSliderCarrier::RegisterType(engine::TypeBuilder<PuzzleItemSliderCarrier>& t) {
  using C = PuzzleItemSliderCarrier;
  t.Base<PuzzleItem>()
      .Field("rotateButton", &C::rotate_button_)
      .Field("sliders", &C::sliders_)
      .Field("targets", &C::targets_)
      .Field("clip", &C::clip_);
}

}  // namespace cindral
