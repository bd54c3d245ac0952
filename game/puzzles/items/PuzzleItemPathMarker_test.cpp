// The path marker over segment dials with switch indicators: silent until a scene restore, then
// sounding switches; two switch-ons solve and disable the dials, which a later restore leaves
// disabled.
#include "game/puzzles/items/PuzzleItemPathMarker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/save/SaveManager.h"

namespace cindral {
namespace {

// Two locked dials with an indicator path each, and one marker over both. The marker's sounds
// differ from the path's own, so a test can tell which of them played.
class PathMarkerTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // The flag is static and outlives a test. A true left behind would let the indicators sound
    // before any restore.
    SegmentGizmoPath::EffectsEnabled = false;
    Define("Item", 2);
    for (int i = 0; i < 2; ++i) Define("Dial" + std::to_string(i), PuzzleItem::kLocked);
    MakeGameScene();
    on_sound_ = MakeSound("On");
    off_sound_ = MakeSound("Off");
    indicator_sound_ = MakeSound("Indicator");
    std::vector<engine::Ref<SegmentGizmoPath>> paths;
    for (int i = 0; i < 2; ++i) {
      auto* dial = MakeItem<PuzzleItemRotateSegments>("Dial" + std::to_string(i),
                                                      {static_cast<float>(i) * 2, 0, 5});
      dials_.push_back(dial);
      auto* path = dial->GetGameObject()->AddComponent<SegmentGizmoPath>();
      path->SetSwitchOnSound(indicator_sound_);
      paths_.push_back(path);
      paths.emplace_back(path);
    }
    marker_ = MakeItem<PuzzleItemPathMarker>("Item", {0, 3, 5});
    marker_->SetPaths(paths);
    marker_->SetSounds(on_sound_, off_sound_);
    // The paths and sounds are set before this step, so the marker has them when it starts.
    Step();
  }
  // Raises the restore event by hand with nothing loaded, so the marker answers to the state the
  // test has set up.
  void Restore() {
    SaveManager::Instance()->SceneRestored.Invoke(SaveManager::Instance(),
                                                  SceneRestoredEventArgs{kGameScene, false});
  }

  AudioEventReference on_sound_;
  AudioEventReference off_sound_;
  AudioEventReference indicator_sound_;
  std::vector<PuzzleItemRotateSegments*> dials_;
  std::vector<SegmentGizmoPath*> paths_;
  PuzzleItemPathMarker* marker_ = nullptr;
};

TEST_F(PathMarkerTest, SwitchesStaySilentUntilARestoreHasMadeTheDialsActive) {
  int raised = 0;
  paths_[0]->SwitchedOn.Add([&](engine::Object*, const engine::EventArgs&) { ++raised; });
  // The path does switch on here. The flag holds back its event and sounds, not its state.
  paths_[0]->SetOn(true);
  EXPECT_TRUE(paths_[0]->IsOn());
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(Plays(on_sound_) + Plays(indicator_sound_), 0);
  EXPECT_EQ(dials_[0]->GetState(), PuzzleItem::kLocked);

  Restore();
  EXPECT_TRUE(PuzzleItemPathMarker::EventsEnabled());
  EXPECT_EQ(dials_[0]->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(dials_[1]->GetState(), PuzzleItem::kActive);
  paths_[1]->SetOn(true);
  // One switch-on is heard twice, as the marker's sound and as the path's own.
  EXPECT_EQ(Plays(on_sound_), 1);
  EXPECT_EQ(Plays(indicator_sound_), 1);
  paths_[1]->SetOn(false);
  EXPECT_EQ(Plays(off_sound_), 1);

  // The flag is shared, so it would stay on after the marker is gone unless destroying the marker
  // cleared it.
  engine::DestroyImmediate(marker_->GetGameObject());
  EXPECT_FALSE(PuzzleItemPathMarker::EventsEnabled());
}

TEST_F(PathMarkerTest, TwoSwitchOnsSolveAndDisableEveryDialAndASwitchOffDoesNotCount) {
  Restore();
  // On, off, on gives counts of 1, 1 and 2. The switch-off neither adds nor takes away, and the
  // second switch-on solves.
  marker_->NotifySwitch(true);
  marker_->NotifySwitch(false);
  EXPECT_EQ(marker_->SwitchOnCount(), 1);
  EXPECT_FALSE(marker_->IsSolved());
  marker_->NotifySwitch(true);
  EXPECT_TRUE(marker_->IsSolved());
  EXPECT_EQ(dials_[0]->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(dials_[1]->GetState(), PuzzleItem::kDisabled);
  std::string saved = SavedGameScene();
  // Unsolved by hand after the save, so the solved state checked below has to come from the load.
  marker_->Unsolve();
  LoadGameScene(saved);
  EXPECT_TRUE(marker_->IsSolved());
  // The scene loaded again (a slot continued, an area entered again) keeps the solved puzzle's
  // dials as its solve left them.
  Restore();
  EXPECT_EQ(dials_[0]->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(dials_[1]->GetState(), PuzzleItem::kDisabled);
}

}  // namespace
}  // namespace cindral
