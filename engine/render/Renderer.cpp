/*
 * Keeps a renderer listed with the render pipeline while it is attached, and works out its
 * materials, world box and visibility. The slots are Refs that may point at shared assets or at
 * this renderer's own copies, which instances_ owns. Material() and Materials() both go through
 * Instance(), which swaps a slot's asset for a copy the first time.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/StringUtil.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

Renderer::Renderer() = default;
// Covers a renderer destroyed without being detached; after a detach, listed_ is already false and
// this does nothing.
Renderer::~Renderer() { Unlist(); }

void Renderer::OnAttached() {
  RenderPipeline* pipeline = RenderPipeline::Current();
  // The flag keeps a repeated attach from adding the renderer twice.
  if (pipeline == nullptr || listed_) return;
  pipeline->AddRenderer(this);
  listed_ = true;
}

void Renderer::OnDetached() { Unlist(); }

void Renderer::Unlist() {
  if (!listed_) return;
  listed_ = false;
  // The World may already be gone when a renderer is destroyed, and then there is no list to
  // leave.
  World* world = World::Current();
  RenderPipeline* pipeline = world != nullptr ? world->FindModule<RenderPipeline>() : nullptr;
  if (pipeline != nullptr) pipeline->RemoveRenderer(this);
}

bool Renderer::IsDrawn() const {
  const GameObject* object = GetGameObject();
  return enabled_ && !IsDestroyed() && object != nullptr && object->ActiveInHierarchy();
}

engine::Material* Renderer::SharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front().Get();
}

void Renderer::SetSharedMaterial(engine::Material* material) {
  // front() is undefined on an empty vector, so the first slot has to be made.
  if (materials_.empty()) {
    materials_.emplace_back(material);
  } else {
    materials_.front() = material;
  }
}

std::vector<engine::Material*> Renderer::SharedMaterials() const {
  std::vector<engine::Material*> out;
  out.reserve(materials_.size());
  for (const Ref<engine::Material>& m : materials_) out.push_back(m.Get());
  return out;
}

void Renderer::SetSharedMaterials(const std::vector<engine::Material*>& materials) {
  materials_.assign(materials.begin(), materials.end());
}

bool Renderer::OwnsMaterial(const engine::Material* material) const {
  return material != nullptr && std::any_of(instances_.begin(), instances_.end(),
                                            [material](const std::unique_ptr<engine::Material>& m) {
                                              return m.get() == material;
                                            });
}

engine::Material* Renderer::Instance(size_t slot) {
  engine::Material* shared = materials_[slot].Get();
  // Without the ownership test each access would copy the copy. Another renderer's copy is not
  // owned here, so it does get copied.
  if (shared == nullptr || OwnsMaterial(shared)) return shared;
  std::unique_ptr<engine::Material> copy = engine::Material::Copy(*shared);
  copy->SetName(Str(shared->Name(), " (Instance)"));
  engine::Material* raw = copy.get();
  instances_.push_back(std::move(copy));
  materials_[slot] = raw;
  return raw;
}

engine::Material* Renderer::Material() { return materials_.empty() ? nullptr : Instance(0); }

std::vector<engine::Material*> Renderer::Materials() {
  std::vector<engine::Material*> out;
  out.reserve(materials_.size());
  for (size_t i = 0; i < materials_.size(); ++i) out.push_back(Instance(i));
  return out;
}

engine::Bounds Renderer::Bounds() const {
  const Transform* transform = GetTransform();
  engine::Bounds local;
  if (transform == nullptr) return local;
  if (!LocalBounds(local)) return engine::Bounds(transform->Position(), Vector3());
  Matrix4x4 m = transform->LocalToWorldMatrix();
  Vector3 lo = local.Min(), hi = local.Max();
  // Starting from a transformed corner keeps the origin out of the box. The bits of corner pick
  // the others: 5 is binary 101, giving hi.x, lo.y, hi.z. All eight are needed because rotation
  // can make any of them the extreme.
  engine::Bounds out(m.MultiplyPoint3x4(lo), Vector3());
  for (int corner = 1; corner < 8; ++corner) {
    Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
    out.Encapsulate(m.MultiplyPoint3x4(p));
  }
  return out;
}

bool Renderer::IsVisible() const {
  // Drawn in frame 10, it is visible in frames 10 and 11 but not 12. The first test matters at
  // frame 0, where the unset -1 would otherwise pass the second.
  return visible_frame_ >= 0 && visible_frame_ >= Time::FrameCount() - 1;
}

void Renderer::RegisterType(TypeBuilder<Renderer>& t) {
  t.Base<Component>()
      .Property("enabled", &Renderer::Enabled, &Renderer::SetEnabled)
      .Property("materials", &Renderer::SlotRefs, &Renderer::SetSlotRefs)
      .Field("sortingOrder", &Renderer::sorting_order_);
}

}  // namespace engine
