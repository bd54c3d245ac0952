// Both save progress nodes, through the slot manager and the save manager.
#include "game/nodes/SaveProgressNode.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/FileUtil.h"
#include "engine/native/Analytics.h"
#include "game/nodes/AddTelemetryCheckpointNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/platform/TelemetryReporter.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// Gives each test both nodes beside a running slot manager, but no current slot: a test that needs
// one calls MakeCurrentSlot itself, which lets others check the nodes without a slot.
class SaveProgressNodeTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    StartSlots();
    MakeSaveScene("Game", true);
  }

  // The slot keeps hashes and not names, so the name is hashed the same way before the search. The
  // current slot is used without a null check; call this only after MakeCurrentSlot.
  bool HasCheckpoint(const std::string& name) const {
    const auto& list = slots_->CurrentSlot()->checkpoints;
    return std::find(list.begin(), list.end(), SaveSlotInfo::CheckpointHash(name)) != list.end();
  }

  // The save manager's step, as the running controller makes it.
  void RunSave() {
    // ProcessRequests takes up the pending request, and waiting for the writer lets a test look
    // for the save file straight afterwards.
    manager_->ProcessRequests();
    manager_->WaitForWriter();
  }

  SaveProgressNode save_;
  SaveProgressAndCheckpointNode checkpoint_;
};

// Follows one request through its life: In leaves it pending for slot "One", and only the
// manager's step clears it and produces the file.
TEST_F(SaveProgressNodeTest, SaveProgressSavesTheCurrentSlotAtTheNextStep) {
  MakeCurrentSlot("One");
  save_.In();
  EXPECT_TRUE(save_.Out());
  EXPECT_TRUE(manager_->IsSaveRequested());
  EXPECT_EQ(manager_->RequestedSlot(), "One");
  RunSave();
  EXPECT_FALSE(manager_->IsSaveRequested());
  EXPECT_TRUE(engine::FileUtil::Exists(SaveManager::SaveFilePath("One")));
}

TEST_F(SaveProgressNodeTest, TheCheckpointIsTrimmedRecordedOnceAndSaved) {
  MakeCurrentSlot("One");
  checkpoint_.In("  Gazebo\t", true, true);
  EXPECT_TRUE(checkpoint_.Out());
  EXPECT_TRUE(HasCheckpoint("Gazebo"));
  EXPECT_TRUE(manager_->IsSaveRequested());
  // Clears the first request, so the last check of this test can only pass if the second call made
  // a request of its own, although its checkpoint was already recorded.
  RunSave();
  checkpoint_.In("Gazebo");
  EXPECT_EQ(slots_->CurrentSlot()->checkpoints.size(), 1u);
  EXPECT_TRUE(manager_->IsSaveRequested());
}

// Level data names the checkpoint in "With Checkpoint"; the node's own name socket works too.
TEST_F(SaveProgressNodeTest, ADeclaredNodeTakesItsCheckpointFromEitherSocket) {
  MakeCurrentSlot("One");
  const engine::NodeAdapterBase& a = engine::AdapterFor<SaveProgressAndCheckpointNode>();
  struct Case {
    const char* socket;
    engine::Variant value;
    const char* recorded;
  };
  // The last case is a real flag in "With Checkpoint": it names nothing, so nothing may be
  // recorded, yet the save must still be requested.
  const Case cases[] = {
      {"With Checkpoint", engine::Variant(" Gallery "), "Gallery"},
      {"Checkpoint Name", engine::Variant("Porch"), "Porch"},
      {"With Checkpoint", engine::Variant(true), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.socket);
    // Read anew on each pass because the cases share one slot: the count goes from 0 to 1, from 1
    // to 2, and then stays at 2.
    size_t before = slots_->CurrentSlot()->checkpoints.size();
    ASSERT_TRUE(a.Call(checkpoint_, "In", {{c.socket, c.value}, {"Plus Dev Save", false}}));
    EXPECT_TRUE(a.Flag(checkpoint_, "Out"));
    if (c.recorded != nullptr) {
      EXPECT_TRUE(HasCheckpoint(c.recorded));
    }
    EXPECT_EQ(slots_->CurrentSlot()->checkpoints.size(), before + (c.recorded ? 1 : 0));
    EXPECT_TRUE(manager_->IsSaveRequested());
    // Without this the request of one case would still be pending in the next and hide a call that
    // made none.
    RunSave();
  }
}

TEST_F(SaveProgressNodeTest, EachCheckpointIsReportedToTheTelemetryReporter) {
  MakeCurrentSlot("One");
  engine::GameObject::Create("Telemetry")->AddComponent<TelemetryReporter>();
  checkpoint_.In(" Gazebo ");
  checkpoint_.In("Gazebo");
  checkpoint_.In("  ");
  std::vector<std::string> reported;
  // The event list is filtered by name, so other analytics events do not disturb the comparison.
  // The first data entry of a checkpoint event holds the trimmed name.
  for (const engine::Analytics::Event& event : engine::Analytics::Events()) {
    if (event.name == TelemetryReporter::kCheckpointEvent)
      reported.push_back(event.data.front().second.ToString());
  }
  // Counted once in the slot, reported each time; a blank name is not reported.
  EXPECT_EQ(reported, (std::vector<std::string>{"Gazebo", "Gazebo"}));
}

// The order matters: "Study" is sent before a reporter exists and must not turn up later, so the
// reported list holds "Gate" alone while the slot holds both.
TEST_F(SaveProgressNodeTest, TheTelemetryCheckpointNodeRecordsOnTheSlotAndReports) {
  MakeCurrentSlot("One");
  AddTelemetryCheckpointNode node;
  node.In("Study");  // no reporter yet: recorded only
  engine::GameObject::Create("Telemetry")->AddComponent<TelemetryReporter>();
  node.In("Gate");
  EXPECT_TRUE(HasCheckpoint("Study"));
  EXPECT_TRUE(HasCheckpoint("Gate"));
  std::vector<std::string> reported;
  for (const engine::Analytics::Event& event : engine::Analytics::Events()) {
    if (event.name == TelemetryReporter::kCheckpointEvent)
      reported.push_back(event.data.front().second.ToString());
  }
  EXPECT_EQ(reported, (std::vector<std::string>{"Gate"}));
  EXPECT_FALSE(manager_->IsSaveRequested()) << "this node only records";
}

// Covers both ways to a blank name, white space that trims to nothing and a string that is empty
// from the start.
TEST_F(SaveProgressNodeTest, ABlankCheckpointRecordsNothingButStillSaves) {
  MakeCurrentSlot("One");
  checkpoint_.In("   ");
  checkpoint_.In("");
  EXPECT_TRUE(slots_->CurrentSlot()->checkpoints.empty());
  EXPECT_TRUE(manager_->IsSaveRequested());
}

// The slot manager exists in both halves, so the nodes do call it; it is the manager's side that
// leaves no request pending, first for want of a current slot and then because of the direct
// start.
TEST_F(SaveProgressNodeTest, WithoutASlotOrFromADirectStartNothingIsSaved) {
  checkpoint_.In("Intro");
  save_.In();
  EXPECT_FALSE(manager_->IsSaveRequested());
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "Intro"));  // the checkpoint is logged

  MakeCurrentSlot("One");
  loader_->SetDirectStart(true);
  save_.In();
  checkpoint_.In("Intro");
  EXPECT_FALSE(manager_->IsSaveRequested());
}

TEST_F(SaveProgressNodeTest, WithoutASlotManagerTheNodesLogAndDoNothing) {
  // With the manager destroyed, Instance() gives null and each node takes its early return,
  // logging one error, hence the count of 2. The checks below use the save manager and the log,
  // not slots_.
  engine::DestroyImmediate(slots_);
  save_.In();
  checkpoint_.In("Intro");
  EXPECT_FALSE(manager_->IsSaveRequested());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
}

}  // namespace
}  // namespace cindral
