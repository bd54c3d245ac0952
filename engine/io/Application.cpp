/*
 * Answers the static application queries by looking up the current World on each call, so no value
 * outlives its World here. Paths, platform and language start from the WorldSettings, while the
 * rest lives in an ApplicationState module held by the World. Plain getters go through Read, which
 * falls back to one shared set of defaults; setters go through StateFor, which warns and gives
 * null without a World. Platform and language remember the text they last parsed and parse again
 * only when the settings text differs.
 */
#include "engine/io/Application.h"

#include <filesystem>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr char kEngineVersion[] = "1.0.0";

// What the application keeps per World beyond the settings.
struct ApplicationState : WorldModule {
  // Unset means DataPath works the folder out from the resources path; an empty string that was
  // set counts as set and is returned as it is.
  std::optional<std::string> data_path;
  std::string version = "1.0";
  int target_frame_rate = -1;
  bool run_in_background = false;
  bool quit_requested = false;
  std::vector<std::string> opened_urls;
  NetworkReachability reachability = NetworkReachability::kNotReachable;
  // The settings texts are parsed once each, so a bad one warns once.
  std::optional<std::string> platform_text;
  // Belongs to platform_text. That text is optional so that "never parsed" differs from an empty
  // settings text, which still gets its one parse and warning.
  RuntimePlatform platform = RuntimePlatform::kLinuxPlayer;
  std::optional<std::string> language_text;
  engine::SystemLanguage language = engine::SystemLanguage::kUnknown;
};

// Null has two causes, no World or a World without this module, and Read treats both alike.
const ApplicationState* FindState() {
  World* world = World::Current();
  return world != nullptr ? world->FindModule<ApplicationState>() : nullptr;
}

// The state to change, or null (with a warning) when there is no World.
ApplicationState* StateFor(const char* what) {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Warning(Str("Application::", what, ": no World exists; nothing changed"));
    return nullptr;
  }
  return &world->Module<ApplicationState>();
}

// Const and shared by all callers, so no setter can reach it; the member initializers above are
// thus the single source of the defaults.
const ApplicationState& Defaults() {
  static const ApplicationState defaults;
  return defaults;
}

// The reference may point into the World's module, so getters copy the value out at once instead
// of keeping it.
const ApplicationState& Read() {
  const ApplicationState* state = FindState();
  return state != nullptr ? *state : Defaults();
}

}  // namespace

std::string Application::PersistentDataPath() {
  World* world = World::Current();
  return world != nullptr ? world->Settings().persistent_data_path : std::string();
}

std::string Application::StreamingAssetsPath() {
  World* world = World::Current();
  return world != nullptr ? world->Settings().streaming_assets_path : std::string();
}

// A path given to SetDataPath wins. Otherwise "a/Resources" gives "a", and a bare "Resources"
// gives an empty string, as it has no parent.
std::string Application::DataPath() {
  World* world = World::Current();
  if (world == nullptr) return std::string();
  if (const ApplicationState* state = world->FindModule<ApplicationState>()) {
    if (state->data_path) return *state->data_path;
  }
  const std::string& resources = world->Settings().resources_path;
  if (resources.empty()) return std::string();
  std::filesystem::path p(resources);
  // A trailing slash leaves an empty file name, so the first parent_path only drops the slash;
  // without this step "a/Resources/" would give "a/Resources" rather than "a".
  if (!p.has_filename()) p = p.parent_path();  // "a/Resources/"
  return p.parent_path().string();
}

void Application::SetDataPath(std::string path) {
  if (ApplicationState* state = StateFor("SetDataPath")) state->data_path = std::move(path);
}

std::string Application::TemporaryCachePath() {
  std::string persistent = PersistentDataPath();
  if (persistent.empty()) return std::string();
  std::string cache = (std::filesystem::path(persistent) / "cache").string();
  // Tested on every call, so a cache folder deleted in the meantime is asked for again.
  if (!FileUtil::Exists(cache)) FileUtil::CreateDirectories(cache);
  return cache;
}

RuntimePlatform Application::Platform() {
  World* world = World::Current();
  if (world == nullptr) return RuntimePlatform::kLinuxPlayer;
  ApplicationState& state = world->Module<ApplicationState>();
  const std::string& text = world->Settings().platform;
  // An unset optional differs from any string, so the first call parses. Later calls compare
  // texts, which also picks up settings changed while running.
  if (state.platform_text != text) {
    // Stored before parsing, so text that fails to parse is remembered too and does not warn again
    // on the next call.
    state.platform_text = text;
    if (!TryParseRuntimePlatform(text, state.platform)) {
      Log::Warning(Str("Unknown platform '", text, "' in the settings; using LinuxPlayer"));
      // Set explicitly, since the field may still hold the platform of the previous text.
      state.platform = RuntimePlatform::kLinuxPlayer;
    }
  }
  return state.platform;
}

bool Application::IsMobilePlatform() {
  RuntimePlatform p = Platform();
  return p == RuntimePlatform::kIPhonePlayer || p == RuntimePlatform::kAndroid;
}

bool Application::IsEditor() {
  RuntimePlatform p = Platform();
  return p == RuntimePlatform::kOSXEditor || p == RuntimePlatform::kWindowsEditor ||
         p == RuntimePlatform::kLinuxEditor;
}

bool Application::IsPlaying() { return World::Current() != nullptr; }

// The return type is qualified because inside the class the name SystemLanguage means this method,
// which hides the enum. Caching works as in Platform.
engine::SystemLanguage Application::SystemLanguage() {
  World* world = World::Current();
  if (world == nullptr) return engine::SystemLanguage::kUnknown;
  ApplicationState& state = world->Module<ApplicationState>();
  const std::string& text = world->Settings().system_language;
  if (state.language_text != text) {
    state.language_text = text;
    if (!TryParseSystemLanguage(text, state.language)) {
      Log::Warning(Str("Unknown system language '", text, "' in the settings; using Unknown"));
      state.language = engine::SystemLanguage::kUnknown;
    }
  }
  return state.language;
}

std::string Application::Version() { return Read().version; }

void Application::SetVersion(std::string version) {
  if (ApplicationState* state = StateFor("SetVersion")) state->version = std::move(version);
}

std::string Application::EngineVersion() { return kEngineVersion; }

int Application::TargetFrameRate() { return Read().target_frame_rate; }

void Application::SetTargetFrameRate(int frames_per_second) {
  // Zero and other negative values mean "the platform's rate", as -1 does.
  if (frames_per_second <= 0) frames_per_second = -1;
  if (ApplicationState* state = StateFor("SetTargetFrameRate"))
    state->target_frame_rate = frames_per_second;
}

bool Application::RunInBackground() { return Read().run_in_background; }

void Application::SetRunInBackground(bool run) {
  if (ApplicationState* state = StateFor("SetRunInBackground")) state->run_in_background = run;
}

void Application::Quit() {
  if (ApplicationState* state = StateFor("Quit")) {
    // Only the first request is logged; repeats leave the flag set without a message.
    if (!state->quit_requested) Log::Info("Application: quit requested");
    state->quit_requested = true;
  }
}

bool Application::QuitRequested() { return Read().quit_requested; }

void Application::OpenURL(const std::string& url) {
  // Logged before the World is looked up, so the URL reaches the log even when there is nowhere to
  // record it. Repeated URLs are each recorded, in call order.
  Log::Info(Str("Application: open URL '", url, "'"));
  if (ApplicationState* state = StateFor("OpenURL")) state->opened_urls.push_back(url);
}

std::vector<std::string> Application::OpenedUrls() { return Read().opened_urls; }

NetworkReachability Application::InternetReachability() { return Read().reachability; }

void Application::SetInternetReachability(NetworkReachability reachability) {
  // A cast can put any int into the enum, so the range is checked before storing: 3 or -1 is
  // refused and the old value stays. The upper bound is the last enumerator by name, so a larger
  // one added later needs this check changed.
  int value = static_cast<int>(reachability);
  if (value < 0 || value > static_cast<int>(NetworkReachability::kReachableViaLocalAreaNetwork)) {
    Log::Error(
        Str("Application::SetInternetReachability: ", value, " is not a reachability; ignored"));
    return;
  }
  if (ApplicationState* state = StateFor("SetInternetReachability"))
    state->reachability = reachability;
}

}  // namespace engine
