// The tutorial graph checked reaction by reaction against what the player sees: the eyepiece
// button around the eyepiece puzzle and the area, the mirror's one-time clean-up, the lingering
// hint of the eyepiece face around the reveal, and the edge cases of each stage, as tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/levels/tutorial/TutorialGraphTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HudRoot.h"
#include "game/scenefx/TargetDestroyer.h"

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
    EXPECT_EQ(hint_text_->IsShowing(), c.revealed_first) << "focusing hides the line before the reveal";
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
      EXPECT_EQ(Line(), Flag("RevealDone") ? "OTHER" : "") << "leaving hides only before the reveal";
    }
    until(7.0f);
    EXPECT_EQ(Line(), c.line);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

}  // namespace
}  // namespace cindral::levels
