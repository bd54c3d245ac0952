#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/WrapMode.h"

namespace engine {

class AnimationBinding;
class AnimationPose;
class GameObject;

// Which argument an animation event passes to its message.
enum class AnimationEventArgument { kNone = 0, kInt = 1, kFloat = 2, kString = 3, kObject = 4 };

// A message an animation calls on its object when playback crosses the event's time.
struct AnimationEvent {
  float time = 0.0f;
  std::string function_name;
  AnimationEventArgument argument = AnimationEventArgument::kNone;
  int int_parameter = 0;
  float float_parameter = 0.0f;
  std::string string_parameter;
  Ref<Object> object_reference_parameter;

  static void RegisterStruct(StructBuilder<AnimationEvent>& b) {
    b.Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::function_name)
        .Field("argument", &AnimationEvent::argument)
        .Field("intParameter", &AnimationEvent::int_parameter)
        .Field("floatParameter", &AnimationEvent::float_parameter)
        .Field("stringParameter", &AnimationEvent::string_parameter)
        .Field("objectReferenceParameter", &AnimationEvent::object_reference_parameter);
  }
};

// One animated value: the object at a path below the animated one ("" for itself, "Lid/Hinge"),
// a component type there ("Transform" or a registered type) and its property: for transforms
// "localPosition.x", "localRotation.w", "localScale.z"; for other components "enabled" or a
// registered float, int or bool field.
struct AnimationClipCurve {
  std::string path;
  std::string type = "Transform";
  std::string property;
  AnimationCurve curve;

  static void RegisterStruct(StructBuilder<AnimationClipCurve>& b) {
    b.Field("path", &AnimationClipCurve::path)
        .Field("type", &AnimationClipCurve::type)
        .Field("property", &AnimationClipCurve::property)
        .Field("curve", &AnimationClipCurve::curve);
  }
};

// An animation asset: curves over time and events. Loads through Resources as a data asset:
//   {"type": "AnimationClip", "fields": {"name": "LidOpen", "length": 1, "wrapMode": "Once",
//    "curves": [...], "events": [...]}}
class AnimationClip : public Object {
 public:
  AnimationClip();
  explicit AnimationClip(std::string name, float length = 0.0f);
  ~AnimationClip() override;

  // Seconds. Without a length of its own (0) the clip lasts to its last key or event.
  float Length() const;
  // A negative or non-finite value becomes 0 with a warning.
  void SetLength(float seconds);
  WrapMode GetWrapMode() const { return wrap_mode_; }
  void SetWrapMode(WrapMode mode) { wrap_mode_ = mode; }
  float FrameRate() const { return frame_rate_; }

  const std::vector<AnimationClipCurve>& Curves() const { return curves_; }
  // Replaces the curve of the same path, type and property, or adds it.
  void SetCurve(const std::string& path, const std::string& type, const std::string& property,
                const AnimationCurve& curve);
  void ClearCurves() { curves_.clear(); }

  // Kept in time order.
  const std::vector<AnimationEvent>& Events() const { return events_; }
  void AddEvent(const AnimationEvent& event);
  void SetEvents(std::vector<AnimationEvent> events);

  // Poses the object with the clip at the time (wrapped by the clip's wrap mode), fires no
  // events and leaves nothing playing. Curves that bind to nothing are skipped with a warning.
  void SampleAnimation(GameObject* root, float time) const;

  // Binds every curve below the root (an unbound curve gives an unbound binding, with a
  // warning), and poses through such bindings at a time (wrapped by the clip's wrap mode).
  void BindCurves(GameObject* root, std::vector<AnimationBinding>& out) const;
  void SampleBound(const std::vector<AnimationBinding>& bindings, float time,
                   AnimationPose& pose) const;

  // The clip-local time at which a time of the given wrap mode poses.
  static float WrapTime(float time, float length, WrapMode mode);

  static void RegisterType(TypeBuilder<AnimationClip>& t);

 private:
  void SortEvents();
  float StoredLength() const { return length_; }

  float length_ = 0.0f;
  float frame_rate_ = 60.0f;
  WrapMode wrap_mode_ = WrapMode::Default;
  std::vector<AnimationClipCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
