/*
 * Checks which trigger messages are sent, to whom and in what order. TriggerListener writes each
 * message into the running fixture's log through g_heard; a test places objects, runs fixed steps
 * with FixedFrame and compares what Heard returns. Reading the log also empties it, so tests read
 * it between stages to separate one change from the next. The last test leaves messages aside and
 * asks Collider::Intersects directly about pairs of shapes.
 */
#include "engine/physics/TriggerPairs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Points at the log of the running fixture and is null between tests, so Hear checks it before
// writing.
std::vector<std::string>* g_heard = nullptr;

// Writes "Object.Enter(OtherObject)" for each trigger message its object gets.
class TriggerListener : public Behaviour {
 public:
  void Hear(const char* what, Collider* other) {
    std::string name = other != nullptr ? other->GetGameObject()->Name() : "null";
    if (g_heard) g_heard->push_back(GetGameObject()->Name() + "." + what + "(" + name + ")");
    // Runs after the line is logged, so the exit caused by the destruction appears after its
    // enter.
    if (destroy_other_on_enter && std::string(what) == "Enter" && other != nullptr)
      DestroyImmediate(other->GetGameObject());
  }
  void OnTriggerEnter(Collider* other) { Hear("Enter", other); }
  void OnTriggerExit(Collider* other) { Hear("Exit", other); }
  bool destroy_other_on_enter = false;

  // The message names must match the strings that TriggerPairs passes to SendMessage.
  static void RegisterType(TypeBuilder<TriggerListener>& t) {
    t.Base<Behaviour>()
        .Message("OnTriggerEnter", &TriggerListener::OnTriggerEnter)
        .Message("OnTriggerExit", &TriggerListener::OnTriggerExit);
  }
};

class TriggerPairsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registered before a test adds the first listener to an object.
    TypeRegistry::Global().Register<TriggerListener>("TriggerListener");
    g_heard = &heard_;
    MakeScene();
  }
  void TearDown() override {
    // The base goes first, while g_heard still points at a living log, so a message sent during
    // teardown has somewhere to go.
    EngineTest::TearDown();
    g_heard = nullptr;
  }

  // The radius stays at its default of 0.5, so two balls touch while their centres are at most 1.0
  // apart.
  GameObject* Ball(const std::string& name, const Vector3& at, bool trigger, bool body) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform()->SetPosition(at);
    o->AddComponent<SphereCollider>()->SetIsTrigger(trigger);
    if (body) o->AddComponent<Rigidbody>();
    o->AddComponent<TriggerListener>();
    return o;
  }
  // One frame that runs exactly one fixed step.
  void FixedFrame() { Step(1, GetWorld().Clock().fixed_delta_time); }
  std::vector<std::string> Heard() {
    std::vector<std::string> out;
    // Swapping with an empty vector hands over the messages and clears the log in one step.
    out.swap(heard_);
    return out;
  }

  std::vector<std::string> heard_;
};

using Strings = std::vector<std::string>;

TEST_F(TriggerPairsTest, PairsNeedATriggerAndARigidBody) {
  struct Case {
    bool a_trigger, a_body, b_trigger, b_body, pairs;
  };
  const Case cases[] = {
      {true, false, false, true, true},    // a static trigger, a moving body
      {true, true, false, false, true},    // a moving trigger, a static collider
      {true, true, true, false, true},     // two triggers, one body
      {true, false, false, false, false},  // no body at all
      {true, false, true, false, false},
      {false, true, false, true, false},  // no trigger: a collision, not a trigger contact
  };
  for (const Case& c : cases) {
    GameObject* a = Ball("A", Vector3::Zero(), c.a_trigger, c.a_body);
    // At 0.5 apart the balls overlap in all the cases, so the flags alone decide whether they
    // pair.
    GameObject* b = Ball("B", Vector3(0.5f, 0, 0), c.b_trigger, c.b_body);
    FixedFrame();
    Strings expected;
    // A is told first: in the pairing cases it is the only trigger or, with two triggers, the one
    // made first.
    if (c.pairs) expected = {"A.Enter(B)", "B.Enter(A)"};
    EXPECT_EQ(Heard(), expected) << c.a_trigger << c.a_body << c.b_trigger << c.b_body;
    DestroyImmediate(a);
    DestroyImmediate(b);
    // Destroying A while it is paired sends an exit to B, which must not leak into the next case.
    Heard();
  }
}

TEST_F(TriggerPairsTest, EnterOnceThenExitOnSeparation) {
  GameObject* zone = Ball("Zone", Vector3::Zero(), true, false);
  GameObject* body = Ball("Body", Vector3(5, 0, 0), false, true);
  FixedFrame();
  EXPECT_TRUE(Heard().empty());

  body->GetTransform()->SetPosition(Vector3(0.9f, 0, 0));  // the balls just touch at 1.0
  FixedFrame();
  // The trigger's side hears first.
  EXPECT_EQ(Heard(), (Strings{"Zone.Enter(Body)", "Body.Enter(Zone)"}));
  // The pair is now in both the old and the new set, and the merge passes over it in silence.
  FixedFrame();
  FixedFrame();
  EXPECT_TRUE(Heard().empty()) << "staying inside says nothing";

  // At 1.1 apart the centres are farther from each other than the two radii together.
  body->GetTransform()->SetPosition(Vector3(1.1f, 0, 0));
  FixedFrame();
  EXPECT_EQ(Heard(), (Strings{"Zone.Exit(Body)", "Body.Exit(Zone)"}));
  EXPECT_EQ(GetWorld().Module<PhysicsWorld>().Triggers().Count(), 0u);
  (void)zone;
}

TEST_F(TriggerPairsTest, NoFixedStepNoMessage) {
  Ball("Zone", Vector3::Zero(), true, false);
  Ball("Body", Vector3::Zero(), false, true);
  // A quarter of the interval is too short for a fixed step, so the contacts are not looked for
  // although the balls share one centre.
  Step(1, GetWorld().Clock().fixed_delta_time * 0.25f);
  EXPECT_TRUE(Heard().empty());
  Step(1, GetWorld().Clock().fixed_delta_time);
  EXPECT_EQ(Heard().size(), 2u);
}

TEST_F(TriggerPairsTest, LeavingByDisableDeactivationOrDestruction) {
  enum class Leave { kDisableCollider, kDeactivate, kDestroy, kDestroyImmediate, kDestroyCollider };
  struct Case {
    Leave how;
    Strings heard_now;   // right after the change
    Strings heard_next;  // after the next fixed step
  };
  const Case cases[] = {
      {Leave::kDisableCollider, {}, {"Zone.Exit(Body)", "Body.Exit(Zone)"}},
      // An inactive object hears nothing.
      {Leave::kDeactivate, {}, {"Zone.Exit(Body)"}},
      // Destroy takes effect at the end of the frame, naming the body while it still exists.
      {Leave::kDestroy, {}, {"Zone.Exit(Body)"}},
      {Leave::kDestroyImmediate, {"Zone.Exit(Body)"}, {}},
      {Leave::kDestroyCollider, {"Zone.Exit(Body)", "Body.Exit(Zone)"}, {}},
  };
  for (const Case& c : cases) {
    GameObject* zone = Ball("Zone", Vector3::Zero(), true, false);
    GameObject* body = Ball("Body", Vector3::Zero(), false, true);
    FixedFrame();
    // The two enter messages are taken out here, so what follows holds only the effect of leaving.
    ASSERT_EQ(Heard().size(), 2u);
    switch (c.how) {
      case Leave::kDisableCollider:
        // The object itself stays active, which is why Body still hears its own exit.
        body->GetComponent<Collider>()->SetEnabled(false);
        break;
      case Leave::kDeactivate:
        body->SetActive(false);
        break;
      case Leave::kDestroy:
        Destroy(body);
        break;
      case Leave::kDestroyImmediate:
        DestroyImmediate(body);
        break;
      case Leave::kDestroyCollider:
        // Only the collider goes. Its object lives on and is told at once, unlike in the case
        // where the whole object is destroyed.
        DestroyImmediate(body->GetComponent<Collider>());
        break;
    }
    // Read before the next step, to keep messages sent at once apart from those found by the step.
    Strings now = Heard();
    FixedFrame();
    Strings next = Heard();
    EXPECT_EQ(now, c.heard_now) << static_cast<int>(c.how);
    EXPECT_EQ(next, c.heard_next) << static_cast<int>(c.how);
    EXPECT_EQ(GetWorld().Module<PhysicsWorld>().Triggers().Count(), 0u);
    DestroyImmediate(zone);
    // In the other two cases the body is already gone, and its pointer must not be used again.
    if (c.how == Leave::kDisableCollider || c.how == Leave::kDeactivate ||
        c.how == Leave::kDestroyCollider)
      DestroyImmediate(body);
    Heard();
  }
}

TEST_F(TriggerPairsTest, ABodyOnAnAncestorHearsForItsColliders) {
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<Rigidbody>();
  car->AddComponent<TriggerListener>();
  GameObject* bumper = GameObject::Create("Bumper", car->GetTransform());
  bumper->AddComponent<BoxCollider>();
  bumper->AddComponent<TriggerListener>();
  // A second collider of the same body touches the bumper but never pairs with it.
  GameObject* sensor = GameObject::Create("Sensor", car->GetTransform());
  // The sensor spans -1.2 to -0.2 on x and overlaps the bumper, which starts at -0.5. It is 1.5
  // away from the gate, so those two do not touch.
  sensor->GetTransform()->SetPosition(Vector3(-0.7f, 0, 0));
  sensor->AddComponent<SphereCollider>()->SetIsTrigger(true);
  // The gate spans 0.3 to 1.3 and so reaches 0.2 into the bumper, whose side is at 0.5.
  Ball("Gate", Vector3(0.8f, 0, 0), true, false);
  FixedFrame();
  // The trigger's side comes first, then the object with the collider, then the ancestor that
  // carries the rigid body.
  EXPECT_EQ(Heard(), (Strings{"Gate.Enter(Bumper)", "Bumper.Enter(Gate)", "Car.Enter(Gate)"}));
}

TEST_F(TriggerPairsTest, AReceiverDestroyingTheOtherEndsThePairOnce) {
  GameObject* zone = Ball("Zone", Vector3::Zero(), true, false);
  zone->GetComponent<TriggerListener>()->destroy_other_on_enter = true;
  GameObject* body = Ball("Body", Vector3::Zero(), false, true);
  // A Ref can be asked after the destruction whether the object still exists; the plain pointer
  // cannot.
  Ref<GameObject> body_ref(body);
  FixedFrame();
  // Zone is told first (lower id), destroys the body, which then hears nothing more.
  EXPECT_EQ(Heard(), (Strings{"Zone.Enter(Body)", "Zone.Exit(Body)"}));
  EXPECT_FALSE(body_ref);
  FixedFrame();
  EXPECT_TRUE(Heard().empty());
}

// Shapes whose bounds meet while the shapes do not, and the reverse neighbours.
TEST_F(TriggerPairsTest, ShapesOverlapExactly) {
  struct Case {
    const char* what;
    std::function<void(GameObject*)> make_a;
    Vector3 a_at, a_euler;
    std::function<void(GameObject*)> make_b;
    Vector3 b_at, b_euler;
    bool overlaps;
  };
  auto box = [](GameObject* o) { o->AddComponent<BoxCollider>(); };
  auto ball = [](GameObject* o) { o->AddComponent<SphereCollider>(); };
  auto stick = [](GameObject* o) {  // radius 0.25, length 2 along y
    auto* c = o->AddComponent<CapsuleCollider>();
    c->SetRadius(0.25f);
  };
  // The turned box's corner reaches sqrt(0.5) = 0.707 along x, just past the 0.7 where the box at
  // 1.2 begins. On the diagonal its side is only 0.5 from the centre, while the other box's corner
  // (0.7, 0.7) is 0.99 away, so they stay apart although their bounds meet. The ball at (0.9, 0.9)
  // is 0.566 from the corner (0.5, 0.5), more than its radius. The parallel sticks are 0.6 apart
  // with radii adding up to 0.5.
  const Case cases[] = {
      {"boxes side by side", box, {0, 0, 0}, {}, box, {0.99f, 0, 0}, {}, true},
      {"boxes apart", box, {0, 0, 0}, {}, box, {1.01f, 0, 0}, {}, false},
      {"a turned box's corner short of a box",
       box,
       {0, 0, 0},
       {0, 0, 45},
       box,
       {1.2f, 1.2f, 0},
       {},
       false},
      {"a turned box's corner into a box", box, {0, 0, 0}, {0, 0, 45}, box, {1.2f, 0, 0}, {}, true},
      {"a ball by a box's corner", ball, {0.9f, 0.9f, 0}, {}, box, {0, 0, 0}, {}, false},
      {"a ball on a box's face", ball, {0.95f, 0, 0}, {}, box, {0, 0, 0}, {}, true},
      {"crossed sticks", stick, {0, 0, 0}, {}, stick, {0, 0, 0.4f}, {90, 0, 0}, true},
      {"parallel sticks apart", stick, {0, 0, 0}, {}, stick, {0.6f, 0, 0}, {}, false},
      {"a stick's end near a box's corner", stick, {0.7f, 1.7f, 0}, {}, box, {0, 0, 0}, {}, false},
      {"a stick through a box", stick, {0, 0, 0}, {0, 0, 90}, box, {0, 0, 0}, {}, true},
  };
  for (const Case& c : cases) {
    GameObject* a = GameObject::Create("A");
    a->GetTransform()->SetPosition(c.a_at);
    a->GetTransform()->SetEulerAngles(c.a_euler);
    // No trigger flag, rigid body or step is needed, since the shapes are compared directly.
    c.make_a(a);
    GameObject* b = GameObject::Create("B");
    b->GetTransform()->SetPosition(c.b_at);
    b->GetTransform()->SetEulerAngles(c.b_euler);
    c.make_b(b);
    EXPECT_EQ(a->GetComponent<Collider>()->Intersects(*b->GetComponent<Collider>()), c.overlaps)
        << c.what;
    // The answer must not depend on which shape asks, as TriggerPairs puts the trigger first
    // whatever its shape.
    EXPECT_EQ(b->GetComponent<Collider>()->Intersects(*a->GetComponent<Collider>()), c.overlaps)
        << c.what << " (the other way)";
    DestroyImmediate(a);
    DestroyImmediate(b);
  }
}

}  // namespace
}  // namespace engine
