/*
 * Brings a destination hierarchy into line with a source, level by level. CopyNow checks the two
 * references and starts CopyObject, which matches the pose, mesh and materials of one pair and
 * hands their children to CopyChildren. That method calls CopyObject again for children with a
 * counterpart and instantiates the rest, so the two recurse together down the source tree. Names
 * are the only link between the two sides.
 */
#include "game/scenefx/meshes/HierarchyCopier.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace cindral {

namespace {

// Looks one level down and returns the first match in sibling order, so children that share a name
// all resolve to the same one. Returns null if there is none.
engine::Transform* DirectChildNamed(const engine::GameObject* parent, const std::string& name) {
  engine::Transform* transform = parent->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    engine::Transform* child = transform->GetChild(i);
    if (child->GetGameObject()->Name() == name) return child;
  }
  return nullptr;
}

// Copies local values, so the two hierarchies can stand at different places in the world and still
// have matching parts.
void CopyLocalPose(engine::Transform* to, const engine::Transform* from) {
  to->SetLocalPosition(from->LocalPosition());
  to->SetLocalRotation(from->LocalRotation());
  to->SetLocalScale(from->LocalScale());
}

}  // namespace

void HierarchyCopier::CopyNow() {
  engine::GameObject* destination = destination_.Get();
  engine::GameObject* source = source_.Get();
  if (destination == nullptr || source == nullptr) {
    engine::Log::Error("HierarchyCopier: needs a destination and a source", this);
    return;
  }
  // The flag covers the root alone; CopyChildren passes true for each matched child. Clearing it
  // leaves the destination root where it stands.
  CopyObject(destination, source, copy_root_transform_);
}

void HierarchyCopier::CopyObject(engine::GameObject* destination, const engine::GameObject* source,
                                 bool copy_transform) {
  if (destination == nullptr || source == nullptr || destination == source) return;
  if (copy_transform) CopyLocalPose(destination->GetTransform(), source->GetTransform());

  auto* source_filter = source->GetComponent<engine::MeshFilter>();
  auto* filter = destination->GetComponent<engine::MeshFilter>();
  if (source_filter == nullptr) {
    // Removes the filter at once, so the destination has no mesh component the source lacks when
    // the copy returns.
    if (filter != nullptr) engine::DestroyImmediate(filter);
  } else {
    if (filter == nullptr) filter = destination->AddComponent<engine::MeshFilter>();
    // Both filters then refer to the same mesh; its data is not duplicated.
    filter->SetSharedMesh(source_filter->SharedMesh());
  }

  auto* source_renderer = source->GetComponent<engine::Renderer>();
  auto* renderer = destination->GetComponent<engine::Renderer>();
  if (source_renderer == nullptr) {
    if (renderer != nullptr) engine::DestroyImmediate(renderer);
  } else {
    // An existing renderer of any kind is kept and only gets new materials; a missing one is added
    // as a MeshRenderer.
    if (renderer == nullptr) renderer = destination->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(source_renderer->SharedMaterials());
  }

  CopyChildren(destination, source);

  // The report runs after CopyChildren, when children just added already have a counterpart, so it
  // names only those that the source lacks. It changes nothing.
  if (engine::Application::IsPlaying()) return;
  engine::Transform* transform = destination->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    engine::GameObject* child = transform->GetChild(i)->GetGameObject();
    if (DirectChildNamed(source, child->Name()) == nullptr)
      engine::Log::Info(engine::Str("HierarchyCopier: '", child->Name(), "' is not in the source"),
                        child);
  }
}

void HierarchyCopier::CopyChildren(engine::GameObject* destination,
                                   const engine::GameObject* source) {
  if (destination == nullptr || source == nullptr) return;
  engine::Transform* from = source->GetTransform();
  // Children copied in below are appended to the destination, never to the source.
  for (int i = 0; i < from->ChildCount(); ++i) {
    engine::GameObject* child = from->GetChild(i)->GetGameObject();
    if (engine::Transform* match = DirectChildNamed(destination, child->Name())) {
      CopyObject(match->GetGameObject(), child, true);
      continue;
    }
    // The instance brings the child's own subtree with it, so no further descent is needed here.
    engine::GameObject* copy = engine::Instantiate(child, destination->GetTransform());
    if (copy == nullptr) continue;
    CopyLocalPose(copy->GetTransform(), child->GetTransform());
    // The name must equal the source's exactly, or the next run would find no match and add the
    // child a second time.
    copy->SetName(child->Name());
    if (!engine::Application::IsPlaying())
      engine::Log::Warning(engine::Str("HierarchyCopier: '", child->Name(), "' was added"), copy);
  }
}

void HierarchyCopier::RegisterType(engine::TypeBuilder<HierarchyCopier>& t) {
  t.Base<engine::Behaviour>()
      .Field("destination", &HierarchyCopier::destination_)
      .Field("source", &HierarchyCopier::source_)
      .Field("copyRootTransform", &HierarchyCopier::copy_root_transform_)
      .Message("CopyNow", &HierarchyCopier::CopyNow);
}

}  // namespace cindral
