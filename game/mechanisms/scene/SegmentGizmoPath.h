#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/audio/AudioEventReference.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class PuzzleItemRotateSegments;

// A switch indicator on a segment dial (the PuzzleItemRotateSegments on its object): switching
// it on plays its sound and raises SwitchedOn, switching it off raises SwitchedOff, both only
// while EffectsEnabled, so scene set-up and restores stay silent.
class SegmentGizmoPath : public SaveableBehaviour {
 public:
  // Set by the path marker once it has made the dials active; cleared when it goes.
  static bool EffectsEnabled;

  engine::Event<engine::EventArgs> SwitchedOn;
  engine::Event<engine::EventArgs> SwitchedOff;

  void Awake() override;

  virtual void SetOn(bool on);
  bool IsOn() const { return on_; }
  // The segment dial on the same object, or null.
  PuzzleItemRotateSegments* GetPath() const { return segment_item_.Get(); }

  void SetSwitchOnSound(const AudioEventReference& sound) { switch_on_sound_ = sound; }

  static void RegisterType(engine::TypeBuilder<SegmentGizmoPath>& t);

 private:
  AudioEventReference switch_on_sound_;
  engine::Ref<PuzzleItemRotateSegments> segment_item_;
  bool on_ = false;
};

}  // namespace cindral
