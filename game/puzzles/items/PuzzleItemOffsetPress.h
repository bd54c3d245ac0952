#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class TouchRecord;

// A pressable part that stands out by Offset x OffsetFactor while active and sits at rest
// otherwise; pressing it solves.
class PuzzleItemOffsetPress : public PuzzleItem {
 public:
  engine::Event<engine::EventArgs> Pressed;

  void Start() override;
  void OnStateChanged(int state) override;
  void LoadState(const SavedState& state, int version) override;
  void OnTouchStart(TouchRecord& touch);

  void Press();
  // Active: out from the rest position; disabled: at rest; locked: where it is.
  void ApplyState();
  void SetRestPosition(const engine::Vector3& position) { rest_position_ = position; }
  const engine::Vector3& RestPosition() const { return rest_position_; }

  void SetOffset(const engine::Vector3& offset, float factor) {
    offset_ = offset;
    offset_factor_ = factor;
  }
  void SetPressClip(engine::AudioClip* clip) { press_clip_ = clip; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemOffsetPress>& a) {
    a.Raises("Pressed", &PuzzleItemOffsetPress::Pressed).InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemOffsetPress>& t);

 private:
  engine::Vector3 offset_;
  float offset_factor_ = 0.5f;
  engine::Ref<engine::AudioClip> press_clip_;
  engine::Vector3 rest_position_;
};

}  // namespace cindral
