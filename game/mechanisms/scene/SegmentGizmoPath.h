#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/scenefx/setpieces/SwitchIndicator.h"

namespace cindral {

// A switch indicator on a segment dial (the PuzzleItemRotateSegments on its object): switching
// it on plays its sound and raises SwitchedOn, switching it off raises SwitchedOff, both only
// while EffectsEnabled, so scene set-up and restores stay silent. Its links name the dial
// segment at which it faces another segment path; the one aligned now is its current entry,
// through which the switch group passes power on. A finished move of the dial links the aligned
// pair (power flows from the powered side); a segment change that breaks it takes the power from
// whichever side was powered later, and everything downstream of it.
class SegmentGizmoPath : public SwitchIndicator {
 public:
  struct Link {
    engine::Ref<SegmentGizmoPath> target;
    int segment = 0;

    static void RegisterStruct(engine::StructBuilder<Link>& b);
  };

  // Set by the path marker once it has made the dials active; cleared when it goes.
  static bool EffectsEnabled;

  engine::Event<engine::EventArgs> SwitchedOn;
  engine::Event<engine::EventArgs> SwitchedOff;

  void Awake() override;
  void OnDestroy() override;

  void SetOn(bool on) override;
  // The dial's "On Segment Change" and "On Finished Moving".
  void OnSegmentChange(engine::Object* sender,
                       const PuzzleItemRotateSegments::SegmentChangeEventArgs& args);
  void OnFinishedMoving(engine::Object* sender, const engine::EventArgs& args);
  // The base's cube, and a line to each link's target: green while aligned, red otherwise.
  void OnDrawGizmos();
  // A restored arrangement links again.
  void LoadState(const SavedState& state, int version) override;
  // The segment dial on the same object, or null.
  PuzzleItemRotateSegments* GetPath() const { return segment_item_.Get(); }

  // The current entry becomes the first aligned link (a second aligned one is logged).
  void RefreshEntry();
  // The aligned link found by the last refresh, or null.
  const Link* CurrentEntry() const;
  // The node the current entry leads to, or null.
  SegmentGizmoPath* CurrentNext() const;
  // Whether the link stands aligned: both dials at the segments where the two face each other.
  bool IsAligned(const Link& link) const;

  void SetPathLinks(std::vector<Link> links) { links_ = std::move(links); }
  void SetSwitchOnSound(const AudioEventReference& sound) { switch_on_sound_ = sound; }

  static void RegisterType(engine::TypeBuilder<SegmentGizmoPath>& t);

 private:
  // Passes power across the link (connect) or takes it from the later-powered side.
  void LinkTo(const Link& link, bool connect);
  void LinkAligned();

  std::vector<Link> links_;
  AudioEventReference switch_on_sound_;
  engine::Ref<PuzzleItemRotateSegments> segment_item_;
  int current_ = -1;
  engine::ScopedSubscription segment_change_;
  engine::ScopedSubscription finished_moving_;
};

}  // namespace cindral
