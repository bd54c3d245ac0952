#include "game/platform/autoplay/AutoPlayScriptFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>

#include "engine/base/FolderBounds.h"
#include "engine/base/Log.h"
#include "engine/base/NearestName.h"
#include "engine/base/OneLine.h"
#include "engine/base/RegularFile.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/platform/autoplay/AutoPlayAreaLog.h"
#include "game/platform/autoplay/AutoPlayRunner.h"
#include "game/platform/autoplay/RegisterAutoPlayTypes.h"
#include "game/save/SaveManager.h"

namespace cindral {

namespace {

using nlohmann::json;

// Reads an optional member of the expected kind; false (with the reason) when it has another.
bool ReadString(const json& object, const char* key, std::string& out, const std::string& where,
                std::string* error) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) {
    *error = engine::Str(where, ": \"", key, "\" must be a text");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool ReadSeconds(const json& object, const char* key, float& out, const std::string& where,
                 std::string* error) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0 ||
      it->get<double>() > 1e6) {
    *error = engine::Str(where, ": \"", key, "\" must be a number of seconds from 0 to 1000000");
    return false;
  }
  out = it->get<float>();
  return true;
}

bool ReadKind(const json& step, int& kind, const std::string& where, std::string* error) {
  auto it = step.find("kind");
  if (it == step.end()) {
    *error = engine::Str(where, ": a step needs a \"kind\"");
    return false;
  }
  if (it->is_number_integer()) {
    // Out-of-range numbers stay unknown kinds rather than wrapping into known ones.
    auto value = it->get<int64_t>();
    kind = value < -1000 || value > 1000 ? 0 : static_cast<int>(value);
    return true;
  }
  if (it->is_string()) {
    const std::string& name = it->get_ref<const std::string&>();
    if (name == "FocusFace")
      kind = static_cast<int>(AutoPlayStepKind::kFocusFace);
    else if (name == "ParentFace")
      kind = static_cast<int>(AutoPlayStepKind::kParentFace);
    else if (name == "Action")
      kind = static_cast<int>(AutoPlayStepKind::kAction);
    else {
      *error = engine::Str(where, ": \"", name,
                           "\" is not a step kind (FocusFace, ParentFace, Action or a number)");
      return false;
    }
    return true;
  }
  *error = engine::Str(where, ": \"kind\" must be a number or a kind's name");
  return false;
}

// {"checkpoint": NAME}, {"event": NAME}, {"inputFree": true}, {"active": OBJECT} or
// {"solved": OBJECT}: one of them.
bool ReadCondition(const json& step, AutoPlayCondition& until, const std::string& where,
                   std::string* error) {
  auto it = step.find("until");
  if (it == step.end() || it->is_null()) return true;
  const char* form =
      ": \"until\" must be {\"checkpoint\": NAME}, {\"event\": NAME}, {\"inputFree\": true}, "
      "{\"active\": OBJECT} or {\"solved\": OBJECT}";
  if (!it->is_object() || it->size() != 1) {
    *error = engine::Str(where, form);
    return false;
  }
  auto first = it->begin();
  const std::string& key = first.key();
  const json& value = first.value();
  if (key == "inputFree" && value.is_boolean() && value.get<bool>()) {
    until.kind = AutoPlayCondition::Kind::kInputFree;
    return true;
  }
  using Kind = AutoPlayCondition::Kind;
  const std::pair<const char*, Kind> kNamed[] = {{"checkpoint", Kind::kCheckpoint},
                                                 {"event", Kind::kEvent},
                                                 {"active", Kind::kActive},
                                                 {"solved", Kind::kSolved}};
  const auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                  [&key](const auto& entry) { return key == entry.first; });
  if (named == std::end(kNamed) || !value.is_string() ||
      value.get_ref<const std::string&>().empty()) {
    *error = engine::Str(where, form);
    return false;
  }
  until.kind = named->second;
  until.name = value.get<std::string>();
  return true;
}

// An absent or null flag keeps its default.
bool ReadFlag(const json& object, const char* key, bool& out, const std::string& where,
              std::string* error) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_boolean()) {
    *error = engine::Str(where, ": \"", key, "\" must be true or false");
    return false;
  }
  out = it->get<bool>();
  return true;
}

bool ReadStep(const json& j, AutoPlayStep& step, const std::string& where, std::string* error) {
  if (!j.is_object()) {
    *error = engine::Str(where, ": a step must be an object");
    return false;
  }
  if (!ReadKind(j, step.kind, where, error) ||
      !ReadString(j, "target", step.target, where, error) ||
      !ReadSeconds(j, "wait", step.wait, where, error) ||
      !ReadString(j, "action", step.action, where, error) ||
      !ReadCondition(j, step.until, where, error))
    return false;
  return ReadFlag(j, "capture", step.capture, where, error) &&
         ReadFlag(j, "entry", step.entry, where, error) &&
         ReadFlag(j, "leaves", step.leaves, where, error) &&
         ReadFlag(j, "returns", step.returns, where, error);
}

// A misspelt key would be ignored and the script would do something else than written: every
// key must be one the format knows. Refused naming the key and where it is.
class KeyCheck {
 public:
  KeyCheck(std::string_view text, std::string source) : text_(text), source_(std::move(source)) {
    spans_.Scan(text_);
  }

  // `node` is the object's node in the text (-1 when unknown: only the name is given).
  bool Known(const json& object, int node, const std::vector<std::string>& keys,
             const std::string& where, std::string* error) const {
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (std::find(keys.begin(), keys.end(), it.key()) != keys.end()) continue;
      *error = engine::Str(At(spans_.Member(node, it.key())), ": ", where, ": unknown key \"",
                           it.key(), "\"", engine::DidYouMean(it.key(), keys), "; the keys are ",
                           engine::Join(keys, ", "));
      return false;
    }
    return true;
  }

  // "source:line:column" of the node (a member: its key), or the source alone for none (-1).
  std::string At(int node) const {
    if (node < 0) return source_;
    auto [line, column] = engine::LineAndColumn(text_, spans_.At(node).key);
    return engine::Str(source_, ":", line, ":", column);
  }

  int Member(int node, std::string_view key) const { return spans_.Member(node, key); }
  int Item(int node, size_t index) const { return spans_.Item(node, index); }
  int Root() const { return spans_.Root(); }

 private:
  std::string_view text_;
  std::string source_;
  engine::JsonSpans spans_;
};

// Every number of an action component that sizes a gesture is held to its field's range as
// the file is read: a gesture is built whole before it plays, so a hold of two billion frames
// would fill the memory, and a spin of no frames would be no spin. Objects nest, so the walk
// keeps its own stack.
bool GestureFieldsInRange(const json& prefabs, int prefabs_node, const KeyCheck& keys,
                          std::string* error) {
  // The automated play's own types, whatever the program registered before the file is read.
  RegisterAutoPlayTypes(engine::TypeRegistry::Global());
  // An object below a prefab's root is named by its own name: the place in the text is given.
  struct Open {
    const json* object;
    int node;
    const std::string* prefab;
  };
  std::vector<Open> open;
  for (auto p = prefabs.begin(); p != prefabs.end(); ++p)
    open.push_back({&p.value(), keys.Member(prefabs_node, p.key()), &p.key()});
  while (!open.empty()) {
    const Open at = open.back();
    open.pop_back();
    if (!at.object->is_object()) continue;
    if (auto children = at.object->find("children");
        children != at.object->end() && children->is_array()) {
      const int children_node = keys.Member(at.node, "children");
      for (size_t i = 0; i < children->size(); ++i)
        open.push_back({&(*children)[i], keys.Item(children_node, i), at.prefab});
    }
    auto components = at.object->find("components");
    if (components == at.object->end() || !components->is_array()) continue;
    const int components_node = keys.Member(at.node, "components");
    for (size_t i = 0; i < components->size(); ++i) {
      const json& component = (*components)[i];
      if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
        continue;
      auto fields = component.find("fields");
      const engine::TypeInfo* type =
          engine::TypeRegistry::Global().Find(component["type"].get<std::string>());
      if (type == nullptr || fields == component.end() || !fields->is_object()) continue;
      const int fields_node = keys.Member(keys.Item(components_node, i), "fields");
      for (auto f = fields->begin(); f != fields->end(); ++f) {
        const engine::FieldInfo* field = type->FindField(f.key());
        if (field == nullptr) continue;
        if (std::string outside = engine::JsonOutOfRange(*field, f.value()); !outside.empty()) {
          *error = engine::Str(keys.At(keys.Member(fields_node, f.key())), ": the prefab '",
                               engine::OneLine(*at.prefab), "', ", type->Name(), ": \"", f.key(),
                               "\" ", outside);
          return false;
        }
      }
    }
  }
  return true;
}

const json* ArrayMember(const json& object, const char* key, const std::string& where,
                        std::string* error) {
  static const json kEmpty = json::array();
  auto it = object.find(key);
  if (it == object.end()) return &kEmpty;
  if (!it->is_array()) {
    *error = engine::Str(where, ": \"", key, "\" must be a list");
    return nullptr;
  }
  return &*it;
}

// Why a script's name cannot be used: it is asked for on the command line and listed one a
// line, and a playthrough plays each name in a process of its own. `before` holds the earlier
// scripts' names with their numbers (from 1); the name joins them when it can be used.
std::string BadName(const std::string& name, std::unordered_map<std::string, size_t>& before) {
  if (name.empty()) return "a script needs a \"name\"";
  if (engine::OneLine(name) != name)
    return engine::Str("the name \"", engine::OneLine(name),
                       "\" holds a line break or another control character");
  auto [it, added] = before.emplace(name, before.size() + 1);
  if (!added)
    return engine::Str("the name '", name, "' is script ", it->second,
                       "'s too; each script has a name of its own");
  return std::string();
}

// Counts the scripts, sections and step entries of a script file's text as it is read, without
// building it, and stops at the first past its limit: a file of a million empty sections would
// otherwise be built whole before it is refused.
class EntryCount {
 public:
  using json_t = nlohmann::json;

  // Empty when the text keeps to the limits (or is no JSON: the parse that follows says so).
  static std::string Over(const std::string& text, const std::string& source) {
    EntryCount count(source);
    json_t::sax_parse(text, &count);
    return count.over_;
  }

  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json_t::number_integer_t) { return true; }
  bool number_unsigned(json_t::number_unsigned_t) { return true; }
  bool number_float(json_t::number_float_t, const json_t::string_t&) { return true; }
  bool string(json_t::string_t&) { return true; }
  bool binary(json_t::binary_t&) { return true; }
  bool start_object(std::size_t) {
    bool within = Entered();
    open_.push_back('{');
    return within;
  }
  bool key(json_t::string_t& key) {
    if (open_.size() <= kKeyDepth) keys_[open_.size() - 1] = key;
    return true;
  }
  bool end_object() {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    open_.push_back('[');
    return true;
  }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

 private:
  // The object of a script lies at depth 2 ({"scripts": [...]}), a section's at 4, a step's at 6.
  static constexpr size_t kKeyDepth = 5;

  explicit EntryCount(std::string source) : source_(std::move(source)) {}

  // An object starts where the open values are now: counts it when it is a script, a section or
  // a step entry; false once one is past its limit.
  bool Entered() {
    const size_t depth = open_.size();
    if (depth < 2 || depth % 2 != 0 || depth > kKeyDepth + 1 || keys_[0] != "scripts") return true;
    static constexpr const char* kLists[] = {"scripts", "sections", "steps"};
    for (size_t level = 0; level < depth; level += 2)
      if (open_[level] != '{' || open_[level + 1] != '[' || keys_[level] != kLists[level / 2])
        return true;
    static constexpr size_t kMost[] = {AutoPlayScriptFile::kMaxScripts,
                                       AutoPlayScriptFile::kMaxSections,
                                       AutoPlayScriptFile::kMaxSteps};
    static constexpr const char* kWhat[] = {"scripts", "sections, its scripts' counted together",
                                            "steps"};
    const size_t level = depth / 2 - 1;
    // Where it is, for the message: its number within its own list.
    ++place_[level];
    for (size_t below = level + 1; below < 3; ++below) place_[below] = 0;
    if (++counts_[level] <= kMost[level]) return true;
    static constexpr const char* kEntry[] = {"script ", ", section ", ", step "};
    std::string where;
    for (size_t each = 0; each <= level; ++each) where += engine::Str(kEntry[each], place_[each]);
    over_ = engine::Str(source_, ": ", where, ": the file holds more than ", kMost[level], " ",
                        kWhat[level], "; that is the most a script file may hold");
    return false;
  }

  std::string source_;
  std::vector<char> open_;  // '{' or '[' for each value open at this point
  std::string keys_[kKeyDepth];
  size_t counts_[3] = {0, 0, 0};  // scripts, sections, steps
  size_t place_[3] = {0, 0, 0};   // the current one's number within its list
  std::string over_;
};

// Whether two paths name one file, whatever way each is written; false when either cannot be
// resolved.
bool SamePath(const std::string& a, const std::string& b) {
  std::error_code failed;
  const std::filesystem::path first = std::filesystem::weakly_canonical(a, failed);
  if (failed) return false;
  const std::filesystem::path second = std::filesystem::weakly_canonical(b, failed);
  return !failed && first == second;
}

}  // namespace

// Keyed by the file's path and the depth it is read at (the depth limit depends on it).
struct AutoPlayScriptFile::Loading {
  struct Result {
    std::optional<AutoPlayScriptFile> file;
    std::string error;
  };
  std::map<std::pair<std::string, int>, Result> files;
  // The folder of the file the load began with: every include lies inside it.
  std::string root;
};

struct AutoPlayScriptFile::Joined {
  // By included file: the prefab paths of its own that join here under a path qualified by it.
  std::map<const AutoPlayScriptFile*, std::map<std::string, std::string>> renamed;
  // An included section's steps as an include takes them (with or without its entry steps),
  // and where the first of them waits for each checkpoint, so that each include finds its
  // bounds without a walk over the section.
  struct Taken {
    std::vector<size_t> kept;
    std::unordered_map<std::string, size_t> first_wait;
    // The first kept step that leaves the area, and the first that comes back into it; none
    // when it has no such step.
    std::optional<size_t> first_leave;
    std::optional<size_t> first_return;
  };
  std::map<std::pair<const AutoPlaySection*, bool>, Taken> taken;
};

std::optional<AutoPlayScriptFile> AutoPlayScriptFile::Parse(const std::string& text,
                                                            std::string* error,
                                                            const std::string& source,
                                                            const std::string& folder) {
  Loading loading;
  loading.root = folder;
  return ParseAt(text, error, source, folder, 0, loading);
}

std::optional<AutoPlayScriptFile> AutoPlayScriptFile::ParseAt(const std::string& text,
                                                              std::string* error,
                                                              const std::string& source,
                                                              const std::string& folder,
                                                              int depth, Loading& loading) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  if (std::string over = EntryCount::Over(text, source); !over.empty()) {
    *error = std::move(over);
    return std::nullopt;
  }
  std::optional<json> parsed = engine::ParseJsonObject(text, source, error);
  if (!parsed) return std::nullopt;
  // The parser keeps one value of a repeated key: "scripts" given twice would play one list
  // without a word, and a prefab's key given twice would be built as the scene reader refuses.
  if (std::vector<std::string> repeated = engine::RepeatedKeys(text, source); !repeated.empty()) {
    *error = repeated.front();
    return std::nullopt;
  }
  json& root = *parsed;
  KeyCheck keys(text, source);
  if (!keys.Known(root, keys.Root(), {"startDelay", "settleTime", "prefabs", "setAside", "scripts"},
                  "the script file", error))
    return std::nullopt;
  AutoPlayScriptFile file;
  if (root.contains("setAside")) {
    const json* aside = ArrayMember(root, "setAside", "the script file", error);
    if (aside == nullptr) return std::nullopt;
    int aside_node = keys.Member(keys.Root(), "setAside");
    std::set<std::string> aside_names;
    for (size_t a = 0; a < aside->size(); ++a) {
      const json& entry = (*aside)[a];
      std::string where = engine::Str("set-aside checkpoint ", a + 1);
      if (!entry.is_object()) {
        *error = where + ": must be an object with a \"checkpoint\" and its \"why\"";
        return std::nullopt;
      }
      if (!keys.Known(entry, keys.Item(aside_node, a), {"checkpoint", "why"}, where, error))
        return std::nullopt;
      AutoPlaySetAside each;
      if (!ReadString(entry, "checkpoint", each.checkpoint, where, error) ||
          !ReadString(entry, "why", each.why, where, error))
        return std::nullopt;
      if (each.checkpoint.empty() || each.why.empty() ||
          each.checkpoint.find_first_of("\r\n") != std::string::npos) {
        *error = where + ": needs a checkpoint name on one line and the reason it is set aside";
        return std::nullopt;
      }
      if (!aside_names.insert(each.checkpoint).second) {
        *error =
            engine::Str(where, ": '", engine::OneLine(each.checkpoint), "' is set aside twice");
        return std::nullopt;
      }
      file.set_aside.push_back(std::move(each));
    }
  }
  float seconds = 0.0f;
  if (root.contains("startDelay")) {
    if (!ReadSeconds(root, "startDelay", seconds, "the script file", error)) return std::nullopt;
    file.start_delay = seconds;
  }
  if (root.contains("settleTime")) {
    if (!ReadSeconds(root, "settleTime", seconds, "the script file", error)) return std::nullopt;
    file.settle_time = seconds;
  }
  if (auto it = root.find("prefabs"); it != root.end()) {
    if (!it->is_object()) {
      *error = "\"prefabs\" must map resource paths to objects";
      return std::nullopt;
    }
    for (auto p = it->begin(); p != it->end(); ++p) {
      if (!p.value().is_object() || p.key().empty()) {
        *error = engine::Str("the prefab '", p.key(), "' must be an object with a path");
        return std::nullopt;
      }
    }
    if (!GestureFieldsInRange(*it, keys.Member(keys.Root(), "prefabs"), keys, error))
      return std::nullopt;
    // Moved, not copied: a copy follows the nesting on the native stack, and the prefabs'
    // depth is checked only when they are built.
    file.prefabs = std::move(*it);
  }
  const json* scripts = ArrayMember(root, "scripts", "the script file", error);
  if (scripts == nullptr) return std::nullopt;
  if (scripts->empty()) {
    *error = "the script file has no scripts";
    return std::nullopt;
  }
  int scripts_node = keys.Member(keys.Root(), "scripts");
  std::unordered_map<std::string, size_t> script_names;
  Joined joined;
  size_t file_steps = 0;
  // Counted as the steps come, so that a file that multiplies past the limit stops there.
  auto within_limit = [&](size_t added, const std::string& where) {
    file_steps += added;
    if (file_steps <= kMaxSteps) return true;
    *error = engine::Str(source, ": ", where, ": the file holds more than ", kMaxSteps,
                         " steps, its includes' steps counted; that is the most a script file "
                         "may hold");
    return false;
  };
  for (size_t s = 0; s < scripts->size(); ++s) {
    const json& js = (*scripts)[s];
    std::string where = engine::Str("script ", s + 1);
    if (!js.is_object()) {
      *error = where + ": a script must be an object";
      return std::nullopt;
    }
    int script_node = keys.Item(scripts_node, s);
    if (!keys.Known(js, script_node, {"name", "start", "sections"}, where, error))
      return std::nullopt;
    int sections_node = keys.Member(script_node, "sections");
    AutoPlayScript script;
    if (!ReadString(js, "name", script.name, where, error)) return std::nullopt;
    if (std::string bad = BadName(script.name, script_names); !bad.empty()) {
      *error = engine::Str(where, ": ", bad);
      return std::nullopt;
    }
    std::string start = "gameScene";
    if (!ReadString(js, "start", start, where, error)) return std::nullopt;
    if (start != "gameScene" && start != "showing") {
      *error = engine::Str(where, ": \"start\" is \"gameScene\" (a fresh game scene, the default) "
                                  "or \"showing\" (the scene on the screen), not \"", start, "\"");
      return std::nullopt;
    }
    script.from_showing_scene = start == "showing";
    const json* sections = ArrayMember(js, "sections", where, error);
    if (sections == nullptr) return std::nullopt;
    for (size_t c = 0; c < sections->size(); ++c) {
      const json& jc = (*sections)[c];
      std::string in_section = engine::Str(where, ", section ", c + 1);
      if (!jc.is_object()) {
        *error = in_section + ": a section must be an object";
        return std::nullopt;
      }
      int section_node = keys.Item(sections_node, c);
      if (!keys.Known(jc, section_node, {"devSave", "steps"}, in_section, error))
        return std::nullopt;
      int steps_node = keys.Member(section_node, "steps");
      AutoPlaySection section;
      if (!ReadString(jc, "devSave", section.dev_save, in_section, error)) return std::nullopt;
      // A developer save is a file of the developer-save folder, named without a path.
      if (!section.dev_save.empty() && !SaveManager::IsDevSaveName(section.dev_save)) {
        *error =
            engine::Str(in_section, ": the developer save \"", engine::OneLine(section.dev_save),
                        "\" must be a name under the developer-save folder: a file name "
                        "without '/' or '\\', on one line");
        return std::nullopt;
      }
      const json* steps = ArrayMember(jc, "steps", in_section, error);
      if (steps == nullptr) return std::nullopt;
      for (size_t i = 0; i < steps->size(); ++i) {
        AutoPlayStep step;
        std::string in_step = engine::Str(in_section, ", step ", i + 1);
        const json& js_step = (*steps)[i];
        const size_t before = section.steps.size();
        if (js_step.is_object() && js_step.contains("include")) {
          if (!keys.Known(js_step, keys.Item(steps_node, i),
                          {"include", "script", "section", "through", "after", "throughLeave",
                           "afterLeave", "afterReturn", "withEntry"},
                          in_step, error) ||
              !file.Include(js_step, source, folder, depth, engine::Str(source, ": ", in_step),
                            script.from_showing_scene, section.steps, error, loading, joined))
            return std::nullopt;
          if (!within_limit(section.steps.size() - before, in_step)) return std::nullopt;
          continue;
        }
        if (js_step.is_object() &&
            !keys.Known(js_step, keys.Item(steps_node, i),
                        {"kind", "target", "wait", "action", "capture", "until", "entry", "leaves",
                         "returns"},
                        in_step,
                        error))
          return std::nullopt;
        if (!ReadStep(js_step, step, in_step, error)) return std::nullopt;
        if (!within_limit(1, in_step)) return std::nullopt;
        section.steps.push_back(std::move(step));
      }
      script.sections.push_back(std::move(section));
    }
    file.scripts.push_back(std::move(script));
  }
  return file;
}

std::optional<AutoPlayScriptFile> AutoPlayScriptFile::Load(const std::string& path,
                                                           std::string* error) {
  Loading loading;
  loading.root = std::filesystem::path(path).parent_path().string();
  AutoPlayScriptFile* file = LoadAt(path, error, 0, loading);
  if (file == nullptr) return std::nullopt;
  // Moved, not copied: a copy of the prefabs follows their nesting on the native stack.
  return std::move(*file);
}

AutoPlayScriptFile* AutoPlayScriptFile::LoadAt(const std::string& path, std::string* error,
                                                     int depth, Loading& loading) {
  auto key = std::make_pair(path, depth);
  auto known = loading.files.find(key);
  if (known == loading.files.end()) {
    Loading::Result result;
    std::string text;
    std::string why;
    if (!engine::ReadRegularFile(path, text, &why)) {
      result.error = engine::Str("cannot read '", path, "': ", why);
    } else {
      result.file = ParseAt(text, &result.error, path,
                            std::filesystem::path(path).parent_path().string(), depth, loading);
    }
    known = loading.files.emplace(key, std::move(result)).first;
  }
  if (!known->second.file) {
    if (error != nullptr) *error = known->second.error;
    return nullptr;
  }
  return &*known->second.file;
}

bool AutoPlayScriptFile::Include(const json& step, const std::string& source,
                                 const std::string& folder, int depth,
                                 const std::string& where, bool showing,
                                 std::vector<AutoPlayStep>& steps, std::string* error,
                                 Loading& loading, Joined& joined) {
  std::string path;
  std::string name;
  if (!ReadString(step, "include", path, where, error) ||
      !ReadString(step, "script", name, where, error))
    return false;
  // Content names its includes: inside the content's folders, never a path of its own choosing.
  if (!engine::FileUtil::IsSafeRelativePath(path)) {
    *error = engine::Str(where, ": the included file '", path,
                         "' must be a relative path without '..' segments");
    return false;
  }
  if (depth + 1 > kMaxIncludeDepth) {
    *error = engine::Str(where, ": includes nest more than ", kMaxIncludeDepth,
                         " deep (does a file include itself?)");
    return false;
  }
  std::string full = folder.empty() ? path : (std::filesystem::path(folder) / path).string();
  // Safe as text, it could still lead out through a symbolic link.
  if (std::string out = engine::WhyOutsideFolder(full, loading.root); !out.empty()) {
    *error =
        engine::Str(where, ": the included file '", path, "' lies outside the folder '",
                    loading.root.empty() ? "." : loading.root, "' of the script file (", out, ")");
    return false;
  }
  // A script of this file read before the one including it is taken as read: the file read
  // again would include itself without end.
  const AutoPlayScriptFile* included = nullptr;
  if (!name.empty() && SamePath(full, source) &&
      std::any_of(scripts.begin(), scripts.end(),
                  [&](const AutoPlayScript& script) { return script.name == name; })) {
    included = this;
  } else {
    std::string why;
    included = LoadAt(full, &why, depth + 1, loading);
    if (!included) {
      *error = engine::Str(where, ": the included file cannot be used: ", why);
      return false;
    }
  }
  const AutoPlayScript* chosen = nullptr;
  for (const AutoPlayScript& script : included->scripts)
    if (script.name == name || (name.empty() && included->scripts.size() == 1)) chosen = &script;
  if (chosen == nullptr) {
    *error = name.empty() ? engine::Str(where, ": '", full, "' holds several scripts: name one")
                          : engine::Str(where, ": '", full, "' has no script named '", name, "'");
    return false;
  }
  // Its steps touch the scene on the screen as the play starts (the front end's buttons): in a
  // script that starts with a fresh game scene they would find none of it.
  if (chosen->from_showing_scene && !showing) {
    *error = engine::Str(where, ": the script '", chosen->name, "' of '", full,
                         "' starts in the scene showing (\"start\": \"showing\"): the script "
                         "that includes it must start so too");
    return false;
  }
  // Each section starts from a fresh game scene, so one section at a time continues the play:
  // the only one, or the one the step names (1 is the first).
  size_t section = 0;
  if (auto it = step.find("section"); it != step.end() && !it->is_null()) {
    const size_t count = chosen->sections.size();
    if (!it->is_number_integer() || it->get<long long>() < 1 ||
        it->get<long long>() > static_cast<long long>(count)) {
      *error = engine::Str(where, ": \"section\" must be a number from 1 to ", count,
                           " (the sections of the script '", chosen->name, "' of '", full, "')");
      return false;
    }
    section = static_cast<size_t>(it->get<long long>() - 1);
  } else if (chosen->sections.size() != 1) {
    *error = engine::Str(where, ": the script '", chosen->name, "' of '", full, "' has ",
                         chosen->sections.size(),
                         " sections; only one can be included: name it with \"section\"");
    return false;
  }
  // A path the included file defines otherwise than this one keeps its own meaning there: its
  // prefab joins under the path qualified by the file, and the included steps use that. A file
  // included again has joined already: its prefabs and set-aside checkpoints are here.
  auto [known, first_join] = joined.renamed.try_emplace(included);
  std::map<std::string, std::string>& renamed = known->second;
  for (auto p = included->prefabs.begin(); first_join && p != included->prefabs.end(); ++p) {
    // Copies and comparisons follow the nesting on the native stack.
    if (engine::SceneFile::NestingDepth(p.value()) > engine::SceneFile::kMaxDepth) {
      *error = engine::Str(where, ": the prefab '", p.key(), "' of '", full, "' nests too deep");
      return false;
    }
    std::string key = p.key();
    if (auto mine = prefabs.find(key); mine != prefabs.end() && *mine != p.value()) {
      key = engine::Str(p.key(), "@", path);
      renamed[p.key()] = key;
    }
    auto mine = prefabs.find(key);
    if (mine == prefabs.end()) {
      prefabs[key] = p.value();
    } else if (*mine != p.value()) {
      *error = engine::Str(where, ": the prefab '", p.key(), "' of '", full,
                           "' differs from the one of the same path here and from '", key, "'");
      return false;
    }
  }
  // An included script's set-aside checkpoints are set aside where it is played too.
  if (first_join && !included->set_aside.empty()) {
    std::set<std::string> mine;
    for (const AutoPlaySetAside& each : set_aside) mine.insert(each.checkpoint);
    for (const AutoPlaySetAside& aside : included->set_aside)
      if (mine.insert(aside.checkpoint).second) set_aside.push_back(aside);
  }
  // A play that stops between two processes takes the included steps up to the one waiting
  // for a checkpoint ("through"), and the next process the steps after it ("after").
  // "withEntry" keeps the included script's entry steps: a process that plays one area alone up
  // to a checkpoint enters it as the area's own script does. The bounds are found before any
  // step is copied.
  bool with_entry = false;
  if (!ReadFlag(step, "withEntry", with_entry, where, error)) return false;
  const AutoPlaySection& from = chosen->sections[section];
  auto [taken, first_take] = joined.taken.try_emplace(std::make_pair(&from, with_entry));
  Joined::Taken& take = taken->second;
  if (first_take) {
    for (size_t i = 0; i < from.steps.size(); ++i) {
      const AutoPlayStep& each = from.steps[i];
      if (!with_entry && each.entry) continue;
      if (each.until.kind == AutoPlayCondition::Kind::kCheckpoint)
        take.first_wait.emplace(each.until.name, take.kept.size());
      if (each.leaves && !take.first_leave) take.first_leave = take.kept.size();
      if (each.returns && !take.first_return) take.first_return = take.kept.size();
      take.kept.push_back(i);
    }
  }
  size_t begin = 0;
  size_t end = take.kept.size();
  for (const char* bound : {"through", "after"}) {
    std::string checkpoint;
    if (!ReadString(step, bound, checkpoint, where, error)) return false;
    if (checkpoint.empty()) continue;
    auto at = take.first_wait.find(checkpoint);
    // "after" looks among the steps "through" kept.
    if (at == take.first_wait.end() || at->second >= end) {
      *error = engine::Str(where, ": the script '", chosen->name, "' of '", full,
                           "' has no step waiting for the checkpoint '", checkpoint, "'");
      return false;
    }
    if (std::string(bound) == "through")
      end = at->second + 1;
    else
      begin = at->second + 1;
  }
  // The same at the step that leaves the area: one process quits at the hub, the next goes
  // back in (or, resumed inside the area, goes on after the step that comes back). Each bound
  // may join a checkpoint's.
  struct Bound {
    const char* key;
    const std::optional<size_t>& at;
    const char* flag;
    const char* what;
    bool through;
  };
  const char* leave = "that leaves the area";
  const char* back = "that comes back into the area";
  for (const Bound& bound : {Bound{"throughLeave", take.first_leave, "leaves", leave, true},
                             Bound{"afterLeave", take.first_leave, "leaves", leave, false},
                             Bound{"afterReturn", take.first_return, "returns", back, false}}) {
    bool set = false;
    if (!ReadFlag(step, bound.key, set, where, error)) return false;
    if (!set) continue;
    if (!bound.at || *bound.at < begin || *bound.at >= end) {
      *error = engine::Str(where, ": the script '", chosen->name, "' of '", full, "' has no step ",
                           bound.what, " (\"", bound.flag, "\": true)",
                           begin > 0 || end < take.kept.size() ? " among the steps kept" : "");
      return false;
    }
    if (bound.through)
      end = *bound.at + 1;
    else
      begin = std::max(begin, *bound.at + 1);
  }
  for (size_t i = begin; i < end; ++i) {
    AutoPlayStep each = from.steps[take.kept[i]];
    if (auto it = renamed.find(each.action); it != renamed.end()) each.action = it->second;
    steps.push_back(std::move(each));
  }
  return true;
}

bool AutoPlayScriptFile::InstallPrefabs() const {
  if (prefabs.empty()) return true;
  engine::SceneSystem* scenes = engine::SceneManager::System();
  if (scenes == nullptr) return false;
  // Checked before any copy: copying follows the nesting on the native stack.
  for (auto p = prefabs.begin(); p != prefabs.end(); ++p)
    if (!engine::SceneFile::WithinDepthLimit(p.value(), "the automated-play prefabs")) return false;
  json objects = json::array();
  std::vector<std::string> paths;
  for (auto p = prefabs.begin(); p != prefabs.end(); ++p) {
    json object = p.value();
    // Templates never wake: only their copies act.
    object["active"] = false;
    if (!object.contains("name")) object["name"] = p.key();
    objects.push_back(std::move(object));
    paths.push_back(p.key());
  }
  engine::Scene* holder = scenes->CreateScene("AutoPlayPrefabs");
  json scene = {{"name", "AutoPlayPrefabs"}, {"objects", std::move(objects)}};
  if (!engine::SceneFile::Build(*holder, scene, "the automated-play prefabs")) return false;
  std::vector<engine::GameObject*> roots = holder->GetRootGameObjects();
  if (roots.size() != paths.size()) {
    engine::Log::Error("Some automated-play prefabs could not be built");
    return false;
  }
  for (size_t i = 0; i < roots.size(); ++i) {
    engine::DontDestroyOnLoad(roots[i]);
    engine::PrefabLibrary::Register(paths[i], roots[i]);
  }
  scenes->UnloadSceneAsync(holder);
  return true;
}

void AutoPlayScriptFile::ApplyTo(AutoPlayRunner& runner) const {
  runner.SetScripts(scripts);
  if (start_delay) runner.SetStartDelay(*start_delay);
  if (settle_time) runner.SetSettleTime(*settle_time);
  if (AutoPlayAreaLog* areas = runner.AreaLog()) areas->SetAside(set_aside);
}

}  // namespace cindral
