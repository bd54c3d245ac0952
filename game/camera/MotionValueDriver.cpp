/*
 * Awake looks up one ValueSource on the source object; Update then reads it each frame and places
 * the listed motions by it. Update does not repeat the lookup, so the source object has to be set
 * before Awake runs.
 */
#include "game/camera/MotionValueDriver.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "game/camera/ValueSource.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {

void MotionValueDriver::Awake() { FindSource(); }

void MotionValueDriver::FindSource() {
  source_ = nullptr;
  source_component_.Reset();
  engine::GameObject* object = source_object_.Get();
  if (object == nullptr) return;
  for (const auto& component : object->Components()) {
    if (component->IsDestroyed()) continue;
    if (auto* source = dynamic_cast<ValueSource*>(component.get())) {
      // The bare interface pointer cannot show that its component is gone, so a Ref to the same
      // component is kept beside it for Update to test.
      source_ = source;
      source_component_ = component.get();
      return;
    }
  }
  engine::Log::Warning("The motion driver's source object offers no value", this);
}

void MotionValueDriver::Update() {
  // The source is reached through its component, which may have gone.
  if (source_ == nullptr || source_component_.Get() == nullptr) return;
  // A value beyond either end counts as that end, so 4 places the motions at B.
  float v = engine::Mathf::Clamp01(source_->Value());
  for (const auto& entry : motions_) {
    if (ThreeStateMotion* motion = entry.Get())
      motion->SetValue(engine::Mathf::Lerp(motion->ValueA(), motion->ValueB(), v));
  }
}

void MotionValueDriver::RegisterType(engine::TypeBuilder<MotionValueDriver>& t) {
  t.Base<engine::Behaviour>()
      .Field("Motions", &MotionValueDriver::motions_)
      .Field("SourceObject", &MotionValueDriver::source_object_);
}

}  // namespace cindral
