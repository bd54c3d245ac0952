/*
 * Tests the blackboard's typing rules, its saved form and the cross-scene links that share state
 * through it. The fixture makes a game scene with a live blackboard and an empty log, so tests can
 * count exactly the messages they cause. The link tests create objects, call Step to let the links
 * run, and then look at what was written or read. LinkedProbe supplies counters and one field of
 * each value type for this.
 */
#include "game/nodes/ObjectSyncBlackboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/nodes/CrossSceneLink.h"
#include "game/nodes/ObjectSyncBlackboardState.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Quaternion;
using engine::Variant;
using engine::Vector3;

// Gives each test a game scene and the blackboard that comes with it.
class BlackboardTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    game_ = MakeSaveScene("Game", /*game_scene=*/true);
    board_ = ObjectSyncBlackboard::Instance();
    // A fatal assertion, since the tests use board_ without checking it.
    ASSERT_NE(board_, nullptr);
    // Messages from building the scene would upset the exact counts below.
    Logged().Clear();
  }

  engine::Scene* game_ = nullptr;
  ObjectSyncBlackboard* board_ = nullptr;
};

TEST_F(BlackboardTest, AVariableKeepsTheTypeItWasFirstSetWith) {
  board_->Set("Door", "Open", true);
  // Adding a variable logs one notice.
  EXPECT_EQ(Logged().Count(LogLevel::kInfo), 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "Open"));
  // A replacement of the same type is silent, so the notice count stays at 1.
  board_->Set("Door", "Open", false);
  EXPECT_EQ(Logged().Count(LogLevel::kInfo), 1);
  // An int against a stored bool is refused with an error.
  board_->Set("Door", "Open", 1);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  // The default is true and the stored value false, so this passes only if the stored value
  // survived and was read.
  EXPECT_FALSE(board_->GetValue("Door", "Open", true));

  // A read of the wrong type is an error; of an absent variable or object, silent.
  EXPECT_EQ(board_->GetValue("Door", "Open", 7), 7);
  // The second error comes from reading the bool as an int, which returned the default 7.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
  EXPECT_EQ(board_->GetValue("Door", "Angle", 2.5f), 2.5f);
  EXPECT_EQ(board_->GetValue("Window", "Open", 3), 3);
  // Neither the missing variable nor the missing object has added to the count.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
}

TEST_F(BlackboardTest, EveryValueTypeIsReplacedByItsOwnType) {
  struct Case {
    const char* name;
    Variant first;
    Variant second;
  };
  // One row for each of the six kinds; the two values differ, so a replacement that did nothing
  // would show.
  const Case cases[] = {
      {"bool", true, false},
      {"int", 1, 2},
      {"float", 1.5f, -2.0f},
      {"string", "ajar", "shut"},
      {"vector", Vector3(1, 2, 3), Vector3(-4, 5, 0.25f)},
      {"rotation", Quaternion(0, 0, 0, 1), Quaternion(0, 0.7071068f, 0, 0.7071068f)},
  };
  for (const Case& c : cases) {
    board_->Set("Lid", c.name, c.first);
    board_->Set("Lid", c.name, c.second);
    // Read without a type, so that one loop can compare all kinds as Variants.
    const Variant* stored = board_->FindValue("Lid", c.name);
    ASSERT_NE(stored, nullptr) << c.name;
    EXPECT_EQ(*stored, c.second) << c.name;
  }
  // The typed read is checked as well for the two math types.
  EXPECT_EQ(board_->GetValue("Lid", "vector", Vector3()), Vector3(-4, 5, 0.25f));
  EXPECT_EQ(board_->GetValue("Lid", "rotation", Quaternion()),
            Quaternion(0, 0.7071068f, 0, 0.7071068f));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(BlackboardTest, ValuesOfOtherKindsAreRefused) {
  // A Color fits in a Variant but is not one of the six blackboard kinds.
  board_->Set("Lamp", "Tint", engine::Color::Red());
  board_->Set("Lamp", "Nothing", Variant());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
  // Refusal comes before the table is created, so Lamp remains unknown.
  EXPECT_EQ(board_->FindObject("Lamp"), nullptr);
}

TEST_F(BlackboardTest, EnsureObjectCreatesTheTableOnce) {
  EXPECT_FALSE(board_->EnsureObject("Crate"));
  EXPECT_TRUE(board_->EnsureObject("Crate"));
  EXPECT_TRUE(board_->FindObject("Crate")->variables.empty());
}

TEST_F(BlackboardTest, SavedTablesReplaceLiveOnesAndKeepTheirTypes) {
  board_->Set("Door", "Open", true);
  board_->Set("Door", "Count", 3);
  board_->Set("Door", "Angle", 2.0f);
  board_->Set("Door", "Label", "oak");
  board_->Set("Door", "Offset", Vector3(1, 0, 0));
  board_->Set("Door", "Turn", Quaternion(0, 0, 0.6f, 0.8f));
  board_->Set("Clock", "Hour", 4);
  // The save holds six Door variables and one for Clock; what follows happens after it.
  std::string saved = CaptureSceneXml(game_);

  // Three later edits: a changed value, a new variable in a saved table, and a whole new table.
  // The load must undo the first two and leave the third.
  board_->Set("Door", "Open", false);
  board_->Set("Door", "Extra", 1);
  board_->Set("Radio", "Band", 2);
  ApplySceneXml(game_, saved);

  const auto& door = board_->FindObject("Door")->variables;
  // Six and not seven: Door was replaced as a whole, which dropped Extra.
  EXPECT_EQ(door.size(), 6u);
  // The defaults in these reads differ from the saved values, so a lost or retyped variable cannot
  // pass unnoticed.
  EXPECT_TRUE(board_->GetValue("Door", "Open", false));
  EXPECT_EQ(board_->GetValue("Door", "Count", 0), 3);
  EXPECT_EQ(board_->GetValue("Door", "Angle", 0.0f), 2.0f);
  EXPECT_EQ(board_->GetValue("Door", "Label", std::string()), "oak");
  EXPECT_EQ(board_->GetValue("Door", "Offset", Vector3()), Vector3(1, 0, 0));
  EXPECT_EQ(board_->GetValue("Door", "Turn", Quaternion()), Quaternion(0, 0, 0.6f, 0.8f));
  EXPECT_EQ(board_->GetValue("Clock", "Hour", 0), 4);
  // A table made after the save survives the load.
  EXPECT_EQ(board_->GetValue("Radio", "Band", 0), 2);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(BlackboardTest, BadValuesInTheSaveAreSkipped) {
  pugi::xml_document doc;
  // Door mixes a good value with a Color, and Lamp holds an int where a table belongs.
  ASSERT_TRUE(doc.load_string(R"(<Data><map>
      <entry name="Door"><map>
        <entry name="Open"><bool v="true"/></entry>
        <entry name="Tint"><Color r="1" g="0" b="0" a="1"/></entry>
      </map></entry>
      <entry name="Lamp"><int v="3"/></entry>
    </map></Data>)"));
  ObjectSyncBlackboardTables tables;
  ASSERT_TRUE(tables.ReadXml(doc.child("Data")));
  // Open is kept and Tint skipped.
  EXPECT_EQ(tables.by_object.at("Door").variables.size(), 1u);
  // at() throws for a missing key, so this also shows that Lamp has a table, though an empty one.
  EXPECT_TRUE(tables.by_object.at("Lamp").variables.empty());
  // One warning for Tint and one for Lamp.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 2);

  pugi::xml_document not_a_map;
  ASSERT_TRUE(not_a_map.load_string("<Data><int v=\"1\"/></Data>"));
  // The int itself is well formed, but the outermost value must be a map.
  EXPECT_FALSE(tables.ReadXml(not_a_map.child("Data")));
}

// A linked object whose state is one value of each type.
class LinkedProbe : public CrossSceneLink {
 public:
  bool open = false;
  int count = 0;
  float angle = 0.0f;
  std::string label;
  Vector3 offset;
  Quaternion turn;
  // Count the calls made by the link, so tests can tell a write from a read.
  int writes = 0;
  int reads = 0;

  void WriteToBlackboard() override {
    CrossSceneLink::WriteToBlackboard();
    ++writes;
    ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance();
    // All variables go under the link's key, not the object's name; that is how copies with
    // different names meet in one table.
    board->Set(Key(), "open", open);
    board->Set(Key(), "count", count);
    board->Set(Key(), "angle", angle);
    board->Set(Key(), "label", label);
    board->Set(Key(), "offset", offset);
    board->Set(Key(), "turn", turn);
  }
  void ReadFromBlackboard() override {
    CrossSceneLink::ReadFromBlackboard();
    ++reads;
    const ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance();
    // Passing the current field as the default leaves it unchanged when the variable is absent.
    open = board->GetValue(Key(), "open", open);
    count = board->GetValue(Key(), "count", count);
    angle = board->GetValue(Key(), "angle", angle);
    label = board->GetValue(Key(), "label", label);
    offset = board->GetValue(Key(), "offset", offset);
    turn = board->GetValue(Key(), "turn", turn);
  }
};

// The key is set straight after the component is added, before the Step in which tests expect the
// link to act.
LinkedProbe* MakeProbe(engine::Scene* scene, const std::string& name, const std::string& key) {
  auto* probe = GameObject::CreateIn(scene, name)->AddComponent<LinkedProbe>();
  probe->SetKey(key);
  return probe;
}

TEST_F(BlackboardTest, LinkedCopiesInTwoScenesShareEveryValueType) {
  engine::Scene* hall = engine::SceneManager::CreateScene("Hall");
  engine::Scene* study = engine::SceneManager::CreateScene("Study");

  // A copy named otherwise that starts before the table exists neither writes nor reads.
  LinkedProbe* early = MakeProbe(study, "HatchCopy", "Hatch");
  Step();
  // Neither counter ever goes down, so a sum of zero means both are zero.
  EXPECT_EQ(early->writes + early->reads, 0);

  LinkedProbe* original = MakeProbe(hall, "Lid", "Lid");
  original->open = true;
  original->count = 5;
  original->angle = 12.5f;
  original->label = "brass";
  original->offset = Vector3(0, 1, 2);
  original->turn = Quaternion(0.6f, 0, 0, 0.8f);
  Step();
  // The object's name equals its key and no Lid table exists yet, so this one writes.
  EXPECT_EQ(original->writes, 1);

  LinkedProbe* copy = MakeProbe(study, "LidInStudy", "Lid");
  Step();
  // This copy finds the table already there and reads it instead.
  EXPECT_EQ(copy->reads, 1);
  EXPECT_TRUE(copy->open);
  EXPECT_EQ(copy->count, 5);
  EXPECT_EQ(copy->angle, 12.5f);
  EXPECT_EQ(copy->label, "brass");
  EXPECT_EQ(copy->offset, Vector3(0, 1, 2));
  EXPECT_EQ(copy->turn, Quaternion(0.6f, 0, 0, 0.8f));

  // The state outlives the scene that wrote it; a reloaded original reads it back.
  engine::SceneManager::UnloadSceneAsync(hall);
  Step();
  engine::Scene* hall_again = engine::SceneManager::CreateScene("Hall");
  LinkedProbe* reloaded = MakeProbe(hall_again, "Lid", "Lid");
  Step();
  // The name matches the key again, but the existing table takes precedence; a write here would
  // have replaced the stored state with the probe's defaults.
  EXPECT_EQ(reloaded->writes, 0);
  EXPECT_EQ(reloaded->reads, 1);
  EXPECT_EQ(reloaded->label, "brass");
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(BlackboardTest, ACounterpartGivesTheKeyAtWake) {
  engine::Scene* hall = engine::SceneManager::CreateScene("Hall");
  GameObject* drawer = GameObject::CreateIn(hall, "Drawer");
  auto* target = drawer->AddComponent<CrossSceneLink>();
  GameObject* copy = GameObject::CreateIn(hall, "DrawerCopy");
  // Kept inactive while it is put together, so the counterpart is in place before the link wakes.
  copy->SetActive(false);
  auto* link = copy->AddComponent<CrossSceneLink>();
  link->SetCounterpart(target);
  copy->SetActive(true);
  // The key is the name of the counterpart's object, and the direct reference is dropped once the
  // key is taken.
  EXPECT_EQ(link->Key(), "Drawer");
  EXPECT_EQ(link->Counterpart(), nullptr);
}

TEST_F(BlackboardTest, ConnectPairsLinksOrSaysWhyNot) {
  engine::Scene* hall = engine::SceneManager::CreateScene("Hall");
  auto* a = GameObject::CreateIn(hall, "Chest")->AddComponent<CrossSceneLink>();
  auto* b = GameObject::CreateIn(hall, "ChestCopy")->AddComponent<CrossSceneLink>();
  GameObject::CreateIn(hall, "Plain");

  // The key names the other link's object, which is how Connect finds it.
  a->SetKey("ChestCopy");
  a->Connect();
  // The first Connect, called on one side, sets the reference on both.
  EXPECT_EQ(a->Counterpart(), b);
  EXPECT_EQ(b->Counterpart(), a);
  // With the pair in place, a Connect from the other side completes it: b takes a's object name as
  // its key, a keeps its own key, and both references are cleared.
  b->Connect();
  EXPECT_EQ(b->Key(), "Chest");
  EXPECT_EQ(a->Key(), "ChestCopy");
  EXPECT_EQ(a->Counterpart(), nullptr);
  EXPECT_EQ(b->Counterpart(), nullptr);

  struct Case {
    const char* key;
    const char* message;
  };
  // Three ways to fail: an empty key, a name that no object has, and an object without a link.
  for (const Case& c :
       {Case{"", "without a key"}, Case{"Nowhere", "Nowhere"}, Case{"Plain", "has no link"}}) {
    // Cleared for each case, so an earlier message cannot satisfy a later check.
    Logged().Clear();
    a->SetKey(c.key);
    a->Connect();
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.message)) << c.key << Logged().Dump();
    EXPECT_EQ(a->Counterpart(), nullptr) << c.key;
  }
}

TEST_F(BlackboardTest, MatchesNameComparesTheKey) {
  auto* link = GameObject::CreateIn(game_, "Tap")->AddComponent<CrossSceneLink>();
  link->SetKey("Tap");
  EXPECT_TRUE(link->MatchesName("Tap"));
  // The comparison is case-sensitive.
  EXPECT_FALSE(link->MatchesName("tap"));
  // Each comparison logs a notice, whether it matches or not.
  EXPECT_EQ(Logged().Count(LogLevel::kInfo), 2);
}

TEST_F(BlackboardTest, ALinkWithoutBlackboardLogsAndSkips) {
  // Discards the world made in SetUp, so game_ and board_ must not be used after this.
  RestartWorld();
  engine::Scene* hall = MakeScene("Hall");
  ASSERT_EQ(ObjectSyncBlackboard::Instance(), nullptr);
  // Name and key agree, so with a blackboard present this probe would write.
  LinkedProbe* probe = MakeProbe(hall, "Lid", "Lid");
  Step();
  // The probe's own write uses the blackboard without a null check, so the link has to stop before
  // calling it.
  EXPECT_EQ(probe->writes, 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "No blackboard"));
}

}  // namespace
}  // namespace cindral
