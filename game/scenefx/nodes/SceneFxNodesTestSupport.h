// A level graph holding one of each scene-effect node, on the game scene of a puzzle test;
// tests call the nodes as the graph's relays would, and the graph polls the play nodes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"
#include "game/scenefx/nodes/GetFloatFromBlackboardNode.h"
#include "game/scenefx/nodes/GetIntFromBlackboardNode.h"
#include "game/scenefx/nodes/GetStringFromBlackboardNode.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlayAnimationPlayableNode.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlayPortalAnimationNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/ScreenFlashNode.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetBlackboardFloatNode.h"
#include "game/scenefx/nodes/SetBlackboardIntNode.h"
#include "game/scenefx/nodes/SetBlackboardStringNode.h"
#include "game/scenefx/nodes/SetCameraCullingMaskNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetInventoryItemExtraDescriptionIndexNode.h"
#include "game/scenefx/nodes/SetInventoryItemStateNode.h"
#include "game/scenefx/nodes/SetItemUnsolvedNode.h"
#include "game/scenefx/nodes/SetPathPointActiveNode.h"
#include "game/scenefx/nodes/SetPathSliderPointUseableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/SetSliderPointTrackingNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"
#include "game/scenefx/nodes/ShowTextNode.h"

namespace cindral::testing {

// The nodes are plain members, so their addresses stay the same for the graph's whole life. That
// lets a test call a node directly and later pass its address to Raised.
class SceneFxNodesGraph : public engine::ScriptGraph {
 public:
  // The members are fully constructed before this body runs, so they can be handed to AddNode
  // although they are declared further down. A new node needs a member and an AddNode line, and a
  // place in the loop below if it raises events.
  SceneFxNodesGraph() {
    AddNode(saved);
    AddNode(playable);
    AddNode(portal);
    AddNode(audio);
    AddNode(get_bool);
    AddNode(get_float);
    AddNode(get_int);
    AddNode(get_string);
    AddNode(set_bool);
    AddNode(set_float);
    AddNode(set_int);
    AddNode(set_string);
    AddNode(puzzle_state);
    AddNode(unsolved);
    AddNode(hint_available);
    AddNode(hint_set);
    AddNode(item_state);
    AddNode(item_description);
    AddNode(place);
    AddNode(send_event);
    AddNode(culling_mask);
    AddNode(path_point);
    AddNode(point_useable);
    AddNode(tracking);
    AddNode(message);
    AddNode(show_text);
    AddNode(flash);
    // These events share one argument type, so a single loop can connect them all to Heard. Being
    // connected also makes HasHandlers true for them, which the screen flash asks before it raises
    // anything.
    for (engine::Event<engine::EventArgs>* event :
         {&saved.Finished, &playable.Finished, &portal.Finished, &audio.Finished, &place.Correct,
          &place.IncorrectState, &place.IncorrectObject, &message.OnDismissed, &flash.FlashOpaque,
          &flash.FlashFinished})
      OnNodeEvent(*event, this, &SceneFxNodesGraph::Heard);
  }

  // The four play nodes are updated by hand, ahead of the base graph's own update, so an end they
  // notice in this frame is raised before the base runs.
  void OnUpdate() override {
    saved.Update();
    playable.Update();
    portal.Update();
    audio.Update();
    ScriptGraph::OnUpdate();
  }

  // Raises heard from the node (any of its events).
  int Raised(const engine::Object* node) const {
    // Counts over the whole life of senders, which nothing here clears. With senders holding
    // place, flash, place, Raised(&place) gives 2 and Raised(&flash) gives 1.
    int n = 0;
    for (const engine::Object* sender : senders) n += sender == node ? 1 : 0;
    return n;
  }

  PlaySavedAnimationNode saved;
  PlayAnimationPlayableNode playable;
  PlayPortalAnimationNode portal;
  PlayAudioEventSourceNode audio;
  GetBoolFromBlackboardNode get_bool;
  GetFloatFromBlackboardNode get_float;
  GetIntFromBlackboardNode get_int;
  GetStringFromBlackboardNode get_string;
  SetBlackboardBoolNode set_bool;
  SetBlackboardFloatNode set_float;
  SetBlackboardIntNode set_int;
  SetBlackboardStringNode set_string;
  SetPuzzleStateNode puzzle_state;
  SetItemUnsolvedNode unsolved;
  SetHintAvailableNode hint_available;
  SetHintSetNode hint_set;
  SetInventoryItemStateNode item_state;
  SetInventoryItemExtraDescriptionIndexNode item_description;
  PlaceInventoryItemNode place;
  SendCrossSceneEventNode send_event;
  SetCameraCullingMaskNode culling_mask;
  SetPathPointActiveNode path_point;
  SetPathSliderPointUseableNode point_useable;
  SetSliderPointTrackingNode tracking;
  ShowMessageNode message;
  ShowTextNode show_text;
  ScreenFlashNode flash;
  // One entry for each raise, oldest first, duplicates kept. The pointers own nothing; they point
  // to nodes that are members of this same graph.
  std::vector<const engine::Object*> senders;

 private:
  // Keeps only the sender, so two events of one node cannot be told apart: a complete screen flash
  // adds the flash node twice, once for Flash Opaque and once for Flash Finished.
  void Heard(engine::Object* sender, const engine::EventArgs&) { senders.push_back(sender); }
};

// Puts the graph on a game object; the base component receives ownership of it.
class SceneFxNodesGraphComponent : public engine::GraphComponent {
 public:
  SceneFxNodesGraphComponent() : engine::GraphComponent(std::make_unique<SceneFxNodesGraph>()) {}
  // The cast relies on the constructor above, which always hands over a SceneFxNodesGraph.
  SceneFxNodesGraph& Graph() { return *LogicAs<SceneFxNodesGraph>(); }
  static void RegisterType(engine::TypeBuilder<SceneFxNodesGraphComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

// Base fixture for the node tests: a game scene with one level graph in it, rebuilt for each test.
class SceneFxNodesTest : public PuzzleTest {
 protected:
  // At this step the one-second clips below take ten steps to play, so tests add a few more to be
  // past the end.
  static constexpr float kDt = 0.1f;

  // The order matters: the component type is registered before MakeGraph adds one, and the game
  // scene must exist before an object can be created in it.
  void SetUp() override {
    PuzzleTest::SetUp();
    engine::TypeRegistry::Global().Register<SceneFxNodesGraphComponent>(
        "SceneFxNodesGraphComponent");
    MakeGameScene();
    MakeGraph();
  }

  // Kept apart from SetUp so that a test can call it again after Restart and MakeGameScene. It
  // replaces graph_component_, so references taken from Graph() earlier must not be used
  // afterwards.
  void MakeGraph() {
    graph_component_ = engine::GameObject::CreateIn(game_scene_, "LevelGraph")
                           ->AddComponent<SceneFxNodesGraphComponent>();
    // Gives the new component a step before a test calls its nodes.
    Step();
  }

  SceneFxNodesGraph& Graph() { return graph_component_->Graph(); }
  // Needs a live controller. The number is the controller's total, not that of one node.
  int Blocks() const { return CindralController::Instance()->InputBlockCount(); }

  // An object with a legacy animation of one-second clips moving its local x from 0 to 1.
  engine::Animation* MakeAnimated(const std::string& name, std::initializer_list<const char*> clips,
                                  engine::Transform* parent = nullptr) {
    // With a parent the object becomes its child; without one it is created directly in the game
    // scene.
    engine::GameObject* object = parent != nullptr
                                     ? engine::GameObject::Create(name, parent)
                                     : engine::GameObject::CreateIn(game_scene_, name);
    auto* animation = object->AddComponent<engine::Animation>();
    // Keeps the clips still until a node plays one, so IsPlaying tells what the node did.
    animation->SetPlayAutomatically(false);
    for (const char* clip : clips) animation->AddClip(MakeClip(clip, "localPosition.x"));
    return animation;
  }
  // The curve is linear from value 0 at 0 s to value 1 at 1 s, so 0.3 s into the clip the property
  // should be at 0.3. MakeAnimated leaves path empty to animate the object itself.
  engine::AnimationClip* MakeClip(const std::string& name, const std::string& property,
                                  const std::string& path = "") {
    anim_clips_.push_back(std::make_unique<engine::AnimationClip>(name, 1.0f));
    anim_clips_.back()->SetCurve(path, "Transform", property,
                                 engine::AnimationCurve::Linear(0, 0, 1, 1));
    // The vector holds pointers, so this address stays valid when later clips make the vector
    // grow.
    return anim_clips_.back().get();
  }

  // Not owned; set by MakeGraph.
  SceneFxNodesGraphComponent* graph_component_ = nullptr;
  // Owns each clip from MakeClip until the fixture is destroyed, which is after TearDown.
  std::vector<std::unique_ptr<engine::AnimationClip>> anim_clips_;
};

}  // namespace cindral::testing
