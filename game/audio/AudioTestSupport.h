#pragma once

// Shared by the audio tests: a world with the save and audio managers and helpers that make
// clips, events and banks in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioBank.h"
#include "game/audio/AudioEventData_SelectRandom.h"
#include "game/audio/AudioEventData_StartAndLoop.h"
#include "game/audio/AudioManager.h"
#include "game/save/SaveTestSupport.h"

namespace cindral::testing {

class AudioTest : public SaveTest {
 protected:
  static constexpr float kDt = 0.1f;

  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game");
    audio_ = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  }

  void Frames(int n) { Step(n, kDt); }

  engine::AudioClip* Clip(const std::string& name, float length) {
    clips_.push_back(std::make_unique<engine::AudioClip>(name, length));
    return clips_.back().get();
  }

  // A select-random event of one entry per clip.
  AudioEventData_SelectRandom* Event(const std::string& name,
                                     std::vector<engine::AudioClip*> clips) {
    auto event = std::make_unique<AudioEventData_SelectRandom>();
    event->SetName(name);
    std::vector<AudioClipEntry> entries;
    for (engine::AudioClip* c : clips) entries.push_back({engine::Ref<engine::AudioClip>(c)});
    event->SetEntries(std::move(entries));
    AudioEventData_SelectRandom* raw = event.get();
    assets_.push_back(std::move(event));
    return raw;
  }

  AudioEventData_StartAndLoop* StartAndLoop(const std::string& name, engine::AudioClip* start,
                                            engine::AudioClip* loop) {
    auto event = std::make_unique<AudioEventData_StartAndLoop>();
    event->SetName(name);
    event->SetStartEntry({engine::Ref<engine::AudioClip>(start)});
    event->SetLoopEntry({engine::Ref<engine::AudioClip>(loop)});
    AudioEventData_StartAndLoop* raw = event.get();
    assets_.push_back(std::move(event));
    return raw;
  }

  // A bank of the events, built and (unless told otherwise) registered.
  AudioBank* Bank(const std::string& name, std::vector<AudioEventData*> events,
                  bool register_it = true) {
    auto bank = std::make_unique<AudioBank>(name);
    AudioBank::EventList list;
    for (AudioEventData* e : events) list.emplace_back(e);
    bank->SetEvents(std::move(list));
    bank->BuildEventMap();
    AudioBank* raw = bank.get();
    assets_.push_back(std::move(bank));
    if (register_it) audio_->RegisterBank(raw);
    return raw;
  }

  // The engine sources of the event source's players.
  static std::vector<engine::AudioSource*> SourcesOf(const AudioEventSource* source) {
    std::vector<engine::AudioSource*> out;
    for (const auto& p : source->Players()) out.push_back(p->Source());
    return out;
  }

  // The event source of the one-shot tracked at that index.
  AudioEventSource* OneShot(size_t index) const {
    return index < audio_->OneShots().size() ? audio_->OneShots()[index].source.Get() : nullptr;
  }

  engine::Scene* scene_ = nullptr;
  AudioManager* audio_ = nullptr;
  std::vector<std::unique_ptr<engine::AudioClip>> clips_;
  std::vector<std::unique_ptr<engine::Object>> assets_;
};

}  // namespace cindral::testing
