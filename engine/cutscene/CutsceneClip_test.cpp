/*
 * Checks the base clip without any hooks of its own: blend weights, lookups through the tree,
 * refused times and the order in which a track lists its clips. Each test adds clips to the one
 * track the fixture builds under a cutscene and a group with an actor.
 */
#include "engine/cutscene/CutsceneClip.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneGroup.h"
#include "engine/cutscene/CutsceneTrack.h"
#include "engine/cutscene/RegisterCutsceneTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// The base's constructor is protected, so tests need a derived kind to create.
class PlainClip : public CutsceneClip {};

class CutsceneClipTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCutsceneTypes(TypeRegistry::Global());
    MakeScene();
    actor_ = GameObject::Create("Actor");
    cutscene_ = GameObject::Create("Cutscene")->AddComponent<Cutscene>();
    track_ = cutscene_->AddGroup("Group", actor_)->AddTrack();
  }

  GameObject* actor_ = nullptr;
  Cutscene* cutscene_ = nullptr;
  CutsceneTrack* track_ = nullptr;
};

TEST_F(CutsceneClipTest, BlendWeightRampsAtBothEnds) {
  PlainClip* clip = track_->AddClip<PlainClip>(0.0f, 4.0f);
  clip->SetBlendIn(1.0f);
  clip->SetBlendOut(1.0f);
  struct Case {
    float time;
    float weight;
  };
  // With a length of 4 and ramps of 1, time 0.5 gives 0.5 / 1 and time 3.5 gives (4 - 3.5) / 1.
  // Times outside the span weigh 0 because both ramps are set.
  for (Case c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f},
                 Case{2.0f, 1.0f}, Case{3.5f, 0.5f}, Case{4.0f, 0.0f}, Case{5.0f, 0.0f}}) {
    SCOPED_TRACE(c.time);
    EXPECT_FLOAT_EQ(clip->BlendWeight(c.time), c.weight);
  }
  // Without ramps the ends are full.
  clip->SetBlendIn(0.0f);
  clip->SetBlendOut(0.0f);
  EXPECT_EQ(clip->BlendWeight(0.0f), 1.0f);
  EXPECT_EQ(clip->BlendWeight(4.0f), 1.0f);
}

TEST_F(CutsceneClipTest, KnowsItsPlaceInTheTree) {
  PlainClip* clip = track_->AddClip<PlainClip>(1.0f, 2.0f);
  EXPECT_EQ(clip->GetTrack(), track_);
  EXPECT_EQ(clip->GetGroup(), track_->GetGroup());
  EXPECT_EQ(clip->GetCutscene(), cutscene_);
  EXPECT_EQ(clip->Actor(), actor_);
  EXPECT_EQ(clip->EndTime(), 3.0f);
  // A clip outside a cutscene's tree has none of them.
  PlainClip* loose = GameObject::Create("Loose")->AddComponent<PlainClip>();
  // The loose object has no parent, so the lookup ends at the track and the null is passed on.
  EXPECT_EQ(loose->GetCutscene(), nullptr);
  EXPECT_EQ(loose->Actor(), nullptr);
}

TEST_F(CutsceneClipTest, RefusesTimesBelowZero) {
  PlainClip* clip = track_->AddClip<PlainClip>(1.0f, 2.0f);
  clip->SetStartTime(-1.0f);
  // NaN is neither below nor above 0, so it needs the finite check to be refused.
  clip->SetLength(std::numeric_limits<float>::quiet_NaN());
  clip->SetBlendIn(-0.5f);
  EXPECT_EQ(clip->StartTime(), 1.0f);
  EXPECT_EQ(clip->Length(), 2.0f);
  EXPECT_EQ(clip->BlendIn(), 0.0f);
  // One error for each of the three refused setters.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
}

TEST_F(CutsceneClipTest, TrackListsClipsByStartTime) {
  PlainClip* late = track_->AddClip<PlainClip>(2.0f, 1.0f);
  PlainClip* early = track_->AddClip<PlainClip>(0.5f, 1.0f);
  PlainClip* tie = track_->AddClip<PlainClip>(2.0f, 1.0f);
  // The clip at 0.5 moves ahead although it was added second; the two at 2 keep the order they
  // were added in.
  EXPECT_EQ(track_->Clips(), (std::vector<CutsceneClip*>{early, late, tie}));
}

}  // namespace
}  // namespace engine
