// The study as a loaded area: its end leaves the area from inside the cutscene's own handler,
// which unloads the scene holding every study graph; and the transition cutscenes, which last
// frames, hold back what follows them until they end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/study/STU_AeolipileData.h"
#include "game/levels/study/STU_Desk.h"
#include "game/levels/study/Study.h"
#include "game/levels/study/StudyData.h"
#include "game/levels/study/StudyLoadedAreaTestSupport.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/playeraids/InventoryItemPickup.h"

namespace cindral::levels {
namespace {

class StudyAreaExitTest : public testing::StudyLoadedAreaTest {};

// The closing cutscene's end sends the closing event, then leaves the area from inside that
// handler: the area's scene goes with every study graph in it once the frame is over, nothing
// runs on a destroyed graph, and the game is back in the hub.
TEST_F(StudyAreaExitTest, LeavingTheAreaFromItsOwnHandlerUnloadsTheGraphsAfterTheChain) {
  Build();
  Enter();
  EXPECT_TRUE(Logged().Contains(std::string(aeolipile::kAreaLogPrefix)))
      << "the nested graphs heard the entry";
  Logged().Clear();
  engine::GameObject* holder = component_->GetGameObject();
  std::vector<std::string> order;
  auto unloaded =
      controller_->SubLevelUnloaded.Add([&](engine::Object*, const SubLevelEventArgs& args) {
        order.push_back(std::string("unloaded ") + args.Name +
                        (events_->HasFired(Study::kClosingEvent) ? " after the event" : "") +
                        (engine::IsAlive(holder) ? " with the graphs still there" : ""));
      });
  auto* cutscene = study_skeleton_->Find(Study::kCutscene)->GetComponent<engine::Cutscene>();
  ASSERT_NE(cutscene, nullptr);
  study_skeleton_->Find(kStudyPickup)->GetComponent<InventoryItemPickup>()->RaiseMessageDismissed();
  ASSERT_TRUE(cutscene->IsPlaying());
  ASSERT_TRUE(StepUntil([&] { return !order.empty(); }, 600)) << Logged().Dump();
  EXPECT_EQ(order, (std::vector<std::string>{std::string("unloaded ") + kStudyScene +
                                             " after the event with the graphs still there"}));
  EXPECT_FALSE(controller_->IsInSubLevel());
  Step(3);
  EXPECT_EQ(engine::SceneManager::GetSceneByName(kStudyScene), nullptr) << "the area unloaded";
  EXPECT_EQ(engine::GameObject::Find("Graphs"), nullptr) << "the graphs went with it";
  EXPECT_EQ(engine::GameObject::Find(kStudyPickup), nullptr) << "and the objects they bind";
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), game_scene_);
  EXPECT_EQ(order.size(), 1u) << "left once";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
  controller_->SubLevelUnloaded.Remove(unloaded);
}

class StudyCutsceneOrderTest : public testing::StudyCutsceneTest {
 protected:
  engine::Cutscene* CutsceneOn(const std::string& name) const {
    engine::GameObject* object = study_skeleton_->Find(name);
    return object != nullptr ? object->GetComponent<engine::Cutscene>() : nullptr;
  }
};

// S314's transition cutscene: the faces it unlocks, the path points, the next puzzles and the
// checkpoint all wait for its end, frame after frame while it plays.
TEST_F(StudyCutsceneOrderTest, TheDesksTransitionWaitsForItsCutscenesEnd) {
  Build();
  for (int s : {88, 89}) Of<Face>(s)->Lock();
  Logged().Clear();
  engine::Cutscene* cutscene = CutsceneOn(Obj(181));
  ASSERT_NE(cutscene, nullptr);
  Of<PuzzleItem>(314)->ItemSolved();
  ASSERT_TRUE(cutscene->IsPlaying());
  const std::string checkpoint = STU_Desk::CheckpointName(79);
  int frames = 0;
  while (cutscene->IsPlaying() && frames < 600) {
    SCOPED_TRACE(frames);
    EXPECT_TRUE(Locked(88));
    EXPECT_TRUE(Locked(89));
    EXPECT_EQ(State(7), PuzzleItem::kDisabled);
    EXPECT_FALSE(Checkpointed(checkpoint));
    if (::testing::Test::HasFailure()) break;
    Step();
    ++frames;
  }
  EXPECT_GT(frames, 1) << "the cutscene lasts frames";
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(checkpoint); }, 600)) << Logged().Dump();
  EXPECT_FALSE(Locked(88));
  EXPECT_FALSE(Locked(89));
  EXPECT_EQ(State(7), PuzzleItem::kActive);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The study's closing cutscene: no closing event and no exit while it plays.
TEST_F(StudyCutsceneOrderTest, TheClosingEventWaitsForTheClosingCutscenesEnd) {
  Build();
  Logged().Clear();
  engine::Cutscene* cutscene = CutsceneOn(Study::kCutscene);
  ASSERT_NE(cutscene, nullptr);
  study_skeleton_->Find(kStudyPickup)->GetComponent<InventoryItemPickup>()->RaiseMessageDismissed();
  ASSERT_TRUE(cutscene->IsPlaying());
  int frames = 0;
  while (cutscene->IsPlaying() && frames < 600) {
    ASSERT_FALSE(events_->HasFired(Study::kClosingEvent)) << "frame " << frames;
    Step();
    ++frames;
  }
  EXPECT_GT(frames, 1) << "the cutscene lasts frames";
  ASSERT_TRUE(StepUntil([&] { return events_->HasFired(Study::kClosingEvent); }, 600));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
