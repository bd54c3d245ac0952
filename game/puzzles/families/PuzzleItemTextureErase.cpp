/*
 * Lets a finger wipe a surface: a stroke is carried from the screen through the item's collider
 * into mask pixels, and the alpha there is lowered. Start() makes the private mask copy that the
 * later steps work on; without it, strokes and clearing do nothing. EraseStroke() runs HitPixel()
 * for both ends of a stroke, hands the segment to ErasePixels() and adds its length to a running
 * total, which solves the item once past a limit. That total is saved but the pixels are not, so a
 * solved item that is loaded again has its whole mask cleared instead.
 */
#include "game/puzzles/families/PuzzleItemTextureErase.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Vector2;
using engine::Vector3;

void PuzzleItemTextureEraseState::RegisterFields(
    SavedStateBuilder<PuzzleItemTextureEraseState>& b) {
  b.Base<PuzzleItemState>().Field("ErasedLength", &PuzzleItemTextureEraseState::erased_length);
}

namespace {
engine::Material* MaterialAt(engine::Renderer* renderer, int index) {
  if (renderer == nullptr) return nullptr;
  std::vector<engine::Material*> materials = renderer->Materials();
  if (index < 0 || static_cast<size_t>(index) >= materials.size()) return nullptr;
  return materials[static_cast<size_t>(index)];
}
}  // namespace

void PuzzleItemTextureErase::Start() {
  PuzzleItem::Start();
  started_ = true;
  engine::GameObject* surface = surface_.Get();
  engine::Renderer* renderer = surface != nullptr ? surface->GetComponent<engine::Renderer>() : nullptr;
  engine::Material* material = MaterialAt(renderer, material_index_);
  // A texture of another kind gives null here and is reported below like a missing one, because
  // the copy needs the readable pixels of a Texture2D.
  auto* source = material != nullptr
                     ? dynamic_cast<engine::Texture2D*>(material->GetTexture(kMaskProperty))
                     : nullptr;
  if (renderer == nullptr || material == nullptr || source == nullptr || !source->IsReadable()) {
    engine::Log::Error(
        engine::Str("The erase item ", GetGameObject()->Name(),
                    renderer == nullptr   ? " has no surface renderer"
                    : material == nullptr ? " has no material at its index"
                                          : " finds no readable mask texture on its material",
                    "; nothing can be erased"),
        this);
    return;
  }
  // The asset stays as it is: the item erases a copy of its own.
  mask_ = std::make_unique<engine::Texture2D>(source->Width(), source->Height(), source->Format(),
                                              source->MipmapCount() > 1);
  mask_->SetName(source->Name() + " (erased)");
  mask_->SetWrapModeU(source->WrapModeU());
  mask_->SetWrapModeV(source->WrapModeV());
  mask_->SetFilterMode(source->FilterMode());
  mask_->SetPixels32(source->GetPixels32());
  mask_->Apply();
  // The material only points at the copy, which mask_ owns, so the copy has to live as long as the
  // material uses it.
  material->SetTexture(kMaskProperty, mask_.get());
  surface_renderer_ = dynamic_cast<engine::MeshRenderer*>(renderer);
  if (const auto* box = GetComponent<engine::BoxCollider>()) {
    const Vector3& size = box->Size();
    const Vector3& centre = box->Center();
    // These turn a local position into a share of the box that runs backwards: with size 2 and
    // centre 0 the origin is -1 and the scale -0.5, so x = 1 gives 0, x = 0 gives 0.5 and x = -1
    // gives 1.
    box_origin_ = Vector2(-size.x * 0.5f - centre.x, -size.y * 0.5f - centre.y);
    box_scale_ = Vector2(-1.0f / size.x, -1.0f / size.y);
  }
  if (engine::GameObject* particles = particle_object_.Get()) {
    particle_transform_ = particles->GetTransform();
    particles_ = particles->GetComponent<engine::ParticleSystem>();
  }
  if (erase_audio_.IsValid()) {
    if (AudioManager* audio = AudioManager::Instance())
      erase_audio_source_ = audio->Spawn(erase_audio_, GetTransform());
  }
  // A solved item restored before its first frame shows its surface clean.
  if (IsSolved() && IsRestored()) ClearMask();
}

void PuzzleItemTextureErase::ApplyRenderQueue() {
  if (!started_) return;
  if (engine::Material* material = MaterialAt(surface_renderer_.Get(), material_index_))
    material->SetRenderQueue(kRenderQueue);
}

Vector2 PuzzleItemTextureErase::MapToMask(float x, float y) const {
  float tx = (x + box_origin_.x) * box_scale_.x;
  float ty = (y + box_origin_.y) * box_scale_.y;
  float u = engine::Mathf::Lerp(uv_min_.x, uv_max_.x, tx);
  float w = engine::Mathf::Lerp(uv_min_.y, uv_max_.y, u);
  // Crossed on purpose: the mask's first axis runs along the box's y.
  return Vector2(ty, w);
}

// The ray is tested against this item's own collider alone, so objects in front do not block a
// stroke. The hit is taken into local space before mapping, because the box shares are worked out
// there. The result is in mask pixels, and a miss leaves both outputs unwritten. mask_ must exist,
// which EraseStroke() checks beforehand.
bool PuzzleItemTextureErase::HitPixel(const TouchRecord& touch, const Vector2& pixel, Vector2& out,
                                      Vector3& world) const {
  engine::Camera* camera = touch.Camera();
  engine::Collider* collider = Collider();
  if (camera == nullptr || collider == nullptr) return false;
  engine::Ray ray = camera->ScreenPointToRay(Vector3(pixel.x, pixel.y, 0.0f));
  engine::RaycastHit hit;
  if (!collider->Raycast(ray, hit, engine::Mathf::Infinity)) return false;
  world = hit.point;
  Vector3 local = GetTransform()->InverseTransformPoint(hit.point);
  Vector2 uv = MapToMask(local.x, local.y);
  out = Vector2(uv.x * static_cast<float>(mask_->Width()), uv.y * static_cast<float>(mask_->Height()));
  return true;
}

void PuzzleItemTextureErase::StopParticles() {
  if (engine::ParticleSystem* particles = particles_.Get()) particles->Stop();
}

// Clears along the segment from cur to prev, both in mask pixels, and returns the total alpha
// removed. stroke_sq is that segment's squared length and must be above 0, because it is a divisor
// below.
float PuzzleItemTextureErase::ErasePixels(const Vector2& cur, const Vector2& prev, float stroke_sq,
                                          float dt) {
  const float w_max = static_cast<float>(mask_->Width() - 1);
  const float h_max = static_cast<float>(mask_->Height() - 1);
  // Only the box around the stroke is read and written back. With cur.x 100, prev.x 90 and an
  // outer radius of 8 it runs from 82 to 108, 26 pixels wide.
  Vector2 lo(std::clamp(std::min(cur.x, prev.x) - outer_radius_, 0.0f, w_max),
             std::clamp(std::min(cur.y, prev.y) - outer_radius_, 0.0f, h_max));
  Vector2 hi(std::clamp(std::max(cur.x, prev.x) + outer_radius_, 0.0f, w_max),
             std::clamp(std::max(cur.y, prev.y) + outer_radius_, 0.0f, h_max));
  // Clamped to the last index and read up to it, so the last row and column stay.
  int x = static_cast<int>(lo.x);
  int y = static_cast<int>(lo.y);
  int width = static_cast<int>(hi.x - lo.x);
  int height = static_cast<int>(hi.y - lo.y);
  if (width <= 0 || height <= 0) return 0.0f;
  std::vector<engine::Color> pixels = mask_->GetPixels(x, y, width, height);
  if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return 0.0f;
  const Vector2 a = cur - lo;
  const Vector2 b = prev - lo;
  const Vector2 ab = b - a;
  const float outer_sq = outer_radius_ * outer_radius_;
  const float inner_sq = inner_radius_ * inner_radius_;
  // Without a soft band between the radii the whole brush clears.
  const bool hard = !(outer_radius_ > inner_radius_);
  const float band = outer_radius_ - inner_radius_;
  // The share of the way to its target that a pixel covers this frame: a rate of 3 over 0.02
  // seconds gives 0.06. Above 1 it would overshoot and push alpha below 0, hence the clamp.
  const float k = engine::Mathf::Clamp01(erase_rate_ * dt);
  float erased = 0.0f;
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      Vector2 p(static_cast<float>(i), static_cast<float>(j));
      // Holding t to 0..1 keeps the nearest point on the segment, so the brush ends round at both
      // ends instead of running on along the line.
      float t = engine::Mathf::Clamp01(Vector2::Dot(p - a, ab) / stroke_sq);
      Vector2 closest = a + ab * t;
      float d_sq = (closest - p).SqrMagnitude();
      if (d_sq >= outer_sq) continue;
      engine::Color& pixel = pixels[static_cast<size_t>(j) * static_cast<size_t>(width) +
                                    static_cast<size_t>(i)];
      float alpha = pixel.a;
      // In the soft band the target grows from 0 at the inner radius to 1 at the outer one. With
      // radii 4 and 8, a pixel 6 away heads for 0.5, but one already at alpha 0.3 keeps 0.3 as its
      // target, so the brush never paints anything back.
      float target = hard || d_sq < inner_sq
                         ? 0.0f
                         : std::min((std::sqrt(d_sq) - inner_radius_) / band, alpha);
      float next = alpha + (target - alpha) * k;
      erased += alpha - next;
      pixel.a = next;
    }
  }
  mask_->SetPixels(x, y, width, height, pixels);
  mask_->Apply();
  return erased;
}

void PuzzleItemTextureErase::EraseStroke(TouchRecord& touch) {
  if (mask_ == nullptr) return;
  float dt = engine::Time::DeltaTime();
  // No time has passed: no speed to judge, so no stroke this frame.
  if (!(dt > 0.0f)) return;
  float speed = ((touch.Position() - touch.PreviousPosition()) / dt).Magnitude();
  // A touch this slow erases nothing and adds no length. The particles and the sound stay as they
  // are, and OnTouchEnd() stops them.
  if (speed < min_touch_speed_) return;
  Vector2 cur;
  Vector3 cur_world;
  if (!HitPixel(touch, touch.PixelPosition(), cur, cur_world)) {
    if (particle_object_.Get() != nullptr) StopParticles();
    return;
  }
  Vector2 prev;
  Vector3 prev_world;
  // The previous point missed the surface, as when the finger has just come onto it. Both ends
  // become one point, so this frame erases nothing and adds no length.
  if (!HitPixel(touch, touch.PreviousPixelPosition(), prev, prev_world)) {
    prev = cur;
    prev_world = cur_world;
  }
  float stroke_sq = (cur - prev).SqrMagnitude();
  // Two points on one mask position have no segment between them: nothing to erase.
  float erased = stroke_sq > 0.0f ? ErasePixels(cur, prev, stroke_sq, dt) : 0.0f;
  if (engine::ParticleSystem* particles = particles_.Get()) {
    engine::Transform* placed = particle_transform_.Get();
    Vector3 lift(0.0f, particle_height_, 0.0f);
    if (placed != nullptr) {
      placed->SetPosition(prev_world + lift);
      placed->LookAt(cur_world + lift);
    }
    if (erased > particle_threshold_) {
      particles->Play();
    } else {
      particles->Stop();
    }
  }
  if (AudioEventSource* source = erase_audio_source_.Get()) {
    // The volume is set only when the sound starts, so a playing sound keeps the one it began
    // with. With a full-volume speed of 2, a start at speed 1 plays at 0.5.
    if (!source->IsPlaying()) {
      float volume = full_volume_speed_ > 0.0f ? engine::Mathf::Clamp01(speed / full_volume_speed_)
                                               : 1.0f;
      source->SetVolume(volume);
      source->Play();
    }
  }
  // The length counts in mask pixels whether or not any alpha was left to remove, so passing over
  // a cleared spot still brings the solution nearer.
  erased_length_ += std::sqrt(stroke_sq);
  if (erased_length_ > solve_length_) ItemSolved();
}

void PuzzleItemTextureErase::OnTouchEnd(TouchRecord&) {
  if (AudioEventSource* source = erase_audio_source_.Get()) source->Stop();
  StopParticles();
}

void PuzzleItemTextureErase::ClearMask() {
  // LoadState() may find no mask yet if it runs before Start(), which then does the clearing
  // itself for a restored, solved item.
  if (mask_ == nullptr) return;
  std::vector<engine::Color32> clear(
      static_cast<size_t>(mask_->Width()) * static_cast<size_t>(mask_->Height()),
      engine::Color32(0, 0, 0, 0));
  mask_->SetPixels32(clear);
  mask_->Apply();
}

std::unique_ptr<SavedState> PuzzleItemTextureErase::CreateSavedState() {
  return std::make_unique<PuzzleItemTextureEraseState>();
}

void PuzzleItemTextureErase::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  if (auto* record = dynamic_cast<PuzzleItemTextureEraseState*>(&state))
    record->erased_length = erased_length_;
}

void PuzzleItemTextureErase::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemTextureEraseState*>(&state);
  // A record of another type still restores the base state, and the length stays as it was.
  if (record == nullptr) return;
  erased_length_ = record->erased_length;
  if (IsSolved()) ClearMask();
}

void PuzzleItemTextureErase::RegisterType(engine::TypeBuilder<PuzzleItemTextureErase>& t) {
  using C = PuzzleItemTextureErase;
  t.Base<PuzzleItem>()
      .Field("OuterRadius", &C::outer_radius_)
      .Field("InnerRadius", &C::inner_radius_)
      .Field("EraseRate", &C::erase_rate_)
      .Field("MinTouchSpeed", &C::min_touch_speed_)
      .Field("SolveLength", &C::solve_length_)
      .Field("UVMin", &C::uv_min_)
      .Field("UVMax", &C::uv_max_)
      .Field("Surface", &C::surface_)
      .Field("MaterialIndex", &C::material_index_)
      .Field("ParticleObject", &C::particle_object_)
      .Field("ParticleHeight", &C::particle_height_)
      .Field("EraseAudio", &C::erase_audio_)
      .Field("FullVolumeSpeed", &C::full_volume_speed_)
      .Field("ParticleThreshold", &C::particle_threshold_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchMove", &C::OnTouchMove)
      .Message("OnTouchEnd", &C::OnTouchEnd)
      .Message("ApplyRenderQueue", &C::ApplyRenderQueue);
}

}  // namespace cindral
