/*
 * Drags held items onto receivers that do not take them and checks that the game's state is left
 * as it was. Begin picks the next untried pair, puts a watch on the last of its drag gestures and
 * queues them; the watch's callbacks then run from the gesture itself, and its result comes back
 * through Finished. From there Update waits until the touches are free again before the phase
 * returns to idle and Begin may start another. The watch's three callbacks share one state object,
 * filled at the start and at the release and judged in the refused callback.
 */
#include "game/platform/autoplay/AutoPlayWrongDrops.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/OneLine.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/TouchRefusal.h"
#include "game/platform/autoplay/AutoPlayHintAsk.h"
#include "game/platform/autoplay/AutoPlayRunner.h"
#include "game/platform/autoplay/AutoPlayTouchActions.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/InventoryViewer.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral {

using engine::Str;

namespace {

// Null stands for no inventory, an unknown item and an item not held alike, so callers test one
// pointer. The watch looks the entry up again after the drop instead of keeping this one, since
// the drop may have changed it.
const InventoryEntry* HeldEntry(const std::string& item) {
  InventoryManager* inventory = InventoryManager::Instance();
  InventoryEntry* entry = inventory != nullptr ? inventory->FindItem(item) : nullptr;
  return entry != nullptr && entry->held_state == InventoryEntry::kHeld ? entry : nullptr;
}

std::string Labelled(const std::string& item, const std::string& state) {
  return state.empty() ? item : Str(item, " (", state, ")");
}

// The HUD's own bar comes first; the search is the fallback and may find none either, so the
// result can be null.
InventoryViewer* Bar() {
  HudRoot* hud = HudRoot::Instance();
  InventoryViewer* bar = hud != nullptr ? hud->InventoryBar() : nullptr;
  return bar != nullptr ? bar : engine::FindObjectOfType<InventoryViewer>();
}

// The lines of `a` that `b` lacks, at most a few, quoted and joined.
std::string Missing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // A line counts as present if `b` holds it anywhere, so neither order nor repeats matter. With
  // six lines missing the text quotes four and ends in " and 2 more".
  constexpr size_t kMost = 4;
  std::vector<std::string> missing;
  for (const std::string& line : a)
    if (!line.empty() && std::find(b.begin(), b.end(), line) == b.end()) missing.push_back(line);
  std::string text;
  for (size_t i = 0; i < missing.size() && i < kMost; ++i)
    text += Str(i == 0 ? "" : ", ", "'", missing[i], "'");
  if (missing.size() > kMost) text += Str(" and ", missing.size() - kMost, " more");
  return text;
}

}  // namespace

bool AutoPlayWrongDrop::Takes(const PuzzleItemReceiveInventory& receiver,
                              const InventoryEntry& entry) {
  const std::vector<std::string>& expected = receiver.ExpectedItems();
  if (std::find(expected.begin(), expected.end(), entry.name) == expected.end()) return false;
  return receiver.RequiredState().empty() || receiver.RequiredState() == entry.state_string;
}

std::string AutoPlayWrongDrop::PuzzleStatesNow() {
  // Read from the items and the registry themselves: what a save would write of them, without
  // the cost of writing the whole save twice a drop.
  std::string text;
  // Inactive items are listed too, so an object merely switched on or off between two snapshots
  // does not add or lose a line.
  for (PuzzleItem* item : engine::FindObjectsOfType<PuzzleItem>(/*include_inactive=*/true)) {
    engine::GameObject* object = item->GetGameObject();
    engine::Scene* scene = object->GetScene();
    // One line an item, such as "puzzle Hub::Box unsolved enabled". The line break matters: the
    // watch splits two such texts on it to name the lines that differ.
    text += "puzzle " + (scene != nullptr ? scene->Name() : std::string("(none)")) + "::" +
            object->Name() + (item->IsSolved() ? " solved" : " unsolved") +
            (item->Enabled() ? " enabled\n" : " not enabled\n");
  }
  if (PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance())
    for (const auto& [key, state] : registry->CurrentStates())
      text += Str("state ", key, " ", state, "\n");
  return text;
}

// Sets on_start, on_release and refused of the gesture, replacing whatever they held, and returns
// before the drag has played. The target must not be null; it may lack a receiver, in which case
// nothing listens for the drop and landed stays false.
void AutoPlayWrongDrop::Watch(engine::GameObject* target, const std::string& item,
                              AutoPlayGesture& gesture, Done done) {
  struct State {
    engine::ScopedSubscription dropped;
    AutoPlayWrongDropResult result;
    bool held = false;
    std::string item_state;
    std::string states;
    bool dragging = false;
    bool shown_taking = false;
  };
  auto watch = std::make_shared<State>();
  engine::Ref<PuzzleItemReceiveInventory> receiver_ref(
      target->GetComponent<PuzzleItemReceiveInventory>());
  watch->result.receiver = target->Name();
  engine::Scene* scene = target->GetScene();
  watch->result.scene = scene != nullptr ? scene->Name() : std::string("(none)");
  // The before picture is taken as the drag itself begins, not when Watch is called: gestures
  // queued ahead of it may still change the item or the puzzles.
  gesture.on_start = [watch, receiver_ref, item] {
    watch->result.place = AutoPlayHintAsker::PlaceNow();
    const InventoryEntry* entry = HeldEntry(item);
    watch->held = entry != nullptr;
    watch->item_state = entry != nullptr ? entry->state_string : std::string();
    watch->result.item = Labelled(item, watch->item_state);
    watch->states = PuzzleStatesNow();
    if (PuzzleItemReceiveInventory* receiver = receiver_ref.Get())
      watch->dropped =
          receiver->ItemDropped.Add([watch, item](engine::Object*, const ItemDroppedArgs& args) {
            if (args.item_name == item) watch->result.landed = true;
          });
  };
  // What the player sees under the finger as it lifts.
  gesture.on_release = [watch] {
    InventoryViewer* bar = Bar();
    watch->dragging = bar != nullptr && bar->IsDragging();
    watch->shown_taking = watch->dragging && bar->HoverValid();
  };
  gesture.refused = [watch, item, done]() -> std::string {
    // Listening ends first, so a later drop of the same item is not put down to this one. The
    // handler holds `watch` and `watch` holds the subscription, so the reset also breaks that ring
    // and lets the state be freed.
    watch->dropped.Reset();
    AutoPlayWrongDropResult& result = watch->result;
    std::vector<std::string>& faults = result.faults;
    if (!watch->held) faults.push_back("the item was not held as the drag began");
    if (!watch->dragging) faults.push_back("the bar never took the item up to drag it");
    if (watch->shown_taking)
      faults.push_back("the drag icon showed the receiver taking it as the finger lifted");
    // An item not held at the start has no state to compare, and that fault is noted already.
    if (watch->held) {
      const InventoryEntry* entry = HeldEntry(item);
      if (entry == nullptr)
        faults.push_back("the item is no longer held: the drop took it");
      else if (entry->state_string != watch->item_state)
        faults.push_back(Str("the drop changed the item's state from '", watch->item_state,
                             "' to '", entry->state_string, "'"));
    }
    const std::string now = PuzzleStatesNow();
    // The texts are compared whole, and split into lines only when they differ. A puzzle item Box
    // that got solved is told as now 'puzzle Hub::Box solved enabled' where they were 'puzzle
    // Hub::Box unsolved enabled'.
    if (now != watch->states) {
      const std::vector<std::string> before = engine::Split(watch->states, '\n');
      const std::vector<std::string> after = engine::Split(now, '\n');
      faults.push_back(Str("the drop changed the puzzle states: now ", Missing(after, before),
                           " where they were ", Missing(before, after)));
    }
    const std::string lead = Str("Wrong drop of '", result.item, "' on '", result.receiver,
                                 "' in ", result.place);
    for (const std::string& fault : faults)
      engine::Log::Error(engine::OneLine(Str(AutoPlayRunner::kLogPrefix, lead, ": ", fault)));
    // A drop no receiver heard is no fault: it still counts as refused, and the line only mentions
    // it.
    if (faults.empty())
      AutoPlayRunner::Log(Str(lead, " refused", result.landed ? "" : " (no receiver took the drop)"));
    if (done) done(result);
    // Told above: not a touch the game refused.
    return std::string();
  };
}

// Starts at most one drop a call; the next takes another call once IsDropping is false. False
// means no drop was started, whether the game is not ready or nothing is left to try on this face.
bool AutoPlayWrongDropper::Begin() {
  if (IsDropping()) return false;
  CindralController* controller = CindralController::Instance();
  Face* face = controller != nullptr ? controller->CurrentFace() : nullptr;
  InventoryManager* inventory = InventoryManager::Instance();
  engine::Camera* camera = engine::Camera::Main();
  // The camera must have arrived because the screen points below are taken from where it stands
  // now; on the move they would be off by the time the finger gets there.
  if (face == nullptr || !face->HasCameraArrived() || inventory == nullptr || camera == nullptr)
    return false;
  std::vector<const InventoryEntry*> held;
  for (const InventoryEntry& entry : inventory->Items())
    if (entry.held_state == InventoryEntry::kHeld) held.push_back(&entry);
  const std::string place = AutoPlayHintAsker::PlaceNow();
  for (PuzzleItemReceiveInventory* receiver :
       engine::FindObjectsOfType<PuzzleItemReceiveInventory>(/*include_inactive=*/true)) {
    engine::GameObject* object = receiver->GetGameObject();
    engine::Scene* scene = object->GetScene();
    const std::string scene_name = scene != nullptr ? scene->Name() : std::string("(none)");
    // try_emplace leaves the reach of an earlier visit in place, and the reference stays valid
    // because a map does not move its entries.
    Reach& reach = reach_[scene_name].try_emplace(object->Name(), Reach::kMet).first->second;
    // Reach only rises, which rests on the order of the enum: a receiver once awake and now asleep
    // stays at kAwake.
    auto came = [&reach](Reach to) { reach = std::max(reach, to); };
    if (!object->ActiveInHierarchy() || !receiver->Enabled() || !face->Contains(object)) continue;
    came(Reach::kOnFace);
    // A sleeping receiver has no collider: no drop reaches it.
    if (receiver->IsDisabled()) continue;
    came(Reach::kAwake);
    std::string why;
    std::optional<engine::Vector2> at = AutoPlayTouches::ScreenPointOf(object, &why);
    if (!at) continue;
    // The drop lands on the receiver first under the finger; another there is tried as itself.
    if (controller->PickUnderScreenPoint<PuzzleItemReceiveInventory>(
            PuzzleItemReceiveInventory::kPickDrop, camera, engine::Vector3(at->x, at->y, 0.0f)) !=
        receiver)
      continue;
    came(Reach::kReachable);
    for (const InventoryEntry* entry : held) {
      if (AutoPlayWrongDrop::Takes(*receiver, *entry)) continue;
      // The state string is part of the key, so an item whose state has changed since is tried
      // again on the same receiver.
      const std::string key = Str(scene_name, "\n", object->Name(), "\n", entry->name, "\n",
                                  entry->state_string);
      // Marked as tried before the gestures are built, so a pair that yields none is warned about
      // once and not at every call.
      if (!tried_.insert(key).second) continue;
      std::vector<AutoPlayGesture> gestures =
          AutoPlayDragInventory::Gestures(entry->name, object, 8, &why);
      if (gestures.empty()) {
        engine::Log::Warning(Str(AutoPlayRunner::kLogPrefix, "no wrong drop of '", entry->name,
                                 "' on '", object->Name(), "': ", why),
                             this);
        continue;
      }
      AutoPlayTouches* touches = AutoPlayTouches::Make();
      if (touches == nullptr) return false;
      came(Reach::kDroppedOn);
      dropping_ = Str("'", Labelled(entry->name, entry->state_string), "' on '", object->Name(),
                      "'");
      // The drag may outlast this component; the Ref then gives null and the result is let go.
      engine::Ref<AutoPlayWrongDropper> self(this);
      AutoPlayWrongDrop::Watch(object, entry->name, gestures.back(),
                               [self](const AutoPlayWrongDropResult& result) {
                                 if (AutoPlayWrongDropper* dropper = self.Get())
                                   dropper->Finished(result);
                               });
      for (AutoPlayGesture& gesture : gestures) touches->Play(std::move(gesture));
      phase_ = Phase::kDropping;
      waited_ = 0.0f;
      return true;
    }
  }
  return false;
}

// The result is kept in any case, but the phase moves on only from kDropping: a drop Fail has
// already given up on must not bring the closing phase back.
void AutoPlayWrongDropper::Finished(const AutoPlayWrongDropResult& result) {
  results_.push_back(result);
  if (phase_ != Phase::kDropping) return;
  phase_ = Phase::kClosing;
  waited_ = 0.0f;
  tapped_ = false;
  free_since_ = -1.0f;
  // A message up now (a receiver's word on the wrong item, or one that came meanwhile) is
  // closed by a tap, as a player would.
  MessageBox* box = engine::FindObjectOfType<MessageBox>();
  if (box == nullptr || !box->IsPending()) return;
  AutoPlayRunner::Log(Str("After the wrong drop of ", dropping_, " the message '",
                          box->MessageKey(), "' is up: a tap closes it"));
  AutoPlayTouches* touches = AutoPlayTouches::Make();
  if (touches == nullptr) return;
  engine::Ref<MessageBox> ref(box);
  AutoPlayGesture tap =
      AutoPlayTouches::Tap(engine::Vector2(static_cast<float>(engine::Screen::Width()) * 0.5f,
                                           static_cast<float>(engine::Screen::Height()) * 0.5f));
  tap.name = "tap closing the message";
  // A box that is gone counts as ready, so the tap does not hold up the queue waiting for it.
  tap.start_when = [ref] {
    MessageBox* shown = ref.Get();
    return shown == nullptr || shown->CanDismiss();
  };
  tap.start_when_text = "the message ready to close";
  touches->Play(std::move(tap));
  // Makes Update sit out the double tap window; it stays false when no tap was queued, and Update
  // then adds no wait.
  tapped_ = true;
}

// Gives the drop up without a result. Its key stays in tried_, so Begin does not pick it again.
void AutoPlayWrongDropper::Fail(const std::string& why) {
  engine::Log::Error(Str(AutoPlayRunner::kLogPrefix, "the wrong drop of ", dropping_, " ", why),
                     this);
  phase_ = Phase::kIdle;
}

void AutoPlayWrongDropper::Update() {
  if (phase_ == Phase::kIdle) return;
  // Finished sets this back to zero, so each phase has the whole limit: 20 s of dropping and then
  // 25 s of closing pass.
  waited_ += engine::Time::DeltaTime();
  if (phase_ == Phase::kDropping) {
    // Time alone does not fail a drop while a gesture is queued or playing; it fails once the
    // touches are idle and Finished still has not been called.
    if (waited_ > kWaitLimit && !AutoPlayTouches::IsPlaying())
      Fail(Str("did not play within ", kWaitLimit, " s"));
    return;
  }
  // Closing: done once the touches are free again, and after a tap on a message once the next
  // tap could no longer make a double tap with it (the road's own double tap comes next).
  if (!AutoPlayTouches::IsPlaying() && TouchRefusal::WhyTouchesAreRefused().empty()) {
    const float now = engine::Time::RealtimeSinceStartup();
    // A negative value means not free yet, and the first free moment is kept; touches taken again
    // in between start the count anew.
    if (free_since_ < 0.0f) free_since_ = now;
    if (tapped_ && now - free_since_ < CameraController::kDoubleTapWindow) return;
    phase_ = Phase::kIdle;
    return;
  }
  free_since_ = -1.0f;
  if (waited_ > kWaitLimit)
    Fail(Str("left the touches held for ", kWaitLimit, " s: ",
             TouchRefusal::WhyTouchesAreRefused()));
}

std::string AutoPlayWrongDropper::Status() const {
  switch (phase_) {
    case Phase::kDropping:
      return Str("the wrong drop of ", dropping_, " to play");
    case Phase::kClosing:
      return Str("the game to take touches again after the wrong drop of ", dropping_);
    default:
      return std::string();
  }
}

// A text tells which next step was missed: kOnFace means the receiver got onto the face shown but
// was not awake there.
const char* AutoPlayWrongDropper::ReachText(Reach reach) {
  switch (reach) {
    case Reach::kMet:
      return "never on the face shown";
    case Reach::kOnFace:
      return "asleep whenever its face was shown";
    case Reach::kAwake:
      return "off the screen or under another object";
    case Reach::kReachable:
      return "only items it takes were held there";
    default:
      return "dropped on";
  }
}

void AutoPlayWrongDropper::Summarise() const {
  for (const auto& [scene, receivers] : reach_) {
    int refused = 0;
    // The comparison adds 1 or 0. This counts drops, while dropped_on counts receivers, so ten
    // refusals on two receivers are possible.
    for (const AutoPlayWrongDropResult& result : results_)
      refused += result.scene == scene && result.faults.empty();
    int dropped_on = 0;
    std::string untried;
    for (const auto& [name, reach] : receivers) {
      if (reach == Reach::kDroppedOn) {
        ++dropped_on;
        continue;
      }
      untried += Str(untried.empty() ? "" : ", ", name, " (", ReachText(reach), ")");
    }
    AutoPlayRunner::Log(Str("Wrong drops in ", scene, ": ", refused, " refused on ", dropped_on,
                            " of its ", receivers.size(), " receivers",
                            untried.empty() ? std::string() : Str("; none made on ", untried)));
  }
}

}  // namespace cindral
