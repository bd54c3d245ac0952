// The tutorial graph checked reaction by reaction against what the player sees: the eyepiece
// button around the eyepiece puzzle and the area, the mirror's one-time clean-up, the lingering
// hint of the eyepiece face around the reveal, and the edge cases of each stage, as tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/levels/tutorial/TutorialGraphTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/LensLayerCamera.h"
#include "game/scenefx/scene/TargetDestroyer.h"

namespace cindral::levels {
namespace {

using engine::GameObject;

class TutorialCrossCheckTest : public TutorialGraphTest {
 protected:
  // The HUD's eyepiece button, so its showing and hiding can be seen.
  void MakeGogglesButton() {
    hud_->SetGogglesButtonObject(GameObject::Create("GogglesButton", hud_->GetTransform()));
  }
  bool ButtonShown() const { return hud_->IsGogglesButtonVisible(); }
  VisibilityController* Visibility(int o) const {
    GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<VisibilityController>() : nullptr;
  }
  bool Visible(int o) const {
    VisibilityController* v = Visibility(o);
    return v != nullptr && v->IsVisible();
  }
  void SetVisible(int o, bool visible) {
    ASSERT_NE(Visibility(o), nullptr) << Obj(o);
    Visibility(o)->SetVisibleForReason(visible, VisibilityReason::kScript);
  }
  void Reveal() { SendCustom(Lit(44)); }
  // A cutscene of this length that takes the camera while it plays, as a filmed one does; a
  // cutscene without a camera track hands the camera back at once.
  void Film(int o, float length) {
    auto* cutscene = Find(o)->GetComponent<engine::Cutscene>();
    ASSERT_NE(cutscene, nullptr) << Obj(o);
    cutscene->SetLength(length);
    engine::Transform* shot = GameObject::CreateIn(game_scene_, Obj(o) + "Shot")->GetTransform();
    cutscene->AddCameraTrack()->AddShot(shot, 0.0f, length, 50.0f);
  }
  // A line the graph did not show, to see whether a step hides or replaces it.
  void Other() { hint_text_->ShowText("OTHER", "", 0.0f); }
};

// The eyepiece puzzle hides the eyepiece button at once; the end of the lens box cutscene shows
// it again, and so does the first entry into the tutorial's area, not a later one.
TEST_F(TutorialCrossCheckTest, TheEyepieceButtonIsHiddenByThePuzzleAndShownAtTheCutsceneAndArea) {
  BuildTutorial();
  MakeGogglesButton();
  Goggles()->AddGoggles();
  ASSERT_TRUE(ButtonShown());
  component_->SetFlag("EyepieceFirstUseDone", true);
  Arrive(47);
  ASSERT_TRUE(Active(37));
  TapItem(37);
  ASSERT_TRUE(ItemOf(37)->IsSolved());
  EXPECT_FALSE(ButtonShown()) << "hidden at once";
  ASSERT_TRUE(StepUntil([&] { return Flag("EyepieceCutsceneDone"); }, 600));
  EXPECT_TRUE(ButtonShown()) << "back when the cutscene ends";
  // Put on after the cutscene the eyepiece hides it again for the area's line.
  GogglesOn();
  EXPECT_FALSE(ButtonShown());
  controller_->SubLevelLoaded.Invoke(controller_, {Lit(31)});
  EXPECT_TRUE(ButtonShown()) << "back on the first entry into the area";
  EXPECT_EQ(second_outputs_, 1);
  Goggles()->SetHudButtonHidden(true);
  controller_->SubLevelLoaded.Invoke(controller_, {Lit(31)});
  EXPECT_FALSE(ButtonShown()) << "a second entry does not show it";
  EXPECT_EQ(second_outputs_, 1);
  StepSeconds(12.0f);  // the white fade and its pause
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The mirror's first focus wakes the eyepiece puzzle, cleans the effects, destroys the seal's
// target and swaps two objects; focusing it again and again changes nothing more.
TEST_F(TutorialCrossCheckTest, TheMirrorsCleanUpRunsOnceHoweverOftenItIsFocused) {
  BuildTutorial();
  auto* destroyer = Find(97)->GetComponent<TargetDestroyer>();
  ASSERT_NE(destroyer, nullptr);
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    // What the clean-up would act on, made anew before every visit.
    GameObject* seal = GameObject::CreateIn(game_scene_, "SealTarget");
    destroyer->SetTarget(seal);
    GameObject::Create("Dust", Find(79)->GetTransform())->AddComponent<engine::MeshRenderer>();
    if (visit > 0) {
      ItemOf(37)->SetState(0);
      SetVisible(83, false);
      SetVisible(65, true);
      Arrive(20);
    }
    Arrive(47);
    Step();
    EXPECT_EQ(Active(37), visit == 0);
    EXPECT_EQ(Visible(83), visit == 0);
    EXPECT_EQ(!Visible(65), visit == 0);
    EXPECT_EQ(GameObject::Find("SealTarget") == nullptr, visit == 0);
    EXPECT_EQ(Find(79)->GetComponentsInChildren<engine::MeshRenderer>(true).empty(), visit == 0);
    if (GameObject* left = GameObject::Find("SealTarget")) engine::Destroy(left);
    for (engine::MeshRenderer* r : Find(79)->GetComponentsInChildren<engine::MeshRenderer>(true))
      engine::Destroy(r->GetGameObject());
    Step();
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The eyepiece face's lingering hint around the reveal: started before the reveal its delay
// still runs and shows the way back; leaving stops it whenever it happens, but hides the line
// only before the reveal; after the reveal focusing hides nothing and arriving starts no delay.
TEST_F(TutorialCrossCheckTest, TheEyepieceFacesLingeringHintAroundTheReveal) {
  struct Case {
    const char* name;
    bool revealed_first;
    float reveal_at;   // seconds after arriving; negative: not then
    float leave_at;    // seconds after arriving; negative: stays
    std::string line;  // 7 s after arriving
  };
  const std::vector<Case> cases = {
      {"revealed while lingering", false, 3.0f, -1.0f, Lit(7)},
      {"revealed, then left", false, 3.0f, 4.0f, "OTHER"},
      {"revealed before arriving", true, -1.0f, -1.0f, "OTHER"},
      {"revealed before arriving, then left", true, -1.0f, 3.0f, "OTHER"},
      {"left before the reveal", false, -1.0f, 3.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildTutorial();
    if (c.revealed_first) Reveal();
    Other();
    Arrive(46);
    EXPECT_EQ(hint_text_->IsShowing(), c.revealed_first)
        << "focusing hides the line before the reveal";
    Other();
    float t = 0.0f;
    auto until = [&](float when) {
      if (when > t) StepSeconds(when - t);
      t = std::max(t, when);
    };
    if (c.reveal_at >= 0.0f) {
      until(c.reveal_at);
      Reveal();
      ASSERT_TRUE(Flag("RevealDone"));
    }
    if (c.leave_at >= 0.0f) {
      until(c.leave_at);
      Arrive(20);
      EXPECT_EQ(Line(), Flag("RevealDone") ? "OTHER" : "")
          << "leaving hides only before the reveal";
    }
    until(7.0f);
    EXPECT_EQ(Line(), c.line);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Where one object's event is heard by several handlers they run in the order the graph
// subscribed them: the hook-up order of their bindings.
TEST_F(TutorialCrossCheckTest, SeveralHandlersOfOneObjectAreSubscribedInHookUpOrder) {
  BuildTutorial();
  std::map<std::string, std::vector<std::string>> heard;
  for (const engine::GraphTable::Binding& binding : graph_->Table()->Bindings())
    if (binding.events != nullptr && !binding.shared)
      heard[binding.object->BindingName()].push_back(binding.label);
  const std::vector<std::pair<int, std::vector<std::string>>> expected = {
      {13, {"V125", "V195", "V019"}}, {14, {"V048", "V216", "V224"}}, {26, {"V036", "V056"}},
      {46, {"V207", "V215"}},         {2, {"V069", "V057", "V072"}},  {48, {"V093", "V095"}},
  };
  for (const auto& [o, labels] : expected) EXPECT_EQ(heard[Obj(o)], labels) << Obj(o);
}

// --- The opening.

// The events that prove nothing about the first line leave its reminder alone; the first
// item's message closed within the 13 s silences it and brings the pickup line.
TEST_F(TutorialCrossCheckTest, TheOpeningReminderOutlivesTheEventsThatProveNothing) {
  struct Case {
    const char* what;
    std::function<void()> act;
    std::string line;  // just after the act
    bool reminded;
  };
  const std::vector<Case> cases = {
      {"area unloaded",
       [this] {
         auto* loaded = Find(1)->GetComponent<SubLevelLoadedEvent>();
         ASSERT_NE(loaded, nullptr);
         loaded->OnLevelUnloaded.Invoke(loaded, {"Somewhere"});
       },
       Lit(2), true},
      {"developer save loaded",
       [this] {
         auto* loaded = Find(1)->GetComponent<GameLoadedEvent>();
         ASSERT_NE(loaded, nullptr);
         loaded->DevSaveLoaded.Invoke(loaded, {});
       },
       Lit(2), true},
      {"game loaded", [this] { RaiseGameLoaded(); }, Lit(2), true},
      {"first item's message closed",
       [this] {
         DismissPickup(45);
         StepSeconds(0.6f);
       },
       Lit(32), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildTutorial();
    StartDirectly();
    StepSeconds(1.0f);
    c.act();
    EXPECT_EQ(Line(), c.line);
    StepSeconds(13.0f);
    EXPECT_EQ(Message(), c.reminded ? Lit(5) : "");
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// A direct start leaves the HUD as it is and plays no cutscene; from the front end the pause
// after the first message blocks input as the one after the second does.
TEST_F(TutorialCrossCheckTest, TheOpeningsPausesBlockInputAndTheDirectOneLeavesTheHudAlone) {
  BuildTutorial();
  StartDirectly();
  EXPECT_FALSE(controller_->IsCutscenePlaying());
  for (int i = 0; i < 7; ++i) {
    StepSeconds(1.0f);
    EXPECT_GT(hud_group_->Alpha(), 0.99f) << "no HUD fade, second " << i;
  }
  EXPECT_EQ(Blocks(), 0);
  Again();

  BuildTutorial();
  SceneLoader::Instance()->SetDirectStart(false);
  graph_->ExternalInput();
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
  Step();
  ASSERT_EQ(Message(), Lit(40));
  Dismiss();
  EXPECT_GT(Blocks(), 0) << "the half-second pause blocks input";
  EXPECT_EQ(Message(), "");
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 60));
  EXPECT_EQ(Message(), Lit(47));
  EXPECT_NE(Line(), Lit(2)) << "the first line waits for the camera";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// An area load or a developer command hides whatever line shows at any stage, not only during
// the opening.
TEST_F(TutorialCrossCheckTest, AnAreaLoadOrADeveloperCommandHidesTheLineAtAnyStage) {
  BuildTutorial();
  for (const char* flag : {"FirstActionDone", "RevealDone", "AreaEnteredDone"})
    component_->SetFlag(flag, true);
  auto* loaded = Find(1)->GetComponent<SubLevelLoadedEvent>();
  auto* command = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(command, nullptr);
  Other();
  loaded->OnLevelLoaded.Invoke(loaded, {"Somewhere"});
  EXPECT_FALSE(hint_text_->IsShowing());
  Other();
  command->Fired.Invoke(command, {"Skip"});
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_EQ(graph_->VariableValue("V267")->AsString(), "Somewhere");
  EXPECT_EQ(graph_->VariableValue("V274")->AsString(), "Skip");
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The external input is not guarded: called again it runs the opening again, and the reminder
// counts its 13 s from the second call.
TEST_F(TutorialCrossCheckTest, TheExternalInputCalledAgainRunsTheOpeningAgain) {
  BuildTutorial();
  StartDirectly();
  StepSeconds(8.0f);
  Other();
  StartDirectly();
  EXPECT_EQ(Line(), Lit(2));
  StepSeconds(8.0f);
  EXPECT_EQ(Message(), "") << "13 s from the second call";
  StepSeconds(5.2f);
  EXPECT_EQ(Message(), Lit(5));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// --- First steps.

// The door knob already active in the level data: solving it first runs its own step alone,
// without the knocker's clip or the front door's camera move.
TEST_F(TutorialCrossCheckTest, SolvingTheKnobFirstRunsItsOwnStepAlone) {
  BuildTutorial();
  StartDirectly();
  StepUntilIdleCamera();
  ItemOf(42)->SetState(2);
  Find(17)->GetComponent<RotationAnimator>()->SetRunning(true);
  TapItem(42);
  ASSERT_TRUE(ItemOf(42)->IsSolved());
  EXPECT_FALSE(Find(41)->GetComponent<engine::Animation>()->IsPlaying()) << "no door clip";
  EXPECT_FALSE(Spinning(17));
  EXPECT_TRUE(Locked(11));
  EXPECT_FALSE(Locked(10));
  EXPECT_FALSE(Locked(46));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(10));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each spinning marker stops when the item it points at is solved.
TEST_F(TutorialCrossCheckTest, EachMarkerStopsWhenItsItemIsSolved) {
  struct Case {
    int marker;
    int item;
  };
  for (const Case& c : {Case{16, 40}, Case{17, 42}, Case{23, 21}, Case{54, 53}, Case{92, 90}}) {
    SCOPED_TRACE(Obj(c.item));
    BuildTutorial();
    Step();  // the solved events the graph added have started
    Find(c.marker)->GetComponent<RotationAnimator>()->SetRunning(true);
    Solve(c.item);
    EXPECT_FALSE(Spinning(c.marker));
    StepThroughBlocks();
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Leaving the front before the side wall was reached shows its line and puts the side wall's
// lock right every time; the faces message follows 0.4 s later behind blocked input, and the
// house opens only once the message is closed.
TEST_F(TutorialCrossCheckTest, LeavingTheFrontBeforeTheSideWallRepeatsItsStep) {
  BuildTutorial();
  StartDirectly();
  component_->SetFlag("FirstActionDone", true);
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    FaceOf(11)->Lock();
    FaceOf(13)->Unlock();
    FaceOf(14)->Lock();
    Arrive(13);
    Other();
    controller_->FocusOnFaceSimple(Find(20));
    Step();
    EXPECT_EQ(Line(), Lit(8));
    EXPECT_FALSE(Locked(11));
    EXPECT_TRUE(Locked(13));
    EXPECT_GT(Blocks(), 0) << "the pause before the message";
    EXPECT_EQ(Message(), "");
    StepSeconds(0.5f);
    EXPECT_EQ(Message(), Lit(6));
    EXPECT_TRUE(Locked(14)) << "the house waits for the message";
    StepUntilIdleCamera();
    Dismiss();
    EXPECT_EQ(Line(), Lit(7));
    EXPECT_FALSE(Locked(14));
  }
  EXPECT_FALSE(Flag("SecondStepDone"));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// --- The carried item.

// Wrong and inactive drops on the receiver only record the item's name.
TEST_F(TutorialCrossCheckTest, InvalidAndInactiveDropsOnlyRecordTheName) {
  for (bool inactive : {false, true}) {
    SCOPED_TRACE(inactive ? "inactive" : "invalid");
    BuildTutorial();
    Collect(Lit(12));
    Find(22)->GetComponent<VisibilityController>()->SetVisibleForReason(
        false, VisibilityReason::kPlacedItem);
    auto* drop = Find(19)->GetComponent<InventoryDroppedOnReceiverEvent>();
    ASSERT_NE(drop, nullptr);
    engine::GameObject* face_before = controller_->CurrentFaceObject();
    if (inactive) {
      drop->ItemDroppedInactive.Invoke(drop, {Lit(12)});
    } else {
      drop->ItemDroppedInvalid.Invoke(drop, {Lit(12)});
    }
    EXPECT_EQ(graph_->VariableValue("V266")->AsString(), Lit(12));
    EXPECT_TRUE(inventory_->IsHeld(Lit(12)));
    EXPECT_FALSE(Visible(22));
    EXPECT_FALSE(Active(21));
    StepUntilIdleCamera();
    EXPECT_EQ(controller_->CurrentFaceObject(), face_before);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Arriving at the front with the key's message closed wakes the receiver: the cobweb goes, the
// line asks for the key, the house closes and the key flashes in the bar; before that message
// the arrival does nothing of it.
TEST_F(TutorialCrossCheckTest, ArrivingAtTheFrontWithTheKeyWakesTheReceiver) {
  for (bool key_message_closed : {false, true}) {
    SCOPED_TRACE(key_message_closed ? "key message closed" : "before the key message");
    BuildTutorial();
    Collect(Lit(12));
    if (key_message_closed) component_->SetFlag("PickupMessageDone", true);
    Other();
    Arrive(13);
    EXPECT_EQ(Visible(93), !key_message_closed);
    // The front's focus hides the line in any case.
    EXPECT_EQ(Line(), key_message_closed ? Lit(11) : "");
    EXPECT_EQ(Locked(14), key_message_closed);
    EXPECT_EQ(Active(19), key_message_closed);
    bool flashing = false;
    for (const engine::Ref<InventoryViewerSlot>& slot : bar_->Slots())
      if (slot.Get() != nullptr && Flashing(slot->GetGameObject())) flashing = true;
    EXPECT_EQ(flashing, key_message_closed);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Solving the gallery lever hides the receiver as its first step; picking the key up hides the
// line and holds input for 2 s, and nothing follows.
TEST_F(TutorialCrossCheckTest, TheLeverHidesTheReceiverAndTheKeysPickupPausesInput) {
  BuildTutorial();
  Step();  // the solved events the graph added have started
  ASSERT_TRUE(Visible(19));
  Solve(21);
  EXPECT_FALSE(Visible(19));
  StepThroughBlocks();
  StepUntilIdleCamera();

  Other();
  Solve(18);
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_EQ(Blocks(), 1);
  StepSeconds(1.9f);
  EXPECT_EQ(Blocks(), 1);
  StepSeconds(0.2f);
  EXPECT_EQ(Blocks(), 0);
  StepSeconds(3.0f);
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The chain's last solve runs the blow-out every time it comes, while the finale it leads to
// runs once.
TEST_F(TutorialCrossCheckTest, TheChainsLastSolveRunsTheBlowOutEachTimeAndTheFinaleOnce) {
  BuildTutorial();
  // Long enough to be still playing once the camera has come to rest.
  AddClip(controller_->GetGameObject(), "Flash", 60.0f);
  MakeDefaultClip(controller_->GetGameObject(), "Flash");
  auto* animation = controller_->GetGameObject()->GetComponent<engine::Animation>();
  auto* flash = controller_->GetGameObject()->AddComponent<FadeAnimationEventSource>();
  auto* source = Find(6)->GetComponent<FadeAnimationEventSource>();
  ASSERT_NE(source, nullptr);
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    Arrive(20);
    animation->Stop();
    if (time > 0) ItemOf(52)->Unsolve();
    TapItem(52);
    ASSERT_TRUE(ItemOf(52)->IsSolved());
    StepUntilIdleCamera();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(25)) << "the slow move to the chandelier";
    EXPECT_TRUE(animation->IsPlaying("Flash")) << "the flash played";
    // The blow-out node waits for one flash, however often it played.
    EXPECT_EQ(flash->PendingCallbackCount(), 1);
    source->Fired.Invoke(source, {});
    if (time == 0) {
      ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 8 * 60));
      Dismiss();
    }
    StepSeconds(7.0f);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(first_outputs_, 1);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// --- The upper faces.

// Visits that come too late for their step change nothing: the house and the study after the
// eyepiece's first use, the study a second time.
TEST_F(TutorialCrossCheckTest, UpperFaceVisitsAfterTheirStepDoNothing) {
  struct Case {
    const char* name;
    std::vector<const char*> flags;
    int face;
  };
  const std::vector<Case> cases = {
      {"house after the eyepiece", {"ArrivalMessageDone", "EyepieceFirstUseDone"}, 14},
      {"study after the eyepiece", {"EyepieceFirstUseDone"}, 34},
      {"study a second time", {"MessageFourStarted"}, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildTutorial();
    for (const char* flag : c.flags) component_->SetFlag(flag, true);
    for (int o : {34, 100, 26}) FaceOf(o)->Lock();
    FaceOf(c.face)->Unlock();
    Other();
    Arrive(c.face);
    StepSeconds(1.5f);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Line(), "OTHER");
    EXPECT_FALSE(Locked(10));
    EXPECT_FALSE(Locked(89));
    EXPECT_TRUE(Locked(26));
    EXPECT_EQ(Locked(34), c.face != 34);
    EXPECT_FALSE(Active(44));
    EXPECT_EQ(FaceOf(46)->ParentFace(), nullptr);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The attic's timed line goes after 10 s; the two lights end opposite after the house's step and
// swap back at the attic after the eyepiece.
TEST_F(TutorialCrossCheckTest, TheAtticsTimedLineGoesAndTheLightsSwapBack) {
  BuildTutorial();
  Find(78)->AddComponent<engine::Light>();
  Arrive(26);
  ASSERT_EQ(Line(), Lit(16));
  StepSeconds(9.5f);
  EXPECT_EQ(Line(), Lit(16));
  StepSeconds(1.0f);
  EXPECT_FALSE(hint_text_->IsShowing()) << "gone after 10 s";

  component_->SetFlag("ArrivalMessageDone", true);
  FaceOf(14)->Unlock();
  Arrive(14);
  EXPECT_EQ(ModeOf(67), engine::LightRenderMode::kForceVertex);
  EXPECT_EQ(ModeOf(78), engine::LightRenderMode::kForcePixel);
  component_->SetFlag("EyepieceFirstUseDone", true);
  FaceOf(26)->Unlock();
  Arrive(26);
  EXPECT_EQ(ModeOf(67), engine::LightRenderMode::kForcePixel);
  EXPECT_EQ(ModeOf(78), engine::LightRenderMode::kForceVertex);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// --- The eyepiece lesson.

// The examine events act only during the lesson: before it nothing happens; during it any
// examined item brings the turn line and the first close of the view, whatever the item, ends
// the lesson once.
TEST_F(TutorialCrossCheckTest, TheExamineEventsActOnlyDuringTheLesson) {
  struct Case {
    const char* name;
    bool lesson;
    std::string item;
  };
  for (const Case& c : {Case{"before the lesson", false, Lit(28)},
                        Case{"another item in the lesson", true, "SomethingElse"}}) {
    SCOPED_TRACE(c.name);
    BuildTutorial();
    Collect(Lit(28));
    if (c.lesson) graph_->SetVariableValue("V258", true);
    Other();
    inventory_->ItemExamined.Invoke(inventory_, {c.item});
    EXPECT_EQ(Line(), c.lesson ? Lit(29) : "OTHER");
    inventory_->ExitExamined.Invoke(inventory_, {c.item});
    EXPECT_EQ(inventory_->IsHeld(Lit(28)), !c.lesson);
    EXPECT_EQ(Locked(10), c.lesson);
    EXPECT_EQ(Locked(34), c.lesson);
    EXPECT_EQ(controller_->IsCutscenePlaying(), c.lesson);
    if (c.lesson) {
      EXPECT_FALSE(graph_->VariableValue("V258")->AsBool());
      ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
      Step();
      EXPECT_TRUE(Goggles()->HasGoggles());
      inventory_->ExitExamined.Invoke(inventory_, {c.item});
      EXPECT_FALSE(controller_->IsCutscenePlaying()) << "the lesson ends once";
    }
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Each switch-on at the eyepiece face before the first switch-off starts the 5 s pause again;
// the button is hidden meanwhile and comes back flashing with the how-to line.
TEST_F(TutorialCrossCheckTest, EachSwitchOnAtTheEyepieceFaceRestartsItsPause) {
  BuildTutorial();
  MakeGogglesButton();
  component_->SetFlag("RevealDone", true);  // keeps the face's lingering hint out of it
  Goggles()->AddGoggles();
  Arrive(46);
  GogglesOn();
  EXPECT_FALSE(ButtonShown());
  StepSeconds(3.0f);
  GogglesOn();
  StepSeconds(2.5f);
  EXPECT_EQ(Message(), "") << "the pause began again";
  StepSeconds(3.0f);
  EXPECT_EQ(Message(), Lit(21));
  EXPECT_FALSE(ButtonShown());
  Dismiss();
  EXPECT_EQ(Line(), Lit(22));
  EXPECT_TRUE(ButtonShown());
  EXPECT_TRUE(Flashing(goggles_flash_));
  StepSeconds(6.0f);
  EXPECT_EQ(Message(), "") << "one message";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Touching the area door twice before the area starts one reminder, timed from the first touch.
TEST_F(TutorialCrossCheckTest, TheAreaDoorsSecondTouchDoesNotRestartItsReminder) {
  BuildTutorial();
  for (const char* flag : {"EyepieceFirstUseDone", "EyepieceCutsceneDone"})
    component_->SetFlag(flag, true);
  Arrive(38);
  auto* door = Find(62)->GetComponent<TouchInterface>();
  ASSERT_NE(door, nullptr);
  door->TouchStarted.Invoke(door, {});
  StepSeconds(3.0f);
  door->TouchStarted.Invoke(door, {});
  Other();
  StepSeconds(2.2f);
  EXPECT_EQ(Line(), Lit(34));
  Other();
  StepSeconds(4.0f);
  EXPECT_EQ(Line(), "OTHER") << "one reminder";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The white fade comes 11.5 s after the eyepiece puzzle's solve however long the lens box
// cutscene is; the cutscene's end is handled on its own.
TEST_F(TutorialCrossCheckTest, TheWhiteFadeFollowsTheSolveNotTheCutscene) {
  for (float length : {0.5f, 20.0f}) {
    SCOPED_TRACE(length);
    BuildTutorial();
    Film(49, length);
    Goggles()->AddGoggles();
    component_->SetFlag("EyepieceFirstUseDone", true);
    Arrive(47);
    TapItem(37);
    ASSERT_TRUE(ItemOf(37)->IsSolved());
    StepSeconds(11.3f);
    EXPECT_TRUE(Goggles()->IsActive()) << "still on before the fade";
    StepSeconds(0.6f);
    EXPECT_FALSE(Goggles()->IsActive()) << "off behind the fade";
    EXPECT_EQ(controller_->IsCutscenePlaying(), length > 12.0f);
    EXPECT_EQ(Flag("EyepieceCutsceneDone"), length < 12.0f);
    ASSERT_TRUE(StepUntil([&] { return Flag("EyepieceCutsceneDone"); }, 1200));
    StepThroughBlocks();
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// --- Face hints.

// The hall's message comes only on the first arrival before the reveal; every arrival then makes
// the line choice; after the reveal the hall says nothing.
TEST_F(TutorialCrossCheckTest, TheHallsArrivalChoosesItsLine) {
  struct Case {
    const char* name;
    std::vector<const char*> flags;
    bool message;
    std::string line;   // at once after the arrival (and the message)
    std::string later;  // 5.5 s later
    bool house_opened;
  };
  const std::vector<Case> cases = {
      {"first arrival, cellar reached", {"RotationStepDone"}, true, Lit(10), Lit(10), false},
      {"cellar not reached", {"MessageElevenDone"}, false, "OTHER", Lit(45), false},
      {"cellar reached, no key message",
       {"MessageElevenDone", "RotationStepDone"},
       false,
       Lit(10),
       Lit(10),
       false},
      {"cellar reached, key message closed",
       {"MessageElevenDone", "RotationStepDone", "PickupMessageDone"},
       false,
       Lit(7),
       Lit(7),
       true},
      {"after the reveal", {"RevealDone"}, false, "OTHER", "OTHER", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildTutorial();
    for (const char* flag : c.flags) component_->SetFlag(flag, true);
    FaceOf(14)->Lock();
    Other();
    Arrive(10);
    if (c.message) {
      EXPECT_EQ(Message(), Lit(48));
      Dismiss();
      EXPECT_TRUE(Flag("MessageElevenDone"));
    } else {
      EXPECT_EQ(Message(), "");
    }
    EXPECT_EQ(Line(), c.line);
    EXPECT_EQ(!Locked(14), c.house_opened);
    StepSeconds(5.5f);
    EXPECT_EQ(Line(), c.later);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The hall's cellar reminder is cancelled by the cellar stairs, the eyepiece face before the
// reveal and picking the key up; the eyepiece face after the reveal does not cancel it.
TEST_F(TutorialCrossCheckTest, TheHallsCellarReminderIsCancelledOnTheWay) {
  struct Case {
    const char* name;
    std::function<void()> act;
    bool reminded;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, true},
      {"cellar stairs", [this] { Arrive(91); }, false},
      {"eyepiece face", [this] { Arrive(46); }, false},
      {"key picked up", [this] { Solve(18); }, false},
      {"eyepiece face after the reveal",
       [this] {
         Reveal();
         StepThroughBlocks();
         Arrive(46);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildTutorial();
    component_->SetFlag("MessageElevenDone", true);
    Arrive(10);
    StepSeconds(1.0f);
    c.act();
    Other();
    StepSeconds(4.5f);
    EXPECT_EQ(Line() == Lit(45), c.reminded) << Line();
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Arriving in the hall again restarts its cellar reminder: the line comes 5 s after the last
// arrival; leaving the hall hides the line but does not stop the reminder.
TEST_F(TutorialCrossCheckTest, TheHallsCellarReminderCountsFromTheLastArrival) {
  BuildTutorial();
  component_->SetFlag("MessageElevenDone", true);
  Arrive(10);
  StepSeconds(3.0f);
  Other();
  Arrive(20);
  EXPECT_FALSE(hint_text_->IsShowing()) << "leaving the hall hides the line";
  Arrive(10);
  Other();
  StepSeconds(4.0f);
  EXPECT_EQ(Line(), "OTHER") << "restarted by the second arrival";
  StepSeconds(1.2f);
  EXPECT_EQ(Line(), Lit(45));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// With the cellar reached, the key's message opens the house and its line follows 2 s later
// unless the player focuses the eyepiece face, the house or the cellar first.
TEST_F(TutorialCrossCheckTest, TheKeysShortReminderIsCancelledByTheFacesOnTheWay) {
  for (int face : {0, 46, 14, 89}) {
    SCOPED_TRACE(face);
    BuildTutorial();
    // Past the attic's timed line, so the house plays no cutscene.
    for (const char* flag : {"RotationStepDone", "TimedLineDone"}) component_->SetFlag(flag, true);
    Arrive(20);
    DismissPickup(18);
    EXPECT_FALSE(Locked(14));
    Other();
    StepSeconds(0.5f);
    if (face != 0) {
      controller_->FocusOnFaceSimple(Find(face));
      Step();
      Other();
    }
    StepSeconds(2.0f);
    EXPECT_EQ(Line() == Lit(7), face == 0) << Line();
    StepUntilIdleCamera();
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The cellar stairs point at the wheel on arrival and their line goes on focus and on leaving;
// reaching the cellar first keeps the wheel's solve from moving the camera.
TEST_F(TutorialCrossCheckTest, TheCellarStairsAndTheCellarReachedFirst) {
  BuildTutorial();
  Arrive(91);
  EXPECT_EQ(Line(), Lit(46));
  EXPECT_TRUE(Spinning(92));
  Arrive(20);
  EXPECT_FALSE(hint_text_->IsShowing()) << "hidden on leaving";
  Other();
  controller_->FocusOnFaceSimple(Find(91));
  Step();
  EXPECT_FALSE(hint_text_->IsShowing()) << "hidden on focus";
  StepUntilIdleCamera();

  Arrive(89);
  EXPECT_TRUE(Flag("RotationStepDone"));
  Arrive(91);
  ASSERT_TRUE(Spinning(92));
  FaceOf(89)->Lock();
  Solve(90);
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(91)) << "the camera stays";
  EXPECT_TRUE(Spinning(92));
  EXPECT_FALSE(Locked(91));
  EXPECT_TRUE(Locked(89));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// --- The reveal.

// The reveal runs once, whatever sends it; a custom event of another name does nothing, and the
// house's milestone after the reveal still does its own steps.
TEST_F(TutorialCrossCheckTest, TheRevealRunsOnceWhateverSendsIt) {
  struct Case {
    const char* name;
    std::function<void()> first;
    std::function<void()> second;
    bool revealed;
  };
  const std::vector<Case> cases = {
      {"another name", [this] { SendCustom("SomethingElse"); }, nullptr, false},
      {"the reveal twice", [this] { Reveal(); }, [this] { Reveal(); }, true},
      {"the milestone after the reveal", [this] { Reveal(); }, [this] { Milestone(Lit(38)); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildTutorial();
    auto* textures = Find(3)->GetComponent<MaterialTextureSwapper>();
    ASSERT_NE(textures, nullptr);
    const int set_before = textures->CurrentSet();
    SetVisible(65, false);
    c.first();
    StepThroughBlocks();
    EXPECT_EQ(Flag("RevealDone"), c.revealed);
    EXPECT_EQ(Visible(65), c.revealed);
    EXPECT_EQ(textures->CurrentSet(), c.revealed ? 1 : set_before);
    if (c.second) {
      SetVisible(65, false);
      textures->SetTextureSet(0);
      FaceOf(26)->Lock();
      c.second();
      StepThroughBlocks();
      EXPECT_FALSE(Visible(65)) << "not revealed again";
      EXPECT_EQ(textures->CurrentSet(), 0);
      EXPECT_EQ(Locked(26), !Flag("RevealEventDone")) << "the milestone's own steps";
    }
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// --- Missing pieces of the level.

// The blow-out's flash by the device: white, covering in 0.07 s and clearing in 0.3 s with the
// metal enhancements, in 1.5 s without; with the camera effects' object bare of its components
// the feature switch and the clip name are skipped and the flash still fires.
TEST_F(TutorialCrossCheckTest, TheBlowOutsFlashFollowsTheDeviceAndFiresWithoutTheEffects) {
  struct Case {
    const char* name;
    bool metal;
    bool effects;
    float clears_in;
  };
  const bool was_metal = GraphicsQualitySettings::Current().use_metal;
  for (const Case& c : {Case{"metal", true, true, 0.3f}, Case{"plain", false, true, 1.5f},
                        Case{"no effects", true, false, 0.3f}}) {
    SCOPED_TRACE(c.name);
    GraphicsQualitySettings::Current().use_metal = c.metal;
    BuildTutorial(std::string(), [&](LevelSkeleton& skeleton) {
      if (!c.effects) skeleton.WithoutComponent(Obj(6));
    });
    AddClip(controller_->GetGameObject(), "Flash", 0.5f);
    MakeDefaultClip(controller_->GetGameObject(), "Flash");
    auto* flash = controller_->GetGameObject()->AddComponent<FadeAnimationEventSource>();
    Arrive(20);
    TapItem(52);
    ASSERT_TRUE(ItemOf(52)->IsSolved());
    ASSERT_TRUE(StepUntil([&] { return Flag("LightingSequenceStarted"); }, 120));
    StepUntilIdleCamera();
    EXPECT_FLOAT_EQ(flash->FadeOutTime(), 0.07f) << "the flash fired";
    EXPECT_FLOAT_EQ(flash->FadeInTime(), c.clears_in);
    EXPECT_EQ(flash->Colour(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(Find(6)->GetComponent<QMPostFXStack>() != nullptr, c.effects);
    if (c.effects) {
      EXPECT_EQ(Errors(), 0) << Logged().Dump();
    } else {
      EXPECT_GT(Errors(), 0) << "the effects' steps say their object lacks them";
      EXPECT_EQ(ErrorsBesides(Obj(6)), 0) << Logged().Dump();
    }
    Again();
  }
  GraphicsQualitySettings::Current().use_metal = was_metal;
}

// The eyepiece's first switch-off at its face with the hall bare of its Face: the hall's unlock
// is skipped, the two return faces are cleared rather than left as they were, and the way on
// still opens.
TEST_F(TutorialCrossCheckTest, AHallWithoutItsFaceClearsTheReturnFaces) {
  BuildTutorial(std::string(), [](LevelSkeleton& skeleton) { skeleton.WithoutComponent(Obj(10)); });
  ASSERT_EQ(FaceOf(10), nullptr);
  for (int o : {46, 100}) FaceOf(o)->SetParentFace(FaceOf(34));
  for (int o : {47, 26, 14}) FaceOf(o)->Lock();
  Arrive(46);
  GogglesOff();
  ASSERT_EQ(Message(), Lit(23));
  Dismiss();
  EXPECT_EQ(FaceOf(46)->ParentFace(), nullptr);
  EXPECT_EQ(FaceOf(100)->ParentFace(), nullptr);
  for (int o : {47, 26, 14}) EXPECT_FALSE(Locked(o)) << Obj(o);
  EXPECT_GT(Errors(), 0) << "the hall's steps say it has no Face";
  EXPECT_EQ(ErrorsBesides(Obj(10)), 0) << Logged().Dump();
}

// The house cutscene keeps the HUD hidden and the lens camera off for as long as it plays, with
// the cutscene's feature set; both come back only when it ends.
TEST_F(TutorialCrossCheckTest, TheHouseCutsceneKeepsTheHudAndLensOffWhileItPlays) {
  BuildTutorial();
  Film(94, 3.0f);
  auto* lens = Find(5)->GetComponent<LensLayerCamera>();
  auto* stack = Find(6)->GetComponent<QMPostFXStack>();
  ASSERT_NE(lens, nullptr);
  ASSERT_NE(stack, nullptr);
  component_->SetFlag("PickupMessageDone", true);
  controller_->FocusOnFaceSimple(Find(14));
  Step();
  ASSERT_TRUE(controller_->IsCutscenePlaying());
  EXPECT_TRUE(stack->SaturationOn());
  EXPECT_TRUE(stack->BloomOn());
  EXPECT_FALSE(stack->VignettingOn());
  EXPECT_FALSE(stack->FisheyeOn());
  EXPECT_FALSE(stack->ChromaticAberrationOn());
  for (int i = 0; i < 5; ++i) {
    StepSeconds(0.5f);
    ASSERT_TRUE(controller_->IsCutscenePlaying());
    EXPECT_FALSE(hud_buttons_->BlocksRaycasts()) << "HUD hidden at " << i;
    EXPECT_FALSE(lens->Enabled()) << "lens off at " << i;
  }
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 120));
  Step();
  EXPECT_TRUE(lens->Enabled());
  EXPECT_TRUE(StepUntil([&] { return hud_buttons_->BlocksRaycasts(); }, 30)) << "HUD back";
  EXPECT_EQ(Message(), "") << "the message waits 1.9 s";
  ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }, 180));
  EXPECT_EQ(Message(), Lit(41));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
