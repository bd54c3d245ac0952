/*
 * Checks that the fade node holds exactly one input block per running fade and gives it back
 * however the fade ends. The fixture sets up a controller, whose block counter is the measure, a
 * fade manager and a node with counting handlers. Plain tests cover normal, instant and
 * manager-less fades; a table of paths covers replacement, destruction, disabling and chaining,
 * with a shared final check that the counter is 0.
 */
#include "game/nodes/FadeNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Color;
using engine::LogLevel;

// A quarter is exact in binary floating point, so steps add up without rounding: four make 1.0 s,
// the longest fade used here.
constexpr float kDt = 0.25f;

class FadeNodeTest : public engine::testing::EngineTest {
 public:  // the path table below drives the fixture
  using EngineTest::Logged;
  using EngineTest::Step;

  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    controller_ = engine::GameObject::Create("Controller")->AddComponent<CindralController>();
    fade_ = FadeManager::EnsureInstance();
    // Built without a game object, so the tests call OnDisable and OnEnable by hand and end the
    // node's life with reset().
    node_ = std::make_unique<FadeNode>();
    node_->FadeInFinished.Add([this](engine::Object* sender, const engine::EventArgs&) {
      ++fade_ins_;
      blocked_when_raised_ = controller_->InputBlockCount();
      EXPECT_EQ(sender, node_.get());
    });
    node_->FadeOutFinished.Add([this](engine::Object*, const engine::EventArgs&) {
      ++fade_outs_;
      blocked_when_raised_ = controller_->InputBlockCount();
    });
  }

  int Blocks() const { return controller_->InputBlockCount(); }

  CindralController* controller_ = nullptr;
  FadeManager* fade_ = nullptr;
  std::unique_ptr<FadeNode> node_;
  int fade_ins_ = 0;
  int fade_outs_ = 0;
  // Starts at -1 so that an event that was never raised can't be taken for one raised with 0
  // blocks.
  int blocked_when_raised_ = -1;
};

TEST_F(FadeNodeTest, InputIsBlockedForExactlyTheFade) {
  node_->FadeOut(0.75f, Color::Red());  // covered at its second step
  EXPECT_TRUE(node_->Out());
  EXPECT_EQ(Blocks(), 1);
  EXPECT_TRUE(fade_->IsFadingOut());
  EXPECT_EQ(fade_->TargetColour(), Color::Red());
  Step(1, kDt);
  EXPECT_EQ(Blocks(), 1);
  Step(1, kDt);
  EXPECT_EQ(fade_outs_, 1);
  EXPECT_EQ(blocked_when_raised_, 1);  // raised, then released
  EXPECT_EQ(Blocks(), 0);

  node_->FadeIn(0.25f);
  EXPECT_EQ(Blocks(), 1);
  Step(1, kDt);
  EXPECT_EQ(fade_ins_, 1);
  EXPECT_EQ(fade_outs_, 1);
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(FadeNodeTest, AFadeThatEndsAtOnceStillBlocksWhileItsEventIsRaised) {
  // No Step follows: the completion callback runs inside this call, so the node has to take its
  // block before it hands the callback to the manager.
  node_->FadeOut(0.0f, Color::Black());
  EXPECT_EQ(fade_outs_, 1);
  EXPECT_EQ(blocked_when_raised_, 1);
  EXPECT_EQ(Blocks(), 0);
}

// Every way a fade of the node can end brings the controller's counter back to 0.
struct BlockPath {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing and reach the
  // fixture through t.
  void (*run)(FadeNodeTest& t);
  friend void PrintTo(const BlockPath& p, std::ostream* os) { *os << p.name; }
};

class FadeNodeBlockTest : public FadeNodeTest, public ::testing::WithParamInterface<BlockPath> {};

TEST_P(FadeNodeBlockTest, TheBlockIsBalanced) {
  GetParam().run(*this);
  EXPECT_EQ(Blocks(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FadeNodeBlockTest,
    ::testing::Values(
        BlockPath{"FadeInReplacesARunningFadeOut",
                  [](FadeNodeTest& t) {
                    t.node_->FadeOut(1.0f);
                    // The fade out was number 1 and this is number 2, so when callback 1 is
                    // dropped its number no longer matches fades_started_ and the block stays for
                    // the fade in.
                    t.node_->FadeIn(0.5f);
                    EXPECT_EQ(t.Blocks(), 1);
                    t.Step(4, kDt);
                  }},
        BlockPath{"AnotherCallersFadeReplacesTheNodes",
                  [](FadeNodeTest& t) {
                    t.node_->FadeOut(1.0f);
                    bool other_ran = false;
                    // This fade does not pass through the node, so the dropped callback still
                    // carries the newest number, 1, and OnFadeDropped releases the block without
                    // waiting for a step.
                    t.fade_->FadeIn([&other_ran] { other_ran = true; }, false, nullptr, 0.5f);
                    EXPECT_EQ(t.Blocks(), 0);  // its event will never come
                    EXPECT_TRUE(t.Logged().Contains(LogLevel::kWarning, "another fade replaced"));
                    t.Step(4, kDt);
                    EXPECT_TRUE(other_ran);
                    EXPECT_EQ(t.fade_outs_, 0);
                  }},
        BlockPath{"FadeManagerGoesWhileTheFadeRuns",
                  [](FadeNodeTest& t) {
                    t.node_->FadeOut(1.0f);
                    // The manager's end must itself drop the pending callback; no step runs before
                    // the shared check for 0.
                    engine::DestroyImmediate(t.fade_->GetGameObject());
                  }},
        BlockPath{"NodeGoesWhileItsFadeRuns",
                  [](FadeNodeTest& t) {
                    t.node_->FadeOut(1.0f);
                    // The block has to go with the node, because the later Finish finds an empty
                    // reference and releases nothing. Five steps, 1.25 s, run past the end of the
                    // 1.0 s fade.
                    t.node_.reset();
                    t.Step(5, kDt);  // the fade's callback finds no node
                  }},
        BlockPath{"OwnerDisabledWhileTheFadeRuns",
                  [](FadeNodeTest& t) {
                    t.node_->FadeOut(1.0f);
                    // Disabling only suspends the hold: the fade is still running, so enabling
                    // takes the block back until the callback ends it.
                    t.node_->OnDisable();
                    EXPECT_EQ(t.Blocks(), 0);
                    t.node_->OnEnable();
                    EXPECT_EQ(t.Blocks(), 1);
                    t.Step(4, kDt);
                  }},
        BlockPath{"HandlerChainsTheNextFade",
                  [](FadeNodeTest& t) {
                    t.node_->FadeOutFinished.Add([&t](engine::Object*, const engine::EventArgs&) {
                      // Starting a fade inside the handler moves fades_started_ from 1 to 2, so
                      // OnFadeOutFinished sees the change and skips its release.
                      if (t.fade_ins_ == 0) t.node_->FadeIn(0.5f);
                    });
                    t.node_->FadeOut(0.25f);
                    t.Step(1, kDt);
                    EXPECT_EQ(t.Blocks(), 1);  // held on for the chained fade in
                    t.Step(2, kDt);
                    EXPECT_EQ(t.fade_ins_, 1);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FadeNodeTest, WithoutAFadeManagerNothingIsBlocked) {
  engine::DestroyImmediate(fade_->GetGameObject());
  ASSERT_EQ(FadeManager::Instance(), nullptr);
  node_->FadeOut(1.0f);
  node_->FadeIn(1.0f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no fade manager"));
}

}  // namespace
}  // namespace cindral
