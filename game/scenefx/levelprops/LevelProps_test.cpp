// A level graph on the script runtime that drives the props of a scene by name: it runs and
// stops a gesture hint (before the hint's own start, too), hears the journal, read by real
// drags, reach its end, fires the lighting flash, and in the flash's callback moves a shelf to
// a layer, stops a saved animation and switches a lamp's render mode. The log shows each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/io/Resources.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/core/FadeManager.h"
#include "game/core/SceneObjectRegistry.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/nodes/FireLightingBlowoutEffect.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/levelprops/Journal.h"
#include "game/scenefx/levelprops/JournalCover.h"
#include "game/scenefx/levelprops/JournalPage.h"
#include "game/scenefx/levelprops/JournalTestSupport.h"
#include "game/scenefx/levelprops/RotationAnimator.h"
#include "game/scenefx/lights/LightSaver.h"
#include "game/scenefx/nodes/MoveHeirarchyToLayer.h"
#include "game/scenefx/nodes/StopSavedAnimationNode.h"
#include "game/scenefx/scene/LayerSaver.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral {
namespace {

using engine::SocketValues;
using engine::Vector3;

// Holds three separate flows. Two buttons start the hint and a third stops it; the journal's end
// starts the lighting effect; and the effect's callback leads through the shelf, the fan and the
// lamp. A log node after each step leaves the trace that the tests read.
class PropsGraph : public engine::ScriptGraph {
 public:
  PropsGraph() {
    // Ties a graph id to a scene object's name. Events makes the events of the named component
    // available as sockets, such as "O001.On Solved" in the links below.
    Bind("O001", "Show Button").Events<PuzzleItemSolvedEvent>();
    Bind("O002", "Stop Button").Events<PuzzleItemSolvedEvent>();
    Bind("O003", "Show Again Button").Events<PuzzleItemSolvedEvent>();
    // Bound without events, since the graph only acts on this object and hears nothing from it.
    Bind("O004", "Hint Arrow");
    Bind("O005", "Journal").Events<Journal>();
    Bind("O006", "SaveRegistration").Events<FadeAnimationEventSource>();
    Bind("O007", "Lamp");
    Bind("O008", "Shelf");
    Bind("O009", "Fan");

    Method<RotationAnimator>("M001", "O004",
                             [](RotationAnimator& a, const SocketValues&) { a.SetRunning(true); });
    // The target's name follows the prefix in the log, which gives lines such as "hint running:
    // Hint Arrow".
    Node<engine::LogNode>("N001").Set("Prefix", "hint running: ");
    Method<RotationAnimator>("M002", "O004",
                             [](RotationAnimator& a, const SocketValues&) { a.SetRunning(false); });
    Node<engine::LogNode>("N002").Set("Prefix", "hint stopped: ");
    Node<engine::LogNode>("N003").Set("Prefix", "read to the end: ");
    Node<FireLightingBlowoutEffect>("N004")
        .Set("Red", 1.0f)
        .Set("Green", 0.9f)
        .Set("Blue", 0.8f)
        .Set("Alpha", 1.0f)
        .Set("Fade In Time", 0.25f)
        .Set("Fade Out Time", 0.1f);
    // N005 and N006 mark two different moments: the event of the effect's source in the scene, and
    // the callback of the node that asked for the effect.
    Node<engine::LogNode>("N005").Set("Prefix", "lights fired");
    Node<engine::LogNode>("N006").Set("Prefix", "flash callback");
    Node<MoveHeirarchyToLayer>("N007").Set("Layer", "Water");
    Node<engine::LogNode>("N008").Set("Prefix", "moved to the water layer: ");
    Node<StopSavedAnimationNode>("N009").Set("Animation", "Spin");
    Node<engine::LogNode>("N010").Set("Prefix", "stopped the spin of ");
    // Mode 1 is the one the test later reads from the lamp as kForcePixel.
    Method<LightSaver>("M003", "O007",
                       [](LightSaver& s, const SocketValues&) { s.SetRenderMode(1); });
    Node<engine::LogNode>("N011").Set("Prefix", "pixel lit: ");

    // Both show buttons lead to the same method node, so the hint can be started again by a button
    // that has not been used yet.
    Link("O001.On Solved", "M001");
    Link("O003.On Solved", "M001");
    Link("M001.Out", "N001.In");
    // A link from a bound object without an event name passes the object itself, here as the log
    // node's target.
    Link("O004", "N001.Target");
    Link("O002.On Solved", "M002");
    Link("M002.Out", "N002.In");
    Link("O004", "N002.Target");
    Link("O005.Reached End", "N003.In");
    Link("O005", "N003.Target");
    Link("N003.Out", "N004.In");
    // A branch of its own that ends at the log node; the rest of the work hangs on the node's
    // OnFlash below.
    Link("O006.Fired", "N005.In");
    // From here on it is one chain, each Out driving the next In, so the order of the log lines is
    // the order of the steps.
    Link("N004.OnFlash", "N006.In");
    Link("N006.Out", "N007.In");
    Link("O008", "N007.Target");
    Link("N007.Out", "N008.In");
    Link("O008", "N008.Target");
    Link("N008.Out", "N009.In");
    Link("O009", "N009.Target");
    Link("N009.Out", "N010.In");
    Link("O009", "N010.Target");
    Link("N010.Out", "M003");
    Link("M003.Out", "N011.In");
    Link("O007", "N011.Target");
  }
};

// Carries the graph on a scene object and gives the tests typed access to it, so that they can
// reach a node by its id.
class PropsGraphComponent : public engine::GraphComponent {
 public:
  PropsGraphComponent() : engine::GraphComponent(std::make_unique<PropsGraph>()) {}
  PropsGraph& Graph() { return *LogicAs<PropsGraph>(); }
  static void RegisterType(engine::TypeBuilder<PropsGraphComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

// The buttons stand in a row at y 1.5, 1.5 units apart, clear of the cover and page at y 0, so
// that a tap and a drag do not meet the same item.
const Vector3 kShow(-2, 1.5f, 5);
const Vector3 kStop(-0.5f, 1.5f, 5);
const Vector3 kShowAgain(1, 1.5f, 5);
const Vector3 kCoverFinger(0, 0, 4.5f);
const Vector3 kPageFinger(2, 0, 4.5f);

// Builds one scene with everything the graph names, so each test only has to tap or drag and then
// read the log and the props. The journal has three pages here, which two turns bring to the end.
class LevelPropsTest : public testing::JournalTouchTest {
 protected:
  void SetUp() override {
    JournalTouchTest::SetUp();
    // The component exists only in this test, so its type is registered here, before BuildScene
    // adds one.
    engine::TypeRegistry::Global().Register<PropsGraphComponent>("PropsGraphComponent");
    for (const char* button : {"Show Button", "Stop Button", "Show Again Button", "Journal",
                               "Cover"})
      Define(button, 2);
    Define("Page", 1);
    ASSERT_NO_FATAL_FAILURE(WriteJournalImages(3));
    MakeGameScene();
    fade_ = FadeManager::EnsureInstance();
    BuildScene();
  }

  void BuildScene() {
    MakeItem<PuzzleItemButton>("Show Button", kShow);
    MakeItem<PuzzleItemButton>("Stop Button", kStop);
    MakeItem<PuzzleItemButton>("Show Again Button", kShowAgain);

    // The hint is revealed by the level later: inactive, found through the name table.
    arrow_object_ = engine::GameObject::CreateIn(game_scene_, "Hint Arrow");
    // Switched off before its components are added, so the animator has not started when the first
    // button is tapped.
    arrow_object_->SetActive(false);
    arrow_object_->AddComponent<VisibilityController>();
    arrow_ = arrow_object_->AddComponent<RotationAnimator>();
    arrow_->SetSpeed(4.0f);
    arrow_->SetGapTime(0.25f);
    auto* names = engine::GameObject::CreateIn(game_scene_, "Names");
    // Kept inactive while the registry gets its list, so the list is already filled when the
    // registry wakes.
    names->SetActive(false);
    names->AddComponent<SceneObjectRegistry>()->SetObjects({arrow_object_});
    names->SetActive(true);

    // The controller's lighting effect.
    engine::GameObject* controller = RegistrationOf(game_scene_)->GetGameObject();
    auto* animation = controller->AddComponent<engine::Animation>();
    // Without this the clip could play by itself; here it should play only when asked to.
    animation->SetPlayAutomatically(false);
    engine::AnimationEvent trigger;
    // The event lies at 0.1 s in a clip of 0.5 s and calls TriggerFade by name, so the flash comes
    // shortly after the clip starts and not with it.
    trigger.time = 0.1f;
    trigger.function_name = "TriggerFade";
    blowout_.AddEvent(trigger);
    animation->AddClip(&blowout_);
    flash_ = controller->AddComponent<FadeAnimationEventSource>();
    flash_->SetAnimation(animation);
    // The clip is started and stopped with no frame in between, so it never gets to its event at
    // 0.1 s and the setup causes no flash.
    flash_->PlayNamed("Blowout", nullptr, 0.1f, 0.1f, engine::Color::White());
    animation->Stop();

    lamp_ = engine::GameObject::CreateIn(game_scene_, "Lamp")->AddComponent<engine::Light>();
    lamp_->GetGameObject()->AddComponent<LightSaver>();
    shelf_ = engine::GameObject::CreateIn(game_scene_, "Shelf");
    // The child shows whether the layer change reaches the whole hierarchy and not the shelf
    // alone.
    engine::GameObject::Create("Jar", shelf_->GetTransform());
    shelf_->AddComponent<LayerSaver>();
    engine::GameObject* fan = engine::GameObject::CreateIn(game_scene_, "Fan");
    fan_ = fan->AddComponent<engine::Animation>();
    fan_->SetPlayAutomatically(false);
    // A looping clip does not end by itself, so when the test finds it stopped, the graph has
    // stopped it.
    spin_.SetWrapMode(engine::WrapMode::Loop);
    fan_->AddClip(&spin_);
    // Playing through the saver also leaves a record, which has to be gone once the graph has
    // stopped the clip.
    fan->AddComponent<AnimationSaver>()->PlayAndRecord("Spin", true);

    // The same places as the finger centres above apart from z, so the shared Drag works the
    // hinges.
    auto* cover = MakeItem<JournalCover>("Cover", {0, 0, 5});
    auto* page = MakeItem<JournalPage>("Page", {2, 0, 5});
    // No renderers are set: these tests follow the journal by its index and images, not by its
    // faces.
    journal_ = MakeItem<Journal>("Journal", {-2, -1.5f, 8});
    journal_->SetCover(cover);
    journal_->SetPage(page);
    journal_->SetPageCount(3);
    journal_->SetPageEntries({{0, "p0"}, {1, "p1"}, {2, "p2"}});

    // Made last, when the objects it binds by name are already there.
    graph_ =
        engine::GameObject::CreateIn(game_scene_, "Props Graph")->AddComponent<PropsGraphComponent>();
    Step();
  }

  // Where the first info line holding the text is; the end when there is none.
  size_t LineOf(const std::string& text) {
    std::vector<std::string> lines = Logged().Messages(engine::LogLevel::kInfo);
    // A text that is not found gives the number of lines, which is larger than any real index. As
    // the smaller side of a comparison, a missing text therefore fails the test.
    return static_cast<size_t>(
        std::find_if(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; }) -
        lines.begin());
  }
  // Counts by part of a line, so a prefix alone is enough and the target's name may be left out.
  int Lines(const std::string& text) {
    int n = 0;
    for (const std::string& line : Logged().Messages(engine::LogLevel::kInfo))
      n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  bool Shown() const { return arrow_object_->GetComponent<VisibilityController>()->IsVisible(); }

  engine::AnimationClip blowout_{"Blowout", 0.5f};
  engine::AnimationClip spin_{"Spin", 1.0f};
  FadeManager* fade_ = nullptr;
  engine::GameObject* arrow_object_ = nullptr;
  RotationAnimator* arrow_ = nullptr;
  FadeAnimationEventSource* flash_ = nullptr;
  engine::Light* lamp_ = nullptr;
  engine::GameObject* shelf_ = nullptr;
  engine::Animation* fan_ = nullptr;
  Journal* journal_ = nullptr;
  PropsGraphComponent* graph_ = nullptr;
};

// Covers the hint from a start request on an inactive object, through its gap, to a stop and a
// second start inside that gap.
TEST_F(LevelPropsTest, TheGraphRunsTheHintBeforeItsStartAndStopsIt) {
  // The hint's object is still inactive, so the graph calls SetRunning on an animator that has not
  // started yet.
  Tap(kShow);
  EXPECT_EQ(Lines("hint running: Hint Arrow"), 1);
  EXPECT_TRUE(arrow_->IsRunning());
  // The level reveals the hint: its start keeps it running and shows it.
  arrow_object_->SetActive(true);
  Step();
  EXPECT_TRUE(arrow_->Enabled());
  EXPECT_TRUE(Shown());

  // Waits for the phase and not for a fixed number of frames, so the stop is sure to fall within
  // the gap.
  ASSERT_TRUE(StepUntil([&] { return arrow_->GetPhase() == RotationAnimator::kGap; }, 60));
  EXPECT_FALSE(Shown()) << "hidden in the gap";
  Tap(kStop);
  EXPECT_EQ(Lines("hint stopped: Hint Arrow"), 1);
  auto* visibility = arrow_object_->GetComponent<VisibilityController>();
  // Stopped in the gap, the hint is hidden for two separate reasons: the animator's type key for
  // not running, and the gap key for the pause.
  EXPECT_FALSE(visibility->IsVisibleForSource(typeid(RotationAnimator)));
  EXPECT_FALSE(visibility->IsVisibleForKey(arrow_->GapKey()));
  // Only the type key is saved.
  std::string xml = SavedGameScene();
  EXPECT_EQ(xml.find(arrow_->GapKey()), std::string::npos);

  // Running again lifts only one of the two reasons. The gap key still hides the hint, so it
  // appears a little later, when the gap is over.
  Tap(kShowAgain);
  EXPECT_EQ(Lines("hint running: Hint Arrow"), 2);
  EXPECT_FALSE(Shown()) << "until the gap ends";
  ASSERT_TRUE(StepUntil([&] { return Shown(); }, 60));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// Reads the journal to its end and checks both the order of the chain and what it did to each
// prop, then that nothing repeats.
TEST_F(LevelPropsTest, TheJournalReadToItsEndFiresTheFlashAndItsCallbackDoesTheRest) {
  // The screen at the flash's event and at its callback: covered at both, the fade back after.
  std::vector<int> fade_states;
  flash_->Fired.Add([&](engine::Object*, const engine::EventArgs&) {
    fade_states.push_back(static_cast<int>(fade_->GetState()));
  });
  // Listens beside the graph's own link from the same event, reaching the node by its id.
  graph_->Graph().NodeAs<FireLightingBlowoutEffect>("N004")->OnFlash.Add(
      [&](engine::Object*, const engine::EventArgs&) {
        fade_states.push_back(static_cast<int>(fade_->GetState()));
      });
  // The cover comes first, because opening it is what makes the page turnable.
  Drag(kCoverFinger, 0.0f, 120.0f);
  ASSERT_TRUE(journal_->IsSolved());
  // With three pages the index goes from 0 to 2, where page 2 is still to be seen, and then to 3,
  // the page count, where the end is reported.
  Drag(kPageFinger, 0.0f, 120.0f);
  EXPECT_EQ(journal_->CurrentIndex(), 2);
  EXPECT_EQ(Lines("read to the end"), 0);
  Drag(kPageFinger, 0.0f, 120.0f);
  EXPECT_EQ(journal_->CurrentIndex(), 3);
  EXPECT_EQ(Lines("read to the end: Journal"), 1);

  // This line is the last of the chain, so once it is there every earlier step has run.
  ASSERT_TRUE(StepUntil([&] { return Lines("pixel lit: Lamp") == 1; }, 120));
  // Fired, then the callback with the rest of its chain, then the fade back.
  EXPECT_LT(LineOf("read to the end"), LineOf("lights fired"));
  // Each earlier text is the smaller side of one comparison and the last is known to be present,
  // so together these lines also prove that none is missing.
  EXPECT_LT(LineOf("lights fired"), LineOf("flash callback"));
  EXPECT_LT(LineOf("flash callback"), LineOf("moved to the water layer: Shelf"));
  EXPECT_LT(LineOf("moved to the water layer"), LineOf("stopped the spin of Fan"));
  EXPECT_LT(LineOf("stopped the spin"), LineOf("pixel lit: Lamp"));
  // Exactly two entries: each event came once, and the screen was covered both times.
  EXPECT_EQ(fade_states, (std::vector<int>{FadeManager::kCovered, FadeManager::kCovered}));
  EXPECT_FALSE(fade_->IsCovered()) << "faded back after both";
  // The layer called "Water" in the graph is number 4, and the shelf's child has to be moved there
  // as well.
  EXPECT_EQ(shelf_->Layer(), 4);
  EXPECT_EQ(shelf_->GetTransform()->GetChild(0)->GetGameObject()->Layer(), 4);
  EXPECT_FALSE(fan_->IsPlaying("Spin"));
  EXPECT_TRUE(fan_->GetComponent<AnimationSaver>()->Records().empty());
  EXPECT_EQ(lamp_->RenderMode(), engine::LightRenderMode::kForcePixel);

  // The end comes once; a language change reloads the pages in place.
  Drag(kPageFinger, 0.0f, 120.0f);
  EXPECT_EQ(Lines("read to the end"), 1);
  testing::UseStringTable("fr", {{"HELLO", "Bonjour"}});
  EXPECT_EQ(journal_->CurrentIndex(), 3);
  EXPECT_EQ(journal_->ImageAt(1), engine::Resources::Load<engine::Texture2D>("Journal/p1_fr"));
  // Lets the fade finish first, so that a second flash from the extra turn or the language change
  // would have had time to show in the count.
  ASSERT_TRUE(StepUntil([&] { return fade_->IsClear(); }, 120));
  EXPECT_EQ(Lines("lights fired"), 1);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
