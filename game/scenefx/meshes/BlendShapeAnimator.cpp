/*
 * Eases the blend shape weights of a skinned mesh until the chosen shape is at 100 and the others
 * are at 0. The animated calls just set shape_index_ and switch the component on; Update moves the
 * weights and switches it off in the first frame that changes none. The immediate calls end in
 * SetIndexImmediate, which writes the weights at once and stops a running change. An index of -1
 * stands for no shape, and the same field is what gets saved.
 */
#include "game/scenefx/meshes/BlendShapeAnimator.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/Mesh.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Mathf;

namespace {
constexpr float kFull = 100.0f;
}

void BlendShapeAnimator::Awake() {
  SaveableBehaviour::Awake();
  // A renderer assigned beforehand is kept; the object's own one is just the fallback.
  if (renderer_.Get() == nullptr) renderer_ = GetComponent<engine::SkinnedMeshRenderer>();
  SetEnabled(false);
}

// Waits until the component is first switched on. A shape chosen before then is shown at once
// instead of eased in, since this sets the weights and switches off again.
void BlendShapeAnimator::Start() { SetIndexImmediate(shape_index_); }

// 0 without a renderer or mesh, which turns the weight loops into no-ops and makes both step
// methods answer -1.
int BlendShapeAnimator::ShapeCount() const {
  engine::SkinnedMeshRenderer* renderer = renderer_.Get();
  engine::Mesh* mesh = renderer != nullptr ? renderer->SharedMesh() : nullptr;
  return mesh != nullptr ? mesh->BlendShapeCount() : 0;
}

void BlendShapeAnimator::AnimateToShape(const std::string& name) {
  engine::SkinnedMeshRenderer* renderer = renderer_.Get();
  engine::Mesh* mesh = renderer != nullptr ? renderer->SharedMesh() : nullptr;
  // A name the mesh does not have gives -1, so the shape on show eases off and none replaces it.
  shape_index_ = mesh != nullptr ? mesh->GetBlendShapeIndex(name) : -1;
  SetEnabled(true);
}

void BlendShapeAnimator::SetShapeImmediate(const std::string& name) {
  int index = -1;
  if (!name.empty()) {
    engine::SkinnedMeshRenderer* renderer = renderer_.Get();
    engine::Mesh* mesh = renderer != nullptr ? renderer->SharedMesh() : nullptr;
    if (mesh != nullptr) index = mesh->GetBlendShapeIndex(name);
  }
  SetIndexImmediate(index);
}

// An index that matches no shape, such as -1, sets every weight to 0. The index is recorded even
// without a renderer.
void BlendShapeAnimator::SetIndexImmediate(int index) {
  shape_index_ = index;
  if (engine::SkinnedMeshRenderer* renderer = renderer_.Get()) {
    int count = ShapeCount();
    for (int i = 0; i < count; ++i) renderer->SetBlendShapeWeight(i, i == index ? kFull : 0.0f);
  }
  SetEnabled(false);
}

// With three shapes the steps run -1, 0, 1, 2 and back to -1.
int BlendShapeAnimator::NextIndex() const {
  int n = ShapeCount();
  if (n <= 0) return -1;
  if (shape_index_ == n - 1) return -1;
  if (shape_index_ == -1) return 0;
  return (shape_index_ + 1) % n;
}

// The reverse order: with three shapes -1 leads to 2, and 0 leads to -1.
int BlendShapeAnimator::PreviousIndex() const {
  int n = ShapeCount();
  if (n <= 0) return -1;
  if (shape_index_ == 0) return -1;
  if (shape_index_ == -1) return n - 1;
  return shape_index_ - 1;
}

void BlendShapeAnimator::Next() {
  shape_index_ = NextIndex();
  SetEnabled(true);
}

void BlendShapeAnimator::Previous() {
  shape_index_ = PreviousIndex();
  SetEnabled(true);
}

void BlendShapeAnimator::NextImmediate() { SetIndexImmediate(NextIndex()); }

void BlendShapeAnimator::PreviousImmediate() { SetIndexImmediate(PreviousIndex()); }

std::string BlendShapeAnimator::CurrentShapeName() const {
  if (shape_index_ == -1) return kNoShapeName;
  engine::SkinnedMeshRenderer* renderer = renderer_.Get();
  engine::Mesh* mesh = renderer != nullptr ? renderer->SharedMesh() : nullptr;
  return mesh != nullptr ? mesh->GetBlendShapeName(shape_index_) : std::string();
}

void BlendShapeAnimator::Update() {
  engine::SkinnedMeshRenderer* renderer = renderer_.Get();
  if (renderer == nullptr) {
    SetEnabled(false);
    return;
  }
  float step_floor = min_speed_ * engine::Time::DeltaTime();
  bool changed = false;
  int count = ShapeCount();
  for (int i = 0; i < count; ++i) {
    float w = renderer->GetBlendShapeWeight(i);
    float target = i == shape_index_ ? kFull : 0.0f;
    // blend_rate_ is a share of the remaining way per frame, not per second: at 0.1 a weight
    // rising from 0 goes to 10, 19, then 27.1.
    float lerped = Mathf::Lerp(w, target, blend_rate_);
    // The lerp slows near the target; the floor speed finishes the last units.
    float next =
        std::fabs(lerped - w) < step_floor ? Mathf::MoveTowards(w, target, step_floor) : lerped;
    // The exact comparison works because MoveTowards lands on the target itself, after which next
    // equals w.
    if (next != w) {
      renderer->SetBlendShapeWeight(i, next);
      changed = true;
    }
  }
  if (!changed) SetEnabled(false);
}

void BlendShapeAnimator::LoadState(const SavedState& state, int version) {
  // shape_index_ is a saved field and already holds the restored value here, so it just has to be
  // shown.
  SetIndexImmediate(shape_index_);
}

void BlendShapeAnimator::RegisterType(engine::TypeBuilder<BlendShapeAnimator>& t) {
  using C = BlendShapeAnimator;
  t.Base<SaveableBehaviour>()
      .Field("blendRate", &C::blend_rate_)
      .Field("minSpeed", &C::min_speed_)
      .Field("shapeIndex", &C::shape_index_, engine::kSerialized | engine::kSaved)
      .Field("skinnedRenderer", &C::renderer_)
      .Message("AnimateToShape", &C::AnimateToShape)
      .Message("SetShapeImmediate", &C::SetShapeImmediate)
      .Message("Next", &C::Next)
      .Message("Previous", &C::Previous)
      .Message("NextImmediate", &C::NextImmediate)
      .Message("PreviousImmediate", &C::PreviousImmediate);
}

}  // namespace cindral
