// The telemetry reporter: checkpoint intervals on the game clock with the deepest hint stage,
// an interval that goes on across a save, a restart and a load, and the device and answer
// events.
#include "game/platform/TelemetryReporter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/FileUtil.h"
#include "engine/native/Analytics.h"
#include "engine/render/Screen.h"
#include "game/core/FrameRateSampler.h"
#include "game/core/KeyValueFile.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::Analytics;

// An event's entries as texts, by key.
std::map<std::string, std::string> Entries(const Analytics::Event& event) {
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : event.data) out[key] = value.ToString();
  return out;
}

class TelemetryReporterTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // The slots come before the scene because the reporter reports a checkpoint only when a
    // save-slot manager exists; the first test also relies on that manager for the play time.
    StartSlots();
    MakeCurrentSlot("One");
    MakeReporterScene();
  }

  // Runs once per test from SetUp and a second time in the restart test, where it replaces the
  // scene_ and reporter_ pointers left over from the old world.
  void MakeReporterScene() {
    scene_ = MakeSaveScene("Game", true);
    reporter_ = engine::GameObject::CreateIn(scene_, "Telemetry")->AddComponent<TelemetryReporter>();
    // One frame passes before the test body runs, which is why the tests read IntervalSeconds
    // first or allow a tolerance instead of counting from exactly zero.
    Step();
  }

  // Whole quarter seconds of game time, exact in floats.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 4.0f + 0.5f), 0.25f); }

  // Calls back() on the list, so at least one event must have been sent before it is used.
  const Analytics::Event& LastEvent() const { return Analytics::Events().back(); }

  engine::Scene* scene_ = nullptr;
  TelemetryReporter* reporter_ = nullptr;
};

// The expected interval is built from a reading taken before the steps, so the frame spent in
// set-up does not matter. The second checkpoint then shows that a sent event starts a new interval
// and clears the hint level.
TEST_F(TelemetryReporterTest, ACheckpointReportsItsIntervalHintLevelAndPlayTime) {
  EXPECT_EQ(TelemetryReporter::Instance(), reporter_);
  ASSERT_NE(reporter_->Sampler(), nullptr);
  EXPECT_EQ(reporter_->Sampler()->Interval(), TelemetryReporter::kFrameRateInterval);
  // 12.75 seconds must come out as "12": the play time is cut to whole seconds, where rounding
  // would give 13.
  slots_->AddPlayTime(12.75f);
  float start = reporter_->IntervalSeconds();
  // 2.5 seconds become 10 frames of 0.25: 2.5 * 4 + 0.5 is 10.5, cut to 10.
  StepSeconds(2.5f);
  // The higher level comes first, so the expected "3" shows that a later, lower level does not
  // replace the maximum.
  reporter_->NoteHintLevel(3);
  reporter_->NoteHintLevel(1);
  reporter_->SendCheckpoint("Gazebo");
  ASSERT_FALSE(Analytics::Events().empty());
  EXPECT_EQ(LastEvent().name, TelemetryReporter::kCheckpointEvent);
  std::map<std::string, std::string> entries = Entries(LastEvent());
  EXPECT_EQ(entries["name"], "Gazebo");
  EXPECT_FLOAT_EQ(std::stof(entries["interval"]), start + 2.5f);
  EXPECT_EQ(entries["hintLevel"], "3");
  EXPECT_EQ(entries["playTime"], "12");

  // A second checkpoint in the same frame: nothing since the first.
  reporter_->SendCheckpoint("Gate");
  entries = Entries(LastEvent());
  EXPECT_EQ(entries["interval"], "0");
  EXPECT_EQ(entries["hintLevel"], "0");
}

// A checkpoint that cannot be reported must not use up the interval or the hint level, or the next
// event that is sent would leave out what was played before it.
TEST_F(TelemetryReporterTest, WithoutASlotManagerNothingIsSentAndTheIntervalGoesOn) {
  StepSeconds(1.0f);
  engine::DestroyImmediate(slots_);
  // Counts are compared before and after, so events sent during set-up do not disturb the check.
  size_t events = Analytics::Events().size();
  reporter_->NoteHintLevel(2);
  reporter_->SendCheckpoint("Gazebo");
  EXPECT_EQ(Analytics::Events().size(), events);
  EXPECT_GT(reporter_->IntervalSeconds(), 0.9f);
  EXPECT_EQ(reporter_->HighestHintLevel(), 2);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "is not reported"));
}

// The saved value is a length of time, so after the load it has to be turned back into a start on
// the new run's clock. The test proves both halves: the interval is restored at 40 seconds, and it
// then runs on to 42.
TEST_F(TelemetryReporterTest, TheIntervalGoesOnAcrossASaveARestartAndALoad) {
  StepSeconds(40.0f);
  reporter_->NoteHintLevel(2);
  manager_->FlushPending();
  // The state is carried over as plain text, which does not depend on any object of the world that
  // is about to be restarted.
  std::string xml = RegistrationOf(scene_)->CaptureScene()->ToXml();

  RestartWorld();
  StartSlots();
  slots_->SelectSlot("One");
  MakeReporterScene();
  manager_->FlushPending();
  StepSeconds(5.0f);  // the new run's own time does not count
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  RegistrationOf(scene_)->ApplySceneState(*read);
  // The load replaces the 5 seconds of the new run; adding to them would give about 45. The
  // tolerance of 0.3 leaves room for one frame of 0.25 seconds.
  EXPECT_NEAR(reporter_->IntervalSeconds(), 40.0f, 0.3f);
  EXPECT_EQ(reporter_->HighestHintLevel(), 2);
  StepSeconds(2.0f);
  reporter_->SendCheckpoint("Study");
  EXPECT_NEAR(std::stof(Entries(LastEvent())["interval"]), 42.0f, 0.3f);
}

// The information file supplies the device event and the engine supplies the settings event, so
// the first depends on the file and the second does not.
TEST_F(TelemetryReporterTest, DeviceEventsReadTheInformationFile) {
  std::string folder = GetWorld().Settings().streaming_assets_path;
  ASSERT_TRUE(engine::FileUtil::CreateDirectories(folder));
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(folder + "/" + KeyValueFile::kFileName,
                                                "model=Tablet 9\ncpu=A10\n"));
  size_t events = Analytics::Events().size();
  reporter_->SendDeviceEvents();
  ASSERT_EQ(Analytics::Events().size(), events + 2);
  // The index equal to the old count is the first of the two new events, the device event; the
  // settings event is the last one.
  std::map<std::string, std::string> device = Entries(Analytics::Events()[events]);
  EXPECT_EQ(device["model"], "Tablet 9");
  EXPECT_EQ(device["cpu"], "A10");
  // The file written above has no platform line, so the entry is still present and holds the
  // placeholder text.
  EXPECT_EQ(device["platform"], TelemetryReporter::kUnknownValue);
  std::map<std::string, std::string> settings = Entries(LastEvent());
  EXPECT_EQ(LastEvent().name, TelemetryReporter::kDeviceSettingsEvent);
  EXPECT_EQ(settings["screenWidth"], std::to_string(engine::Screen::Width()));
  EXPECT_TRUE(settings["clearShaderCache"] == "True" || settings["clearShaderCache"] == "False");

  // Without the file only the settings event goes.
  engine::FileUtil::Remove(folder + "/" + KeyValueFile::kFileName);
  // The count is taken again after the file is gone, so that exactly one further event is
  // expected.
  events = Analytics::Events().size();
  reporter_->SendDeviceEvents();
  ASSERT_EQ(Analytics::Events().size(), events + 1);
  EXPECT_EQ(LastEvent().name, TelemetryReporter::kDeviceSettingsEvent);
}

TEST_F(TelemetryReporterTest, TheTwoAnswerEventTakesFourAnswersEach) {
  struct Case {
    int first;
    int second;
    bool sent;
  };
  // The first index runs from 0 to 3 and the second from 1 to 4. The pairs 0,1 and 3,4 are the two
  // ends; the other four each step one past an end, and 0,0 fails because the second index starts
  // at 1.
  const Case cases[] = {{0, 1, true}, {3, 4, true}, {-1, 1, false},
                        {4, 1, false}, {0, 0, false}, {0, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << "," << c.second);
    size_t events = Analytics::Events().size();
    reporter_->SendTwoAnswerEvent(c.first, c.second);
    EXPECT_EQ(Analytics::Events().size(), events + (c.sent ? 1 : 0));
  }
  reporter_->SendTwoAnswerEvent(0, 1);
  reporter_->SendTwoAnswerEvent(3, 4);
  // The event at size - 2 is the one for 0,1 and the last is the one for 3,4; different indices
  // have to give different answer texts.
  EXPECT_NE(Entries(Analytics::Events()[Analytics::Events().size() - 2])["first"],
            Entries(LastEvent())["first"]);
}

}  // namespace
}  // namespace cindral
