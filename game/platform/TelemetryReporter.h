#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class FrameRateSampler;

// What is saved of the reporter: the time into the current checkpoint interval (not a time
// stamp, so the interval goes on across a quit and a load) and the deepest hint stage so far.
struct TelemetryState : SavedState {
  float elapsed = 0.0f;
  int highest_hint_level = 0;

  static void RegisterFields(SavedStateBuilder<TelemetryState>& b) {
    b.Base<SavedState>()
        .Field("Elapsed", &TelemetryState::elapsed)
        .Field("HighestHintLevel", &TelemetryState::highest_hint_level);
  }
};

// Sends the game's analytics events: a checkpoint event each time a level script passes a
// named checkpoint (time since the previous one on the game clock, the deepest hint stage
// opened since then, the slot's play time), and the device and two-answer events.
class TelemetryReporter : public SaveableBehaviour {
 public:
  static constexpr const char* kCheckpointEvent = "checkpoint";
  static constexpr const char* kDeviceEvent = "deviceInfo";
  static constexpr const char* kDeviceSettingsEvent = "deviceSettings";
  static constexpr const char* kTwoAnswerEvent = "survey";
  // Text for an information-file key the file lacks.
  static constexpr const char* kUnknownValue = "unknown";
  static constexpr float kFrameRateInterval = 300.0f;

  // The reporter of the game scene; null when there is none.
  static TelemetryReporter* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Sends the checkpoint event and starts the next interval; without a save-slot manager
  // nothing is sent and the interval goes on.
  void SendCheckpoint(const std::string& checkpoint_name);
  void NoteHintLevel(int level);
  void SendDeviceEvents();
  // first_index counts from 0, second_index from 1, each among four answers.
  void SendTwoAnswerEvent(int first_index, int second_index);

  float IntervalSeconds() const;
  int HighestHintLevel() const { return highest_hint_level_; }
  FrameRateSampler* Sampler() const { return frame_rate_sampler_.Get(); }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<TelemetryReporter>& t);

 private:
  void OnFrameRateSampled(engine::Object* sender, const float& frames_per_second);

  float checkpoint_start_ = 0.0f;
  int highest_hint_level_ = 0;
  engine::Ref<FrameRateSampler> frame_rate_sampler_;
  bool device_events_sent_ = false;
  bool restored_ = false;
};

}  // namespace cindral
