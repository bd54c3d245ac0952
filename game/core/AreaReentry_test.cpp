// An area left and entered again: it comes back as it was left, not as it was last saved, and
// what played out before it was left does not play again; the next save writes it as left, and
// a slot loaded meanwhile brings back the slot's own state.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/scene/SceneManager.h"
#include "engine/vscript/AddIntNode.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/core/CindralController.h"
#include "game/core/ControllerTestSupport.h"
#include "game/levels/AreaSceneTestSupport.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/UScriptStateSaverState.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/save/SaveFile.h"

namespace cindral {
namespace {

using engine::LogLevel;

// The area's graph: "Sweep" plays its cutscene and ends on the area's face; each Finished counts
// one sweep.
class SweepGraph : public engine::ScriptGraph {
 public:
  SweepGraph() {
    Var("V001", 0).Expose("sweeps");
    Bind("O001", "Sweep");
    Bind("O002", "GardenFace");
    Node<TriggerCutsceneNode>("N001");
    Node<engine::AddIntNode>("N002").Set("B", 1);
    ExternalInput("X001", "Sweep");
    Link("X001", "N001.In");
    Link("O001", "N001.Cutscene");
    Link("O002", "N001.EndFace");
    Link("N001.Finished", "N002.In");
    Link("V001", "N002.A");
    Link("N002.Result", "V001");
  }
};

class SweepGraphComponent : public engine::GraphComponent {
 public:
  SweepGraphComponent() : engine::GraphComponent(std::make_unique<SweepGraph>()) {}
  SweepGraph& Graph() { return *LogicAs<SweepGraph>(); }
  static void RegisterType(engine::TypeBuilder<SweepGraphComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

// The garden with its registration, its graph beside a state saver, the sweep's cutscene and a
// lever (a puzzle item whose solved flag the garden's record keeps).
std::string GardenObjects() {
  return R"({"name": "GardenData", "components": [
              {"type": "LevelSceneInfo", "fields": {"name": "The Garden",
                                                    "firstFace": "/GardenFace#Face",
                                                    "cameraStart": "/GardenStart"}},
              {"type": "SceneSaveRegistration"}]},
            {"name": "GardenStart", "transform": {"position": [0, 5, -20]}},
            {"name": "GardenFace", "transform": {"position": [0, 0, 40]},
             "components": [{"type": "BoxCollider"}, {"type": "Face", "fields": {"Locked": false}}],
             "children": [{"name": "GardenView", "transform": {"position": [0, 0, 30]},
                           "components": [{"type": "Camera", "enabled": false},
                                          {"type": "CameraLimitsPitch"}]}]},
            {"name": "Sweeper", "components": [{"type": "AreaReentrySweepGraph"},
                                               {"type": "UScriptStateSaver"}]},
            {"name": "Sweep", "components": [{"type": "Cutscene", "fields": {"length": 0.5}}]},
            {"name": "Lever", "transform": {"position": [0, 0, 45]},
             "components": [{"type": "BoxCollider"}, {"type": "TouchInterface"},
                            {"type": "ControllerTestItem",
                             "fields": {"StateDefinition": "PuzzleStates/Garden_Lever"}}]})";
}

class AreaReentryTest : public testing::ControllerTest {
 protected:
  void SetUp() override {
    // The controller tests' areas, with a garden of its own.
    testing::PuzzleTest::SetUp();
    auto& types = engine::TypeRegistry::Global();
    types.Register<testing::RecordingItem>("ControllerTestItem");
    types.Register<SweepGraph>("AreaReentrySweepLogic");
    types.Register<SweepGraphComponent>("AreaReentrySweepGraph");
    testing::BundleFolder bundles(DataFolder() / "streaming");
    bundles.Bundle("garden_scene")
        .Scene("garden_scene", "Garden", GardenObjects())
        .Bundle("attic_scene")
        .Scene("attic_scene", "Attic", testing::AreaObjects("Attic"))
        .Missing("kitchen_scene");
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
    levels::testing::WriteEmptyAreaAssetLists(DataFolder(), "Garden");
    Define("Lever", PuzzleItem::kActive, "Garden");
    StartNewGame();
    // From here on the game saves as one continued from the front end does.
    loader_->SetDirectStart(false);
  }

  ::testing::AssertionResult Enter() {
    controller_->EnterSubLevelBlack("Garden", 0.2f);
    if (!StepUntil([this] { return controller_->IsInSubLevel(); }, 300))
      return ::testing::AssertionFailure() << "not entered\n" << Logged().Dump();
    if (!StepUntil([this] { return !controller_->IsInputBlocked(); }, 300))
      return ::testing::AssertionFailure() << "input stays blocked\n" << Logged().Dump();
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult Leave() {
    controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);
    if (!StepUntil([] { return engine::SceneManager::GetSceneByName("Garden") == nullptr; }, 300))
      return ::testing::AssertionFailure() << "not left\n" << Logged().Dump();
    Step(2);
    return ::testing::AssertionSuccess();
  }

  template <class C>
  static C* InGarden(const std::string& name) {
    engine::Scene* garden = engine::SceneManager::GetSceneByName("Garden");
    engine::GameObject* object = garden != nullptr ? garden->FindByPath("/" + name) : nullptr;
    return object != nullptr ? object->GetComponent<C>() : nullptr;
  }
  static SweepGraphComponent* Sweeper() { return InGarden<SweepGraphComponent>("Sweeper"); }
  static int Sweeps() {
    SweepGraphComponent* sweeper = Sweeper();
    return sweeper != nullptr ? sweeper->GetVariable("sweeps").Get<int>() : -1;
  }
  static bool SweepPlaying() {
    auto* sweep = InGarden<engine::Cutscene>("Sweep");
    return sweep != nullptr && sweep->IsPlaying();
  }
  static bool LeverSolved() {
    auto* lever = InGarden<testing::RecordingItem>("Lever");
    return lever != nullptr && lever->IsSolved();
  }
  int StartsAgain() {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      n += entry.message.find("it starts again") != std::string::npos;
    return n;
  }

  // In the garden: the sweep asked for and saved while it plays, then played out and the lever
  // solved, as a player goes on after a checkpoint.
  void SaveWhileTheSweepPlaysThenGoOn() {
    ASSERT_TRUE(Enter());
    ASSERT_NE(Sweeper(), nullptr);
    ASSERT_TRUE(Sweeper()->Graph().RunExternalInput("Sweep"));
    ASSERT_TRUE(SweepPlaying());
    slots_->SaveNow();
    ASSERT_FALSE(manager_->LastSaveFailed()) << Logged().Dump();
    ASSERT_TRUE(StepUntil([] { return Sweeps() == 1; }, 300)) << Logged().Dump();
    InGarden<testing::RecordingItem>("Lever")->SetSolvedFlag();
    ASSERT_TRUE(StepUntil([this] { return !controller_->IsInputBlocked(); }, 300));
  }

  // What is saved of the garden in the slot's file: its sweeps, whether a step waits, and
  // whether the lever is solved.
  struct SavedGarden {
    int sweeps = -1;
    bool waiting = false;
    bool lever_solved = false;
  };
  SavedGarden GardenInTheFile() {
    SavedGarden saved;
    std::optional<std::string> bytes = SaveFile::ReadAllBytes(SaveManager::SaveFilePath("Slot"));
    if (!bytes) return saved;
    std::optional<std::vector<SceneSaveEntry>> entries = SaveFile::ReadSceneEntries(*bytes);
    if (!entries) return saved;
    for (const SceneSaveEntry& entry : *entries) {
      if (entry.scene_name != "Garden") continue;
      std::unique_ptr<SceneSaveState> state = SaveFile::DeserializeScene(entry);
      if (state == nullptr) return saved;
      for (const auto& record : state->states) {
        if (auto* graph = dynamic_cast<const UScriptStateSaverState*>(record.get())) {
          for (const auto& variable : graph->ints)
            if (variable.FieldName == "sweeps") saved.sweeps = variable.Value;
          saved.waiting = !graph->waiting_cutscenes.empty();
        }
        if (auto* item = dynamic_cast<const PuzzleItemState*>(record.get()))
          if (record->object_name == "Lever") saved.lever_solved = item->solved;
      }
    }
    return saved;
  }
};

// Saved with the sweep playing, played out, left without a save and entered again: nothing
// plays again and the garden is as it was left.
TEST_F(AreaReentryTest, AnAreaLeftWithoutASaveComesBackAsLeftAndPlaysNothingAgain) {
  SaveWhileTheSweepPlaysThenGoOn();
  ASSERT_TRUE(GardenInTheFile().waiting) << "saved with the step waiting";
  ASSERT_TRUE(Leave());
  Logged().Clear();
  ASSERT_TRUE(Enter());
  Step(30);
  EXPECT_FALSE(SweepPlaying()) << "the sweep played out before the garden was left";
  EXPECT_EQ(StartsAgain(), 0) << Logged().Dump();
  EXPECT_EQ(Sweeps(), 1);
  EXPECT_TRUE(LeverSolved());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();

  // Left and entered once more: still as left.
  ASSERT_TRUE(Leave());
  ASSERT_TRUE(Enter());
  Step(30);
  EXPECT_FALSE(SweepPlaying());
  EXPECT_EQ(Sweeps(), 1);
  EXPECT_TRUE(LeverSolved());
}

// The garden as left is in memory only until the next save, which writes it (made at the hub,
// with the garden not loaded); a record rewrite before that writes the scenes of the last save
// only, which belong together.
TEST_F(AreaReentryTest, TheNextSaveWritesTheAreaAsLeft) {
  // A continued slot: the stored scenes are the slot's.
  slots_->SaveNow();
  ASSERT_TRUE(slots_->LoadCurrentSlot());
  SaveWhileTheSweepPlaysThenGoOn();
  ASSERT_TRUE(Leave());
  EXPECT_EQ(manager_->LeftScenes().size(), 1u);
  slots_->SaveCurrentSlotInfo();
  ASSERT_FALSE(manager_->LastSaveFailed()) << Logged().Dump();
  SavedGarden saved = GardenInTheFile();
  EXPECT_TRUE(saved.waiting) << "the garden as last saved";
  EXPECT_EQ(saved.sweeps, 0);
  EXPECT_FALSE(saved.lever_solved);
  EXPECT_EQ(manager_->LeftScenes().size(), 1u);

  slots_->SaveNow();
  ASSERT_FALSE(manager_->LastSaveFailed()) << Logged().Dump();
  saved = GardenInTheFile();
  EXPECT_FALSE(saved.waiting);
  EXPECT_EQ(saved.sweeps, 1);
  EXPECT_TRUE(saved.lever_solved);
  EXPECT_TRUE(manager_->LeftScenes().empty());
  ASSERT_TRUE(Enter());
  Step(30);
  EXPECT_FALSE(SweepPlaying());
  EXPECT_EQ(Sweeps(), 1);
  EXPECT_TRUE(LeverSolved());
}

// A slot loaded after the garden was left brings back the slot's garden: the step saved waiting
// plays its cutscene again, once, and what was done after that save is gone with the rest.
TEST_F(AreaReentryTest, ASlotLoadedAfterLeavingBringsBackTheSavedAreaAndItsWaitingStep) {
  SaveWhileTheSweepPlaysThenGoOn();
  ASSERT_TRUE(Leave());
  ASSERT_TRUE(slots_->LoadCurrentSlot());
  EXPECT_TRUE(manager_->LeftScenes().empty());
  Logged().Clear();
  ASSERT_TRUE(Enter());
  EXPECT_EQ(StartsAgain(), 1) << Logged().Dump();
  EXPECT_FALSE(LeverSolved());
  ASSERT_TRUE(StepUntil([] { return Sweeps() == 1; }, 300)) << Logged().Dump();
  Step(30);
  EXPECT_EQ(Sweeps(), 1);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
