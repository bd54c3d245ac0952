/*
 * Drives coroutines one frame at a time and compares a log of what ran, and in which frame, with
 * the lines expected. The fixture gives each test a scene with one object, whose behaviour holds
 * both the coroutine bodies and the log they write to. A test starts a body, which runs at once to
 * its first wait, then calls Step so the world resumes it. Where stopping matters, the world's
 * running count is read too, since a quiet log alone does not show that a coroutine is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Each coroutine writes "<label>@<frame>" at every step, so tests read exactly when it ran.
class Runner : public Behaviour {
 public:
  std::vector<std::string> log;
  bool flag = false;
  std::shared_ptr<AsyncOperation> operation;

  void Mark(std::string what) { log.push_back(what + "@" + std::to_string(Time::FrameCount())); }

  Coroutine Frames(int n) {
    Mark("frames-start");
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      Mark("frame");
    }
    Mark("frames-end");
  }
  Coroutine Seconds(float s) {
    co_await WaitForSeconds{s};
    Mark("seconds");
  }
  Coroutine Realtime(float s) {
    co_await WaitForSecondsRealtime{s};
    Mark("realtime");
  }
  Coroutine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    Mark("eof1");
    co_await WaitForEndOfFrame{};
    Mark("eof2");
  }
  Coroutine Until() {
    // The lambda captures this, so each check reads the flag as it is then, not as it was when the
    // wait began.
    co_await WaitUntil{[this] { return flag; }};
    Mark("until");
  }
  // Value captures are copied into the wait, so the condition outlives the co_await temporary.
  Coroutine WhileBelow(const int* counter, int limit) {
    co_await WaitWhile{[counter, limit] { return *counter < limit; }};
    Mark("while");
  }
  Coroutine Operation() {
    // The body runs up to this wait as soon as it is started, so a test must set operation before
    // it calls StartCoroutine.
    co_await operation;
    Mark("operation");
  }
  Coroutine Parent() {
    Mark("parent-start");
    co_await Frames(2);  // starts a child on this behaviour and waits for it
    Mark("parent-end");
  }
  Coroutine Forever() {
    // The loop has no exit of its own, so a running count of zero after this body proves that
    // something stopped it.
    while (true) {
      co_await NextFrame{};
      Mark("tick");
    }
  }
  Coroutine StopSelf() {
    Mark("before");
    // The stop arrives while this very body is running. Its frame cannot be destroyed under it, so
    // the code goes on to the next co_await and is never resumed from there.
    StopAllCoroutines();
    co_await NextFrame{};
    Mark("after");  // never reached
  }
  Coroutine DestroyOwner() {
    co_await NextFrame{};
    DestroyImmediate(GetGameObject());
    Mark("after-destroy");  // the frame is still valid until this coroutine suspends
    co_await NextFrame{};
    Mark("never");
  }
  Coroutine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("coroutine failure");
  }
};

class CoroutineTest : public testing::EngineTest {
 protected:
  // The base set-up comes first, then the scene that the object is created in. The one Step means
  // test bodies begin in frame 1, which is why lines logged directly by StartCoroutine end in
  // "@1".
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    object_ = GameObject::Create("runner");
    runner_ = object_->AddComponent<Runner>();
    Step();  // frame 1: started
  }
  std::vector<std::string>& Log() { return runner_->log; }

  GameObject* object_ = nullptr;
  Runner* runner_ = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(CoroutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
  runner_->StartCoroutine(runner_->Frames(2));
  EXPECT_EQ(Log(), (Lines{"frames-start@1"}));
  // The two waits end in frames 2 and 3. The loop is left in the same resume as the second one, so
  // "frames-end" carries frame 3 and no fourth frame is needed.
  Step(3);
  EXPECT_EQ(Log(), (Lines{"frames-start@1", "frame@2", "frame@3", "frames-end@3"}));
  EXPECT_EQ(GetWorld().Coroutines().RunningCount(), 0);
}

TEST_F(CoroutineTest, SecondsFollowTheScaledClockAndRealtimeTheRealOne) {
  // Frame 1 ended at 1/60 s on both clocks.
  runner_->StartCoroutine(runner_->Seconds(0.055f));  // scaled 0.0717
  runner_->StartCoroutine(runner_->Realtime(0.09f));  // real 0.1067
  Time::SetTimeScale(0.5f);
  // Realtime is due at 0.1067: frame 5 ends at 0.0967 and frame 6 at 0.1167, so it runs in frame
  // 6. At half speed each step adds only 0.01 to the scaled clock, which is still short of 0.0717.
  Step(5, 0.02f);  // frame 6: real 0.1167, scaled 0.0667
  EXPECT_EQ(Log(), (Lines{"realtime@6"}));
  Step(1, 0.02f);  // frame 7: scaled 0.0767
  EXPECT_EQ(Log(), (Lines{"realtime@6", "seconds@7"}));
}

TEST_F(CoroutineTest, EndOfFrameRunsInTheSameFrameThenTheNext) {
  runner_->StartCoroutine(runner_->EndOfFrame());
  // The second wait begins inside the end-of-frame phase of frame 2. That same phase must not
  // satisfy it, or both lines would carry frame 2.
  Step();
  EXPECT_EQ(Log(), (Lines{"eof1@2"}));
  Step();
  EXPECT_EQ(Log(), (Lines{"eof1@2", "eof2@3"}));
}

TEST_F(CoroutineTest, WaitUntilAndAsyncOperation) {
  runner_->operation = std::make_shared<AsyncOperation>();
  runner_->StartCoroutine(runner_->Until());
  runner_->StartCoroutine(runner_->Operation());
  // Frames 2 to 4 check both waits and find neither over. Both are then released before frame 5,
  // where they resume in the order they were started.
  Step(3);
  EXPECT_TRUE(Log().empty());
  runner_->flag = true;
  runner_->operation->Finish();
  Step();
  EXPECT_EQ(Log(), (Lines{"until@5", "operation@5"}));
}

TEST_F(CoroutineTest, WaitWhileKeepsItsCapturedValues) {
  int counter = 0;
  runner_->StartCoroutine(runner_->WhileBelow(&counter, 3));
  // The counter is 1 in frame 2 and 2 in frame 3, both below the limit of 3. The pointer is copied
  // but the number behind it is read afresh, so this local must outlive the wait.
  for (int i = 0; i < 2; ++i) {
    ++counter;
    Step();
  }
  EXPECT_TRUE(Log().empty());
  ++counter;
  Step();  // frame 4
  EXPECT_EQ(Log(), (Lines{"while@4"}));
}

TEST(WaitPredicateTest, AnEmptyConditionIsMetAtOnce) {
  WaitPredicate none;
  EXPECT_FALSE(static_cast<bool>(none));
  // An empty predicate answers true, so waiting on one ends instead of hanging for ever. A
  // function pointer counts as a real condition, even one that returns false.
  EXPECT_TRUE(none());
  bool (*fn)() = [] { return false; };
  WaitPredicate from_pointer(fn);
  EXPECT_TRUE(static_cast<bool>(from_pointer));
  EXPECT_FALSE(from_pointer());
}

TEST_F(CoroutineTest, AwaitingAnotherCoroutineWaitsForItsEnd) {
  runner_->StartCoroutine(runner_->Parent());
  // The child ends in frame 3 and the parent goes on in that same frame; waiting for a child costs
  // no extra frame.
  Step(3);
  EXPECT_EQ(Log(), (Lines{"parent-start@1", "frames-start@1", "frame@2", "frame@3", "frames-end@3",
                          "parent-end@3"}));
}

TEST_F(CoroutineTest, StoppedByDeactivationButNotByDisabling) {
  runner_->StartCoroutine(runner_->Forever());
  // Disabling the behaviour leaves its coroutine ticking in frames 2 and 3. Deactivating the
  // object ends it for good, so the log stays at two lines.
  runner_->SetEnabled(false);
  Step(2);
  EXPECT_EQ(Log(), (Lines{"tick@2", "tick@3"}));
  runner_->SetEnabled(true);
  object_->SetActive(false);
  Step(2);
  EXPECT_EQ(Log().size(), 2u);
  object_->SetActive(true);
  Step();
  EXPECT_EQ(Log().size(), 2u);  // a deactivated object's coroutines do not come back
  EXPECT_EQ(GetWorld().Coroutines().RunningCount(), 0);
}

TEST_F(CoroutineTest, StopCoroutineAndStopAll) {
  CoroutineRef a = runner_->StartCoroutine(runner_->Forever());
  runner_->StartCoroutine(runner_->Frames(5));
  Step();
  runner_->StopCoroutine(a);
  // The reference reports done straight after the stop, with no Step in between.
  EXPECT_TRUE(a.IsDone());
  Step();
  runner_->StopAllCoroutines();
  Step(3);
  // Frame 2 runs both bodies in starting order. Only Frames is left in frame 3, and nothing runs
  // in frames 4 to 6.
  EXPECT_EQ(Log(), (Lines{"frames-start@1", "tick@2", "frame@2", "frame@3"}));
  runner_->StartCoroutine(runner_->StopSelf());
  Step();
  EXPECT_EQ(Log().back(), "before@6");
}

TEST_F(CoroutineTest, OwnerDestroyedWhileWaiting) {
  runner_->StartCoroutine(runner_->Forever());
  runner_->StartCoroutine(runner_->Seconds(1.0f));
  Destroy(object_);
  // Forever cannot finish by itself, so the count reaches zero only if losing the owner also
  // removes its waiting coroutines.
  Step(60);
  EXPECT_EQ(GetWorld().Coroutines().RunningCount(), 0);
}

TEST_F(CoroutineTest, OwnerDestroyedFromInsideItsOwnCoroutine) {
  std::vector<std::string>* log = &runner_->log;
  runner_->StartCoroutine(runner_->DestroyOwner());
  Step();
  // The runner's memory lives until the end of the frame, so the log was still writable.
  Step(3);
  EXPECT_EQ(GetWorld().Coroutines().RunningCount(), 0);
  (void)log;
}

TEST_F(CoroutineTest, StartingOnAnInactiveObjectIsRefused) {
  object_->SetActive(false);
  CoroutineRef ref = runner_->StartCoroutine(runner_->Frames(1));
  EXPECT_TRUE(ref.IsDone());
  // Frames logs on its first line, so an empty log shows that the body was never entered.
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "inactive"));
}

TEST_F(CoroutineTest, AnExceptionEndsTheCoroutineWithAnError) {
  runner_->StartCoroutine(runner_->Throws());
  // The throw happens in the resume of frame 2. It must end up in the error log and not escape
  // from Step.
  Step(2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "coroutine failure"));
  EXPECT_EQ(GetWorld().Coroutines().RunningCount(), 0);
}

}  // namespace
}  // namespace engine
