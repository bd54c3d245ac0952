#include "engine/vscript/StopAnimationNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// A one-second clip on an object's legacy animation.
class AnimatedTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    lid_ = GameObject::Create("Lid");
    animation_ = lid_->AddComponent<Animation>();
    animation_->SetPlayAutomatically(false);
    for (const char* name : {"Open", "Shake"}) {
      clips_.push_back(std::make_unique<AnimationClip>(name, 1.0f));
      clips_.back()->SetCurve("", "Transform", "localPosition.x",
                              AnimationCurve::Linear(0, 0, 1, 1));
      animation_->AddClip(clips_.back().get());
    }
  }
  std::vector<std::unique_ptr<AnimationClip>> clips_;
  GameObject* lid_ = nullptr;
  Animation* animation_ = nullptr;
};

class StopAnimationNodeTest : public AnimatedTest {};

TEST_F(StopAnimationNodeTest, StopsTheNamedClipOrAll) {
  struct Case {
    const char* name;
    bool open_plays, shake_plays;
  };
  const Case cases[] = {{"Open", false, true}, {"", false, false}, {"Nothing", true, true}};
  const NodeAdapterBase& a = AdapterFor<StopAnimationNode>();
  StopAnimationNode node;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    animation_->Play("Open");
    animation_->Blend("Shake", 1.0f, 0.0f);
    ASSERT_TRUE(
        a.Call(node, "In", {{"Target", VariantList{Variant(lid_)}}, {"Animation Name", c.name}}));
    EXPECT_EQ(animation_->IsPlaying("Open"), c.open_plays);
    EXPECT_EQ(animation_->IsPlaying("Shake"), c.shake_plays);
  }
}

}  // namespace
}  // namespace engine
