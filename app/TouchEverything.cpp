#include "app/TouchEverything.h"

#include "app/SceneObjectNames.h"
#include "app/TouchEverythingOpen.h"

#include <algorithm>
#include <filesystem>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/OneLine.h"
#include "engine/base/RegularFile.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSearch.h"
#include "game/camera/Face.h"
#include "game/camera/FaceReach.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/platform/autoplay/AutoPlayRunner.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral::app {

namespace fs = std::filesystem;
using engine::Str;

namespace {

constexpr const char* kLead = "Touch everything: ";

// A curve slider reads its two grips by the rays of the fingers on it: the grips stand behind it.
constexpr const char* kDragonCurveGrip =
    "a grip of a curve slider: the slider in front of it takes the touches there and tells by "
    "each finger's ray which of its grips the finger is on, so no touch is handed to the grip "
    "itself";
// The touchable items of the frames that no touch of a player reaches in this level data, each
// with the reason the game has for it.
constexpr TouchTableRow kUntouched[] = {
    // The kitchen, the art room and the maritime area.
    {"Kitchen", "KIT_Funnel",
     "the object named like the bottle's reward starts locked, no graph hears its locked touch, "
     "and the reward's message puts it to sleep: no state of it takes a touch"},
    {"ArtRoom", "DOL_ArtLinkRing",
     "the art room's own object of the doll's house's linked ring's name starts asleep, and the "
     "art room's graph only puts it to sleep again; the ring its drop wakes is the doll's house's"},
    {"Maritime", "MAR_SubmarineValveC",
     "only the submarine logbook pickup's unsolve wakes it, and nothing in this level data "
     "unsolves a pickup; the submarine's final check starts from valve E as well"},
    // The Japanese area.
    {"Japan", "DragonCurveSliderGrip1", kDragonCurveGrip},
    {"Japan", "DragonCurveSliderGrip2", kDragonCurveGrip},
    {"Japan", "DragonWatchedPuzzleAGrip1", kDragonCurveGrip},
    {"Japan", "DragonWatchedPuzzleAGrip2", kDragonCurveGrip},
};

std::string KeyOf(const std::string& scene, const std::string& object) {
  return scene + "/" + object;
}

std::string SceneNameOf(const engine::GameObject& object) {
  engine::Scene* scene = object.GetScene();
  return scene != nullptr ? scene->Name() : std::string("(none)");
}

// A checkpoint's name as part of a folder's name.
std::string FolderLabel(const std::string& name) {
  std::string label;
  for (char c : name) label += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return label.substr(0, 60);
}

// Whether a written object's components make it touchable: a puzzle item and a type that
// answers touches.
bool TouchableComponents(const nlohmann::json& components) {
  const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  const engine::TypeInfo* puzzle_item = registry.Find("PuzzleItem");
  bool item = false, answers = false;
  if (!components.is_array() || puzzle_item == nullptr) return false;
  for (const nlohmann::json& component : components) {
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
      continue;
    const engine::TypeInfo* type = registry.Find(component["type"].get<std::string>());
    if (type == nullptr) continue;
    item = item || type->IsA(puzzle_item);
    answers = answers || AutoPlayToucher::AnswersTouches(*type);
  }
  return item && answers;
}

std::optional<nlohmann::json> ReadJson(const fs::path& path) {
  std::string text;
  if (!engine::ReadRegularFile(path.string(), text)) return std::nullopt;
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

// The first error line of a log, and its warnings (but the run's own line about its errors),
// each without its level.
struct LogFindings {
  std::string first_error;
  std::vector<std::string> warnings;
};
LogFindings FindingsIn(const fs::path& log) {
  LogFindings findings;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (size_t at = line.find("[error] "); at != std::string::npos) {
      if (findings.first_error.empty()) findings.first_error = line.substr(at + 8);
    } else if (size_t warn = line.find("[warning] "); warn != std::string::npos) {
      std::string text = line.substr(warn + 10);
      if (text.rfind("The run logged ", 0) != 0) findings.warnings.push_back(std::move(text));
    }
  }
  return findings;
}

}  // namespace

bool WriteTouchResults(const std::string& path, const std::string& place,
                       const std::vector<AutoPlayTouchOutcome>& outcomes) {
  nlohmann::json list = nlohmann::json::array();
  for (const AutoPlayTouchOutcome& outcome : outcomes)
    list.push_back({{"place", outcome.place},
                    {"scene", outcome.scene},
                    {"object", outcome.object},
                    {"gesture", outcome.gesture},
                    {"taken", outcome.taken},
                    {"gone", outcome.gone},
                    {"why", outcome.why}});
  nlohmann::json text = {{"place", place}, {"outcomes", std::move(list)}};
  return engine::FileUtil::WriteFileAtomic(path, text.dump(1) + "\n");
}

std::optional<TouchResults> ReadTouchResults(const std::string& path, std::string* why) {
  std::optional<nlohmann::json> json = ReadJson(path);
  if (!json) {
    *why = Str("'", path, "' cannot be read as JSON");
    return std::nullopt;
  }
  if (!json->is_object() || !json->contains("outcomes") || !(*json)["outcomes"].is_array()) {
    *why = Str("'", path, "' holds no touch results");
    return std::nullopt;
  }
  TouchResults results;
  results.place = json->value("place", std::string());
  for (const nlohmann::json& each : (*json)["outcomes"]) {
    if (!each.is_object()) continue;
    AutoPlayTouchOutcome outcome;
    outcome.place = each.value("place", std::string());
    outcome.scene = each.value("scene", std::string());
    outcome.object = each.value("object", std::string());
    outcome.gesture = each.value("gesture", std::string());
    outcome.taken = each.value("taken", false);
    outcome.gone = each.value("gone", false);
    outcome.why = each.value("why", std::string());
    results.outcomes.push_back(std::move(outcome));
  }
  return results;
}

std::vector<TouchableItem> TouchableItemsOfFrames(const std::string& content_dir) {
  std::vector<TouchableItem> items;
  std::error_code ec;
  std::map<std::string, fs::path> written;  // scene -> its written file
  for (fs::recursive_directory_iterator it(fs::path(content_dir) / "streaming", ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (engine::EndsWith(name, ".scene.json"))
      written.emplace(name.substr(0, name.size() - std::string(".scene.json").size()), it->path());
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(content_dir) / "frames", ec)) {
    const std::string name = entry.path().filename().string();
    if (!engine::EndsWith(name, ".frame.json")) continue;
    const std::string scene = name.substr(0, name.size() - std::string(".frame.json").size());
    auto file = written.find(scene);
    std::optional<nlohmann::json> frame = ReadJson(entry.path());
    std::optional<nlohmann::json> json =
        file != written.end() ? ReadJson(file->second) : std::nullopt;
    if (!frame || !json || !frame->is_object() || !json->is_object()) continue;
    std::set<std::string> framed;
    if (frame->contains("objects")) CollectObjectNames((*frame)["objects"], framed);
    std::set<std::string> seen;
    if (json->contains("objects"))
      ForEachSceneObject((*json)["objects"], [&](const nlohmann::json& object) {
        const std::string object_name = object.value("name", std::string());
        if (framed.count(object_name) != 0 && object.contains("components") &&
            TouchableComponents(object["components"]) && seen.insert(object_name).second)
          items.push_back({scene, object_name});
      });
  }
  std::sort(items.begin(), items.end());
  return items;
}

const char* UntouchedReason(const std::string& scene, const std::string& object) {
  return ReasonIn(kUntouched, scene, object);
}

const char* NotYetTouchedReason(const std::string& scene, const std::string& object) {
  return ReasonIn(kNotYetTouched, scene, object);
}

TouchEverythingSides::TouchEverythingSides(Options options) : options_(std::move(options)) {}

TouchEverythingSides::~TouchEverythingSides() = default;

bool TouchEverythingSides::Open(std::string* why) {
  if (std::string not_file = engine::NotARegularFile(options_.side_script, engine::IfMissing::kRefuse);
      !not_file.empty()) {
    *why = Str("the side processes' script '", options_.side_script, "' cannot be used: ", not_file);
    return false;
  }
  if (!ReadTable(why)) return false;
  universe_ = TouchableItemsOfFrames(options_.content_dir);
  if (universe_.empty()) {
    *why = Str("the frames under '", options_.content_dir, "' hold no touchable item");
    return false;
  }
  // The road's own touches are a player's too: each item one takes counts as touched.
  touch_observed_ =
      TouchInterface::TouchObserved().Add([this](engine::Object* sender, const engine::EventArgs&) {
        auto* receiver = dynamic_cast<TouchInterface*>(sender);
        if (receiver == nullptr) return;
        engine::GameObject* object = receiver->GetGameObject();
        if (object->GetComponent<PuzzleItem>() == nullptr) return;
        Record& record = records_[KeyOf(SceneNameOf(*object), object->Name())];
        if (record.taken || record.by_road) return;
        record.by_road = true;
        ++road_touched_;
      });
  fs::path table(options_.table_file);
  sides_dir_ = (table.parent_path() / (table.stem().string() + "-sides")).string();
  std::error_code ec;
  fs::create_directories(sides_dir_, ec);
  if (ec) {
    *why = Str("the side processes' folder '", sides_dir_, "' cannot be made (", ec.message(), ")");
    return false;
  }
  return true;
}

std::string TouchEverythingSides::AreaOf(const std::string& scene) const {
  return scene == hub_scene_ || scene == "Game" ? AutoPlayRunner::kHubAreaName : scene;
}

void TouchEverythingSides::Poll(const AutoPlayRunner& runner) {
  CindralController* controller = CindralController::Instance();
  if (hub_scene_.empty() && controller != nullptr)
    if (engine::Scene* scene = controller->GetGameObject()->GetScene()) hub_scene_ = scene->Name();
  // An area entered is a moment of its own: the slot then is the last save, which holds the
  // area as the road finds it (its first items, before any checkpoint of its own).
  const std::string area = controller != nullptr && controller->IsInSubLevel()
                               ? controller->CurrentAreaSceneName()
                               : std::string();
  if (area != area_now_) {
    area_now_ = area;
    if (!area.empty()) Moment(Str("the entry into ", area), area);
  }
  const std::vector<AutoPlayCheckpoint>& reached = runner.Checkpoints();
  for (; checkpoints_seen_ < reached.size(); ++checkpoints_seen_)
    Moment(Str("'", reached[checkpoints_seen_].name, "'"), reached[checkpoints_seen_].area);
  CopyWhenWritten();
  Reap(false);
  StartWaiting();
}

void TouchEverythingSides::CopyWhenWritten() {
  bool wanted = false;
  for (const std::unique_ptr<Side>& side : visit_) wanted = wanted || !side->copied;
  SaveManager* saves = SaveManager::Instance();
  // A save asked for is written in a later frame: the copy is of that one. Then the writer is
  // waited for here, so that what is copied is the same whatever the machine's speed.
  if (!wanted || saves == nullptr || saves->IsSaveRequested()) return;
  while (saves->IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  for (const std::unique_ptr<Side>& side : visit_)
    if (!side->copied) side->copied = Copy(*side);
}

void TouchEverythingSides::Moment(const std::string& moment, const std::string& place) {
  if (place != visit_place_) {
    EndVisit();
    visit_place_ = place;
  }
  const std::string scene_name = place == AutoPlayRunner::kHubAreaName ? hub_scene_ : place;
  engine::Scene* scene = engine::SceneManager::GetSceneByName(scene_name);
  if (scene == nullptr || !scene->IsLoaded()) return;
  // What a side from this moment could be for: the items awake that stand on a face a player
  // who continues the slot reaches by touch (from the place's first face, where the way in
  // leads; the face unlocked now) and that the road's earlier processes' sides did not take nor
  // try. Only the road's own states decide it, never how far the sides have come, so the same
  // road brings the same sides on any machine. A side starts as a player who continued does, at
  // the place's entrance: what only a graph's camera move reaches is touched where a side's own
  // touches make that move.
  Openings(moment, place);
  Face* first = LevelSceneInfo::FirstFaceOf(*scene);
  if (first == nullptr) return;
  const FaceReach reach({first}, scene);
  CindralController* controller = CindralController::Instance();
  Face* shown = controller != nullptr ? controller->CurrentFace() : nullptr;
  if (shown != nullptr && shown->GetGameObject()->GetScene() != scene) shown = nullptr;
  std::vector<Face*> faces;
  for (engine::GameObject* root : scene->GetRootGameObjects())
    for (Face* each : root->GetComponentsInChildren<Face>(true)) faces.push_back(each);
  std::set<std::string> awake;
  for (engine::GameObject* root : scene->GetRootGameObjects())
    for (PuzzleItem* item : root->GetComponentsInChildren<PuzzleItem>(false)) {
      engine::GameObject* object = item->GetGameObject();
      if (object->GetComponent<PuzzleItem>() != item || !AutoPlayToucher::IsAwake(*item) ||
          !AutoPlayToucher::IsTouchable(*object))
        continue;
      const std::string key = KeyOf(scene_name, object->Name());
      Record& seen = records_[key];
      seen.awake = true;
      Face* face = reach.FaceShowing(*object);
      const bool reachable = face != nullptr && !face->IsLocked();
      seen.reachable = seen.reachable || reachable;
      if (!reachable && seen.face.empty()) {
        // The face it stands on: the one shown, else the first of the place's faces that holds
        // it and shows it (a face that takes every object is the last choice).
        Face* holder = shown != nullptr && FaceHolding({shown}, *object) != nullptr &&
                               FaceReach::Shows(*shown, FaceReach::TouchPoint(*object))
                           ? shown
                           : nullptr;
        for (int pass = 0; pass < 2 && holder == nullptr; ++pass)
          for (Face* each : faces)
            if (each->ContainsAllObjects() == (pass == 1) &&
                FaceHolding({each}, *object) != nullptr &&
                FaceReach::Shows(*each, FaceReach::TouchPoint(*object))) {
              holder = each;
              break;
            }
        if (holder != nullptr) seen.face = holder->GetGameObject()->Name();
      }
      auto earlier = carried_.find(key);
      if (earlier != carried_.end() &&
          (earlier->second.taken || earlier->second.tries >= kMostTries))
        continue;
      if (reachable) awake.insert(key);
    }
  if (awake.empty()) return;
  auto side = std::make_unique<Side>();
  side->checkpoint = moment;
  side->place = place;
  side->meant = std::move(awake);
  side->folder =
      (fs::path(sides_dir_) / Str("moment-", ++moments_, "-", FolderLabel(moment))).string();
  visit_.push_back(std::move(side));
}

void TouchEverythingSides::Openings(const std::string& moment, const std::string& place) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) return;
  for (const TouchOpening& opening : kOpenings) {
    if (place != opening.from) continue;
    bool holds = true;
    for (const char* const* held = opening.held; holds && *held != nullptr; ++held) {
      const InventoryEntry* entry = inventory->FindItem(*held);
      holds = entry != nullptr && entry->held_state == InventoryEntry::kHeld;
    }
    if (!holds || opening.first[0] == nullptr) continue;
    // Its first touch awake now, where it stands (the hub or the place walked).
    bool awake = false;
    for (const std::string& scene_name :
         {hub_scene_, std::string(opening.walk), std::string(opening.from)}) {
      engine::Scene* scene = engine::SceneManager::GetSceneByName(scene_name);
      engine::GameObject* object =
          scene != nullptr && scene->IsLoaded() ? engine::FindInScene(scene, opening.first[0])
                                                : nullptr;
      PuzzleItem* item = object != nullptr ? object->GetComponent<PuzzleItem>() : nullptr;
      if (item != nullptr) {
        awake = AutoPlayToucher::IsAwake(*item);
        break;
      }
    }
    if (!awake) continue;
    // For the items no side has taken or tried, and none of this process is meant for.
    std::set<std::string> meant;
    for (const char* const* object = opening.items; *object != nullptr; ++object) {
      const std::string key = KeyOf(opening.walk, *object);
      auto earlier = carried_.find(key);
      if (meant_.count(key) != 0 ||
          (earlier != carried_.end() &&
           (earlier->second.taken || earlier->second.tries >= kMostTries)))
        continue;
      bool planned = false;
      for (const std::unique_ptr<Side>& side : visit_)
        planned = planned || (!side->first.empty() && side->meant.count(key) != 0);
      if (!planned) meant.insert(key);
    }
    if (meant.empty()) continue;
    auto side = std::make_unique<Side>();
    side->checkpoint = moment;
    side->place = opening.walk;
    side->meant = std::move(meant);
    for (const char* const* object = opening.first; *object != nullptr; ++object)
      side->first.emplace_back(*object);
    side->folder =
        (fs::path(sides_dir_) / Str("moment-", ++moments_, "-", FolderLabel(moment))).string();
    visit_.push_back(std::move(side));
  }
}

void TouchEverythingSides::EndVisit() {
  // The fewest moments of the visit whose awake items together are all it had awake, each
  // chosen for the most not yet covered (the later of two as good: the road has come further),
  // none for items a side of this process is already meant for.
  std::set<std::string> left;
  for (const std::unique_ptr<Side>& moment : visit_)
    for (const std::string& key : moment->meant)
      if (meant_.count(key) == 0) left.insert(key);
  std::vector<std::unique_ptr<Side>> moments = std::move(visit_);
  visit_.clear();
  // An opening's side is for items no moment shows awake: it is one of its own.
  for (std::unique_ptr<Side>& opening : moments)
    if (opening != nullptr && !opening->first.empty()) Queue(std::move(opening));
  while (!left.empty()) {
    size_t best = moments.size();
    size_t most = 0;
    for (size_t k = 0; k < moments.size(); ++k) {
      if (moments[k] == nullptr) continue;
      size_t covered = 0;
      for (const std::string& key : moments[k]->meant) covered += left.count(key);
      if (covered > 0 && covered >= most) {
        most = covered;
        best = k;
      }
    }
    if (best == moments.size()) break;
    std::unique_ptr<Side> chosen = std::move(moments[best]);
    std::set<std::string> meant;
    for (const std::string& key : chosen->meant)
      if (left.erase(key) != 0) meant.insert(key);
    chosen->meant = std::move(meant);
    Queue(std::move(chosen));
  }
  for (const std::unique_ptr<Side>& unchosen : moments) {
    if (unchosen == nullptr) continue;
    std::error_code ec;
    fs::remove_all(unchosen->folder, ec);
  }
}

void TouchEverythingSides::Queue(std::unique_ptr<Side> side) {
  side->number = ++planned_;
  const std::string folder =
      (fs::path(sides_dir_) / Str(side->number < 100 ? "0" : "", side->number < 10 ? "0" : "",
                                  side->number, "-", FolderLabel(side->checkpoint)))
          .string();
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (side->copied) fs::rename(side->folder, folder, ec);
  side->folder = folder;
  meant_.insert(side->meant.begin(), side->meant.end());
  // What the side is for, which it is handed, and which stays beside its findings.
  std::string meant;
  for (const std::string& key : side->meant) meant += key + "\n";
  fs::create_directories(folder, ec);
  engine::FileUtil::WriteFileAtomic((fs::path(folder) / "meant.txt").string(), meant);
  AutoPlayRunner::Log(Str(kLead, "side process ", side->number, " after ", side->checkpoint,
                          " in ", side->place, ", for ", side->meant.size(),
                          side->round > 0      ? " item(s) an earlier side from there left"
                          : side->first.empty() ? " item(s) awake there"
                                                : " item(s) an order the road does not play wakes",
                          side->first.empty()
                              ? std::string()
                              : Str(", touching first ", engine::Join(side->first, ", "))));
  sides_.push_back(std::move(side));
}

bool TouchEverythingSides::CopySlot(const fs::path& from, const std::string& folder,
                                    std::string* why) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  // The side plays on `data`; `slot` stays as the road saved it, to play the side again by.
  for (const char* copy : {"data", "slot"}) fs::create_directories(fs::path(folder) / copy, ec);
  for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !(engine::EndsWith(name, ".save") || name == "prefs.json"))
      continue;
    for (const char* copy : {"data", "slot"})
      if (!ec)
        fs::copy_file(entry.path(), fs::path(folder) / copy / name,
                      fs::copy_options::overwrite_existing, ec);
    if (ec) break;
  }
  if (ec) *why = Str("'", from.string(), "' could not be copied (", ec.message(), ")");
  return !ec;
}

bool TouchEverythingSides::Copy(Side& side) {
  std::string why;
  if (!CopySlot(engine::Application::PersistentDataPath(), side.folder, &why)) {
    engine::Log::Error(Str(AutoPlayRunner::kLogPrefix, kLead, "the slot for side process ",
                           side.number, ": ", why));
    side.started = true;  // never started: nothing to continue
  }
  return true;
}

void TouchEverythingSides::StartWaiting() {
  for (std::unique_ptr<Side>& next : follow_ups_) Queue(std::move(next));
  follow_ups_.clear();
  int running = 0;
  for (const std::unique_ptr<Side>& side : sides_) running += side->started && side->process.Running();
  for (const std::unique_ptr<Side>& side : sides_) {
    if (running >= options_.most_at_once) return;
    if (side->started || !side->copied) continue;
    side->started = true;
    ++sides_so_far_;
    std::vector<std::string> args = {ChildProcess::Self().string(),
                                     "autoplay",
                                     options_.side_script,
                                     "--startup",
                                     options_.startup_scene,
                                     "--data",
                                     (fs::path(side->folder) / "data").string(),
                                     "--dt",
                                     Str(options_.dt),
                                     "--max-seconds",
                                     Str(options_.side_seconds),
                                     "--touch-walk",
                                     side->place,
                                     "--touch-results",
                                     (fs::path(side->folder) / "touches.json").string(),
                                     "--touch-meant",
                                     (fs::path(side->folder) / "meant.txt").string()};
    if (!side->first.empty()) {
      args.push_back("--touch-first");
      args.push_back(engine::Join(side->first, ","));
    }
    if (options_.log_frames) args.push_back("--log-frames");
    std::string why;
    if (!side->process.Start(args, fs::path(side->folder) / "side.log", &why)) {
      engine::Log::Error(
          Str(AutoPlayRunner::kLogPrefix, kLead, "side process ", side->number, " ", why));
      continue;
    }
    ++running;
  }
}

void TouchEverythingSides::Reap(bool wait) {
  // By index: reading a side may plan another.
  for (size_t k = 0; k < sides_.size(); ++k) {
    Side* side = sides_[k].get();
    if (!side->started || !side->process.Running()) continue;
    std::optional<int> code = wait ? std::optional<int>(side->process.Wait()) : side->process.Poll();
    if (code) Read(*side, *code);
  }
}

void TouchEverythingSides::Read(Side& side, int code) {
  const fs::path folder(side.folder);
  const std::string lead =
      Str(kLead, "side process ", side.number, " after ", side.checkpoint, " in ", side.place);
  const LogFindings findings = FindingsIn(folder / "side.log");
  if (code != 0)
    engine::Log::Error(engine::OneLine(Str(
        AutoPlayRunner::kLogPrefix, lead, " ended with exit code ", code,
        findings.first_error.empty() ? std::string() : Str(", its first error: ", findings.first_error),
        " (its log: ", (folder / "side.log").string(), ")")));
  // What a side's touches make the game warn about is the road's to hear, once each.
  for (const std::string& warning : findings.warnings)
    if (warned_.insert(warning).second)
      engine::Log::Warning(
          engine::OneLine(Str(AutoPlayRunner::kLogPrefix, lead, " warned: ", warning)));
  std::string why;
  std::optional<TouchResults> results = ReadTouchResults((folder / "touches.json").string(), &why);
  if (!results) {
    engine::Log::Error(Str(AutoPlayRunner::kLogPrefix, lead, " left no findings: ", why));
    return;
  }
  int taken = 0;
  std::set<std::string> met;
  for (const AutoPlayTouchOutcome& outcome : results->outcomes) {
    const std::string key = KeyOf(outcome.scene, outcome.object);
    met.insert(key);
    Record& record = records_[key];
    if (record.taken) continue;
    if (outcome.taken) {
      record.taken = true;
      record.gesture = outcome.gesture;
      record.by = side.checkpoint;
      record.why.clear();
      ++taken;
      continue;
    }
    record.why = outcome.why;
  }
  for (const std::string& key : side.meant) {
    Record& record = records_[key];
    if (!record.taken) record.tries += 1;
    if (!record.taken && met.count(key) == 0) record.why = "the side process never met it";
  }
  // The items it was for that were asleep or off the screen when the walk came to them: its own
  // touches may have done that first (a lock opened before its handle was tried, a device
  // lowered with its buttons), and a player may touch them before those.
  std::set<std::string> gone;
  for (const AutoPlayTouchOutcome& outcome : results->outcomes) {
    const std::string key = KeyOf(outcome.scene, outcome.object);
    if (side.meant.count(key) != 0 && !records_[key].taken && outcome.gone)
      gone.insert(key);
  }
  AutoPlayRunner::Log(Str(lead, " ended with exit code ", code, ": ", taken,
                          " item(s) touched for the first time"));
  if (code == 0) FollowUp(side, gone);
}

void TouchEverythingSides::FollowUp(const Side& side, const std::set<std::string>& gone) {
  if (side.round >= kMostRounds) return;
  std::set<std::string> left;
  for (const std::string& key : side.meant)
    if (!records_[key].taken) left.insert(key);
  // Nothing taken: a walk for the same items would find the same, but one for those gone before
  // their turn alone goes to them first.
  if (!left.empty() && left.size() == side.meant.size()) left = gone;
  if (left.empty() || left.size() == side.meant.size()) return;
  auto next = std::make_unique<Side>();
  next->checkpoint = side.checkpoint;
  next->place = side.place;
  next->round = side.round + 1;
  next->first = side.first;
  next->meant = std::move(left);
  next->folder = (fs::path(sides_dir_) / Str("follow-up-", ++follow_ups_made_)).string();
  std::string why;
  if (!CopySlot(fs::path(side.folder) / "slot", next->folder, &why)) {
    engine::Log::Error(Str(AutoPlayRunner::kLogPrefix, kLead, "the slot of side process ",
                           side.number, " for its follow-up: ", why));
    return;
  }
  next->copied = true;
  follow_ups_.push_back(std::move(next));
}

bool TouchEverythingSides::ReadTable(std::string* why) {
  std::error_code ec;
  if (!fs::exists(options_.table_file, ec)) return true;
  if (std::string not_file = engine::NotARegularFile(options_.table_file, engine::IfMissing::kAllow);
      !not_file.empty()) {
    *why = Str("the touch table '", options_.table_file, "' cannot be used: ", not_file);
    return false;
  }
  std::optional<nlohmann::json> json = ReadJson(options_.table_file);
  if (!json || !json->is_object() || !json->contains("items") || !(*json)["items"].is_array()) {
    engine::Log::Warning(Str(AutoPlayRunner::kLogPrefix, kLead, "the touch table '",
                             options_.table_file, "' holds no table; it is started afresh"));
    return true;
  }
  sides_so_far_ = std::clamp(json->value("sides", 0), 0, 1000000);
  planned_ = std::clamp(json->value("planned", sides_so_far_), sides_so_far_, 1000000);
  for (const nlohmann::json& each : (*json)["items"]) {
    if (!each.is_object()) continue;
    Record record;
    record.taken = each.value("taken", false);
    record.gesture = each.value("gesture", std::string());
    record.by = each.value("by", std::string());
    record.why = each.value("why", std::string());
    record.tries = std::clamp(each.value("tries", 0), 0, 1000000);
    record.awake = each.value("awake", false);
    record.reachable = each.value("reachable", false);
    record.face = each.value("face", std::string());
    record.by_road = each.value("byRoad", false);
    records_[KeyOf(each.value("scene", std::string()), each.value("object", std::string()))] =
        std::move(record);
  }
  carried_ = records_;
  return true;
}

bool TouchEverythingSides::WriteTable() const {
  nlohmann::json items = nlohmann::json::array();
  for (const auto& [key, record] : records_) {
    const size_t slash = key.find('/');
    items.push_back({{"scene", key.substr(0, slash)},
                     {"object", slash == std::string::npos ? std::string() : key.substr(slash + 1)},
                     {"taken", record.taken},
                     {"gesture", record.gesture},
                     {"by", record.by},
                     {"why", record.why},
                     {"tries", record.tries},
                     {"awake", record.awake},
                     {"reachable", record.reachable},
                     {"face", record.face},
                     {"byRoad", record.by_road}});
  }
  nlohmann::json table = {
      {"sides", sides_so_far_}, {"planned", planned_}, {"items", std::move(items)}};
  return engine::FileUtil::WriteFileAtomic(options_.table_file, table.dump(1) + "\n");
}

void TouchEverythingSides::Finish(bool whole_run) {
  // The sides still waiting for their copy or a free place are played too: a slot copy of the
  // road's last moment is there once the writer is done.
  if (SaveManager* saves = SaveManager::Instance()) saves->FinishSaves();
  CopyWhenWritten();
  EndVisit();
  while (true) {
    StartWaiting();
    bool left = false;
    for (const std::unique_ptr<Side>& side : sides_)
      left = left || !side->started || side->process.Running();
    if (!left) break;
    // One at a time, so that the next waiting one starts as soon as a place is free.
    for (const std::unique_ptr<Side>& side : sides_)
      if (side->started && side->process.Running()) {
        Read(*side, side->process.Wait());
        break;
      }
  }
  if (!WriteTable())
    engine::Log::Error(Str(AutoPlayRunner::kLogPrefix, kLead, "the touch table '",
                           options_.table_file, "' could not be written"));
  // The account, per area in the order of the table's first item of it.
  std::vector<std::string> areas;
  std::map<std::string, std::vector<const TouchableItem*>> by_area;
  for (const TouchableItem& item : universe_) {
    const std::string area = AreaOf(item.scene);
    if (by_area[area].empty()) areas.push_back(area);
    by_area[area].push_back(&item);
  }
  int touched_all = 0, listed_all = 0, road_all = 0, open_all = 0;
  for (const TouchableItem& item : universe_) {
    auto record = records_.find(KeyOf(item.scene, item.object));
    const bool taken = record != records_.end() && record->second.taken;
    const bool by_road = record != records_.end() && record->second.by_road;
    touched_all += taken || by_road;
    road_all += by_road && !taken;
    listed_all += !(taken || by_road) && UntouchedReason(item.scene, item.object) != nullptr;
    open_all += !(taken || by_road) && UntouchedReason(item.scene, item.object) == nullptr &&
                NotYetTouchedReason(item.scene, item.object) != nullptr;
  }
  AutoPlayRunner::Log(Str(kLead, sides_so_far_, " side process(es) so far; ", touched_all, " of ",
                          universe_.size(), " touchable item(s) of the frames touched (",
                          road_all, " by the road's own touches alone), ", listed_all,
                          " listed untouched, ", open_all, " not yet touched"));
  for (const std::string& area : areas) {
    int touched = 0, listed = 0, open = 0;
    std::vector<std::string> never;
    for (const TouchableItem* item : by_area[area]) {
      auto record = records_.find(KeyOf(item->scene, item->object));
      const bool taken =
          record != records_.end() && (record->second.taken || record->second.by_road);
      const char* reason = UntouchedReason(item->scene, item->object);
      if (taken && reason != nullptr)
        engine::Log::Warning(Str(AutoPlayRunner::kLogPrefix, kLead, "'", item->object, "' in ",
                                 area, " is listed as one no touch reaches (", reason,
                                 "), but a side process touched it: take its row out"));
      const char* not_yet =
          reason == nullptr ? NotYetTouchedReason(item->scene, item->object) : nullptr;
      if (taken && not_yet != nullptr)
        engine::Log::Warning(Str(AutoPlayRunner::kLogPrefix, kLead, "'", item->object, "' in ",
                                 area, " is listed as one the mode does not reach yet (", not_yet,
                                 "), but it was touched: take its row out"));
      touched += taken;
      listed += !taken && reason != nullptr;
      open += !taken && not_yet != nullptr;
      if (taken || reason != nullptr) continue;
      // What the road's moments showed tells more than a side's last word.
      std::string why = "no side process met it";
      if (record != records_.end()) {
        const Record& r = record->second;
        if (!r.awake)
          why = "asleep at every moment of the road";
        else if (!r.reachable)
          why = r.face.empty()
                    ? std::string("awake only where no touch from the first face leads")
                    : Str("awake only on the face '", r.face,
                          "', which no touch from the first face leads to (a graph's camera move "
                          "alone brought the road there)");
        else if (!r.why.empty())
          why = r.why;
      }
      if (not_yet != nullptr) {
        if (whole_run)
          engine::Log::Warning(Str(AutoPlayRunner::kLogPrefix, kLead, "in ", area,
                                   " not yet touched (open): '", item->object, "' (", not_yet,
                                   "; this run: ", why, ")"));
        continue;
      }
      never.push_back(Str("'", item->object, "' (", why, ")"));
    }
    AutoPlayRunner::Log(Str("Touched ", area, std::string(area.size() < 10 ? 10 - area.size() : 1, ' '),
                            touched, " of ", by_area[area].size(), " touchable item(s), ",
                            listed, " listed untouched, ", open, " not yet touched"));
    // The game played whole: each item no side touched, and no row gives a reason for, is one a
    // player can touch (or the level data lost its way to it) that the mode never reached.
    if (!whole_run) continue;
    for (const std::string& item : never)
      engine::Log::Error(engine::OneLine(
          Str(AutoPlayRunner::kLogPrefix, kLead, "in ", area, " never touched: ", item)));
  }
  // Touched, but only from where a graph's camera move had put the player: one who pinched out
  // of there, or continued the game, has no touch back to it.
  std::string graph_only;
  int graph_only_all = 0;
  for (const std::string& area : areas) {
    int count = 0;
    for (const TouchableItem* item : by_area[area]) {
      auto record = records_.find(KeyOf(item->scene, item->object));
      if (record == records_.end()) continue;
      const Record& r = record->second;
      count += r.taken && r.awake && !r.reachable;
    }
    graph_only += Str(graph_only.empty() ? "" : ", ", area, " ", count);
    graph_only_all += count;
  }
  AutoPlayRunner::Log(Str(kLead, graph_only_all,
                          " touched item(s) were awake only on faces that a graph's camera move "
                          "alone leads to, never on one a touch from the place's first face "
                          "reaches: ",
                          graph_only));
}

}  // namespace cindral::app
