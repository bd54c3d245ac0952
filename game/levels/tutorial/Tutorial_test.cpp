// The tutorial graph on the skeleton of its own bindings: its structure, its component and its
// flows, driven through the game's own events and taps.
#include "game/levels/tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/CustomEvent.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/SceneLoader.h"
#include "game/levels/tutorial/TUT_Eyepiece.h"
#include "game/levels/tutorial/TutorialTestSupport.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/GameLoadedEvent.h"
#include "game/nodes/SubLevelLoadedEvent.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/puzzles/PuzzleItem.h"
#include "game/scenefx/FadeAnimationEventSource.h"
#include "game/scenefx/RotationAnimator.h"

namespace cindral {
namespace {

using engine::GameObject;

std::string Obj(int k) { return Tutorial::ObjectName(k); }
std::string Lit(int k) { return Tutorial::Literal(k); }

// The items the tutorial makes usable start disabled; the others are the level's.
const std::set<int> kWokenByTheTutorial = {19, 21, 28, 30, 31, 32, 37, 42, 44, 45, 53, 63};
const std::vector<int> kItems = {18, 19, 21, 28, 30, 31, 32, 37, 39, 40, 42,
                                 43, 44, 45, 52, 53, 63, 84, 85, 90, 96};

class TutorialGraphTest : public testing::TutorialTest {
 protected:
  // The game, the skeleton and the tutorial on an object under the script master, with the
  // state saver the level places beside it; a saved game scene is applied before the first
  // frame, as a load does.
  void BuildTutorial(const std::string& saved = std::string(),
                     const std::function<void(LevelSkeleton&)>& prepare = nullptr) {
    for (int o : kItems) Define(Obj(o), kWokenByTheTutorial.count(o) != 0 ? 0 : 2);
    MakeTutorialGame();
    GameObject::CreateIn(game_scene_, "CrossSceneEvents")->AddComponent<CrossSceneEventManager>();
    Tutorial shape;
    LevelSkeleton skeleton = MakeSkeleton();
    skeleton.LeaveOut(LevelSkeleton::kControllerObject);
    if (prepare) prepare(skeleton);
    skeleton.Build(game_scene_, shape);
    for (int o : {49, 59, 81, 94, 99})
      if (GameObject* cutscene = skeleton.Find(Obj(o)))
        if (auto* c = cutscene->GetComponent<engine::Cutscene>()) c->SetLength(0.5f);
    for (auto [o, clip] : std::vector<std::pair<int, int>>{
             {41, 1}, {24, 13}, {41, 19}, {36, 24}, {51, 36}, {3, 37}, {88, 43}})
      if (GameObject* object = skeleton.Find(Obj(o))) AddClip(object, Lit(clip), 0.25f);
    skeleton_made_ = skeleton.Made();
    GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    holder_ = GameObject::Create("TutorialGraph", master->GetTransform());
    component_ = holder_->AddComponent<TutorialComponent>();
    saver_ = holder_->AddComponent<UScriptStateSaver>();
    if (!saved.empty()) LoadGameScene(saved);
    Step();
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    graph_->ExternalOutput1().Add(
        nullptr, [this](engine::Object*, const engine::EventArgs&) { ++first_outputs_; });
    graph_->ExternalOutput2().Add(
        nullptr, [this](engine::Object*, const engine::EventArgs&) { ++second_outputs_; });
  }

  GameObject* Find(int o) const { return GameObject::Find(Obj(o)); }
  Face* FaceOf(int o) const {
    GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<Face>() : nullptr;
  }
  PuzzleItem* ItemOf(int o) const {
    GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<PuzzleItem>() : nullptr;
  }
  bool Spinning(int marker) const {
    return Find(marker)->GetComponent<RotationAnimator>()->IsRunning();
  }
  bool Flag(const char* name) const { return component_->GetFlag(name); }
  const std::string& Line() const { return hint_text_->Text(); }
  // The message box's text, or empty while none shows.
  std::string Message() const { return box_->IsPending() ? box_->MessageKey() : std::string(); }
  // Closes the message box by a touch once its dismiss delay allows it.
  void Dismiss() {
    ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 300)) << "no message to close";
    StepSeconds(2.1f);  // the dismiss delay
    Touches().TouchDown(0, engine::Vector2{50, 50});
    Step();
    Touches().TouchUp(0);
    Step();
  }
  // Raises the face's events as the camera does when it arrives.
  void Arrive(int o) {
    Face* face = FaceOf(o);
    ASSERT_NE(face, nullptr);
    FocusFace(face->GetGameObject());
  }
  void Solve(int o) {
    PuzzleItem* item = ItemOf(o);
    ASSERT_NE(item, nullptr) << Obj(o);
    item->ItemSolved();
  }
  void SendCustom(const std::string& name) {
    auto* custom = engine::ScriptMaster::Find()->GetComponent<engine::CustomEvent>();
    ASSERT_NE(custom, nullptr);
    custom->OnCustomEvent.Invoke(custom, {name, nullptr});
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  int Errors() { return Logged().Count(engine::LogLevel::kError); }

  TutorialComponent* component_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  Tutorial* graph_ = nullptr;
  GameObject* holder_ = nullptr;
  std::vector<std::string> skeleton_made_;
  int first_outputs_ = 0;
  int second_outputs_ = 0;
};

TEST_F(TutorialGraphTest, TheStructureIsTheTutorials) {
  BuildTutorial();
  const engine::GraphTable& table = *graph_->Table();
  std::map<std::string, int> by_class;
  int node_events = 0;
  std::vector<std::string> polled, delays;
  for (const engine::GraphTable::Node& node : table.Nodes()) {
    if (node.label[0] != 'N') continue;
    ++by_class[node.adapter->ClassName()];
    node_events += static_cast<int>(node.adapter->Events().size());
    if (node.adapter->FrameKind() == engine::NodeFrameKind::kPolled) polled.push_back(node.label);
    if (node.adapter->FrameKind() == engine::NodeFrameKind::kDriven) delays.push_back(node.label);
  }
  const std::map<std::string, int> expected = {{"ShowTextNode", 49},
                                               {"ShowMessageNode", 12},
                                               {"WaitNode", 30},
                                               {"FocusOnFaceNode", 10},
                                               {"FocusOnFaceInstantNode", 1},
                                               {"LockFaceNode", 18},
                                               {"UnlockFaceNode", 18},
                                               {"TriggerCutsceneNode", 5},
                                               {"SetPuzzleStateNode", 11},
                                               {"CompareBoolNode", 44},
                                               {"SetBoolNode", 22},
                                               {"CompareGameObjectsNode", 5},
                                               {"CompareStringNode", 2},
                                               {"CheckIncomingEventNode", 2},
                                               {"AreMetalEnhancementsEnabled", 1},
                                               {"SetStringNode", 2},
                                               {"ToggleVisibilityNode", 9},
                                               {"ToggleComponentNode", 4},
                                               {"PlaySavedAnimationNode", 8},
                                               {"PlayAudioEventSourceNode", 4},
                                               {"FlashHudNode", 4},
                                               {"ClearFlashHudNode", 4},
                                               {"ToggleGogglesNode", 1},
                                               {"FadeNode", 2},
                                               {"FireLightingBlowoutEffect", 2},
                                               {"PlaceInventoryItemNode", 1},
                                               {"RemoveInventoryItemsNode", 1},
                                               {"SendCustomEventNode", 2}};
  EXPECT_EQ(by_class, expected);
  int nodes = 0;
  for (const auto& [name, count] : by_class) nodes += count;
  EXPECT_EQ(nodes, 274);
  EXPECT_EQ(node_events, 87);

  // Bound variables: every use of a scene object found by name has its own; besides them the
  // method targets on the first six objects, the two property objects, the two faces a method
  // passes on, the current face and the script master.
  const std::set<std::string> besides = {"V297", "V299", "V301", "V303", "V305", "V307",
                                         "V311", "V314", "V316", "V337", "V338", "V342",
                                         "V348", "V368", "V282", "V283", "V220", "V236"};
  int named = 0, event_nodes = 0, shared = 0;
  for (const engine::GraphTable::Binding& binding : table.Bindings()) {
    if (binding.shared) {
      ++shared;
      continue;
    }
    if (binding.events != nullptr) ++event_nodes;
    if (!binding.object->BindingName().empty() && besides.count(binding.label) == 0) ++named;
  }
  EXPECT_EQ(named, 221);
  EXPECT_EQ(event_nodes, 52);
  EXPECT_EQ(shared, 3);

  EXPECT_EQ(polled, (std::vector<std::string>{"N003", "N046", "N078", "N099", "N161", "N162",
                                              "N177", "N178", "N182", "N184", "N211", "N212"}));
  EXPECT_EQ(delays,
            (std::vector<std::string>{
                "N004", "N008", "N013", "N052", "N059", "N076", "N110", "N111", "N117", "N142",
                "N146", "N163", "N165", "N174", "N175", "N183", "N188", "N189", "N196", "N197",
                "N201", "N209", "N210", "N223", "N228", "N237", "N243", "N252", "N272", "N274"}));
  // Each frame: the players, then the running delays, in declaration order.
  std::string dump = graph_->DescribeStructure();
  EXPECT_NE(dump.find("per frame: N003 N046 N078 N099 N161 N162 N177 N178 N182 N184 N211 N212 "
                      "N004* N008* N013*"),
            std::string::npos)
      << dump.substr(dump.find("per frame"));
  EXPECT_NE(dump.find("subscriptions: node events 87"), std::string::npos);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(TutorialGraphTest, AFreshComponentHasEveryFlagClearAndItsWritesReachTheGraph) {
  BuildTutorial();
  for (const char* flag : Tutorial::kFlags) {
    EXPECT_FALSE(Flag(flag)) << flag;
    EXPECT_EQ(component_->GetVariable(flag), engine::Variant(false)) << flag;
  }
  component_->SetFlag("FirstActionDone", true);
  EXPECT_TRUE(graph_->Flag("FirstActionDone"));
  EXPECT_EQ(*graph_->VariableValue("V007"), engine::Variant(true));
  EXPECT_FALSE(graph_->Flag("NoSuchFlag"));
}

// Started directly: no cutscene and no HUD fade; the camera jumps to the house, the first line
// shows at once, and 13 s later its reminder message leads to the pickup line.
TEST_F(TutorialGraphTest, ADirectStartJumpsToTheHouseAndRemindsAfterThirteenSeconds) {
  BuildTutorial();
  SceneLoader::Instance()->SetDirectStart(true);
  graph_->ExternalInput();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(14));
  EXPECT_EQ(Line(), Lit(2));
  EXPECT_EQ(hint_text_->Title(), Lit(3));
  EXPECT_EQ(Blocks(), 0) << "the reminder leaves input free";
  EXPECT_FALSE(Find(67)->GetComponent<engine::Light>()->Enabled());
  StepSeconds(12.5f);
  EXPECT_EQ(Message(), "");
  StepSeconds(0.6f);
  EXPECT_EQ(Message(), Lit(5));
  EXPECT_FALSE(hint_text_->IsShowing()) << "the line is hidden for the message";
  Dismiss();
  EXPECT_EQ(Line(), Lit(4));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// From the front end: the HUD fades out and back in 6 s later, beside the cutscene; the camera
// reaches the house after the cutscene, both messages and the two pauses.
TEST_F(TutorialGraphTest, AStartFromTheFrontEndPlaysTheOpeningBeforeTheFirstLine) {
  BuildTutorial();
  SceneLoader::Instance()->SetDirectStart(false);
  ASSERT_FALSE(controller_->IsDirectStart());
  graph_->ExternalInput();
  EXPECT_TRUE(controller_->IsCutscenePlaying());
  EXPECT_NE(controller_->CurrentFace(), FaceOf(14));
  EXPECT_FALSE(hint_text_->IsShowing());
  StepSeconds(1.0f);
  EXPECT_LT(hud_group_->Alpha(), 0.5f) << "the HUD fades out";
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
  Step();
  EXPECT_EQ(Message(), Lit(40));
  Dismiss();
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 60));
  EXPECT_EQ(Message(), Lit(47));
  Dismiss();
  EXPECT_GT(Blocks(), 0) << "the pause before the move blocks input";
  ASSERT_TRUE(StepUntil([&] { return Line() == Lit(2); }, 1200));
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(14));
  StepUntil([&] { return hud_group_->Alpha() > 0.99f; }, 300);
  EXPECT_GT(hud_group_->Alpha(), 0.99f) << "the HUD is back";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each of these within the first 13 s means the reminder message never shows; all but the
// first item also hide the line.
TEST_F(TutorialGraphTest, TheOpeningReminderIsCancelledByTheActionsThatProveItNeedless) {
  struct Case {
    const char* what;
    std::function<void()> act;
    bool hides_line;
  };
  const std::vector<Case> cases = {
      {"front focused", [this] { Arrive(13); }, true},
      {"area loaded",
       [this] {
         auto* loaded = Find(1)->GetComponent<SubLevelLoadedEvent>();
         ASSERT_NE(loaded, nullptr);
         loaded->OnLevelLoaded.Invoke(loaded, {"Somewhere"});
       },
       true},
      {"developer command",
       [this] {
         auto* command = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
         ASSERT_NE(command, nullptr);
         command->Fired.Invoke(command, {"Skip"});
       },
       true},
      {"first item taken", [this] { component_->SetFlag("FirstActionDone", true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildTutorial();
    SceneLoader::Instance()->SetDirectStart(true);
    graph_->ExternalInput();
    StepSeconds(1.0f);
    c.act();
    EXPECT_EQ(Line() == Lit(2), !c.hides_line);
    StepSeconds(14.0f);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    RestartGame({});
    Logged().Clear();
  }
}

}  // namespace
}  // namespace cindral
