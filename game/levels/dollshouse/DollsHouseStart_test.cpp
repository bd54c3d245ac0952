// The start of play on the doll's house skeleton: where the game-started and developer-load
// events put the camera, the tutorial's hand-over and its two outputs with their checkpoints,
// the save after the tutorial's area restored in a fresh World, and the camera's return after
// each area's completion screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/core/SubLevelManager.h"
#include "game/levels/AreaSceneTestSupport.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseTestSupport.h"
#include "game/nodes/GameLoadedEvent.h"
#include "game/platform/BundleManager.h"

namespace cindral::levels {
namespace {

using engine::GameObject;

class DollsHouseStartTest : public testing::DollsHouseGraphTest {
 protected:
  // The first area's scene in a bundle, with nothing to stream, so that it can be entered.
  void SetUp() override {
    DollsHouseGraphTest::SetUp();
    const std::string area = DollsHouse::AreaName(1);
    testing::BundleArea(DataFolder(), area, testing::AreaSceneObjects(area));
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
  }

  // The house with the first area listed, and a counter of the tutorial's starts (its opening
  // switches its first component off).
  // The game itself starts in the first frames (its sub-level list is there); the tutorial's
  // starts by then are kept apart, and the count begins again for the test.
  void Build(const std::string& saved = std::string()) {
    tutorial_starts_ = 0;
    BuildDollsHouse(saved, [this] {
      auto* areas = GameObject::CreateIn(game_scene_, "SubLevels")->AddComponent<SubLevelManager>();
      SubLevelEntry entry;
      entry.scene_name = DollsHouse::AreaName(1);
      areas->SubLevels().push_back(entry);
      DollsHouse* graph = component_->Graph();
      ASSERT_NE(graph, nullptr);
      auto* opening = graph->NestedTutorial().NodeAs<engine::ToggleComponentNode>("N176");
      ASSERT_NE(opening, nullptr) << "the tutorial's first step";
      opening->TurnedOff.Add(
          nullptr, [this](engine::Object*, const engine::EventArgs&) { ++tutorial_starts_; });
    });
    // The skeleton's first frames settle the camera on one of its faces: start from the desk.
    Step();
    controller_->SetCurrentFace(desk_->GetGameObject());
    Step();
    starts_with_the_game_ = tutorial_starts_;
    tutorial_starts_ = 0;
  }
  void EnterFirstArea() {
    GameObject* caption = GameObject::Create("AreaCaption", hud_->GetTransform());
    caption->SetActive(false);
    SetField(hud_, "captionFirstVisit", engine::Variant(static_cast<engine::Object*>(caption)));
    controller_->EnterSubLevelBlack(DollsHouse::AreaName(1), 0.1f);
    ASSERT_TRUE(StepUntil([this] { return controller_->IsInSubLevel(); }, 300));
    StepUntil([this] { return !controller_->IsInputBlocked(); }, 300);
  }
  void GameStarted() { controller_->GameStarted.Invoke(controller_, {}); }
  void DevSaveLoaded() {
    auto* loaded = Component<GameLoadedEvent>(2);
    ASSERT_NE(loaded, nullptr) << "added by the graph to the controller's object";
    loaded->DevSaveLoaded.Invoke(loaded, {});
  }
  void AreaClosed(const std::string& area) {
    controller_->AreaCompleteClosed.Invoke(controller_, SubLevelEventArgs{area});
  }
  bool TextShown() const { return hint_text_->Text() == dollshouse::kTextLine; }

  int tutorial_starts_ = 0;
  int starts_with_the_game_ = 0;
};

// The two flags decide; with the area flag the camera goes to face #6 while face #17 is locked
// and to face #17 when not, with only the finale flag to face #181 with the drop text, with
// neither the tutorial starts and no camera moves. A developer load places it the same way.
TEST_F(DollsHouseStartTest, TheGameStartedPlacesTheCameraOrStartsTheTutorialByTheFlags) {
  struct Case {
    bool area_flag;
    bool finale_flag;
    bool locked;
    int face;  // 0: the camera stays where it is
    bool text;
    int starts;
  };
  const Case cases[] = {{false, false, false, 0, false, 1}, {false, true, false, 181, true, 0},
                        {true, false, true, 6, false, 0},   {true, false, false, 17, false, 0},
                        {true, true, false, 17, false, 0},  {false, true, true, 181, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << c.area_flag << ", finale " << c.finale_flag
                                      << ", #17 locked " << c.locked);
    Build();
    component_->SetFlag("progressFlag", c.area_flag);
    component_->SetFlag("dropTextPending", c.finale_flag);
    if (c.locked) FaceOf(17)->Lock();
    Face* before = CurrentFace();
    GameStarted();
    EXPECT_EQ(CurrentFace(), c.face == 0 ? before : FaceOf(c.face));
    EXPECT_EQ(TextShown(), c.text);
    EXPECT_EQ(tutorial_starts_, c.starts);
    // A developer load places the camera whatever the flags say.
    controller_->SetCurrentFace(desk_->GetGameObject());
    DevSaveLoaded();
    EXPECT_EQ(CurrentFace(), FaceOf(c.locked ? 6 : 17));
    EXPECT_EQ(tutorial_starts_, c.starts);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Inside an area neither the start nor a developer load moves the camera. Face #17's lock is
// read each time; once its face is gone the last value read stands, without an error.
TEST_F(DollsHouseStartTest, InsideAnAreaNothingMovesAndAMissingFaceKeepsTheLastLockRead) {
  Build();
  EnterFirstArea();
  Face* inside = CurrentFace();
  ASSERT_NE(inside, nullptr);
  ASSERT_TRUE(component_->GetFlag("progressFlag")) << "the tutorial saw its area entered";
  GameStarted();
  DevSaveLoaded();
  EXPECT_EQ(CurrentFace(), inside);
  EXPECT_EQ(tutorial_starts_, 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  Again();
  Build();
  component_->SetFlag("progressFlag", true);
  FaceOf(17)->Lock();
  GameStarted();
  EXPECT_EQ(CurrentFace(), FaceOf(6));
  engine::Destroy(FaceOf(17));
  Step();
  controller_->SetCurrentFace(desk_->GetGameObject());
  GameStarted();
  EXPECT_EQ(CurrentFace(), FaceOf(6)) << "locked, as last read";
  EXPECT_GT(Errors(), 0) << "the lock's read says the face is gone";
  EXPECT_EQ(ErrorsBesides(dollshouse::kSceneObjects[17].name), 0) << Logged().Dump();
}

// Each output sets its flag before its checkpoint's save, so the save holds it.
TEST_F(DollsHouseStartTest, TheTutorialsOutputsSetTheirFlagsAndSaveTheirCheckpoints) {
  Build();
  Tutorial& tutorial = graph_->NestedTutorial();
  tutorial.ExternalOutput1().Invoke(&tutorial, {});
  EXPECT_TRUE(component_->GetFlag("dropTextPending"));
  EXPECT_FALSE(component_->GetFlag("progressFlag"));
  EXPECT_TRUE(Checkpointed(Checkpoint(27)));
  EXPECT_FALSE(Checkpointed(Checkpoint(2)));
  tutorial.ExternalOutput2().Invoke(&tutorial, {});
  EXPECT_TRUE(component_->GetFlag("progressFlag"));
  EXPECT_TRUE(Checkpointed(Checkpoint(2)));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The tutorial started by the game, its area loaded: the tutorial's second output sets the area
// flag and saves. That save, restored in a fresh World, brings back the house's flag and the
// tutorial's; the next start places the camera (face #17 is still locked) and does not restart
// the tutorial. A save made without the saver's record starts the tutorial again.
TEST_F(DollsHouseStartTest, TheSaveAfterTheTutorialsAreaPlacesTheCameraAndAnOldSaveRestarts) {
  Build();
  GameStarted();
  ASSERT_EQ(tutorial_starts_, 1);
  FaceOf(17)->Lock();
  controller_->SubLevelLoaded.Invoke(controller_, SubLevelEventArgs{DollsHouse::AreaName(1)});
  ASSERT_TRUE(component_->GetFlag("progressFlag"));
  ASSERT_TRUE(Checkpointed(Checkpoint(2)));
  const std::string saved = SavedByTheCheckpoint();
  ASSERT_FALSE(saved.empty());

  Again();
  Build(saved);
  ASSERT_EQ(controller_->State(), CindralController::kRunning);
  EXPECT_EQ(starts_with_the_game_, 0) << "the game's own start after the load";
  EXPECT_TRUE(component_->GetFlag("progressFlag"));
  EXPECT_TRUE(graph_->NestedTutorial().Flag("AreaEnteredDone"));
  EXPECT_TRUE(Locked(17));
  GameStarted();
  EXPECT_EQ(CurrentFace(), FaceOf(6));
  EXPECT_EQ(tutorial_starts_, 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  // The same progress saved while the level had no saver.
  Again();
  Build();
  component_->SetFlag("progressFlag", true);
  graph_->NestedTutorial().SetFlag("AreaEnteredDone", true);
  engine::Destroy(saver_);
  Step();
  Tutorial& tutorial = graph_->NestedTutorial();
  tutorial.ExternalOutput2().Invoke(&tutorial, {});
  const std::string old = SavedByTheCheckpoint();
  ASSERT_FALSE(old.empty());
  Again();
  Build(old);
  EXPECT_EQ(starts_with_the_game_, 1) << "the game's own start after the load";
  EXPECT_FALSE(component_->GetFlag("progressFlag"));
  EXPECT_FALSE(graph_->NestedTutorial().Flag("AreaEnteredDone"));
  Face* before = CurrentFace();
  GameStarted();
  EXPECT_EQ(tutorial_starts_, 1);
  EXPECT_EQ(CurrentFace(), before);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The completion screen of each area: the input is held 0.3 s, then the camera moves back to
// its face, holding physical input on the way except after area 6. The first area also swaps
// the locks of faces #56 and #55. A name that is no area does nothing.
TEST_F(DollsHouseStartTest, EachAreasCompletionScreenBringsTheCameraBackToItsFace) {
  Build();
  FaceOf(55)->Lock();
  Face* before = CurrentFace();
  AreaClosed("NoSuchArea");
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Text("V052"), "NoSuchArea") << "the completed area's name is kept";
  Step(30);
  EXPECT_EQ(CurrentFace(), before);

  const int kFaces[] = {0, 17, 6, 6, 6, 6, 122, 6, 6};
  for (int area = 1; area <= DollsHouse::kAreaCount; ++area) {
    SCOPED_TRACE(DollsHouse::AreaName(area));
    controller_->SetCurrentFace(desk_->GetGameObject());
    Step();
    AreaClosed(DollsHouse::AreaName(area));
    if (area == 1) {
      EXPECT_TRUE(Locked(56));
      EXPECT_FALSE(Locked(55));
    }
    EXPECT_EQ(Blocks(), 1) << "the hold";
    StepSeconds(0.25f);
    EXPECT_EQ(Blocks(), 1);
    EXPECT_EQ(CurrentFace(), desk_);
    StepSeconds(0.1f);
    EXPECT_FALSE(driver_->IsIdle()) << "on the way";
    EXPECT_EQ(Blocks(), area == 6 ? 0 : 1) << "the move's hold on physical input";
    EXPECT_TRUE(SettlesOn(kFaces[area]));
    EXPECT_EQ(Blocks(), 0);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
