// The train graph played through on its skeleton scene, its items dropped by fingers from the
// inventory bar (STU_TrainPlayTestSupport.h holds the play).
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/camera/ShowSuperZoomEffect.h"
#include "game/camera/SuperZoomEffectTransition.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainPlayTestSupport.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace train;

class TrainPlaythroughTest : public testing::TrainPlayTest<testing::TrainGraphTest> {
 protected:
  void SetUp() override {
    TrainPlayTest::SetUp();
    // What the level has on from the start besides the first receivers.
    for (int o : {39, 41, 44, 45, 51, 63, 69, 70, 76}) Define(Name(o), PuzzleItem::kActive);
    for (int o : {27, 32, 33, 37, 38, 40, 43, 53, 54, 55, 65, 67, 68, 80, 81, 82, 83})
      Define(Name(o), PuzzleItem::kDisabled);
  }
  void Prepare() override {
    TrainPlayTest::Prepare();
    for (int k = 1; k <= 22; ++k)
      if (k != 4 && k != 8 && k != 9 && k != 20)
        GiveClip(Find(kAnimated), AnimName(k), kClipSeconds);
    for (int k : {8, 9}) GiveClip(Find(14), AnimName(k), kClipSeconds);
    GiveClip(Find(52), AnimName(20), kClipSeconds);
    GiveClip(Find(79), AnimName(23), kClipSeconds);
    engine::GameObject* effect = Find(kZoomEffectObject);
    GiveClip(effect, ShowSuperZoomEffect::kClipName, kClipSeconds);
    GiveClip(effect, SuperZoomEffectTransition::kClipName, kClipSeconds);
    effect->AddComponent<VisibilityController>();
    effect->AddComponent<ObjectGroupToggle>();
    for (int o : {51, 69, 70, kGlow})
      if (auto* item = Of<PuzzleItem>(o)) item->SetStateDefinition(Definition(kGameScene, Name(o)));
    // Each ring's markers stand together: at rest it is in place.
    for (int o : {28, 29, 30, 31}) Find(o)->GetTransform()->SetPosition({0, 0, 0});
    Find(kTrain)->GetTransform()->SetLocalPosition({0, 0, 0.5f});
  }

  engine::GameObject* TrainObject(int o) const override { return Find(o); }
  STU_Train& PlayedTrain() const override { return *graph_; }
  void DropItem(const std::string& item, int receiver) override { DropOn(item, receiver); }
};

TEST_F(TrainPlaythroughTest, EveryCheckpointIsSavedOnceInPlayOrder) {
  Build();
  PlayThrough();
  ExpectEveryCheckpointOnceInPlayOrder();
}

}  // namespace
}  // namespace cindral::levels
