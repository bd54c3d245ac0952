#pragma once

// Shared by the tests of the lever-driven machines: a game scene with a lever item, sound
// sources on objects of their own whose starts can be counted, and legacy clips that move an
// object along x.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioEventPlayer.h"
#include "game/audio/AudioEventSource.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"

namespace cindral::testing {

class LeverTest : public FamilyTest {
 protected:
  // A lever of 0..90 degrees resting at 0, started.
  PuzzleItemRotateBetweenPoints* MakeLever(const std::string& name = "Item",
                                           const engine::Vector3& at = {0, 0, 5}) {
    auto* lever = MakeItem<PuzzleItemRotateBetweenPoints>(name, at);
    Step();
    return lever;
  }

  // Puts a lever at a total angle and lets it settle for a frame.
  void SetLever(PuzzleItemRotatable* lever, float angle) {
    lever->SetAngle(angle);
    lever->Wake();
    Step();
  }

  // A sound source on an object of its own, playing an event of one long clip.
  AudioEventSource* MakeSource(const std::string& name) {
    AudioEventReference sound = MakeSound(name);
    auto* source =
        engine::GameObject::CreateIn(game_scene_, name + "Source")->AddComponent<AudioEventSource>();
    source->SetReference(sound);
    return source;
  }

  // Starts of the source's clips so far.
  static int Starts(const AudioEventSource* source) {
    int n = 0;
    for (const auto& player : source->Players())
      if (const engine::AudioSource* s = player->Source()) n += s->PlayCount();
    return n;
  }

  // A clip of the given length that moves its object's local x from 0 to the length.
  engine::AnimationClip* MakeClip(const std::string& name, float length) {
    clips_owned_.push_back(std::make_unique<engine::AnimationClip>(name, length));
    engine::AnimationClip* clip = clips_owned_.back().get();
    clip->SetCurve("", "Transform", "localPosition.x",
                   engine::AnimationCurve::Linear(0, 0, length, length));
    return clip;
  }

  // A legacy animation holding the clips (the first one its default), not playing by itself.
  static engine::Animation* MakeAnimation(engine::GameObject* object,
                                          const std::vector<engine::AnimationClip*>& clips) {
    auto* animation = object->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    if (!clips.empty()) animation->SetClip(clips.front());
    for (engine::AnimationClip* clip : clips) animation->AddClip(clip);
    return animation;
  }

  std::vector<std::unique_ptr<engine::AnimationClip>> clips_owned_;
};

}  // namespace cindral::testing
