/*
 * Slides an item along one axis between two ends, driven by touch speed and, when released, by a
 * pull back to its home notch. Start fixes the axis, ends and notch spacing that everything else
 * relies on, all in local coordinates. Touch messages set the velocity, and Update turns it into
 * movement, damps it, stops it at the ends and derives the loop volume from what is left.
 */
#include "game/puzzles/items/PuzzleItemMagnet.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/families/SlideMath.h"

namespace cindral {

using engine::Mathf;
using engine::Transform;
using engine::Vector3;

namespace {
// Below this the slide loop is silent.
constexpr float kSilent = 0.01f;
}  // namespace

void PuzzleItemMagnet::Start() {
  PuzzleItem::Start();
  // The spacing divides by the count minus one, so a single notch would divide by zero. With limit
  // 6 and 3 notches the spacing is 3, giving notches at 0, 3 and 6.
  if (notch_count_ < 2) {
    engine::Log::Error(engine::Str("A magnet needs at least 2 notches (", notch_count_,
                                   " given); 2 are used"),
                       this);
    notch_count_ = 2;
  }
  slide_axis_ = slide_axis_.Normalized();
  Transform* transform = GetTransform();
  // Turns the axis from the object's own frame into its parent's, the frame local positions are
  // measured in.
  axis_ = transform->LocalRotation() * slide_axis_;
  notch_spacing_ = limit_ / static_cast<float>(notch_count_ - 1);
  // The position the object was placed at is the lower end, so it must be read before the move to
  // the home notch.
  lower_end_ = transform->LocalPosition();
  upper_end_ = lower_end_ + axis_ * limit_;
  transform->SetLocalPosition(NotchPosition(home_notch_));
  if (engine::AudioClip* clip = slide_clip_.Get()) {
    engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetClip(clip);
    source->SetVolume(0.0f);
    loop_ = source;
  }
}

Vector3 PuzzleItemMagnet::NotchPosition(int notch) const {
  return lower_end_ + axis_ * (static_cast<float>(notch) * notch_spacing_);
}

float PuzzleItemMagnet::OffsetOf(const Vector3& local_position) const {
  return Vector3::Dot(local_position - lower_end_, axis_);
}

float PuzzleItemMagnet::Offset() const { return OffsetOf(GetTransform()->LocalPosition()); }

int PuzzleItemMagnet::GetNearestNotch(float offset) const {
  // A magnet without travel has all its notches in one place.
  if (!(notch_spacing_ > 0.0f)) return 0;
  float notch = offset / notch_spacing_ + 0.5f;
  // Casting a float beyond the int range is undefined, and the largest int itself rounds up out of
  // range as a float; half of it stays well inside.
  constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max() / 2);
  if (!std::isfinite(notch)) return 0;
  return static_cast<int>(Mathf::Clamp(notch, -kLargest, kLargest));
}

float PuzzleItemMagnet::GetDistanceToNearestNotch() const {
  Vector3 here = GetTransform()->LocalPosition();
  return Vector3::Distance(here, NotchPosition(GetNearestNotch(OffsetOf(here))));
}

void PuzzleItemMagnet::OnTouchStart(TouchRecord& touch) {
  if (!Enabled()) {
    CancelTouch(touch);
    return;
  }
  // Grabbing the magnet ends any glide, so it does not drift under the finger.
  velocity_ = Vector3::Zero();
  if (engine::AudioSource* loop = loop_.Get()) loop->Play();
}

void PuzzleItemMagnet::OnTouchMove(TouchRecord& touch) {
  float speed = 0.0f;
  // Without a usable speed the last velocity stays and fades through the damping in Update.
  if (SlideMath::TouchSpeed(touch, *GetTransform(), axis_, speed)) velocity_ = axis_ * speed;
}

void PuzzleItemMagnet::Update() {
  float dt = engine::Time::DeltaTime();
  Transform* transform = GetTransform();
  float d0 = Offset();
  velocity_ = Vector3::ClampMagnitude(velocity_, max_speed_);
  transform->SetLocalPosition(transform->LocalPosition() + velocity_ * dt);
  float d1 = Offset();

  click_timer_ += dt;
  // Judged by the offset at the start of the frame. The timer also runs at home, so the first
  // click after a long rest comes at once.
  if (GetNearestNotch(d0) != home_notch_ && click_timer_ >= click_interval_) {
    Click();
    click_timer_ = 0.0f;
  }

  if (!IsTouched()) {
    Vector3 here = transform->LocalPosition();
    Vector3 target = NotchPosition(home_notch_);
    // Signed distance to home: positive when home lies towards the upper end, so the pull points
    // the right way from either side.
    float g = Vector3::Dot(target - here, axis_);
    // The spring is per frame, the glide per second.
    velocity_ += axis_ * (g * snap_strength_);
    transform->SetLocalPosition(Vector3::MoveTowards(here, target, return_speed_ * dt));
  }
  // The damping is the share of speed lost per second, whatever the frame rate: at 0.75, one step
  // of a second leaves 0.25, and two of half a second leave 0.5 times 0.5.
  velocity_ *= std::pow(Mathf::Clamp01(1.0f - damping_), dt);

  float along = Vector3::Dot(velocity_, axis_);
  // Being past the end is not enough; the velocity must also point outwards. Since a hit zeroes
  // it, the same end is reported again only after a new push.
  if (d1 > limit_ && along > 0.0f) {
    transform->SetLocalPosition(upper_end_);
    velocity_ = Vector3::Zero();
    LimitHit.Invoke(this, kUpperEnd);
  } else if (d1 < 0.0f && along < 0.0f) {
    transform->SetLocalPosition(lower_end_);
    velocity_ = Vector3::Zero();
    LimitHit.Invoke(this, kLowerEnd);
  }
  UpdateLoop();
}

void PuzzleItemMagnet::Click() {
  engine::AudioClip* clip = nullptr;
  if (!click_clips_.empty()) {
    clip = GameUtils::RandomElement(click_clips_).Get();
  } else {
    clip = click_clip_.Get();
  }
  PlayEffectClip(clip);
}

void PuzzleItemMagnet::UpdateLoop() {
  engine::AudioSource* loop = loop_.Get();
  if (loop == nullptr) return;
  // At a full-volume speed of 3, moving at 1.5 aims for half volume. The volume eases towards
  // that, so the loop fades out before it is stopped.
  float wanted = velocity_.Magnitude() / full_volume_speed_;
  float volume = Mathf::Clamp01(Mathf::Lerp(loop->Volume(), wanted, MathUtil::Damp(volume_damping_)));
  loop->SetVolume(volume);
  if (volume < kSilent) {
    if (loop->IsPlaying()) loop->Stop();
  } else if (!loop->IsPlaying()) {
    loop->Play();
  }
}

void PuzzleItemMagnet::RegisterType(engine::TypeBuilder<PuzzleItemMagnet>& t) {
  t.Base<PuzzleItem>()
      .Field("SlideAxis", &PuzzleItemMagnet::slide_axis_)
      .Field("Limit", &PuzzleItemMagnet::limit_)
      .Field("SlideClip", &PuzzleItemMagnet::slide_clip_)
      .Field("ClickClip", &PuzzleItemMagnet::click_clip_)
      .Field("VolumeDamping", &PuzzleItemMagnet::volume_damping_)
      .Field("ClickClips", &PuzzleItemMagnet::click_clips_)
      .Field("ClickInterval", &PuzzleItemMagnet::click_interval_)
      .Field("FullVolumeSpeed", &PuzzleItemMagnet::full_volume_speed_)
      .Field("SnapStrength", &PuzzleItemMagnet::snap_strength_)
      .Field("Damping", &PuzzleItemMagnet::damping_)
      .Field("ReturnSpeed", &PuzzleItemMagnet::return_speed_)
      .Field("MaxSpeed", &PuzzleItemMagnet::max_speed_)
      .Field("NotchCount", &PuzzleItemMagnet::notch_count_)
      .Field("HomeNotch", &PuzzleItemMagnet::home_notch_)
      .Message("OnTouchStart", &PuzzleItemMagnet::OnTouchStart)
      .Message("OnTouchMove", &PuzzleItemMagnet::OnTouchMove);
}

}  // namespace cindral
