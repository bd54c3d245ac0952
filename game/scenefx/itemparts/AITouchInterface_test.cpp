/*
 * Checks the order and timing of touch messages by recording them on the object that sends them.
 * TouchLog and the TouchEnded callback write to one shared list, so a single comparison covers
 * both the messages and the callback's place among them. Frames are advanced by hand with Step,
 * which makes the timed cases exact.
 */
#include "game/scenefx/itemparts/AITouchInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using Calls = std::vector<std::string>;

// Writes down the touch messages its object receives.
class TouchLog : public engine::Behaviour {
 public:
  Calls calls;

  void Began() { calls.push_back("start"); }
  void Move(float value) { calls.push_back(engine::Str("move ", value)); }
  void End() { calls.push_back("end"); }

  // Binds the handlers to the sender's own constants, so renaming a message there cannot leave
  // this log listening for the old name.
  static void RegisterType(engine::TypeBuilder<TouchLog>& t) {
    t.Base<engine::Behaviour>()
        .Message(AITouchInterface::kTouchStartMessage, &TouchLog::Began)
        .Message(AITouchInterface::kTouchMoveMessage, &TouchLog::Move)
        .Message(AITouchInterface::kTouchEndMessage, &TouchLog::End);
  }
};

class AITouchInterfaceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::TypeRegistry::Global().Register<TouchLog>("TouchLog");
    MakeScene();
    engine::GameObject* object = engine::GameObject::Create("Lever");
    log_ = object->AddComponent<TouchLog>();
    touch_ = object->AddComponent<AITouchInterface>();
    // Logged beside the messages to show that the callback follows the end message.
    touch_->TouchEnded = [this] { log_->calls.push_back("callback"); };
    Step();
  }

  TouchLog* log_ = nullptr;
  AITouchInterface* touch_ = nullptr;
};

TEST_F(AITouchInterfaceTest, TimedTouchesEndOnceTheirTimeHasRunOut) {
  struct Case {
    float duration;
    int frames_to_end;
  };
  // With frames of a sixtieth of a second, 29 frames give about 0.483, still short of 0.49, and
  // the 30th gives 0.5.
  for (Case c : {Case{0.0f, 1}, Case{0.49f, 30}}) {
    log_->calls.clear();
    touch_->BeginTimedTouch(c.duration);
    EXPECT_EQ(log_->calls, (Calls{"start"}));
    // Stops one frame early to prove the touch is still running; for the zero duration this steps
    // no frames at all.
    Step(c.frames_to_end - 1);
    EXPECT_EQ(touch_->GetState(), AITouchInterface::kTimed) << c.duration;
    Step();
    EXPECT_EQ(touch_->GetState(), AITouchInterface::kIdle) << c.duration;
    EXPECT_EQ(log_->calls, (Calls{"start", "end", "callback"})) << c.duration;
    EXPECT_EQ(touch_->TouchDuration(), 0.0f);
  }
}

TEST_F(AITouchInterfaceTest, AHeldTouchSendsStartAndMoveAtOnceAndLastsUntilEnded) {
  touch_->BeginHeldTouch(3);
  EXPECT_EQ(log_->calls, (Calls{"start", "move 3"}));
  Step(100);
  EXPECT_EQ(touch_->GetState(), AITouchInterface::kHeld);
  touch_->EndTouch();
  EXPECT_EQ(log_->calls, (Calls{"start", "move 3", "end", "callback"}));
  // Ending while idle still ends, and the callback fires again.
  touch_->EndTouch();
  // Four entries from the full touch, plus another end and callback.
  EXPECT_EQ(log_->calls.size(), 6u);
}

TEST_F(AITouchInterfaceTest, ANewTouchReplacesARunningOneWithoutItsEnd) {
  touch_->BeginHeldTouch(1);
  touch_->BeginTimedTouch(0.1f);
  // The second start follows the move directly, with no end or callback for the replaced touch.
  EXPECT_EQ(log_->calls, (Calls{"start", "move 1", "start"}));
  // Ten frames are about 0.167 seconds, enough to outlast the 0.1 second touch.
  Step(10);
  EXPECT_EQ(log_->calls.back(), "callback");
}

TEST_F(AITouchInterfaceTest, AnUnknownStateWarnsEveryFrame) {
  // Any value outside the State enum reaches the default branch; 7 is not one of its 0 to 2.
  touch_->SetState(7);
  Step(3);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 3);
}

TEST_F(AITouchInterfaceTest, AnObjectWithoutHandlersIgnoresTheMessages) {
  auto* quiet = engine::GameObject::Create("Quiet")->AddComponent<AITouchInterface>();
  // Covers all three messages, since a held touch sends start and move and EndTouch sends the end.
  quiet->BeginHeldTouch(2);
  quiet->EndTouch();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
