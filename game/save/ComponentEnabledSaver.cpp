/*
 * Saves whether one chosen component of the object is enabled and sets it back on load. Resolve
 * turns the configured type name into a single reference: collider, camera, audio source or plain
 * behaviour. It runs from Start, or from a load that comes earlier. Saving and SetEnabled try the
 * references in the same order and act on the first one that is set, so both reach the same
 * component.
 */
#include "game/save/ComponentEnabledSaver.h"

#include "engine/base/StringUtil.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

namespace {

// The fragments are lower case because they are looked for in the lowered type name: "BoxCollider"
// becomes "boxcollider", which contains "collider".
constexpr const char* kColliderFragment = "collider";
constexpr const char* kCameraFragment = "camera";
constexpr const char* kAudioSourceFragment = "audiosource";
constexpr const char* kAudioSourceType = "AudioSource";

// The object's component of exactly this registered type name.
engine::Component* ComponentNamed(const engine::GameObject* object, const std::string& name) {
  // Compares names with case and passes over destroyed components; the first match wins.
  for (const auto& c : object->Components())
    if (!c->IsDestroyed() && c->TypeName() == name) return c.get();
  return nullptr;
}

}  // namespace

void ComponentEnabledSaver::Start() { Resolve(); }

void ComponentEnabledSaver::Resolve() {
  const std::string lower = engine::ToLower(component_type_name_);
  engine::GameObject* object = GetGameObject();
  if (engine::Contains(lower, kColliderFragment)) {
    if (auto* collider = object->GetComponent<engine::Collider>()) {
      collider_ = collider;
      return;
    }
  }
  // A fragment in the name is only a hint. For a behaviour called "CameraShake" on an object
  // without a camera, this branch finds nothing and the exact-name search at the end takes over.
  if (engine::Contains(lower, kCameraFragment)) {
    if (auto* camera = object->GetComponent<engine::Camera>()) {
      camera_ = camera;
      return;
    }
  }
  if (engine::Contains(lower, kAudioSourceFragment)) {
    if (auto* source = dynamic_cast<engine::Behaviour*>(object->GetComponent(kAudioSourceType))) {
      audio_source_ = source;
      return;
    }
  }
  // Stays null when no component has the name or the one found is not a Behaviour; saving and
  // loading then leave the object alone.
  behaviour_ = dynamic_cast<engine::Behaviour*>(ComponentNamed(object, component_type_name_));
}

std::unique_ptr<SavedState> ComponentEnabledSaver::CreateSavedState() {
  return std::make_unique<ComponentEnabledSaverState>();
}

void ComponentEnabledSaver::SaveState(SavedState& state) {
  auto* record = dynamic_cast<ComponentEnabledSaverState*>(&state);
  if (record == nullptr) return;
  // When no reference is set, the record keeps the value it was created with.
  if (engine::Behaviour* b = behaviour_.Get()) {
    record->enabled = b->Enabled();
  } else if (engine::Collider* c = collider_.Get()) {
    record->enabled = c->Enabled();
  } else if (engine::Camera* cam = camera_.Get()) {
    record->enabled = cam->Enabled();
  } else if (engine::Behaviour* source = audio_source_.Get()) {
    record->enabled = source->Enabled();
  }
}

void ComponentEnabledSaver::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const ComponentEnabledSaverState*>(&state);
  if (record == nullptr) return;
  // A load applied before the first frame comes before Start.
  if (!Resolved()) Resolve();
  // Goes through SetEnabled, which does nothing when Resolve found no component.
  SetEnabled(record->enabled);
}

void ComponentEnabledSaver::SetEnabled(bool enabled) {
  if (engine::Behaviour* b = behaviour_.Get()) {
    b->SetEnabled(enabled);
  } else if (engine::Collider* c = collider_.Get()) {
    c->SetEnabled(enabled);
  } else if (engine::Camera* cam = camera_.Get()) {
    cam->SetEnabled(enabled);
  } else if (engine::Behaviour* source = audio_source_.Get()) {
    source->SetEnabled(enabled);
  }
}

void ComponentEnabledSaver::RegisterType(engine::TypeBuilder<ComponentEnabledSaver>& t) {
  t.Base<SaveableBehaviour>()
      .Field("ComponentTypeName", &ComponentEnabledSaver::component_type_name_)
      .Description("Common/Savers/ComponentEnabledSaver");
}

}  // namespace cindral
