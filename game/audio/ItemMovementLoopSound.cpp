/*
 * Ties the volume of a spawned loop to the state of a puzzle button. The press event only spawns
 * the loop and enables the component; Update then polls the button, moves the volume and, at 0,
 * releases the loop and disables the component again. A set source_ marks a live loop.
 */
#include "game/audio/ItemMovementLoopSound.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/audio/AudioManager.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

void ItemMovementLoopSound::SetFadeTimes(float fade_in, float fade_out) {
  fade_in_time_ = fade_in;
  fade_out_time_ = fade_out;
}

void ItemMovementLoopSound::Start() {
  PuzzleItemButton* button = GetComponent<PuzzleItemButton>();
  button_ = button;
  if (button == nullptr) {
    engine::Log::Error("ItemMovementLoopSound: no puzzle button on the object", this);
  } else {
    button->ButtonPressed.Add(this, &ItemMovementLoopSound::OnButtonPressed);
  }
  SetEnabled(false);
}

void ItemMovementLoopSound::OnButtonPressed(engine::Object*, const engine::EventArgs&) {
  AudioManager* manager = AudioManager::Instance();
  // A press during the fade-out spawns nothing: the old loop is kept and Update raises its volume
  // from where it is.
  if (!loop_audio_.IsValid() || source_ || manager == nullptr) return;
  AudioEventSource* source = manager->Spawn(loop_audio_, GetTransform());
  if (source == nullptr) return;
  source_ = source;
  source->SetVolume(0.0f);
  source->Play();
  SetEnabled(true);
}

void ItemMovementLoopSound::Update() {
  AudioEventSource* source = source_.Get();
  float dt = engine::Time::DeltaTime();
  // A frame without time must not go on: a loop just spawned still has volume 0 and would be
  // released below as finished.
  if (source == nullptr || dt <= 0.0f) return;
  // One frame never moves more than the whole range.
  PuzzleItemButton* button = button_.Get();
  bool pressed = button != nullptr && button->IsPressed();
  // A fade of 0.5 s with dt 0.1 gives a step of 0.2; a fade of 0.01 s is raised to dt and gives 1.
  // A button that is gone counts as released, so the loop fades out.
  float step = pressed ? dt / std::max(fade_in_time_, dt) : -dt / std::max(fade_out_time_, dt);
  source->SetVolume(engine::Mathf::Clamp01(source->Volume() + step));
  // The clamp yields exactly 0 at the bottom, which makes the exact comparison reliable.
  if (source->Volume() != 0.0f) return;
  source->Stop();
  if (AudioManager* manager = AudioManager::Instance()) manager->Release(source);
  // Without this the next press would take the released source for a live loop and spawn nothing.
  source_.Reset();
  SetEnabled(false);
}

void ItemMovementLoopSound::OnDestroy() {
  if (PuzzleItemButton* button = button_.Get())
    button->ButtonPressed.Remove(this, &ItemMovementLoopSound::OnButtonPressed);
  // A loop still fading goes back to the pool rather than with this object.
  AudioManager* manager = AudioManager::Instance();
  if (manager != nullptr && source_) manager->Release(source_.Get());
  source_.Reset();
}

void ItemMovementLoopSound::RegisterType(engine::TypeBuilder<ItemMovementLoopSound>& t) {
  t.Base<engine::Behaviour>()
      .Field("LoopAudio", &ItemMovementLoopSound::loop_audio_)
      .Field("FadeInTime", &ItemMovementLoopSound::fade_in_time_)
      .Field("FadeOutTime", &ItemMovementLoopSound::fade_out_time_);
}

}  // namespace cindral
