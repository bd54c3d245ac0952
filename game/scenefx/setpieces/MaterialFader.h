#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "game/audio/AudioEventReference.h"

namespace cindral {

class FaceLockSequence;
class FaceSequenceController;
class PathFollower;
class PathSliderPoint;

// Lights and dims the numbered door renderers of one movable box by fading a material float
// between an off and an on value. The box's controller queues which doors should be lit; the
// queued fades play together when the controller applies them. It also follows the box's path
// follower: reaching a point moves the box's marker there and re-evaluates the boxes, leaving
// it plays every fader's queue.
class MaterialFader : public engine::Behaviour {
 public:
  // The float faded, shared with the saveable lit markers.
  static const char* const kProperty;
  // A fade ends this close to its target.
  static constexpr float kArrivalTolerance = 0.01f;

  struct Entry {
    int id = 0;
    engine::Ref<engine::Renderer> renderer;

    static void RegisterStruct(engine::StructBuilder<Entry>& b);
  };

  // A fade asked of some renderer: to value over duration seconds.
  struct FadeRequest {
    engine::Ref<engine::Renderer> target;
    float value = 0.0f;
    float duration = 0.0f;
  };
  static FadeRequest CreateRequest(engine::Renderer* target, float value, float duration);

  void Awake() override;
  void Start() override;
  // The follower outlives a destroyed fader: its handlers go with the fader.
  void OnDestroy() override;

  // Moves the first entry with the id to the pending list of that state (once); an unknown id
  // is logged and changes nothing.
  void SetEntryState(int id, bool on);
  // Stops every running fade, fades the pending entries (silently: without sounds) and clears
  // both lists.
  void ApplyPending(bool silent);
  // Stops every running fade and fades every entry on or off, with sound.
  void SetAll(bool on);

  bool IsPendingOn(int id) const;
  bool IsPendingOff(int id) const;
  // The property of the entry's material; 0 for an unknown id.
  float ValueOf(int id);

  void SetController(FaceSequenceController* controller);
  void SetBox(FaceLockSequence* box);
  void SetFollower(PathFollower* follower);
  std::vector<Entry>& Entries() { return entries_; }
  void SetOnValue(float value) { on_value_ = value; }
  float OffValue() const { return off_value_; }
  void SetFadeRate(float rate) { fade_rate_ = rate; }
  void SetSounds(const AudioEventReference& on, const AudioEventReference& off) {
    on_sound_ = on;
    off_sound_ = off;
  }

  static void RegisterType(engine::TypeBuilder<MaterialFader>& t);

  // The follower's point reports, chained behind its other listeners: tag 0 arrived, 1 left.
  void OnChainedPointReport(int tag, PathFollower* follower, PathSliderPoint* point);

 private:
  engine::Coroutine FadeEntry(size_t index, bool on, bool silent);
  // Index of the first entry with the id, or entries_.size().
  size_t IndexOf(int id) const;
  void OnFollowerArrived(PathSliderPoint* point);
  void OnFollowerLeft();

  engine::Ref<FaceSequenceController> controller_;
  engine::Ref<FaceLockSequence> box_;
  engine::Ref<PathFollower> follower_;
  std::vector<Entry> entries_;
  // Kept for the scene's marker; the fades do not use it.
  engine::Color marker_colour_{0.0f, 0.0f, 1.0f, 1.0f};
  float on_value_ = 1.0f;
  float fade_rate_ = 2.0f;
  AudioEventReference on_sound_;
  AudioEventReference off_sound_;
  // Taken at wake from the first entry's material.
  float off_value_ = 0.0f;
  std::vector<size_t> pending_on_;
  std::vector<size_t> pending_off_;
  bool follows_ = false;
};

}  // namespace cindral
