/*
 * Checks through the engine's frame loop when delayed calls run, in what order, and what stops
 * them. Bell writes a mark with the frame number for its messages and coroutine steps, and the
 * tests compare the whole log, so a call that is early, late or doubled shows. SetUp spends frame
 * 1 on starting the behaviour, so the earliest mark expected is in frame 2.
 */
#include "engine/scene/InvokeScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string>* g_log = nullptr;

// Writes "<what>@<frame>" to the shared log.
class Bell : public Behaviour {
 public:
  void Ring() { Mark("ring"); }
  void Chime() { Mark("chime"); }
  void Takes(int) {}
  void Again() {
    Mark("again");
    Invoke("Ring", 0);
  }
  // Asks for the call and the coroutine in the same frame, once, so that both fall due in the next
  // one and their order can be seen.
  void Update() override {
    if (invoke_in_update) {
      invoke_in_update = false;
      Invoke("Ring", 0);
      StartCoroutine(Waits());
    }
  }
  Coroutine Waits() {
    co_await NextFrame{};
    Mark("coroutine");
  }
  Coroutine Fixed() {
    for (int i = 0; i < 2; ++i) {
      co_await WaitForFixedUpdate{};
      // Tells whether the coroutine resumes inside the fixed step or after it has ended.
      Mark(Time::InFixedTimeStep() ? "fixed-inside" : "fixed");
    }
  }
  void FixedUpdate() override {
    if (log_fixed) Mark("fixed-update");
  }
  void Mark(const std::string& what) {
    if (g_log != nullptr) g_log->push_back(what + "@" + std::to_string(Time::FrameCount()));
  }
  bool invoke_in_update = false;
  bool log_fixed = false;

  static void RegisterType(TypeBuilder<Bell>& t) {
    t.Base<Behaviour>()
        .Message("Ring", &Bell::Ring)
        .Message("Chime", &Bell::Chime)
        .Message("Takes", &Bell::Takes)
        .Message("Again", &Bell::Again);
  }
};

class InvokeTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Global().Register<Bell>("InvokeTestBell");
    g_log = &log_;
    log_.clear();
    MakeScene();
    object_ = GameObject::Create("Tower");
    bell_ = object_->AddComponent<Bell>();
    Step();  // frame 1: started
  }
  void TearDown() override {
    // Cleared before the World is torn down, so nothing Bell does then is logged and no pointer to
    // the fixture's log_ outlives it.
    g_log = nullptr;
    EngineTest::TearDown();
  }

  std::vector<std::string> log_;
  GameObject* object_ = nullptr;
  Bell* bell_ = nullptr;
};

struct InvokeCase {
  const char* what;
  float delay;
  float time_scale;
  int frames;  // frames of 0.1 s
  void (*before)(GameObject*, Bell*);
  std::vector<std::string> expected;
};

// With 0.1 s frames the clock reads about 0.117 in frame 2 and 0.217 in frame 3, so a delay of
// 0.15, due at 0.167, rings in frame 3. The 0.45 row is due at 0.467, which frame 6 (0.517) is the
// first to pass.
TEST_F(InvokeTest, DelaysTimeScaleAndWhatEndsACall) {
  const InvokeCase cases[] = {
      {"zero runs next frame", 0, 1, 2, nullptr, {"ring@2"}},
      {"negative runs next frame", -1, 1, 1, nullptr, {"ring@2"}},
      {"time scale 0, next frame still", 0, 0, 2, nullptr, {"ring@2"}},
      {"half a second", 0.45f, 1, 7, nullptr, {"ring@6"}},
      {"time scale 0 holds it", 0.5f, 0, 20, nullptr, {}},
      {"survives disabling", 0.15f, 1, 3, [](GameObject*, Bell* b) { b->SetEnabled(false); },
       {"ring@3"}},
      {"survives deactivation", 0.15f, 1, 3, [](GameObject* o, Bell*) { o->SetActive(false); },
       {"ring@3"}},
      {"cancelled", 0.15f, 1, 3, [](GameObject*, Bell* b) { b->CancelInvoke(); }, {}},
      {"cancelled by name", 0.15f, 1, 3, [](GameObject*, Bell* b) { b->CancelInvoke("Ring"); },
       {}},
      {"other name cancelled", 0.15f, 1, 3,
       [](GameObject*, Bell* b) { b->CancelInvoke("Chime"); }, {"ring@3"}},
  };
  for (const InvokeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilds the World for each row, so that frame numbers and time start over; gtest's own
    // SetUp and TearDown still pair up.
    TearDown();
    SetUp();
    Time::SetTimeScale(c.time_scale);
    bell_->Invoke("Ring", c.delay);  // asked after frame 1, at time 1/60 s
    EXPECT_TRUE(bell_->IsInvoking());
    EXPECT_TRUE(bell_->IsInvoking("Ring"));
    EXPECT_FALSE(bell_->IsInvoking("Chime"));
    if (c.before != nullptr) c.before(object_, bell_);
    Step(c.frames, 0.1f);
    EXPECT_EQ(log_, c.expected);
  }
}

// The due time passes within the five frames, so the last check also shows that the entry has left
// the queue.
TEST_F(InvokeTest, DestructionEndsPendingCalls) {
  bell_->Invoke("Ring", 0.3f);
  Destroy(object_);
  Step(5, 0.1f);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(GetWorld().Invokes().PendingCount(), 0);
}

TEST_F(InvokeTest, DueCallsRunInDueOrderBeforeCoroutines) {
  bell_->Invoke("Chime", 0.3f);
  bell_->Invoke("Ring", 0.1f);
  bell_->Invoke("Again", 0.1f);  // asks for Ring again: that one runs a frame later
  bell_->invoke_in_update = true;
  Step(1, 0.5f);
  // Ring and Again share a due time and run in the order asked; Chime was asked first but is due
  // last.
  EXPECT_EQ(log_, (std::vector<std::string>{"ring@2", "again@2", "chime@2"}));
  log_.clear();
  Step(1, 0.1f);
  // One ring was asked by Update and one by Again, both during frame 2, so neither could run
  // before frame 3.
  EXPECT_EQ(log_, (std::vector<std::string>{"ring@3", "ring@3", "coroutine@3"}));
  EXPECT_FALSE(bell_->IsInvoking());
}

TEST_F(InvokeTest, UnknownOrArgumentTakingMessagesAreErrorsAtTheCall) {
  bell_->Invoke("Missing", 0);
  bell_->Invoke("Takes", 0);
  EXPECT_FALSE(bell_->IsInvoking());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Missing"));
}

TEST_F(InvokeTest, WaitForFixedUpdateResumesAfterEachFixedStep) {
  bell_->log_fixed = true;
  bell_->StartCoroutine(bell_->Fixed());
  Step(1, 0.0f);  // no fixed step this frame: it keeps waiting
  EXPECT_TRUE(log_.empty());
  Step(1, 0.04f);  // two fixed steps of 0.02
  // Both steps fall in frame 3, and the plain "fixed" marks show that the coroutine resumes after
  // each step with InFixedTimeStep already false.
  EXPECT_EQ(log_, (std::vector<std::string>{"fixed-update@3", "fixed@3", "fixed-update@3",
                                            "fixed@3"}));
}

}  // namespace
}  // namespace engine
