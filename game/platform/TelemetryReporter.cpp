/*
 * Sends checkpoint, device and answer events to Analytics. The time between checkpoints is held as
 * a start time on the game clock, together with the highest hint level noted since; SendCheckpoint
 * reports both and restarts them. Saving turns the start time into elapsed seconds and loading
 * turns it back, so an interval continues across runs. The device events hang on the first frame
 * rate sample.
 */
#include "game/platform/TelemetryReporter.h"

#include <charconv>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/SystemInfo.h"
#include "engine/native/Analytics.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/FrameRateSampler.h"
#include "game/core/KeyValueFile.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

namespace {

// Holds one reporter per World; the one that woke last replaces an earlier one.
struct TelemetryInstance : engine::WorldModule {
  engine::Ref<TelemetryReporter> instance;
};

// The information-file keys the device event carries, each under its own name.
constexpr const char* kInfoKeys[] = {"platform", "model", "cpu"};
constexpr const char* kDeviceModelKey = "deviceModel";
constexpr const char* kFirstAnswers[] = {"none", "some", "most", "all"};
constexpr const char* kSecondAnswers[] = {"never", "rarely", "often", "always"};

// The shortest text that reads back as the same float, with a point whatever the locale.
std::string FloatText(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // to_chars writes no terminating zero, so the string is built from the range it filled.
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

TelemetryReporter* TelemetryReporter::Instance() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? world->Module<TelemetryInstance>().instance.Get() : nullptr;
}

void TelemetryReporter::Awake() {
  SaveableBehaviour::Awake();
  if (engine::World* world = engine::World::Current())
    world->Module<TelemetryInstance>().instance = this;
}

void TelemetryReporter::OnDestroy() {
  engine::World* world = engine::World::Current();
  if (world != nullptr) {
    TelemetryInstance& state = world->Module<TelemetryInstance>();
    // Only the registered reporter clears the entry; one that has been replaced must not remove
    // its successor.
    if (state.instance.Get() == this) state.instance.Reset();
  }
  SaveableBehaviour::OnDestroy();
}

void TelemetryReporter::Start() {
  // A state restored before the start carries the interval on.
  if (!restored_) {
    checkpoint_start_ = engine::Time::CurrentTime();
    highest_hint_level_ = 0;
  }
  FrameRateSampler* sampler = GetGameObject()->AddComponent<FrameRateSampler>();
  sampler->SetInterval(kFrameRateInterval);
  sampler->Sampled.Add(this, &TelemetryReporter::OnFrameRateSampled);
  frame_rate_sampler_ = sampler;
}

void TelemetryReporter::OnFrameRateSampled(engine::Object*, const float& frames_per_second) {
  engine::Log::Info(engine::Str("Average frame rate ", FloatText(frames_per_second)), this);
  // Once a run, when the game has run long enough to be worth describing.
  if (device_events_sent_) return;
  // Set whether or not the information file can be read, so later samples do not try again. The
  // flag is not part of the saved state.
  device_events_sent_ = true;
  SendDeviceEvents();
}

float TelemetryReporter::IntervalSeconds() const {
  return engine::Time::CurrentTime() - checkpoint_start_;
}

void TelemetryReporter::SendCheckpoint(const std::string& checkpoint_name) {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (slots == nullptr) {
    engine::Log::Warning(
        engine::Str("Checkpoint '", checkpoint_name, "' is not reported: there is no save slot"),
        this);
    // Leaves before the restart below, so the time and hint level gathered so far count towards
    // the next checkpoint that is reported.
    return;
  }
  float play_time = slots->PlayTime();
  // Whole seconds, cut off: 61.9 gives 61, while a negative, infinite or NaN time gives 0. The
  // upper bound is the largest float below 2^31; converting a larger one to int would be
  // undefined.
  int whole_seconds = std::isfinite(play_time) && play_time > 0.0f
                          ? static_cast<int>(std::min(play_time, 2147483520.0f))
                          : 0;
  engine::Analytics::CustomEvent(kCheckpointEvent,
                                 {{"name", checkpoint_name},
                                  {"interval", FloatText(IntervalSeconds())},
                                  {"hintLevel", std::to_string(highest_hint_level_)},
                                  {"playTime", whole_seconds}});
  // Restarted only after the event has read the old start: checkpoints at 100 s and 160 s report
  // an interval of 60 for the second.
  checkpoint_start_ = engine::Time::CurrentTime();
  highest_hint_level_ = 0;
}

// Keeps the maximum until the next checkpoint: levels 1, 3 and 2 are reported as 3.
void TelemetryReporter::NoteHintLevel(int level) {
  highest_hint_level_ = std::max(highest_hint_level_, level);
}

void TelemetryReporter::SendDeviceEvents() {
  std::string model = engine::SystemInfo::DeviceModel();
  KeyValueFile info;
  // An information file that does not parse drops only this event; the settings event below is
  // sent regardless.
  if (info.Parse()) {
    engine::Analytics::EventData data{{kDeviceModelKey, model}};
    for (const char* key : kInfoKeys) data.emplace_back(key, info.Get(key).value_or(kUnknownValue));
    engine::Analytics::CustomEvent(kDeviceEvent, data);
  }
  const GraphicsSettingsData& settings = GraphicsQualitySettings::Current();
  engine::Analytics::CustomEvent(
      kDeviceSettingsEvent,
      {{kDeviceModelKey, model},
       {"gpu", engine::SystemInfo::GraphicsDeviceName()},
       {"gpuVendor", engine::SystemInfo::GraphicsDeviceVendor()},
       {"screenWidth", std::to_string(engine::Screen::Width())},
       {"screenHeight", std::to_string(engine::Screen::Height())},
       {"shaderLevel", std::to_string(engine::Shader::GlobalMaximumLOD())},
       {"effectLevel", std::to_string(static_cast<int>(settings.depth_of_field_level))},
       {"clearShaderCache", settings.clear_shader_cache ? "True" : "False"}});
}

void TelemetryReporter::SendTwoAnswerEvent(int first_index, int second_index) {
  // The first answer counts from 0 and the second from 1, so 0 and 1 send "none" and "never", and
  // 3 and 4 send "all" and "always".
  if (first_index < 0 || first_index > 3 || second_index < 1 || second_index > 4) {
    engine::Log::Warning(engine::Str("No answer event for the answers ", first_index, " and ",
                                     second_index),
                         this);
    return;
  }
  engine::Analytics::CustomEvent(kTwoAnswerEvent, {{"first", kFirstAnswers[first_index]},
                                                   {"second", kSecondAnswers[second_index - 1]}});
}

std::unique_ptr<SavedState> TelemetryReporter::CreateSavedState() {
  return std::make_unique<TelemetryState>();
}

void TelemetryReporter::SaveState(SavedState& state) {
  auto* saved = dynamic_cast<TelemetryState*>(&state);
  if (saved == nullptr) return;
  // The duration is saved, not the start time, because a later run's clock has a different
  // reading.
  saved->elapsed = IntervalSeconds();
  saved->highest_hint_level = highest_hint_level_;
}

void TelemetryReporter::LoadState(const SavedState& state, int version) {
  const auto* saved = dynamic_cast<const TelemetryState*>(&state);
  if (saved == nullptr) return;
  // A damaged record starts the interval afresh rather than in the future or the far past.
  float elapsed = std::isfinite(saved->elapsed) && saved->elapsed > 0.0f ? saved->elapsed : 0.0f;
  // With 45 s saved and the clock at 10, the start becomes -35 and IntervalSeconds gives 45 at
  // once.
  checkpoint_start_ = engine::Time::CurrentTime() - elapsed;
  highest_hint_level_ = std::max(saved->highest_hint_level, 0);
  // Keeps a Start that runs after this from resetting the two values.
  restored_ = true;
}

void TelemetryReporter::RegisterType(engine::TypeBuilder<TelemetryReporter>& t) {
  t.Base<SaveableBehaviour>();
}

}  // namespace cindral
