/*
 * Checks which per-frame callbacks a scene dispatches, and in what order, when behaviours are
 * switched off, moved, destroyed, created or enabled in the middle of an Update pass. Small
 * behaviours write their name and callback into one log, reached through a global pointer that the
 * fixture sets before a test and clears after it. Most tests hand one actor an action to run from
 * its Update, step the scene a frame and compare the log with the exact order expected, which
 * follows creation order here.
 */
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Borrowed from the running fixture, which owns the vector; null outside a test, when Note drops
// its entry.
std::vector<std::string>* g_log = nullptr;

void Note(const std::string& what) {
  if (g_log != nullptr) g_log->push_back(what);
}

// Records its per-frame calls and runs a test's action from its Update (once).
class Actor : public Behaviour {
 public:
  std::function<void()> on_update;
  void Start() override { Note(Name() + ".Start"); }
  void FixedUpdate() override { Note(Name() + ".FixedUpdate"); }
  void Update() override {
    Note(Name() + ".Update");
    // The exchange empties on_update before the call, so the action cannot run again next frame,
    // and the callable lives in a temporary while it runs.
    if (on_update) std::exchange(on_update, nullptr)();
  }
  void LateUpdate() override { Note(Name() + ".LateUpdate"); }
};
class UpdateActor : public Behaviour {
 public:
  void Update() override { Note(Name() + ".Update"); }
};
class IdleActor : public Behaviour {
 public:
  void Start() override { Note(Name() + ".Start"); }
};

class FrameDispatchTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set before the scene exists, so no callback goes unrecorded.
    g_log = &log_;
    MakeScene();
  }
  void TearDown() override {
    // The base teardown runs while log_ is still reachable, so a callback it triggers has a live
    // vector to write to.
    EngineTest::TearDown();
    g_log = nullptr;
  }
  template <class T = Actor>
  T* Make(const std::string& name, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    T* b = o->AddComponent<T>();
    // The callbacks log the component's own Name(), so the expected strings depend on this call.
    b->SetName(name);
    return b;
  }
  // Only the Update calls of one frame.
  std::vector<std::string> UpdatesOfOneFrame() {
    log_.clear();
    Step();
    std::vector<std::string> updates;
    // The dot matters: "first.FixedUpdate" and "first.LateUpdate" end in "Update" but not in
    // ".Update".
    for (const auto& entry : log_)
      if (entry.ends_with(".Update")) updates.push_back(entry);
    return updates;
  }
  std::vector<std::string> log_;
};

using Names = std::vector<std::string>;

TEST_F(FrameDispatchTest, ChangesMadeDuringAPassApplyToTheRestOfIt) {
  struct Case {
    const char* what;
    std::function<void(Actor& target)> change;
    // The frame in which first applies the change, ahead of target's turn, and then the frame
    // after it. Only the deferred Destroy lets target update once more.
    Names this_frame;
    Names next_frame;
  };
  const Case cases[] = {
      {"disable",
       [](Actor& t) { t.SetEnabled(false); },
       {"first.Update", "last.Update"},
       {"first.Update", "last.Update"}},
      {"deactivate",
       [](Actor& t) { t.GetGameObject()->SetActive(false); },
       {"first.Update", "last.Update"},
       {"first.Update", "last.Update"}},
      {"move under an inactive parent",
       [](Actor& t) {
         GameObject* hidden = GameObject::Create("hidden");
         hidden->SetActive(false);
         t.GetTransform()->SetParent(hidden->GetTransform());
       },
       {"first.Update", "last.Update"},
       {"first.Update", "last.Update"}},
      {"destroy immediately",
       [](Actor& t) { DestroyImmediate(&t); },
       {"first.Update", "last.Update"},
       {"first.Update", "last.Update"}},
      {"destroy its object immediately",
       [](Actor& t) { DestroyImmediate(t.GetGameObject()); },
       {"first.Update", "last.Update"},
       {"first.Update", "last.Update"}},
      {"destroy at the end of the frame",
       [](Actor& t) { Destroy(&t); },
       {"first.Update", "target.Update", "last.Update"},
       {"first.Update", "last.Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Actor* first = Make("first");
    Actor* target = Make("target");
    Actor* last = Make("last");
    // Taken before the change, because some cases destroy target and its pointer cannot be used
    // for the cleanup.
    Ref<GameObject> target_object(target->GetGameObject());
    Step();  // all started
    first->on_update = [&] { c.change(*target); };
    EXPECT_EQ(UpdatesOfOneFrame(), c.this_frame);
    EXPECT_EQ(UpdatesOfOneFrame(), c.next_frame);
    for (Actor* a : {first, last}) DestroyImmediate(a->GetGameObject());
    DestroyImmediate(target_object.Get());
    Step();
  }
}

TEST_F(FrameDispatchTest, StartedBehavioursComingBackDuringAPassRunInIt) {
  Actor* first = Make("first");
  Actor* disabled = Make("disabled");
  Actor* inactive = Make("inactive");
  GameObject* hidden = GameObject::Create("hidden");
  Actor* hidden_child = Make("child", hidden->GetTransform());
  Step();
  // All have had their Start by now, so turning them back on later needs no new one and they can
  // join the running pass.
  disabled->SetEnabled(false);
  inactive->GetGameObject()->SetActive(false);
  hidden->SetActive(false);
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"first.Update"}));
  first->on_update = [&] {
    disabled->SetEnabled(true);
    inactive->GetGameObject()->SetActive(true);
    hidden->SetActive(true);
  };
  EXPECT_EQ(UpdatesOfOneFrame(),
            (Names{"first.Update", "disabled.Update", "inactive.Update", "child.Update"}));
  (void)hidden_child;
}

TEST_F(FrameDispatchTest, BehavioursMadeOrFirstEnabledDuringAPassStartNextFrame) {
  Actor* first = Make("first");
  Actor* never_started = Make("late");
  // Disabled before the first step, so its Start is still due when it is enabled later.
  never_started->SetEnabled(false);
  Step();
  first->on_update = [&] {
    never_started->SetEnabled(true);
    Make("made");
  };
  EXPECT_EQ(UpdatesOfOneFrame(), (Names{"first.Update"}));
  log_.clear();
  Step();
  // Fixed steps depend on the time accumulated, which is not under test here.
  std::erase_if(log_, [](const std::string& e) { return e.ends_with(".FixedUpdate"); });
  // Both Starts come before the frame's first Update, even that of the older actor.
  EXPECT_EQ(log_, (Names{"late.Start", "made.Start", "first.Update", "late.Update", "made.Update",
                         "first.LateUpdate", "late.LateUpdate", "made.LateUpdate"}));
}

TEST_F(FrameDispatchTest, OnlyOverriddenCallbacksAreCalledAndIdleOnesStillStart) {
  Make<IdleActor>("idle");
  Make<UpdateActor>("updater");
  Make("actor");
  log_.clear();
  // The first frame is expected without a FixedUpdate; the second, of the same length, has one
  // ahead of the Updates. The idle actor shows up only by its Start.
  Step(1, 0.02f);
  EXPECT_EQ(log_, (Names{"idle.Start", "actor.Start", "updater.Update", "actor.Update",
                         "actor.LateUpdate"}));
  log_.clear();
  Step(1, 0.02f);
  EXPECT_EQ(log_,
            (Names{"actor.FixedUpdate", "updater.Update", "actor.Update", "actor.LateUpdate"}));
}

}  // namespace
}  // namespace engine
