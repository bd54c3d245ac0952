// The doll's house graph's scene variables in hook-up order, what each hears, and the node
// sockets they feed; and the object lists the hook-up fills.
#include "game/levels/dollshouse/DollsHouseScene.h"

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/CustomEvent.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/dollshouse/DollsHouseBuilder.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/GameLoadedEvent.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral::levels {

using engine::Variant;
using engine::VariantList;
using namespace dollshouse;

namespace {

void Hear(engine::ScriptGraph::BindingDecl& binding, Hears hears) {
  switch (hears) {
    case Hears::kNothing:
    case Hears::kCustomEvent:
      break;
    case Hears::kDrops:
      binding.Events<InventoryDroppedOnReceiverEvent>();
      break;
    case Hears::kSolvedEvent:
      binding.Events<PuzzleItemSolvedEvent>();
      break;
    case Hears::kPuzzleItem:
      binding.Events<PuzzleItem>();
      break;
    case Hears::kFreeRotate:
      binding.Events<PuzzleItemFreeRotateWithSolution>({"On Solved", "On UnSolved", "LockedTouch"});
      break;
    case Hears::kPickup:
      binding.Events<InventoryItemPickup>(
          {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"});
      break;
    case Hears::kSegmentChange:
      binding.Events<PuzzleItemRotateSegments>({"On Segment Change"});
      break;
    case Hears::kRingSolved:
      binding.Events<PuzzleItemRotateSegments>({"On Solved", "On UnSolved"});
      break;
    case Hears::kFace:
      binding.Events<Face>();
      break;
    case Hears::kFadeSource:
      binding.Events<FadeAnimationEventSource>();
      break;
    case Hears::kGameStarted:
      binding.Events<CindralController>({"Game Started"});
      break;
    case Hears::kSubLevelUnloaded:
      binding.Events<CindralController>({"Sub Level Unloaded"});
      break;
    case Hears::kCutsceneFinished:
      binding.Events<CindralController>({"Cutscene Finished"});
      break;
    case Hears::kGameLoaded:
      binding.Events<GameLoadedEvent>();
      break;
    case Hears::kCrossScene:
      binding.Events<ReceiveCrossSceneEventNode>();
      break;
  }
}

// The component a skeleton scene gives the object for this use: what the method step calls,
// what the node acts on, else the object's own kind.
std::string KindFor(const HookUpRow& row, const std::map<std::string, const SocketFeed*>& fed) {
  const char* own = kSceneObjects[row.object].kind;
  if (row.step != nullptr) {
    const std::string_view step = row.step;
    if (step.starts_with("SetFeatures")) return "QMPostFXStack";
    if (step.starts_with("CancelAllTouches")) return "TouchInterface";
    if (step.starts_with("StopListening")) return "GogglesReactiveBase";
  }
  if (auto it = fed.find(Label("O", row.label)); it != fed.end()) {
    const std::string_view node = it->second->node_class;
    const std::string_view socket = it->second->socket;
    if (node == "PlaySavedAnimationNode") return "Animation";
    if (node == "ToggleVisibilityNode") return "VisibilityController";
    // A placement shows its object once the right item is placed.
    if (node == "PlaceInventoryItemNode" && socket == "ObjectToMakeVisible")
      return "VisibilityController";
    if (node == "ToggleComponentNode") return ToggledComponent(it->second->k);
  }
  return own != nullptr ? own : "";
}

}  // namespace

// After the shared pass, every other scene variable in its fixed order: object variables with
// their listeners, the list elements where they first look their names up, and last the four
// holders of face #6 as a parent face.
void DollsHouse::Builder::SceneVariables() {
  std::map<std::string, const SocketFeed*> fed;
  for (const SocketFeed& feed : kSocketFeeds) fed.emplace(feed.from, &feed);
  for (const HookUpRow& row : kHookUp) {
    const std::string label = Label("O", row.label);
    if (row.step != nullptr) {
      std::string_view steps = row.step;
      while (!steps.empty()) {
        const size_t space = steps.find(' ');
        step_binding_[std::string(steps.substr(0, space))] = label;
        steps = space == std::string_view::npos ? std::string_view() : steps.substr(space + 1);
      }
    }
    if (row.object == 0) {
      g_.Bind(label, engine::kScriptMasterObject).Events<engine::CustomEvent>();
      continue;
    }
    auto binding = g_.Bind(label, kSceneObjects[row.object].name);
    Hear(binding, row.hears);
    binding.Kind(KindFor(row, fed));
  }
  // The two objects a node finds by name while the graph runs.
  g_.BindUnnamed(kFoundObjectA);
  g_.BindUnnamed(kFoundObjectB);
}

std::string DollsHouse::Builder::BindingOf(const std::string& step) const {
  auto it = step_binding_.find(step);
  return it != step_binding_.end() ? it->second : std::string();
}

void DollsHouse::Builder::SocketFeeds() {
  for (const SocketFeed& feed : kSocketFeeds)
    L(feed.from, N(feed.node_class, feed.k) + "." + feed.socket);
  for (int k = 1; k <= 4; ++k)
    L(Label("O", kFirstParentFace + k - 1), StepLabel("SetParentFace", k) + ".Parent Face");
}

void DollsHouse::HookUpScene() {
  ScriptGraph::HookUpScene();
  if (Table() == nullptr) return;
  std::map<std::string, engine::GameObject*> found;
  for (const engine::GraphTable::Binding& binding : Table()->Bindings())
    found[binding.label] = binding.object->Get();
  for (size_t list = 0; list < std::size(kListSlots); ++list) {
    VariantList elements;
    for (int i = 0; i < kListSlots[list]; ++i)
      elements.emplace_back(found[Label("O", kListFirst[list] + i)]);
    SetVariableValue(Label("V", kLists + 1 + static_cast<int>(list)), Variant(std::move(elements)));
  }
}

}  // namespace cindral::levels
