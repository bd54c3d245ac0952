#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventReference.h"
#include "game/audio/AudioEventSource.h"

namespace cindral {

class PuzzleItemButton;

// A loop that sounds while the puzzle button on its object is held: spawned at volume 0 when
// the button is pressed, faded in while it stays pressed and out after its release, and given
// back once silent. The component is on only while the loop exists.
class ItemMovementLoopSound : public engine::Behaviour {
 public:
  AudioEventSource* Source() const { return source_.Get(); }
  void SetLoopAudio(const AudioEventReference& loop) { loop_audio_ = loop; }
  void SetFadeTimes(float fade_in, float fade_out);

  void OnButtonPressed(engine::Object* sender, const engine::EventArgs& args);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<ItemMovementLoopSound>& t);

 private:
  AudioEventReference loop_audio_;
  float fade_in_time_ = 1.0f;
  float fade_out_time_ = 1.0f;
  engine::Ref<PuzzleItemButton> button_;
  engine::Ref<AudioEventSource> source_;
};

}  // namespace cindral
