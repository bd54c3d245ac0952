// The checks of the level links: each use against its other end, then what the facts alone
// show. The tables of what the game leaves so on purpose stand here, each row with its reason.
#include <algorithm>

#include "app/LevelLinks.h"
#include "app/LevelLinksSupport.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "game/levels/CrossAreaData.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::app {

using engine::Str;

namespace {

// A row of the check's tables: an object of a scene, and the reason the game has it so.
struct SceneRow {
  const char* scene;
  const char* name;
  const char* why;
};
template <size_t N>
const SceneRow* RowOf(const SceneRow (&table)[N], const std::string& scene,
                      const std::string& name) {
  for (const SceneRow& row : table)
    if (*row.name != 0 && scene == row.scene && name == row.name) return &row;
  return nullptr;
}

// An object the scene writer makes for a bound name without any component, that is enough as
// it stands: what the graph does with it needs nothing but the object.
using StandIn = SceneRow;
constexpr StandIn kStandIns[] = {
    {"", "", ""},  // placeholder, never matches
    // The house and its neighbours.
    {"Game", "DOL_Destroyed179", "the house's Destroy step only removes it; nothing of it is read"},
};

// What a player touches comes from a frame: a puzzle item (a pickup and a receiver are puzzle
// items too), a touch receiver, a collider. The scene writer may stand in for any other kind
// (an object no frame holds, made at the origin with the component of its kind), as the state
// the steps set on it is all the play reads of it; and it may add any other component to a
// frame's object that lacks it. A puzzle item it adds or makes has none of the level data a
// designer gives one: its place, its face, its limits.
constexpr const char* kTouchedKinds[] = {"PuzzleItem", "TouchInterface", "Collider"};

// A puzzle item, pickup or receiver a graph binds that no frame places on a face a player
// reaches by touch from the area's first face, kept so: its branch is one no player can reach
// in this level data (the README says which). The writer makes what no frame holds; no hint
// is offered on a listed object.
using OffFace = SceneRow;
// The globe's route: its five rings, turntable, notched slider and two switches only open and
// close links of the path network its path slider travels (and check where that slider
// stands); no puzzle item of this level data moves the slider, so no route leads anywhere, and
// the globe's stages open by its receivers and stage items alone.
constexpr const char* kGlobeRoute =
    "the globe's route: it only switches links of the path network under a path slider that no "
    "puzzle item of this level data moves, so no route leads anywhere; the globe's stages open by "
    "its receivers and stage items";
constexpr OffFace kOffFace[] = {
    {"", "", ""},  // placeholder, never matches
    // The curiosity area.
    {"Curiosity", "CUR_GlobeRing1", kGlobeRoute},
    {"Curiosity", "CUR_GlobeRing2", kGlobeRoute},
    {"Curiosity", "CUR_GlobeRing3", kGlobeRoute},
    {"Curiosity", "CUR_GlobeRing4", kGlobeRoute},
    {"Curiosity", "CUR_GlobeRing5", kGlobeRoute},
    {"Curiosity", "CUR_GlobeTurntable", kGlobeRoute},
    {"Curiosity", "CUR_GlobeNotchSlider", kGlobeRoute},
    {"Curiosity", "CUR_GlobeSwitchA", kGlobeRoute},
    {"Curiosity", "CUR_GlobeSwitchB", kGlobeRoute},
};

const OffFace* OffFaceRow(const std::string& scene, const std::string& name) {
  return RowOf(kOffFace, scene, name);
}

// A touchable item that another covers from the face's view on purpose: the cover is gone
// (opened, hidden or disabled) whenever the item is there to be touched.
struct IntendedCover {
  const char* scene;
  const char* item;
  const char* by;
  const char* why;
};
constexpr IntendedCover kIntendedCovers[] = {
    {"", "", "", ""},  // placeholder, never matches
    // The maritime area's dumbwaiter: the tray the kitchen sends up stands where the empty shelf
    // stood; solving both cranks disables the shelf as it activates the tray.
    {"Maritime", "KIT_DumbwaiterTray", "MAR_DumbwaiterEmptyShelf",
     "the empty shelf is disabled as the tray in its place becomes active"},
    {"Maritime", "MAR_DumbwaiterEmptyShelf", "KIT_DumbwaiterTray",
     "the tray in its place starts disabled and becomes active only as the shelf is disabled"},
    // The study's ticket waits under its flap for the coal: the coal's drop disables the flap as
    // its clip ends and moves the camera to the ticket's face.
    {"Study", "STU_TrainObject45", "STU_TrainObject81",
     "the flap over the ticket is disabled once the coal is in, before the camera moves there"},
};

// An item a chain activates that starts active all the same: what the chain gates is not the
// item's state.
using OpenGate = SceneRow;
constexpr OpenGate kOpenGates[] = {
    {"", "", ""},  // placeholder, never matches
    // The curiosity area.
    {"Curiosity", "CUR_RingLever",
     "the area's one-time set-up activates it as the player first enters, before any touch"},
};

// A face that holds a touchable item and that no touch from the area's first face leads to, kept
// so: a player never stands on it outside a graph's camera move (a cutscene's), and what it
// holds is never awake then.
using NeverStoodOn = SceneRow;
constexpr NeverStoodOn kNeverStoodOn[] = {
    {"", "", ""},  // placeholder, never matches
};

// An item that more than one pickup or step gives.
struct SeveralGivers {
  const char* item;
  const char* why;
};
constexpr SeveralGivers kSeveralGivers[] = {
    {"", ""},  // placeholder, never matches
    // The curiosity, the garden and the maritime area.
    {"JPN_PagodaInsert",
     "the maritime final item hands out the insert the pagoda box takes, under the one name the "
     "Japanese shelves and pagoda box also give it by, so either area may be played first"},
    // Japan (pagoda, shelves)
    {"DragonPlacedItemB",
     "the jade scale is placed twice under the one name the shelves' and the dragon's receivers "
     "share: the pagoda box's pickup A gives the one the shelves' receiver 4 takes, the shelves' "
     "pickup 6 the one the dragon's receiver B takes"},
    // The house and its neighbours.
    {"DOL_Key",
     "the hub's pickup gives it in play; the house adds it only on its first cross-scene event, "
     "which only a developer command sends, to catch a skipped tutorial up"},
    // The study.
    {"STU_StudyPickup",
     "the desk's pickup that leads into the rotor cutscene gives the study's keepsake first; the "
     "final-item graph takes it back when its lock is opened and only then wakes the study's own "
     "pickup, which gives it again at the end, where its dismissal ends the study"},
};

// An item given that no receiver expects and no step takes: it is only looked at.
struct ExamineOnly {
  const char* item;
  const char* why;
};
constexpr ExamineOnly kExamineOnly[] = {
    {"", ""},  // placeholder, never matches
    // The Japanese area's dragon: its two pickups inside the dragon's views hand out keepsakes;
    // the dragon's graph hears only their collection (its hints and checkpoints move on), and
    // no receiver of the area takes them.
    {"JPN_DragonWhisker", "a keepsake of the dragon's zoom view, collected and only looked at"},
    {"JPN_DragonClaw", "a keepsake of the dragon's pickup B, collected and only looked at"},
    // The curiosity, the garden and the maritime area.
    {"CUR_Spyglass", "the curiosity's spyglass is a keepsake of the room: no step or receiver uses it"},
    {"CUR_LensItem", "the anatomical model's lens: taking it ends the zoom effect; nothing uses it"},
    {"CUR_CompartmentKey",
     "the model's compartment key: its message closes the compartment; nothing uses it"},
    {"CUR_IronKey", "the iron's reward: it is opened in the examine view when its message closes"},
    {"CUR_MoonDisc",
     "the emblem's second disc, handed over in the examine view; only its sun disc is spent"},
    {"GAR_BackWallPickupA",
     "the back wall's first pickup acts through its message, which wakes the wall"},
    {"GAR_BackWallPickupB",
     "the back wall's second pickup acts through its message, which offers the fountain's hint"},
    {"GAR_FountainPickup",
     "the fountain's pickup acts through its message, which offers the next hint and saves"},
    // Japan (pagoda, shelves)
    {"JPN_ShelvesScroll",
     "the shelves' pickup 4 hands over a keepsake: its taking saves a checkpoint; the dragon, the "
     "pagoda and the shelves' receiver 4 name it only to answer it as a wrong item"},
    {"JPN_ShelvesFan",
     "the shelves' pickup 5 hands over a keepsake: the closing of its message plays the shelves' "
     "clip back; the dragon and the pagoda name it only to answer it as a wrong item"},
    // The kitchen's.
    {"KIT_Funnel", "the bottle's reward: the bottle opens it in the examine view, and no step of "
                   "any area uses it"},
    {"KIT_Jar", "the pantry's first pickup: taking it ends the kitchen, and no step of any "
                "area uses it"},
    {"KIT_Key", "the pantry's second pickup: taking it only offers a hint in another area"},
    {"KIT_Bucket", "the water pit's first pickup: taking it only saves a checkpoint"},
    // The house and its neighbours.
    {"DOL_LensBox",
     "the lens box's pickup gives the box, which the box's graph takes back through the "
     "inventory's own RemoveItem once the eyepiece is out of it"},
    {"FOY_FinalItem",
     "the foyer's keepsake, taken once the house has reopened the foyer, when no receiver of the "
     "house is left for it: its collection shows it in the examine view"},
    {"TUT_ITEM_LETTER",
     "the tutorial's examine lesson: the letter is turned over in the examine view"},
    {"ART_Charcoal", "the art room's side reward: taking it only releases a hint in another scene"},
    {"ART_SealedJar",
     "the art room's sealed jar: taking it is the room's last act, and no receiver asks for it"},
    // The study.
    {"STU_CowcatcherItem",
     "kept: when the cowcatcher is fitted on the train its graph only marks the item fitted (its "
     "state), it does not take it"},
    {"STU_FinalItem",
     "the study key of the desk's pickup 213: dismissing its message moves the desk on (hints, "
     "faces, a checkpoint); no receiver asks for it"},
};

template <class Table>
const char* ReasonFor(const Table& table, const std::string& item) {
  for (const auto& row : table)
    if (*row.item != 0 && item == row.item) return row.why;
  return nullptr;
}

bool Has(const std::map<std::string, std::string>& map, const std::string& key) {
  return map.count(key) != 0;
}

// "A" or "A or B" for a need of several types.
std::string NeedText(const std::string& needs) {
  std::string text = needs;
  for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at))
    text.replace(at, 1, " or ");
  return text;
}

bool IsTouchedKind(const std::string& type) {
  return std::any_of(std::begin(kTouchedKinds), std::end(kTouchedKinds),
                     [&](const char* kind) { return IsOfType(type, kind); });
}

// The same, among the components the frame gives.
const LevelLinks::ComponentFacts* DesignedComponentOf(const LevelLinks::ObjectFacts& object,
                                                      const std::string& needs) {
  LevelLinks::ObjectFacts designed;
  for (const LevelLinks::ComponentFacts& component : object.components)
    if (!component.added) designed.components.push_back(component);
  const LevelLinks::ComponentFacts* found = ComponentOf(designed, needs);
  if (found == nullptr) return nullptr;
  for (const LevelLinks::ComponentFacts& component : object.components)
    if (!component.added && component.type == found->type) return &component;
  return nullptr;
}

}  // namespace

bool IsOfType(const std::string& type, const std::string& wanted) {
  if (type == wanted) return true;
  const engine::TypeInfo* info = engine::TypeRegistry::Global().Find(type);
  return info != nullptr && info->IsA(wanted);
}

// The component of one of the types `needs` names ("A" or "A|B"), or null.
const LevelLinks::ComponentFacts* ComponentOf(const LevelLinks::ObjectFacts& object,
                                              const std::string& needs) {
  size_t start = 0;
  while (start <= needs.size()) {
    size_t bar = needs.find('|', start);
    std::string wanted = needs.substr(start, bar == std::string::npos ? bar : bar - start);
    for (const LevelLinks::ComponentFacts& component : object.components)
      if (!wanted.empty() && IsOfType(component.type, wanted)) return &component;
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return nullptr;
}

std::string ComponentList(const LevelLinks::ObjectFacts& object) {
  if (object.components.empty()) return "no component at all";
  std::string list;
  for (const LevelLinks::ComponentFacts& component : object.components)
    list += (list.empty() ? "" : ", ") + component.type;
  return list;
}

Located Locate(const LevelLinks::Facts& facts, const std::string& scene, const std::string& name) {
  for (const std::string& in : {scene, std::string(levels::kHubScene)}) {
    auto found = facts.found.find(in);
    if (found == facts.found.end()) continue;
    auto object = found->second.find(name);
    if (object != found->second.end()) return {in, &object->second};
  }
  return {};
}

std::string MakeKey(const std::string& scene, const std::string& object) {
  return Str(scene, "::", object);
}

const LevelLinks::HintDefinitionFacts* HintUnderKey(const LevelLinks::Facts& facts,
                                                    const std::string& key, std::string* path) {
  for (const auto& [resource, hint] : facts.hint_definitions) {
    if (hint.key != key) continue;
    if (path != nullptr) *path = resource;
    return &hint;
  }
  return nullptr;
}

LevelLinks::Fault FactFault(LevelLinks::Kind kind, const std::string& name,
                            const std::string& scene, const std::string& where, std::string why) {
  LevelLinks::Use use;
  use.kind = kind;
  use.name = name;
  use.graph = Str("scene ", scene);
  use.scene = scene;
  use.where = where;
  return {use, std::move(why)};
}

namespace {

// Why a use fails, or empty.
std::string CheckUse(const LevelLinks::Facts& facts, const LevelLinks::Use& use) {
  using Kind = LevelLinks::Kind;
  auto object_in = [&](const std::string& scene, const std::string& name) {
    auto found = facts.objects.find(scene);
    return found != facts.objects.end() && found->second.count(name) != 0;
  };
  switch (use.kind) {
    case Kind::kEvent:
      if (Has(facts.events_sent, use.name)) return {};
      if (auto developer = facts.events_only_by_developer.find(use.name);
          developer != facts.events_only_by_developer.end())
        return Str("is heard, but only a developer command sends it (", developer->second, ")");
      return "is heard, but nothing sends it";
    case Kind::kCustom:
      return Has(facts.custom_sent, use.name) ? "" : "is heard, but no graph sends it";
    case Kind::kCutscene:
      return facts.cutscenes.count(use.name) != 0 ? ""
                                                  : "is compared, but no scene has that cutscene";
    case Kind::kBlackboard:
      return Has(facts.blackboard_written, use.name) ? "" : "is read, but nothing writes it";
    case Kind::kItem:
      if (!Has(facts.items_given, use.name)) return "is used, but no pickup or graph gives it";
      return {};
    case Kind::kScene:
      return facts.scenes.count(use.name) != 0 ? ""
                                               : "is addressed, but the game has no such scene";
    case Kind::kTarget:
      if (facts.scenes.count(use.addressed) == 0)
        return Str("is addressed in '", use.addressed, "', which is no scene of the game");
      if (!object_in(use.addressed, use.name))
        return Str("is addressed, but scene '", use.addressed, "' has no object of that name");
      return {};
    case Kind::kObject:
      // An area runs with the game scene loaded beneath it: its objects are found there too.
      if (!object_in(use.scene, use.name) && !object_in(levels::kHubScene, use.name))
        return Str("is looked up, but neither '", use.scene, "' nor '", levels::kHubScene,
                   "' has an object of that name");
      return {};
    case Kind::kNeed: {
      Located at = Locate(facts, use.scene, use.name);
      if (at.object == nullptr) return {};  // the lookup's own fault
      const LevelLinks::ComponentFacts* component = ComponentOf(*at.object, use.need);
      if (component == nullptr)
        return Str("needs a ", NeedText(use.need), ", but the object in '", at.scene, "' has ",
                   at.object->components.empty() ? std::string("none (a bare stand-in)")
                                                 : Str("none (", ComponentList(*at.object), ")"));
      // What the frame gives is judged: a puzzle item the writer added has none of the
      // designer's level data (an object made whole by the writer is told as such).
      if (component->added && !at.object->frame.empty() &&
          DesignedComponentOf(*at.object, use.need) == nullptr &&
          IsOfType(component->type, "PuzzleItem"))
        return Str("needs a ", NeedText(use.need), ", which ", at.object->frame,
                   " does not give it: the scene writer adds a ", component->type,
                   " with no level data");
      if (use.field.empty()) return {};
      auto list = component->lists.find(use.field);
      if (list == component->lists.end() || list->second.empty())
        return Str("needs its ", component->type, "'s ", use.field, " filled, but in '", at.scene,
                   "' it is empty");
      return {};
    }
    case Kind::kHintTarget: {
      Located at = Locate(facts, use.scene, use.name);
      if (at.object == nullptr) return {};
      const std::string key = MakeKey(at.scene, use.name);
      if (HintUnderKey(facts, key) == nullptr)
        return Str("has no hint definition under the key '", key, "' the hint manager uses");
      return {};
    }
    case Kind::kHint: {
      const std::string key = MakeKey(use.addressed, use.name);
      return HintUnderKey(facts, key) != nullptr
                 ? ""
                 : Str("is addressed, but no hint definition has the key '", key, "'");
    }
    case Kind::kState: {
      const std::string key = MakeKey(use.addressed, use.name);
      return facts.state_keys.count(key) != 0
                 ? ""
                 : Str("is addressed, but no puzzle-state definition has the key '", key, "'");
    }
    case Kind::kPathLink: {
      Located at = Locate(facts, use.scene, use.name);
      if (at.object == nullptr) return {};
      const LevelLinks::ComponentFacts* network = ComponentOf(*at.object, "PathSliderNetwork");
      if (network == nullptr) return {};  // the need's own fault
      auto links = network->lists.find("Links");
      size_t count = links != network->lists.end() ? links->second.size() : 0;
      if (use.index >= 0 && static_cast<size_t>(use.index) < count) return {};
      return Str("switches link ", use.index, ", but its PathSliderNetwork in '", at.scene,
                 "' has ", count, " links");
    }
    case Kind::kShake: {
      auto hub = facts.found.find(levels::kHubScene);
      bool helper = false;
      if (hub != facts.found.end()) {
        for (const auto& [name, object] : hub->second) {
          const LevelLinks::ComponentFacts* shaker = ComponentOf(object, "CameraShakeHelper");
          if (shaker == nullptr || ComponentOf(object, "CameraController") == nullptr) continue;
          helper = true;
          auto shakes = shaker->lists.find("Shakes");
          if (shakes == shaker->lists.end()) continue;
          for (const std::string& asset : shakes->second) {
            size_t slash = asset.rfind('/');
            if ((slash == std::string::npos ? asset : asset.substr(slash + 1)) == use.name)
              return {};
          }
        }
      }
      return helper ? "is played, but the camera's CameraShakeHelper lists no shake of that name"
                    : Str("is played, but no camera of '", levels::kHubScene,
                          "' carries a CameraShakeHelper beside its CameraController");
    }
    case Kind::kHintDefinition:
    case Kind::kHintLink:
    case Kind::kGiven:
    case Kind::kStandIn:
    case Kind::kUnloadable:
    case Kind::kUnheld:
    case Kind::kUnheard:
    case Kind::kOffFace:
    case Kind::kStateSet:  // (read with the item's starting state, below)
    case Kind::kCovered:
    case Kind::kUnhidden:
    case Kind::kOpenGate:
    case Kind::kUnreachedFace:
    case Kind::kAtOrigin:
    case Kind::kTrackless:
    case Kind::kArmed:  // (read with what the item lacks, below)
    case Kind::kUnsolvable:
    case Kind::kPresumption:
    case Kind::kNeverFlagged:
    case Kind::kHintSet:  // (read with the hint's sets, in the hints' checks)
    case Kind::kLinkCovered:
      break;
  }
  return {};
}

// Every item given has a definition, one giver (unless a reason is listed) and a taker (unless
// it is only looked at).
void CheckItems(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  std::map<std::string, std::string> takers;
  std::set<std::string> used;
  for (const LevelLinks::Use& use : facts.uses) {
    if (use.kind != LevelLinks::Kind::kItem) continue;
    used.insert(use.name);
    if (use.takes) takers.emplace(use.name, Str(use.graph, " ", use.where));
  }
  std::set<std::string> named = used;
  for (const auto& [item, givers] : facts.givers) named.insert(item);
  for (const std::string& item : named) {
    auto givers = facts.givers.find(item);
    const std::string where = givers != facts.givers.end() && !givers->second.empty()
                                  ? givers->second.front()
                                  : std::string("(its uses)");
    if (!facts.item_definitions.empty() && facts.item_definitions.count(item) == 0)
      faults.push_back(FactFault(LevelLinks::Kind::kGiven, item, "(all)", where,
                                 "has no inventory definition (resources/Inventory)"));
    if (givers == facts.givers.end()) continue;
    if (givers->second.size() > 1 && ReasonFor(kSeveralGivers, item) == nullptr) {
      std::string list;
      for (const std::string& giver : givers->second) list += (list.empty() ? "" : "; ") + giver;
      faults.push_back(FactFault(LevelLinks::Kind::kGiven, item, "(all)", where,
                                 Str("is given by ", givers->second.size(), ": ", list)));
    }
    if (takers.count(item) == 0 && ReasonFor(kExamineOnly, item) == nullptr)
      faults.push_back(FactFault(LevelLinks::Kind::kGiven, item, "(all)", where,
                                 "is given, but no receiver expects it and no step takes it"));
  }
}

// An object the writer made for a bound name, with no component at all, is reported unless
// the table says why it is enough.
void CheckStandIns(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  std::set<std::pair<std::string, std::string>> told;
  for (const LevelLinks::Use& use : facts.uses) {
    if (use.kind != LevelLinks::Kind::kObject || use.where.rfind("binding ", 0) != 0) continue;
    Located at = Locate(facts, use.scene, use.name);
    if (at.object == nullptr || at.object->hand_made || !at.object->components.empty()) continue;
    if (!told.insert({at.scene, use.name}).second) continue;
    bool listed = std::any_of(std::begin(kStandIns), std::end(kStandIns), [&](const StandIn& s) {
      return use.name == s.name && (*s.scene == 0 || at.scene == s.scene);
    });
    if (listed) continue;
    LevelLinks::Fault fault{use, Str("is a stand-in the scene writer made in '", at.scene,
                                     "': an empty object at the origin, that no frame gives")};
    fault.use.kind = LevelLinks::Kind::kStandIn;
    faults.push_back(fault);
  }
}

bool IsPuzzleItem(const LevelLinks::ObjectFacts& object) {
  return std::any_of(
      object.components.begin(), object.components.end(),
      [](const LevelLinks::ComponentFacts& c) { return IsOfType(c.type, "PuzzleItem"); });
}

// Each name the graphs bind or look up, where it is found, with the first use that binds it.
struct Bound {
  std::string scene;
  std::string name;
  const LevelLinks::ObjectFacts* object;
  const LevelLinks::Use* use;
};
std::vector<Bound> BoundObjects(const LevelLinks::Facts& facts) {
  using Kind = LevelLinks::Kind;
  std::vector<Bound> bound;
  std::set<std::pair<std::string, std::string>> seen;
  for (const LevelLinks::Use& use : facts.uses) {
    if (use.kind != Kind::kObject && use.kind != Kind::kNeed && use.kind != Kind::kHintTarget &&
        use.kind != Kind::kPathLink)
      continue;
    if (use.graph.rfind("scene ", 0) == 0) continue;
    Located at = Locate(facts, use.scene, use.name);
    if (at.object == nullptr || !seen.insert({at.scene, use.name}).second) continue;
    bound.push_back({at.scene, use.name, at.object, &use});
  }
  return bound;
}

// The frame a designer edits for a scene's object.
std::string FrameOf(const LevelLinks::Facts& facts, const std::string& scene) {
  auto frame = facts.frames.find(scene);
  return frame != facts.frames.end() ? frame->second : Str("the frame of ", scene);
}

// Where a fault on a scene's object is told ("file:name") and the frame that holds it, to edit.
std::pair<std::string, std::string> PlaceOf(const LevelLinks::Facts& facts,
                                            const std::string& scene, const std::string& name) {
  Located at = Locate(facts, scene, name);
  return {Str(at.object != nullptr ? at.object->file : scene, ":", name),
          at.object != nullptr && !at.object->frame.empty() ? at.object->frame
                                                            : FrameOf(facts, scene)};
}

// A bound name the writer made alone, of a kind a player touches: the frame that should hold it
// is named (a renamed object shows so).
void CheckUnheld(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  for (const Bound& b : BoundObjects(facts)) {
    if (b.object->hand_made || b.object->components.empty()) continue;  // bare: a stand-in
    if (OffFaceRow(b.scene, b.name) != nullptr) continue;
    bool touched = false;
    std::string kinds;
    for (const LevelLinks::ComponentFacts& component : b.object->components) {
      touched = touched || IsTouchedKind(component.type);
      kinds += (kinds.empty() ? "" : ", ") + component.type;
    }
    if (!touched) continue;
    LevelLinks::Fault fault{
        *b.use, Str("is bound, but no frame or prefab holds it: the scene "
                    "writer makes it alone (",
                    kinds, ") in '", b.scene, "', at no place a player reaches; add it to ",
                    FrameOf(facts, b.scene))};
    fault.use.kind = LevelLinks::Kind::kUnheld;
    faults.push_back(fault);
  }
}

// A receiver of an item the game gives, whose drops nothing hears: the drop shows as valid
// and nothing comes of it.
void CheckUnheard(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  std::set<std::string> heard_anywhere;
  for (const auto& [scene, names] : facts.receivers_heard)
    heard_anywhere.insert(names.begin(), names.end());
  for (const auto& [scene, objects] : facts.found) {
    auto heard = facts.receivers_heard.find(scene);
    for (const auto& [name, object] : objects) {
      const LevelLinks::ComponentFacts* receiver =
          ComponentOf(object, "PuzzleItemReceiveInventory");
      if (receiver == nullptr) continue;
      if (heard != facts.receivers_heard.end() && heard->second.count(name) != 0) continue;
      // The game scene's receivers are found from every area's graphs too.
      if (scene == levels::kHubScene && heard_anywhere.count(name) != 0) continue;
      auto expected = receiver->lists.find("ExpectedItems");
      if (expected == receiver->lists.end()) continue;
      for (const std::string& item : expected->second) {
        if (!Has(facts.items_given, item)) continue;
        faults.push_back(
            FactFault(LevelLinks::Kind::kUnheard, name, scene,
                      Str(object.file, ":", name, "#", receiver->type),
                      Str("expects '", item,
                          "', which the game gives, but no graph, stand or place item "
                          "hears its drops: the drop shows as valid and nothing comes of it (",
                          object.frame.empty() ? FrameOf(facts, scene) : object.frame, ")")));
        break;
      }
    }
  }
}

// A bound puzzle item, pickup or receiver the frame places on no face a player reaches by
// touch from the area's first face; a listed one that is placed after all, or has a hint.
void CheckPlacement(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  for (const Bound& b : BoundObjects(facts)) {
    if (!b.object->placed_read || !IsPuzzleItem(*b.object)) continue;
    auto first = facts.first_faces.find(b.scene);
    const std::string from = first != facts.first_faces.end() ? first->second : "?";
    LevelLinks::Fault fault{*b.use, ""};
    fault.use.kind = LevelLinks::Kind::kOffFace;
    if (const OffFace* row = OffFaceRow(b.scene, b.name)) {
      const std::string key = MakeKey(b.scene, b.name);
      if (!b.object->face.empty())
        fault.why = Str("is listed as on no face a player reaches, but stands on '", b.object->face,
                        "': take its row out");
      else if (HintUnderKey(facts, key) != nullptr)
        fault.why = Str("is listed as on no face a player reaches (", row->why,
                        "), but a hint is offered on it (key '", key, "')");
      if (!fault.why.empty()) faults.push_back(fault);
      continue;
    }
    if (!b.object->face.empty() || !b.object->hand_made) continue;  // the writer's: told above
    fault.why = Str("stands on no face a player reaches by touch from '", from,
                    "' (no face reached holds it and shows it): place it in ",
                    b.object->frame.empty() ? FrameOf(facts, b.scene) : b.object->frame,
                    ", or list it with its reason");
    faults.push_back(fault);
  }
}

// Where the check finds the item a puzzle-state step sets: in the scene it addresses, or where
// its graph finds it.
Located StateTarget(const LevelLinks::Facts& facts, const LevelLinks::Use& use) {
  if (use.addressed.empty()) return Locate(facts, use.scene, use.name);
  auto scene = facts.found.find(use.addressed);
  if (scene == facts.found.end()) return {};
  auto object = scene->second.find(use.name);
  if (object == scene->second.end()) return {};
  return {use.addressed, &object->second};
}

// The state an item starts in, by the definition its puzzle item names, with that path; -1 when
// it names none the check read.
int StartState(const LevelLinks::Facts& facts, const LevelLinks::ObjectFacts& object,
               std::string* path = nullptr) {
  const LevelLinks::ComponentFacts* item = ComponentOf(object, "PuzzleItem");
  if (item == nullptr) return -1;
  auto definition = item->texts.find("StateDefinition");
  if (definition == item->texts.end()) return -1;
  auto start = facts.state_defaults.find(definition->second);
  if (start == facts.state_defaults.end()) return -1;
  if (path != nullptr) *path = definition->second;
  return start->second;
}

// Whether a pick may ever stop at the scene's item: it does not start disabled, or a step of the
// game's chains gives it another state (one it does not declare counts).
bool EverPickable(const LevelLinks::Facts& facts, const std::string& scene,
                  const std::string& name) {
  auto objects = facts.found.find(scene);
  if (objects == facts.found.end()) return true;
  auto object = objects->second.find(name);
  if (object == objects->second.end() || StartState(facts, object->second) != PuzzleItem::kDisabled)
    return true;
  return std::any_of(facts.uses.begin(), facts.uses.end(), [&](const LevelLinks::Use& use) {
    if (use.kind != LevelLinks::Kind::kStateSet || use.name != name ||
        use.index == PuzzleItem::kDisabled)
      return false;
    Located at = StateTarget(facts, use);
    return at.object == &object->second;
  });
}

// A touchable item that no touch on the faces a player reaches finds: on each face that holds and
// shows it, the ray at its touch point meets first an item a pick stops at (one that is ever
// more than disabled, and that the table does not name as its cover on purpose), or the face
// holds only the item it is a part of.
void CheckCovers(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  for (const auto& [scene, covers] : facts.covered) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<const LevelLinks::CoverFacts*>> by_item;
    for (const LevelLinks::CoverFacts& cover : covers) {
      std::vector<const LevelLinks::CoverFacts*>& faces = by_item[cover.item];
      if (faces.empty()) order.push_back(cover.item);
      faces.push_back(&cover);
    }
    auto intended = [&](const std::string& item, const std::string& by) {
      return std::any_of(
          std::begin(kIntendedCovers), std::end(kIntendedCovers), [&](const IntendedCover& row) {
            return *row.item != 0 && scene == row.scene && item == row.item && by == row.by;
          });
    };
    for (const std::string& item : order) {
      if (!EverPickable(facts, scene, item)) continue;
      const LevelLinks::CoverFacts* first = nullptr;
      std::string first_by;
      bool found_alone = false;
      for (const LevelLinks::CoverFacts* cover : by_item[item]) {
        if (!cover->part_of.empty()) {
          if (first == nullptr) first = cover;
          continue;
        }
        auto by = std::find_if(cover->by.begin(), cover->by.end(), [&](const std::string& other) {
          return EverPickable(facts, scene, other) && !intended(item, other);
        });
        if (by == cover->by.end()) {
          found_alone = true;
          break;
        }
        if (first == nullptr) {
          first = cover;
          first_by = *by;
        }
      }
      if (found_alone || first == nullptr) continue;
      const auto [where, frame] = PlaceOf(facts, scene, item);
      std::string why =
          first_by.empty()
              ? Str("is a part of '", first->part_of, "', which the face '", first->face,
                    "' holds, but the face does not hold the part itself, so every touch passes "
                    "it: list it in the face's PuzzleObjects in ",
                    frame)
              : Str("cannot be touched: from the view of the face '", first->face,
                    "', the ray at its touch point meets the collider of '", first_by,
                    "' first, and a touch there goes to that item: place them apart in ", frame,
                    ", or list the cover with its reason");
      faults.push_back(FactFault(LevelLinks::Kind::kCovered, item, scene, where, std::move(why)));
    }
  }
}

// A moving item that, at one of its rests, covers a pick point of a child face of its face (the
// child's collider or a link's): a tap there goes to the item, so a double tap never reaches the
// camera, and a player who enters every child face so cannot get in. An item that is never more
// than disabled keeps its collider off and covers nothing.
void CheckLinkCovers(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  for (const auto& [scene, covers] : facts.link_covered) {
    // Once per item and point, at the first face that shows it so: faces that share one view
    // would tell the same cover again and again.
    std::vector<const LevelLinks::LinkCoverFacts*> first;
    std::map<std::pair<std::string, std::string>, int> others;
    for (const LevelLinks::LinkCoverFacts& cover : covers) {
      if (!EverPickable(facts, scene, cover.item)) continue;
      if (others.emplace(std::make_pair(cover.item, cover.pick), 0).second) {
        first.push_back(&cover);
      } else {
        ++others[{cover.item, cover.pick}];
      }
    }
    for (const LevelLinks::LinkCoverFacts* cover : first) {
      const auto [where, frame] = PlaceOf(facts, scene, cover->item);
      const std::string point =
          cover->pick == cover->child
              ? Str("the child face '", cover->child, "'")
              : Str("the link '", cover->pick, "' of the child face '", cover->child, "'");
      const int more = others[{cover->item, cover->pick}];
      faults.push_back(FactFault(
          LevelLinks::Kind::kLinkCovered, cover->item, scene, where,
          Str(cover->rest, " covers the pick point of ", point, " on the face '", cover->face, "'",
              more > 0 ? Str(" (and on ", more, " other faces)") : std::string(),
              ": from that face's view the ray through the point meets the item, which takes a "
              "tap there, so a double tap never reaches the face: place them apart in ",
              frame)));
    }
  }
}

// A pickup hides itself through its VisibilityController once taken; without one it stays in
// view after its item is in the inventory. (One the writer made alone is told as unheld.)
void CheckPickupsHide(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  for (const auto& [scene, objects] : facts.found) {
    for (const auto& [name, object] : objects) {
      if (!object.hand_made) continue;
      const LevelLinks::ComponentFacts* pickup = ComponentOf(object, "InventoryItemPickup");
      if (pickup == nullptr || ComponentOf(object, "VisibilityController") != nullptr) continue;
      faults.push_back(FactFault(
          LevelLinks::Kind::kUnhidden, name, scene, Str(object.file, ":", name, "#", pickup->type),
          Str("has no VisibilityController, so it stays in view once its item is taken (the game "
              "logs an error at each taking): give it one in ",
              object.frame.empty() ? FrameOf(facts, scene) : object.frame)));
    }
  }
}

// An item that the game's chains only ever activate, and that starts active: the chain that
// ends by activating it gates nothing, as a player can use it before.
void CheckOpenGates(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  struct Steps {
    const LevelLinks::Use* activates = nullptr;
    bool closes = false;  // a step sets it locked or disabled, or a state not declared
  };
  std::map<std::pair<std::string, std::string>, Steps> items;
  std::vector<std::pair<std::string, std::string>> order;
  for (const LevelLinks::Use& use : facts.uses) {
    if (use.kind != LevelLinks::Kind::kStateSet) continue;
    Located at = StateTarget(facts, use);
    if (at.object == nullptr) continue;
    auto [entry, added] = items.try_emplace({at.scene, use.name});
    if (added) order.push_back(entry->first);
    if (use.index == PuzzleItem::kActive) {
      if (entry->second.activates == nullptr) entry->second.activates = &use;
    } else {
      entry->second.closes = true;
    }
  }
  for (const auto& key : order) {
    const Steps& steps = items[key];
    if (steps.activates == nullptr || steps.closes) continue;
    const auto& [scene, name] = key;
    if (RowOf(kOpenGates, scene, name) != nullptr) continue;
    const LevelLinks::ObjectFacts& object = facts.found.at(scene).at(name);
    std::string definition;
    if (StartState(facts, object, &definition) != PuzzleItem::kActive) continue;
    LevelLinks::Fault fault{*steps.activates, ""};
    fault.use.kind = LevelLinks::Kind::kOpenGate;
    fault.why = Str(
        "is activated here, and by no step made locked or disabled, but its state '", definition,
        "' starts it active in '", scene,
        "', so the chain that ends here gates nothing: give it a state of its own that starts it "
        "locked or disabled in ",
        object.frame.empty() ? FrameOf(facts, scene) : object.frame,
        ", or list it with its reason");
    faults.push_back(fault);
  }
}

// A face that holds and shows a touchable item, that no chain of touches from the first face
// reaches: a player who pinches out of it, or continues a game saved there, never comes back.
void CheckTouchReach(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  for (const auto& [scene, faces] : facts.unreached_faces) {
    auto first = facts.first_faces.find(scene);
    const std::string from = first != facts.first_faces.end() ? first->second : "?";
    for (const auto& [face, item] : faces) {
      if (RowOf(kNeverStoodOn, scene, face) != nullptr) continue;
      faults.push_back(FactFault(
          LevelLinks::Kind::kUnreachedFace, face, scene, Str(scene, ":", face, "#Face"),
          Str("holds the touchable item '", item, "', but no chain of child faces, faces on its "
              "layer and face links from '", from, "' reaches it: a player who pinches out of it "
              "or continues a game saved there never comes back to it; list it in a reached "
              "face's ChildFaces (with a FaceLink in that face's view) in ", FrameOf(facts, scene),
              ", or list it with its reason")));
    }
  }
  // A listed face that a touch reaches after all, or that holds nothing touchable.
  for (const NeverStoodOn& row : kNeverStoodOn) {
    if (*row.name == 0) continue;
    auto faces = facts.unreached_faces.find(row.scene);
    const bool unreached =
        faces != facts.unreached_faces.end() &&
        std::any_of(faces->second.begin(), faces->second.end(),
                    [&](const auto& entry) { return entry.first == row.name; });
    if (!unreached && facts.first_faces.count(row.scene) != 0)
      faults.push_back(FactFault(LevelLinks::Kind::kUnreachedFace, row.name, row.scene,
                                 Str(row.scene, ":", row.name, "#Face"),
                                 "is listed as a face no touch leads to, but a touch reaches it "
                                 "or it holds nothing touchable: take its row out"));
  }
}

// A touchable item standing at the scene's origin that no face holds and shows: its frame gave it
// no place (one the check lists as on no face is told there).
void CheckOrigins(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  for (const auto& [scene, names] : facts.at_origin) {
    for (const std::string& name : names) {
      if (OffFaceRow(scene, name) != nullptr) continue;
      const auto [where, frame] = PlaceOf(facts, scene, name);
      faults.push_back(FactFault(
          LevelLinks::Kind::kAtOrigin, name, scene, where,
          Str("stands at the scene's origin on no face: no face holds and shows it, so no touch "
              "finds it: place it on the face it belongs to in ", frame)));
    }
  }
}

// A slider a drag cannot move: its frame gave it no axis or no length.
void CheckTracks(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  for (const auto& [scene, sliders] : facts.trackless) {
    for (const auto& [name, lacks] : sliders) {
      const auto [where, frame] = PlaceOf(facts, scene, name);
      faults.push_back(FactFault(
          LevelLinks::Kind::kTrackless, name, scene, where,
          Str("has ", lacks, " to slide along, so a drag cannot move it: give it its track in ",
              frame)));
    }
  }
}

// An item a graph's step arms (a call on its component, its state made active) or whose hint
// it makes available, whose level data gives a player no way to solve it: the step waits for a
// solve that never comes, and the hint stays offered. Told once per item, at the first such
// step.
void CheckUnsolvable(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  using Kind = LevelLinks::Kind;
  std::set<std::pair<std::string, std::string>> told;
  for (const LevelLinks::Use& use : facts.uses) {
    const char* what = nullptr;
    if ((use.kind == Kind::kHintTarget || use.kind == Kind::kHint) && use.index == 1)
      what = "has its hint made available here";
    else if (use.kind == Kind::kStateSet && use.index == PuzzleItem::kActive)
      what = "is made active here";
    else if (use.kind == Kind::kArmed)
      what = "is armed here";
    if (what == nullptr) continue;
    const Located at = Locate(facts, use.addressed.empty() ? use.scene : use.addressed, use.name);
    if (at.object == nullptr) continue;
    auto scene = facts.unsolvable.find(at.scene);
    if (scene == facts.unsolvable.end()) continue;
    auto item = scene->second.find(use.name);
    if (item == scene->second.end()) continue;
    if (use.kind == Kind::kArmed && use.need != item->second.component) continue;
    if (!told.emplace(at.scene, use.name).second) continue;
    const auto [where, frame] = PlaceOf(facts, at.scene, use.name);
    LevelLinks::Fault fault{use, Str(what, ", but its level data gives a player no way to solve it (",
                                     item->second.lacks, " in ", where, "): give it one in ",
                                     frame)};
    fault.use.kind = Kind::kUnsolvable;
    faults.push_back(std::move(fault));
  }
}

}  // namespace

const char* LevelLinks::KindName(Kind kind) {
  switch (kind) {
    case Kind::kEvent:
      return "cross-scene event";
    case Kind::kCustom:
      return "custom event";
    case Kind::kCutscene:
      return "cutscene";
    case Kind::kBlackboard:
      return "blackboard entry";
    case Kind::kItem:
      return "item";
    case Kind::kScene:
      return "scene";
    case Kind::kTarget:
      return "cross-scene target";
    case Kind::kObject:
      return "object";
    case Kind::kNeed:
      return "object acted on";
    case Kind::kHintTarget:
      return "hint target";
    case Kind::kHint:
      return "cross-scene hint";
    case Kind::kState:
      return "cross-scene puzzle state";
    case Kind::kPathLink:
      return "path network";
    case Kind::kShake:
      return "camera shake";
    case Kind::kPresumption:
      return "hint presumption";
    case Kind::kHintSet:
      return "hint set";
    case Kind::kNeverFlagged:
      return "hint flag";
    case Kind::kHintDefinition:
      return "hint definition";
    case Kind::kHintLink:
      return "hint link";
    case Kind::kGiven:
      return "item given";
    case Kind::kStandIn:
      return "stand-in";
    case Kind::kUnloadable:
      return "written file";
    case Kind::kUnheld:
      return "bound object";
    case Kind::kUnheard:
      return "receiver";
    case Kind::kOffFace:
      return "placed object";
    case Kind::kStateSet:
      return "puzzle state set";
    case Kind::kCovered:
      return "touchable item";
    case Kind::kUnhidden:
      return "pickup";
    case Kind::kOpenGate:
      return "gated item";
    case Kind::kUnreachedFace:
      return "face";
    case Kind::kAtOrigin:
      return "unplaced item";
    case Kind::kTrackless:
      return "slider";
    case Kind::kArmed:
      return "armed item";
    case Kind::kUnsolvable:
      return "unsolvable item";
    case Kind::kLinkCovered:
      return "moving item";
  }
  return "?";
}

std::string LevelLinks::Fault::Describe() const {
  return Str(use.scene, " / ", use.graph, ": ", use.where, ": ", KindName(use.kind), " '", use.name,
             "' ", why);
}

std::vector<LevelLinks::Fault> LevelLinks::Check(const Facts& facts) {
  // A file the game refuses holds none of what the rest is checked against: told first.
  std::vector<Fault> faults = facts.unloadable;
  for (const Use& use : facts.uses) {
    std::string why = CheckUse(facts, use);
    if (!why.empty()) faults.push_back({use, why});
  }
  CheckItems(facts, faults);
  CheckHints(facts, faults);
  CheckPresumptions(facts, faults);
  CheckHintFlags(facts, faults);
  CheckHintSets(facts, faults);
  CheckStandIns(facts, faults);
  CheckUnheld(facts, faults);
  CheckUnheard(facts, faults);
  CheckPlacement(facts, faults);
  CheckCovers(facts, faults);
  CheckLinkCovers(facts, faults);
  CheckPickupsHide(facts, faults);
  CheckOpenGates(facts, faults);
  CheckTouchReach(facts, faults);
  CheckOrigins(facts, faults);
  CheckTracks(facts, faults);
  CheckUnsolvable(facts, faults);
  return faults;
}

}  // namespace cindral::app
