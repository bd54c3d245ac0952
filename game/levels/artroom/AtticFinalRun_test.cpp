// The attic graph on its skeleton scene, driven by the events its scene raises (the movers,
// the entries, the watched face, the controller's cutscene ends) and by real touches and drops:
// the finale from the arrival to Level Complete and the front end, a save between the two
// offering placements restored in a fresh World, the closing movie's guards and the commands.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/native/Handheld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/AudioEventSource.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/TouchInterface.h"
#include "game/levels/artroom/ArtRoomData.h"
#include "game/levels/artroom/ArtRoomTestSupport.h"
#include "game/levels/artroom/AtticFinal.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/playeraids/FullScreenMoviePlayer.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/scenefx/lights/EnvironmentSwitcher.h"
#include "game/scenefx/views/ScriptedMover.h"

namespace cindral::levels {
namespace {

using engine::Vector3;

// Level data the scene gives the graph's objects.
constexpr const char* kLocket = "FIN_Locket";
constexpr const char* kKey = "FIN_Key";
constexpr const char* kStand = "FIN_OfferingStand";
constexpr const char* kFinalLock = "FIN_FinalLock";
// The items defined in the inventory before the area is built. Tests that start over pass the same
// list to Again, so the second World knows the same names.
const std::vector<std::string> kItems = {kArtRoomFinalItem, kLocket, kKey};
// What the entries, the pickups and the receivers wait for.
const std::set<std::string> kWaiting = {
    "FIN_EntryA", "FIN_EntryB", "FIN_EntryC", "FIN_EntryACompanion", "FIN_EntryBCompanion", kLocket,
    kStand,       kKey,         kFinalLock};
// Length in seconds of the door's clip. It starts 0.5 s after the final drop and so runs to about
// 1.5 s, past the movie's request at 1.0 s. With a clip of 0.5 s or less, the check that the door
// plays on into the fade could not hold.
constexpr float kClosingClip = 1.0f;

// Fixture for the attic graph on a skeleton scene. BuildAttic must run first, because the helpers
// look up objects that it creates. The stage helpers both drive and check a part of the finale,
// and they leave the scene in the state that the next part starts from.
class AtticRunTest : public testing::AreaGraphTest {
 protected:
  // Builds the scene, places the objects and fills in what the graph needs. An empty saved string
  // starts fresh, and text from SavedGameScene restores that save. A test passes adjust to change
  // the skeleton, for instance to leave an object out.
  void BuildAttic(const std::string& saved = std::string(),
                  const std::function<void(LevelSkeleton&)>& adjust = nullptr) {
    for (const std::string& item : kItems) DefineItem(item);
    component_ = BuildArea<AtticFinalComponent, AtticFinal>(
        [](const std::string& name) {
          // What kWaiting names starts disabled and the rest starts active. A later IsActive check
          // on an entry, a pickup or a receiver therefore shows that the graph woke it, not that
          // it was awake from the start.
          return kWaiting.count(name) != 0 ? PuzzleItem::kDisabled : PuzzleItem::kActive;
        },
        [&](LevelSkeleton& skeleton) {
          skeleton.Kind("InventoryItemPickup", [](engine::GameObject& object) {
            object.AddComponent<engine::BoxCollider>();
            object.AddComponent<TouchInterface>();
            object.AddComponent<VisibilityController>();
            auto* pickup = object.AddComponent<InventoryItemPickup>();
            pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
            // The item is named after its object, so one string such as FIN_Locket serves
            // TakePickup, IsHeld and DropOn alike.
            pickup->SetItemName(object.Name());
          });
          skeleton.Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
            object.AddComponent<engine::BoxCollider>();
            object.AddComponent<TouchInterface>();
            auto* receiver = object.AddComponent<PuzzleItemReceiveInventory>();
            receiver->SetStateDefinition(Definition(kGameScene, object.Name()));
            // The stand takes two items and any other receiver takes the key alone. This is why a
            // single drop on the stand leaves it active, while one drop on the final lock starts
            // the closing sequence.
            receiver->SetExpectedItems(object.Name() == kStand
                                           ? std::vector<std::string>{kArtRoomFinalItem, kLocket}
                                           : std::vector<std::string>{kKey});
          });
          skeleton.Kind("ScriptedMover", [](engine::GameObject& object) {
            object.AddComponent<ScriptedMover>()->SetTraveller(
                engine::GameObject::Create(object.Name() + "Traveller", object.GetTransform()));
          });
          // Runs after the kinds are registered and before the area is complete, so a test's
          // change applies to this skeleton alone.
          if (adjust) adjust(skeleton);
        },
        saved);
    graph_ = component_->Graph();
    // A fatal assertion leaves this function but not the test that called it, so after a failure
    // here the test goes on with a half-prepared scene, and later failures may be mere
    // consequences.
    ASSERT_NE(graph_, nullptr);
    // Where taps and drops reach them.
    PlaceAt(kLocket, {-1.5f, 1.0f, 5});
    PlaceAt(kKey, {1.5f, 1.0f, 5});
    PlaceAt(kStand, {-1.5f, 2.0f, 5});
    PlaceAt(kFinalLock, {1.5f, 2.0f, 5});
    GiveClip("FIN_MusicBox", "FIN_MusicBoxLoop", 1.0f);
    GiveClip("FIN_Door", "FIN_DoorOpen", kClosingClip);
    Object("FIN_MusicBox")->AddComponent<engine::Light>();
    // The lantern's light starts off so that finding it on after the final drop proves the graph's
    // work. The music box's light starts on for the opposite check, when the key is taken.
    Object("FIN_Lantern")->AddComponent<engine::Light>()->SetEnabled(false);
    Get<AudioEventSource>("FIN_FlashSound")->SetReference(MakeSound("FIN_Flash"));
    Object(kStand)->AddComponent<HintLink>();
    hints_->AddHint(HintKey(kStand), false);
    Step();
  }
  // Automatic play is switched off, so IsPlaying turns true because the graph started the clip and
  // not because the scene began.
  void GiveClip(const std::string& object, const std::string& clip, float seconds) {
    AddClip(Object(object), clip, seconds);
    Get<engine::Animation>(object)->SetPlayAutomatically(false);
  }

  // Raises the mover's event directly, without moving anything. The item is the object reported
  // with the departure. It matters for the third mover, which reacts to its expected target alone,
  // and the other two are sent null.
  void Departs(const std::string& mover, engine::GameObject* item = nullptr) {
    auto* m = Get<ScriptedMover>(mover);
    m->Departed.Invoke(m, ScriptedMoverEventArgs{item});
  }
  // Raises the entry's event as if the player had gone in. The entry may still be disabled as far
  // as this helper is concerned, so the stages check that it is active beforehand.
  void Enters(const std::string& entry) {
    auto* e = Get<PuzzleItemEnterSubLevel>(entry);
    e->Entered.Invoke(e);
  }

  // ---- the stages, each checked as it plays ----

  void Arrive() {
    // Hidden first, so that seeing the note after the face is focused shows a change and not its
    // starting state.
    Hide("FIN_Note");
    FocusFace(Object("FIN_AtticFace"));
    EXPECT_TRUE(Shown("FIN_Note"));
    EXPECT_TRUE(HintOn("FIN_MoverA"));
    EXPECT_TRUE(HintOn("FIN_HintD"));
  }

  // A first or second mover: its hint goes, the HUD hides, 0.5 s later the cutscene, after it
  // the HUD and the entry with its companion; the eyepiece check 6.5 s after the mover.
  void MoverStage(const char* mover, const char* reactor, const char* entry,
                  const char* companion) {
    // The hint goes by the mover's own name, so the same string finds both the object and the
    // hint.
    const char* hint = mover;
    ASSERT_TRUE(HintOn(hint));
    // The sound may still be playing from the previous mover's stage. Left running, it would end
    // the wait for the flash below at once and spoil the 6.5 s measurement.
    Get<AudioEventSource>("FIN_FlashSound")->Stop();
    // Put into the listening state by hand, so that the check after the departure shows the graph
    // stopped it.
    Get<GogglesReactiveBase>(reactor)->Listen();
    // The check acts only on an eyepiece that is in use, so the eyepiece must be on before the
    // mover departs. Without this line no flash would come.
    goggles_->Activate(false);
    Departs(mover);
    EXPECT_FALSE(HintOn(hint));
    EXPECT_FALSE(Get<GogglesReactiveBase>(reactor)->IsListening());
    EXPECT_GE(Blocks(), 2) << "the eyepiece check's delay and the cutscene's";
    Step(10);
    // Counts from the departure and is never reset. It starts at 10 for the steps just taken and
    // adds the cutscene and the ten steps after it, because the 6.5 s run from the mover and not
    // from the end of the cutscene.
    int frames = 10;
    EXPECT_FALSE(HudShown());
    frames += FramesUntil([&] { return controller_->IsCutscenePlaying(); });
    EXPECT_NEAR(frames * kFrameTime, 0.5f, 3 * kFrameTime);
    frames += FramesUntil([&] { return !controller_->IsCutscenePlaying(); });
    Step(10);
    frames += 10;
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(IsActive(entry));
    EXPECT_TRUE(IsActive(companion));
    EXPECT_GT(Blocks(), 0) << "the eyepiece check still holds its block";
    EXPECT_TRUE(goggles_->IsActive());
    auto* flash = Get<AudioEventSource>("FIN_FlashSound");
    frames += FramesUntil([&] { return flash->IsPlaying(); });
    EXPECT_NEAR(frames * kFrameTime, 6.5f, 3 * kFrameTime);
    EXPECT_TRUE(goggles_->IsActive()) << "only once the screen is white";
    Step(15);  // the 0.2 s fade to white
    EXPECT_FALSE(goggles_->IsActive()) << "switched off behind the flash";
    // Waits for the blocks to clear so that the next stage starts unblocked. The expectation is
    // repeated after the wait, so a wait that ended without success still fails the test.
    FramesUntil([&] { return Blocks() == 0; });
    EXPECT_EQ(Blocks(), 0);
  }

  // Enters an entry and waits for the environment to reach its preset and for the blocks to clear.
  // The second entry, for example, goes with preset 2 and the checkpoint FIN_Environment2.
  void EntryStage(const char* entry, int preset, const char* checkpoint) {
    Enters(entry);
    FramesUntil(
        [&] { return Get<EnvironmentSwitcher>("FIN_Environment")->CurrentIndex() == preset; });
    EXPECT_EQ(Get<EnvironmentSwitcher>("FIN_Environment")->CurrentIndex(), preset);
    EXPECT_TRUE(Checkpointed(checkpoint));
    FramesUntil([&] { return Blocks() == 0; });
  }

  // Set by BuildAttic and replaced when a test builds a second time. The scene holds the
  // component, so pointers fetched before Again must be fetched anew afterwards.
  AtticFinalComponent* component_ = nullptr;
  AtticFinal* graph_ = nullptr;
  // Finished cutscenes, counted in the one test that adds a handler for them and 0 elsewhere. As a
  // member it outlives the test body, so the handler's captured pointer stays valid until the
  // fixture is destroyed.
  int cutscenes_ = 0;
};

// Let the movie's hold be counted on the game's clock and its length be known.
void ScriptTheMovie() { engine::Handheld::ScriptMovieLength("Movies/FIN_Ending.mp4", 2.0f); }

// One World carries the whole run, so the order of the stages is fixed. MoverStage for the second
// mover asserts a hint that the first entry switches on, and the offering needs the locket and
// stand that the third entry wakes.
TEST_F(AtticRunTest, TheFinalePlaysFromTheArrivalToLevelCompleteAndTheFrontEnd) {
  BuildAttic();
  ScriptTheMovie();
  Arrive();
  MoverStage("FIN_MoverA", "FIN_ReactorA", "FIN_EntryA", "FIN_EntryACompanion");
  EXPECT_EQ(CheckpointCount("FIN_MoverASeen"), 1) << "the first mover's cutscene is the named one";
  EntryStage("FIN_EntryA", 1, "FIN_Environment1");
  EXPECT_TRUE(HintOn("FIN_MoverB"));
  EXPECT_TRUE(HintOn("FIN_EntryB"));
  MoverStage("FIN_MoverB", "FIN_ReactorB", "FIN_EntryB", "FIN_EntryBCompanion");
  EXPECT_EQ(CheckpointCount("FIN_MoverASeen"), 1) << "another cutscene saves nothing";
  EntryStage("FIN_EntryB", 2, "FIN_Environment2");
  EXPECT_FALSE(Shown("FIN_Cobweb"));
  EXPECT_TRUE(HintOn("FIN_MoverC"));
  EXPECT_TRUE(HintOn("FIN_EntryC"));

  // The third mover: another object changes nothing; the expected one opens the third entry.
  Departs("FIN_MoverC", Object("FIN_Note"));
  // Sent without an item this time. Null is not the expected target either, so the chain must not
  // start.
  Departs("FIN_MoverC");
  Step(5);
  EXPECT_TRUE(HintOn("FIN_MoverC")) << "not even the hint";
  EXPECT_TRUE(HudShown());
  Get<GogglesReactiveBase>("FIN_ReactorC")->Listen();
  Departs("FIN_MoverC", Object("FIN_MoverCTarget"));
  EXPECT_FALSE(HintOn("FIN_MoverC"));
  EXPECT_FALSE(Get<GogglesReactiveBase>("FIN_ReactorC")->IsListening());
  // No step is taken between the departure and this check, so the cutscene has to start within the
  // event itself. The first two movers wait 0.5 s instead.
  EXPECT_TRUE(controller_->IsCutscenePlaying()) << "no pause before the third cutscene";
  FramesUntil([&] { return !controller_->IsCutscenePlaying(); });
  Step(10);
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(IsActive("FIN_EntryC"));
  EntryStage("FIN_EntryC", 3, "FIN_Environment3");
  EXPECT_TRUE(IsActive(kLocket));
  EXPECT_TRUE(IsActive(kStand));

  // The attic item taken and its message dismissed.
  TakePickup(kLocket);
  EXPECT_TRUE(inventory_->IsHeld(kLocket));
  EXPECT_TRUE(HintOn(kStand));
  EXPECT_TRUE(HintOn(kArtRoomFinalItem));
  EXPECT_TRUE(HintOn(kArtRoomFinalPuzzle));
  EXPECT_TRUE(Checkpointed("FIN_LocketTaken"));

  // The offering: the attic's item first, then the art room's.
  Collect(kArtRoomFinalItem);
  // The save test places the two items the other way round, so between them the tests cover both
  // orders.
  DropOn(kLocket, kStand);
  EXPECT_FALSE(inventory_->IsHeld(kLocket));
  EXPECT_TRUE(component_->AtticItemPlaced());
  EXPECT_FALSE(component_->ArtRoomItemPlaced());
  EXPECT_TRUE(IsActive(kStand)) << "one item is no offering";
  DropOn(kArtRoomFinalItem, kStand);
  EXPECT_TRUE(component_->ArtRoomItemPlaced());
  EXPECT_FALSE(IsActive(kStand));
  auto* stack = Get<QMPostFXStack>("FIN_CameraEffects");
  // All five effects come on with the offering. Taking the key later leaves bloom and vignetting
  // on and switches the other three off.
  EXPECT_TRUE(stack->BloomOn() && stack->SaturationOn() && stack->VignettingOn() &&
              stack->FisheyeOn() && stack->ChromaticAberrationOn());
  Step(10);
  EXPECT_FALSE(HudShown());
  FramesUntil([&] { return controller_->IsCutscenePlaying(); });
  FramesUntil([&] { return !controller_->IsCutscenePlaying(); });
  Step(10);
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(Get<engine::Animation>("FIN_MusicBox")->IsPlaying("FIN_MusicBoxLoop"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "FIN_MusicBoxLoop"))
      << "a looping clip warns instead of blocking";
  EXPECT_TRUE(IsActive(kKey));
  EXPECT_FALSE(Get<Face>("FIN_OfferingFace")->IsLocked());
  EXPECT_TRUE(Get<Face>("FIN_StandFace")->IsLocked());
  EXPECT_TRUE(Checkpointed("FIN_OfferingDone"));
  // A wait for a looping clip would never end, so the graph must not hold a block for it. A block
  // tied to the loop would keep this count above 0.
  FramesUntil([&] { return Blocks() == 0; });
  EXPECT_EQ(Blocks(), 0) << "the loop holds no block";

  // The second pickup: its component off when taken, the last cutscene after its message.
  TakePickup(kKey);
  EXPECT_FALSE(Get<engine::Light>("FIN_MusicBox")->Enabled());
  EXPECT_TRUE(stack->BloomOn());
  EXPECT_FALSE(stack->SaturationOn());
  EXPECT_TRUE(stack->VignettingOn());
  EXPECT_FALSE(stack->FisheyeOn());
  EXPECT_FALSE(stack->ChromaticAberrationOn());
  FramesUntil([&] { return !controller_->IsCutscenePlaying(); });
  Step(10);
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(IsActive(kFinalLock));
  FramesUntil([&] { return Blocks() == 0; });
  EXPECT_EQ(Blocks(), 0);

  // The final item: the closing steps at 0, 0.5 and 1.0 s, the movie, then Level Complete.
  Hide("FIN_KeyPlaced", VisibilityReason::kPlacedItem);
  DropOn(kKey, kFinalLock);
  EXPECT_FALSE(inventory_->IsHeld(kKey));
  int closing = 0;
  // These three checks come straight after the drop, before any further frames are counted,
  // because they belong to the closing step at 0 s.
  EXPECT_TRUE(Shown("FIN_KeyPlaced"));
  EXPECT_FALSE(Shown("FIN_Curtain"));
  EXPECT_TRUE(Get<engine::Light>("FIN_Lantern")->Enabled());
  auto* door = Get<engine::Animation>("FIN_Door");
  int frames = FramesUntil([&] { return door->IsPlaying("FIN_DoorOpen"); });
  closing = frames;
  EXPECT_NEAR(frames * kFrameTime, 0.5f, 3 * kFrameTime);
  auto* player = Get<FullScreenMoviePlayer>("FIN_MoviePlayer");
  // The player leaves its idle state when it is asked to play, at 1.0 s. The movie itself is
  // recorded later, after the fade, so the two moments are awaited separately.
  frames += FramesUntil([&] { return player->State() != FullScreenMoviePlayer::kIdle; });
  EXPECT_NEAR(frames * kFrameTime, 1.0f, 4 * kFrameTime);
  EXPECT_TRUE(door->IsPlaying("FIN_DoorOpen")) << "it plays on into the fade";
  EXPECT_TRUE(ControlManagerBase::Instance()->HasInterceptor())
      << "touches are held back while the screen fades";
  EXPECT_FALSE(controller_->IsLevelComplete());
  // Carries on from the 1.0 s already counted, so that the total runs from the drop of the key to
  // Level Complete.
  closing = frames;
  closing += FramesUntil([&] { return !engine::Handheld::Movies().empty(); });
  ASSERT_EQ(engine::Handheld::Movies().size(), 1u);
  const engine::Handheld::Movie& movie = engine::Handheld::Movies().front();
  EXPECT_EQ(movie.path, "Movies/FIN_Ending.mp4");
  EXPECT_EQ(movie.scaling, engine::FullScreenMovieScalingMode::kAspectFit);
  EXPECT_EQ(movie.control, engine::FullScreenMovieControlMode::kHidden);
  // The movie's scripted 2.0 s are not part of the expected total, which is 1.0 + 3.0 + 1.0 = 5.0
  // s of counted frames.
  closing += FramesUntil([&] { return controller_->IsLevelComplete(); });
  ASSERT_TRUE(controller_->IsLevelComplete());
  // 1.0 s before the movie, its 3.0 s fade, 1.0 s held after it.
  EXPECT_NEAR(closing * kFrameTime, 5.0f, 6 * kFrameTime);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  // Asked to return, the controller marks the slot finished and loads the front end.
  for (const char* name : {"Loading", "FrontEnd"})
    GetWorld().Scenes().RegisterBuilder(name, [name](engine::Scene& scene) {
      // An empty root is all these scenes need here. The name is captured by value because the
      // builder runs after the loop variable is gone.
      engine::GameObject::CreateIn(&scene, std::string(name) + "Root");
      return true;
    });
  Step(2);
  controller_->RequestLevelExit();
  StepUntil(
      [] {
        // There may be no active scene while one replaces another, so null counts as not there
        // yet.
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active != nullptr && active->Name() == "FrontEnd";
      },
      600);
  EXPECT_TRUE(slots_->CurrentSlot()->finished);
  ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "FrontEnd");
}

TEST_F(AtticRunTest, ASaveBetweenTheTwoPlacementsKeepsTheFirstAndTheOfferingRunsOnce) {
  BuildAttic();
  // The command jumps to the third preset, which wakes the locket and the stand without playing
  // the movers and entries first.
  Command("attic preset 3");
  FramesUntil([&] { return Blocks() == 0; });
  ASSERT_TRUE(IsActive(kStand));
  Collect(kArtRoomFinalItem);
  Collect(kLocket);
  DropOn(kArtRoomFinalItem, kStand);  // the art room's item first this time
  ASSERT_TRUE(component_->ArtRoomItemPlaced());
  ASSERT_FALSE(component_->AtticItemPlaced());
  // The save must have finished before its text is read, or the string might lack the placement
  // just made.
  FramesUntil([&] { return !CindralController::IsSaveBusy(); });
  std::string saved = SavedGameScene();

  Again(kItems);
  BuildAttic(saved);
  EXPECT_TRUE(component_->ArtRoomItemPlaced()) << "the saver brought the first placement back";
  EXPECT_FALSE(component_->AtticItemPlaced());
  EXPECT_TRUE(IsActive(kStand));
  EXPECT_FALSE(controller_->IsCutscenePlaying()) << "nothing replays on load";
  ASSERT_TRUE(inventory_->IsHeld(kLocket)) << "the inventory came back with the save";
  // The restored flag supplies the art room's half and this drop the other. Had the first flag
  // been lost, the stand would go on waiting for an item that had already been given up.
  DropOn(kLocket, kStand);
  EXPECT_TRUE(component_->AtticItemPlaced());
  EXPECT_FALSE(IsActive(kStand)) << "the offering runs";
  FramesUntil([&] { return controller_->IsCutscenePlaying(); });
  FramesUntil([&] { return !controller_->IsCutscenePlaying(); });
  FramesUntil([&] { return Blocks() == 0; });
  EXPECT_TRUE(IsActive(kKey));
  EXPECT_EQ(CheckpointCount("FIN_OfferingDone"), 1) << "once";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(AtticRunTest, OnlyTheClosingMoviesEndCompletesTheLevelAndOnlyOnce) {
  BuildAttic();
  ScriptTheMovie();
  auto* player = Get<FullScreenMoviePlayer>("FIN_MoviePlayer");
  // No closing movie has been asked for yet, so the graph's hidden flag is down and this end must
  // pass without effect.
  player->MovieFinished.Invoke(player);  // another graph's movie, say
  Step(3);
  EXPECT_FALSE(controller_->IsLevelComplete()) << "a stray end completes nothing";
  Command("attic ending");
  FramesUntil([&] { return controller_->IsLevelComplete(); });
  ASSERT_TRUE(controller_->IsLevelComplete());
  Step(3);
  EXPECT_EQ(Blocks(), 1) << "the level-complete screen's block";
  player->MovieFinished.Invoke(player);
  Step(3);
  EXPECT_EQ(Blocks(), 1) << "a second end does not begin Level Complete again";
  // Read by its variable name because the component has accessors for the three exposed flags but
  // none for this one.
  EXPECT_FALSE(component_->GetVariable(AtticFinal::kClosingMovieRequested).AsBool());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(AtticRunTest, WithoutAMoviePlayerTheLevelStillCompletesAndSaysSo) {
  const std::vector<std::function<void(LevelSkeleton&)>> scenes = {
      [](LevelSkeleton& s) { s.WithoutComponent("FIN_MoviePlayer"); },
      [](LevelSkeleton& s) { s.LeaveOut("FIN_MoviePlayer"); },
  };
  for (size_t k = 0; k < scenes.size(); ++k) {
    SCOPED_TRACE(k == 0 ? "no movie player component" : "no movie player object");
    // The first case starts in the fixture's own World, and the second needs a new one before it
    // can build.
    if (k > 0) Again(kItems);
    BuildAttic(std::string(), scenes[k]);
    Command("attic ending");
    int frames = FramesUntil([&] { return controller_->IsLevelComplete(); });
    ASSERT_TRUE(controller_->IsLevelComplete());
    // Level Complete comes at the 1.0 s step where the movie would have been asked for, with no
    // fade or hold added. With the movie the same sequence takes about 5.0 s.
    EXPECT_NEAR(frames * kFrameTime, 1.0f, 4 * kFrameTime) << "in the movie's place";
    if (k == 0) {
      // With the object present but its component absent, more than one step may complain, so the
      // count is left open and the errors are tied to this object instead. With the object gone,
      // exactly one error is expected.
      EXPECT_GE(Errors(), 1) << Logged().Dump();
      EXPECT_EQ(ErrorsBesides("FIN_MoviePlayer"), 0) << "only the player's steps say it lacks it";
    } else {
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
    }
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "AtticFinal"));
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "Movie1"));
  }
}

TEST_F(AtticRunTest, TheCommandsReachAllFourHandlersAndOnlyTheMatchingOneRuns) {
  BuildAttic();
  Command("no such command");
  // Each of the four handlers stores the text it received, matching or not. Finding it in command1
  // to command4 shows that all of them were reached, while the checks below show that none acted
  // on it.
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(component_->GetVariable("command" + std::to_string(k)).AsString(), "no such command");
  Step(3);
  EXPECT_EQ(Get<EnvironmentSwitcher>("FIN_Environment")->CurrentIndex(), 0);
  EXPECT_TRUE(HudShown()) << "nothing ran";
  Command("attic preset 1");
  Step();
  FramesUntil([&] { return Blocks() == 0; });
  // Preset 1 is already set, yet asking for it again must count as a switch. The checkpoint total
  // of 2 below depends on that.
  Command("attic preset 1");
  Step();
  FramesUntil([&] { return Blocks() == 0; });
  EXPECT_EQ(CheckpointCount("FIN_Environment1"), 2) << "each switch saves its checkpoint";
  EXPECT_TRUE(HintOn("FIN_MoverB"));
  EXPECT_TRUE(HintOn("FIN_EntryB"));
  Command("attic preset 2");
  FramesUntil([&] { return Blocks() == 0; });
  EXPECT_FALSE(Shown("FIN_Cobweb"));
  EXPECT_TRUE(Checkpointed("FIN_Environment2"));
  Command("attic preset 3");
  FramesUntil([&] { return Blocks() == 0; });
  EXPECT_TRUE(IsActive(kLocket));
  EXPECT_TRUE(IsActive(kStand));
  EXPECT_TRUE(Checkpointed("FIN_Environment3"));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(AtticRunTest, PresetNumbersOtherThanOneToThreeSaveNothing) {
  BuildAttic();
  auto* switcher = Get<EnvironmentSwitcher>("FIN_Environment");
  // Raises the switcher's event directly with numbers outside the range: 0 and 4 lie just beyond
  // its two ends, and -1 is negative.
  for (int index : {0, -1, 4}) switcher->Switched.Invoke(switcher, EnvironmentSwitchedArgs{index});
  for (const char* checkpoint : {"FIN_Environment1", "FIN_Environment2", "FIN_Environment3"})
    EXPECT_FALSE(Checkpointed(checkpoint)) << checkpoint;
  // A valid number through the same event shows that the handler is attached. Without it, the
  // missing checkpoints above could also mean that nothing was listening.
  switcher->Switched.Invoke(switcher, EnvironmentSwitchedArgs{2});
  EXPECT_TRUE(Checkpointed("FIN_Environment2"));
}

TEST_F(AtticRunTest, TheNamedCutsceneSavesItsCheckpointOncePerGraph) {
  BuildAttic();
  // Reports a cutscene as finished without playing it, so the name alone decides what the graph
  // does.
  auto finished = [&](const char* name) {
    controller_->CutsceneFinished.Invoke(controller_, CutsceneEventArgs{name});
  };
  finished("CUT_FIN_Other");
  EXPECT_FALSE(component_->NamedCutsceneSaved());
  EXPECT_FALSE(Checkpointed("FIN_MoverASeen"));
  finished("CUT_FIN_MoverA");
  // The repeat finds the flag already up, so the checkpoint count stays at 1.
  finished("CUT_FIN_MoverA");
  EXPECT_TRUE(component_->NamedCutsceneSaved());
  EXPECT_EQ(CheckpointCount("FIN_MoverASeen"), 1);
  // A graph built anew, with no saved record, starts with the flag down and saves again.
  Again(kItems);
  BuildAttic();
  EXPECT_FALSE(component_->NamedCutsceneSaved());
  finished("CUT_FIN_MoverA");
  EXPECT_TRUE(Checkpointed("FIN_MoverASeen"));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(AtticRunTest, TheSecondMoverRestartsTheEyepieceCheckWhichKeepsItsOneBlock) {
  BuildAttic();
  controller_->CutsceneFinished.Add(
      [this](engine::Object*, const CutsceneEventArgs&) { ++cutscenes_; });
  goggles_->Activate(false);
  Departs("FIN_MoverA");
  // 3.0 s is within the first check's 6.5 s delay, so that delay is still pending when the second
  // mover departs. If it were not restarted, the flash would come 3.5 s after the second mover
  // instead of 6.5 s.
  StepSeconds(3.0f);
  Departs("FIN_MoverB");
  auto* flash = Get<AudioEventSource>("FIN_FlashSound");
  int frames = FramesUntil([&] { return flash->IsPlaying(); }, nullptr, 900);
  EXPECT_NEAR(frames * kFrameTime, 6.5f, 3 * kFrameTime) << "6.5 s after the second mover";
  Step(30);
  EXPECT_FALSE(goggles_->IsActive());
  FramesUntil([&] { return Blocks() == 0; });
  EXPECT_EQ(Blocks(), 0) << "the restarted delay held one block";
  // Only the eyepiece delay is restarted. The two movers' cutscenes both play to their end.
  EXPECT_EQ(cutscenes_, 2);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(AtticRunTest, WithTheEyepieceOffTheCheckDoesNothing) {
  BuildAttic();
  Departs("FIN_MoverA");
  // Runs past the 6.5 s at which the flash would have sounded, so its silence is a real result.
  StepSeconds(7.0f);
  EXPECT_FALSE(Get<AudioEventSource>("FIN_FlashSound")->IsPlaying());
  FramesUntil([&] { return Blocks() == 0; });
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(AtticRunTest, ADisableTakesEveryHandlerAndAnEnableGivesEachBackOnce) {
  BuildAttic();
  auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  auto* player = Get<FullScreenMoviePlayer>("FIN_MoviePlayer");
  auto* stand = Get<InventoryDroppedOnReceiverEvent>(kStand);
  ASSERT_NE(stand, nullptr) << "the hook-up adds the receiver's event component";
  EXPECT_EQ(commands->Fired.Count(), 4);
  // Two handlers, one for each item of the offering.
  EXPECT_EQ(stand->ValidItemDropped.Count(), 2);
  // Others listen to the controller too, so the graph's part is measured as a difference of one
  // and not as a fixed count.
  const int cutscene_handlers = controller_->CutsceneFinished.Count();
  component_->SetEnabled(false);
  EXPECT_EQ(commands->Fired.Count(), 0);
  EXPECT_EQ(stand->ValidItemDropped.Count(), 0);
  EXPECT_EQ(player->MovieFinished.Count(), 0);
  EXPECT_EQ(controller_->CutsceneFinished.Count(), cutscene_handlers - 1);
  // Goes through an extra round of enabling and disabling. A handler left behind or added twice
  // would show in the counts below, such as 8 commands instead of 4.
  component_->SetEnabled(true);
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  Step();
  EXPECT_EQ(commands->Fired.Count(), 4);
  EXPECT_EQ(stand->ValidItemDropped.Count(), 2);
  EXPECT_EQ(player->MovieFinished.Count(), 1);
  EXPECT_EQ(controller_->CutsceneFinished.Count(), cutscene_handlers);
}

// Broken data: a mover whose cutscene is missing ends its chain with an error naming the step;
// the HUD stays hidden and its entry asleep.
TEST_F(AtticRunTest, AMoverWhoseCutsceneIsMissingEndsItsChainWithAnErrorAndItsEntrySleeps) {
  BuildAttic(std::string(), [](LevelSkeleton& s) { s.LeaveOut("CUT_FIN_MoverA"); });
  Departs("FIN_MoverA");
  // Long enough for both the 0.5 s pause before the cutscene and the 6.5 s eyepiece check to run
  // out.
  StepSeconds(7.0f);
  FramesUntil([&] { return Blocks() == 0; });
  EXPECT_FALSE(HudShown()) << "kept as the level has it: nothing shows it again";
  EXPECT_FALSE(IsActive("FIN_EntryA"));
  EXPECT_FALSE(IsActive("FIN_EntryACompanion"));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "Graph 'AtticFinal': node '"))
      << Logged().Dump();
  // Exactly one error, because the chain stops at the step that fails and the steps after it never
  // run to log their own.
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
