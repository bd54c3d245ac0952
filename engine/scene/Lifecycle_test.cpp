/*
 * Checks the order in which components get their callbacks, along with object lookup, messages,
 * cloning, destruction and scene loads. Recorder components append "tag.Callback" entries through
 * g_calls to the fixture's calls_; a test acts on objects, advances frames with Step, and compares
 * what TakeCalls hands back. Tags travel through g_next_name, which is read while a component is
 * constructed, so it has to be set before the component is made. Since TakeCalls empties the list,
 * each comparison covers just the calls made after the previous one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Points at the running fixture's calls_. While it is null, Record drops what it is given.
std::vector<std::string>* g_calls = nullptr;
// Read by Recorder's member initialiser, since Add calls AddComponent without arguments and has no
// other way to pass a tag in before Awake.
std::string g_next_name = "r";

// Logs each callback under its tag. Subclasses inherit the callbacks, so their entries have the
// same form.
class Recorder : public Behaviour {
 public:
  std::string tag_name = g_next_name;
  bool disable_in_awake = false;
  // The number of fixed steps in a frame depends on the time elapsed, so recording them would make
  // exact call lists depend on it too.
  bool record_fixed = false;
  void Record(const char* what) {
    if (g_calls) g_calls->push_back(tag_name + "." + what);
  }
  void Awake() override {
    Record("Awake");
    // Runs after the entry is recorded, so a component that switches itself off still shows its
    // Awake, with no OnEnable after it.
    if (disable_in_awake) SetEnabled(false);
  }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void FixedUpdate() override {
    if (record_fixed) Record("FixedUpdate");
  }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  // The argument becomes part of the entry: "you" sent to tag a gives "a.Hello you". The temporary
  // string lives until Record returns, long enough for its c_str.
  void Hello(std::string who) { Record(("Hello " + who).c_str()); }

  static void RegisterType(TypeBuilder<Recorder>& t) {
    t.Base<Behaviour>().Message("Hello", &Recorder::Hello);
  }
};

class EarlyRecorder : public Recorder {
 public:
  static void RegisterType(TypeBuilder<EarlyRecorder>& t) {
    // A negative order puts these ahead of plain Recorders in every phase of a frame, even when
    // they were added later.
    t.Base<Recorder>().ExecutionOrder(-100);
  }
};

// Wakes and reports what it sees of its children at that moment.
class ChildCounter : public Recorder {
 public:
  GameObject* deactivate_in_awake = nullptr;
  void Awake() override {
    Recorder::Awake();
    size_t seen = GetGameObject()->GetComponentsInChildren<Recorder>().size();
    Record(("sees " + std::to_string(seen)).c_str());
    // Happens while the activation of the parent is still under way, so the target can be switched
    // off before its own turn to wake.
    if (deactivate_in_awake != nullptr) deactivate_in_awake->SetActive(false);
  }
};

class LifecycleTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Global().Register<Recorder>("Recorder");
    TypeRegistry::Global().Register<EarlyRecorder>("EarlyRecorder");
    TypeRegistry::Global().Register<ChildCounter>("ChildCounter");
    g_calls = &calls_;
    MakeScene();
  }
  void TearDown() override {
    // The base teardown runs while g_calls still points at calls_, so callbacks raised as objects
    // go have a live list to write to. Clearing the pointer afterwards keeps it from outliving the
    // fixture.
    EngineTest::TearDown();
    g_calls = nullptr;
    g_next_name = "r";
  }
  template <class T = Recorder>
  T* Add(GameObject* o, const std::string& name) {
    g_next_name = name;  // read by the constructor, so Awake already has it
    auto* r = o->AddComponent<T>();
    // Restored at once, so a recorder made later without Add gets the default tag.
    g_next_name = "r";
    return r;
  }
  // Hands over the entries and leaves an empty list behind.
  std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

  std::vector<std::string> calls_;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, AddComponentWakesAtOnceAndStartsBeforeTheFirstUpdate) {
  GameObject* o = GameObject::Create("o");
  Add(o, "a");
  EXPECT_EQ(TakeCalls(), (Calls{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(TakeCalls(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
  Step();
  EXPECT_EQ(TakeCalls(), (Calls{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledInAwakeStartsOnlyWhenEnabled) {
  // One that disables itself in Awake.
  GameObject* p = GameObject::Create("p");
  // The object is off while the component is added, which holds Awake back until the flag below is
  // set. On an active object Awake would already have run inside Add.
  p->SetActive(false);
  auto* d = Add(p, "d");
  d->disable_in_awake = true;
  p->SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"d.Awake"}));
  Step(2);
  // Two frames pass without a single entry from d: Start waits for the component to be enabled,
  // not just for a frame.
  for (const auto& c : TakeCalls()) EXPECT_EQ(c.rfind("d.", 0), std::string::npos) << c;
  d->SetEnabled(true);
  EXPECT_EQ(TakeCalls(), (Calls{"d.OnEnable"}));
  Step();
  Calls frame = TakeCalls();
  EXPECT_NE(std::find(frame.begin(), frame.end(), "d.Start"), frame.end());
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivated) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->GetTransform());
  Add(parent, "p");
  Add(child, "c");
  EXPECT_TRUE(TakeCalls().empty());
  // ActiveSelf is the object's own switch, while ActiveInHierarchy also depends on its ancestors.
  // The child is on by itself but off through its parent.
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  parent->SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(TakeCalls(), (Calls{"p.OnDisable", "c.OnDisable"}));
  Step();
  // Both were switched off before their first frame, so neither Start nor Update comes.
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(LifecycleTest, ASubtreeIsActiveBeforeAnyOfItWakes) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* a = GameObject::Create("a", parent->GetTransform());
  GameObject* b = GameObject::Create("b", parent->GetTransform());
  GameObject* off = GameObject::Create("off", parent->GetTransform());
  off->SetActive(false);
  GameObject* grandchild = GameObject::Create("a1", a->GetTransform());
  auto* counter = Add<ChildCounter>(parent, "p");
  Add(a, "a");
  Add(grandchild, "a1");
  Add(b, "b");
  Add(off, "off");
  counter->deactivate_in_awake = b;  // never woken, so never disabled either
  parent->SetActive(true);
  // The parent's Awake finds itself and its three active descendants, not the inactive child.
  EXPECT_EQ(TakeCalls(), (Calls{"p.Awake", "p.sees 4", "p.OnEnable", "a.Awake", "a.OnEnable",
                                "a1.Awake", "a1.OnEnable"}));
  EXPECT_FALSE(b->ActiveInHierarchy());
  EXPECT_FALSE(off->ActiveInHierarchy());
  // Being switched off during the parent's Awake did not use up b's own Awake; it comes now, on
  // the first real activation.
  b->SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
  GameObject* o = GameObject::Create("o");
  Add(o, "first");
  Add<EarlyRecorder>(o, "early");
  Add(o, "second");
  // Drops the Awake and OnEnable entries, which follow the order of adding, not the execution
  // order.
  TakeCalls();
  Step();
  Step();
  // Each phase runs for all components before the next begins: Starts, then Updates, then
  // LateUpdates. Within a phase -100 comes first and equal orders keep the order of creation. The
  // second frame has no Starts left.
  EXPECT_EQ(TakeCalls(),
            (Calls{"early.Start", "first.Start", "second.Start", "early.Update", "first.Update",
                   "second.Update", "early.LateUpdate", "first.LateUpdate", "second.LateUpdate",
                   "early.Update", "first.Update", "second.Update", "early.LateUpdate",
                   "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedUpdateRunsOnTheScaledClockWithTheFixedStep) {
  GameObject* o = GameObject::Create("o");
  class Fixed : public Behaviour {
   public:
    std::vector<float> deltas;
    // Inside FixedUpdate, DeltaTime gives the fixed step and not the frame's 0.05 s, as the 0.02
    // check below shows.
    void FixedUpdate() override { deltas.push_back(Time::DeltaTime()); }
  };
  auto* f = o->AddComponent<Fixed>();
  Step(1, 0.05f);                   // starts; 0.05 s → two steps of 0.02
  EXPECT_EQ(f->deltas.size(), 0u);  // not started before this frame's fixed steps
  Step(1, 0.05f);
  EXPECT_EQ(f->deltas.size(), 3u);  // 0.10 s elapsed in all → 5 steps, 2 before Start
  for (float d : f->deltas) EXPECT_FLOAT_EQ(d, 0.02f);
  Time::SetTimeScale(0.0f);
  // At time scale 0 the scaled clock stands still, so ten frames add no fixed step, while the
  // unscaled delta still reports 0.05 s.
  Step(10, 0.05f);
  EXPECT_EQ(f->deltas.size(), 3u);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.05f);
}

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectBeforeAnyStart) {
  GetWorld().Scenes().RegisterBuilder("Level", [this](Scene& scene) {
    GameObject* a = GameObject::CreateIn(&scene, "a");
    Add(a, "a");
    GameObject* b = GameObject::CreateIn(&scene, "b");
    Add(b, "b");
    return true;
  });
  TakeCalls();
  SceneManager::LoadScene("Level", LoadSceneMode::kAdditive);
  EXPECT_TRUE(TakeCalls().empty());  // takes effect at the end of the frame
  Step();
  // The frame that carries out the load ends with the objects awake; their Starts open the next
  // frame.
  EXPECT_EQ(TakeCalls(), (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  Step();
  Calls next = TakeCalls();
  ASSERT_GE(next.size(), 2u);
  EXPECT_EQ(next[0], "a.Start");
  EXPECT_EQ(next[1], "b.Start");
}

TEST_F(LifecycleTest, DestroyAtTheEndOfTheFrameAndImmediate) {
  GameObject* o = GameObject::Create("o");
  GameObject* child = GameObject::Create("child", o->GetTransform());
  auto* r = Add(o, "o");
  Add(child, "c");
  // A Ref turns false once its object is destroyed, so the test can ask about the object without
  // touching a raw pointer that may dangle.
  Ref<GameObject> ref(o);
  Ref<Recorder> rref(r);
  Step();
  TakeCalls();
  Destroy(o);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  Step();
  Calls calls = TakeCalls();
  // The frame's Update and LateUpdate entries come first, so just the last four are compared. The
  // whole tree is disabled before the first OnDestroy, parent before child in both passes.
  EXPECT_EQ(Calls(calls.end() - 4, calls.end()),
            (Calls{"o.OnDisable", "c.OnDisable", "o.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rref);
  EXPECT_EQ(GameObject::Find("child"), nullptr);

  GameObject* p = GameObject::Create("p");
  auto* q = Add(p, "q");
  TakeCalls();
  DestroyImmediate(q);
  EXPECT_EQ(TakeCalls(), (Calls{"q.OnDisable", "q.OnDestroy"}));
  EXPECT_EQ(p->GetComponent<Recorder>(), nullptr);
  // Runs one more frame after the immediate removal, so that a leftover entry for the component in
  // the frame's lists would show.
  Step();
}

TEST_F(LifecycleTest, DestroyWithDelayUsesScaledTime) {
  GameObject* o = GameObject::Create("o");
  Ref<GameObject> ref(o);
  Destroy(o, 0.5f);
  // Twenty frames of 0.02 s reach 0.4 s, short of the 0.5 s delay; the ten below bring the total
  // to 0.6 s.
  Step(20, 0.02f);
  EXPECT_TRUE(ref);
  Step(10, 0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SendMessageReachesDisabledComponentsButNotInactiveObjects) {
  GameObject* o = GameObject::Create("o");
  Add(o, "a");
  auto* b = Add(o, "b");
  b->SetEnabled(false);
  TakeCalls();
  o->SendMessage("Hello", Variant("you"));
  EXPECT_EQ(TakeCalls(), (Calls{"a.Hello you", "b.Hello you"}));
  // A message without a receiver is an error by default; this option silences it, as the count of
  // 0 shows against the logged error of the next call.
  o->SendMessage("Nobody", Variant(), SendMessageOptions::kDontRequireReceiver);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
  o->SendMessage("Nobody");
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "has no receiver"));
  o->SetActive(false);
  // Discards the OnDisable entry that switching the object off has just raised.
  TakeCalls();
  o->SendMessage("Hello", Variant("again"));
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(LifecycleTest, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
  class Thrower : public Behaviour {
   public:
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject* o = GameObject::Create("thrower");
  o->AddComponent<Thrower>();
  Add(GameObject::Create("after"), "after");
  TakeCalls();
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "boom"));
  Calls calls = TakeCalls();
  // This object was created after the thrower, so its Update comes later in the same phase.
  // Finding it shows that the exception ended one callback and not the frame.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "after.Update"), calls.end());
}

TEST_F(LifecycleTest, ComponentsAreFoundByExactOrBaseTypeAroundTheHierarchy) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root->GetTransform());
  GameObject* leaf = GameObject::Create("leaf", mid->GetTransform());
  auto* early = leaf->AddComponent<EarlyRecorder>();
  auto* top = root->AddComponent<Recorder>();
  EXPECT_EQ(leaf->GetComponent<Recorder>(), early);  // base type finds the derived
  EXPECT_EQ(leaf->GetComponent<EarlyRecorder>(), early);
  EXPECT_EQ(root->GetComponent<EarlyRecorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<EarlyRecorder>(), early);
  // The upward search begins at the object itself, so the leaf finds its own component, while mid,
  // which has none, gets the root's.
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), early);
  EXPECT_EQ(mid->GetComponentInParent<Recorder>(), top);
  EXPECT_EQ(leaf->GetComponent("Recorder"), early);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
  mid->SetActive(false);
  // Switching mid off makes the leaf inactive too, which hides its component from these searches
  // unless true is passed to include inactive objects.
  EXPECT_EQ(root->GetComponentInChildren<EarlyRecorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<EarlyRecorder>(true), early);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(LifecycleTest, FindByNameAndPathAndTags) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->GetTransform());
  GameObject* leaf = GameObject::Create("Leaf", child->GetTransform());
  leaf->SetTag("Player");
  // A bare name matches at any depth. A leading slash ties the path to a root, so "/Child/Leaf"
  // fails because Child is no root, while "Child/Leaf" may begin further down.
  EXPECT_EQ(GameObject::Find("Leaf"), leaf);
  EXPECT_EQ(GameObject::Find("/Root/Child/Leaf"), leaf);
  EXPECT_EQ(GameObject::Find("Child/Leaf"), leaf);
  EXPECT_EQ(GameObject::Find("/Child/Leaf"), nullptr);
  EXPECT_EQ(root->GetTransform()->Find("Child/Leaf"), leaf->GetTransform());
  EXPECT_EQ(GameObject::FindWithTag("Player"), leaf);
  EXPECT_EQ(leaf->Path(), "/Root/Child/Leaf");
  child->SetActive(false);
  EXPECT_EQ(GameObject::Find("Leaf"), nullptr);  // only active objects
  // Transform's Find still reaches inactive children, unlike GameObject::Find above.
  EXPECT_EQ(root->GetTransform()->Find("Child/Leaf"), leaf->GetTransform());
}

TEST_F(LifecycleTest, InstantiateCopiesChildrenComponentsAndInnerReferences) {
  // Holds one reference into the cloned tree, one out of it and a plain number, the three cases a
  // clone has to treat differently.
  class Pointer : public Behaviour {
   public:
    Ref<GameObject> target;
    Ref<Transform> outside;
    int number = 0;
    static void RegisterType(TypeBuilder<Pointer>& t) {
      t.Base<Behaviour>()
          .Field("target", &Pointer::target)
          .Field("outside", &Pointer::outside)
          .Field("number", &Pointer::number);
    }
  };
  TypeRegistry::Global().Register<Pointer>("InstantiatePointer");
  GameObject* outside = GameObject::Create("outside");
  GameObject* original = GameObject::Create("thing");
  GameObject* inner = GameObject::Create("inner", original->GetTransform());
  original->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
  auto* p = original->AddComponent<Pointer>();
  p->target = inner;
  p->outside = outside->GetTransform();
  p->number = 7;
  p->SetEnabled(false);
  Add(inner, "inner");
  TakeCalls();
  // tag_name is no registered field, so the clone's Recorder keeps the tag read at its
  // construction, which tells its calls from the original's.
  g_next_name = "copy";
  GameObject* copy = Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "thing(Clone)");
  EXPECT_EQ(TakeCalls(), (Calls{"copy.Awake", "copy.OnEnable"}));  // woken at once
  auto* cp = copy->GetComponent<Pointer>();
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(cp->number, 7);
  EXPECT_FALSE(cp->Enabled());
  ASSERT_TRUE(cp->target);
  // The reference to inner has moved to the clone's own child, while the one to an object outside
  // the cloned tree still names the same object.
  EXPECT_NE(cp->target.Get(), inner);
  EXPECT_EQ(cp->target->GetTransform()->Parent(), copy->GetTransform());
  EXPECT_EQ(cp->outside.Get(), outside->GetTransform());
  EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 2, 3));
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesASingleLoad) {
  GetWorld().Scenes().RegisterBuilder("Next", [](Scene& scene) {
    GameObject::CreateIn(&scene, "fresh");
    return true;
  });
  GameObject* keep = GameObject::Create("keep");
  Ref<GameObject> gone(GameObject::Create("gone"));
  DontDestroyOnLoad(keep);
  // Without a mode argument the load replaces the current scene, taking "gone" with it; the kept
  // object is spared.
  SceneManager::LoadScene("Next");
  Step();
  EXPECT_FALSE(gone);
  EXPECT_EQ(GameObject::Find("keep"), keep);
  EXPECT_NE(GameObject::Find("fresh"), nullptr);
  // The kept object lives on, yet whatever holds it is not counted as a scene.
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Next");
}

}  // namespace
}  // namespace engine
