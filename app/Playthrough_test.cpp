// The game's play scripts, played as `./run playthrough` plays them: the developers' road,
// content/game/playthrough.json, the road that takes the maritime area before the Japanese
// one (the doll's house opens the two together), content/game/playthrough-maritime-first.json,
// the developers' road quit and continued at every area's leave,
// content/game/playthrough-quit-and-continue.json, and the developers' road with the orders
// within areas that it leaves open taken the other way, content/game/playthrough-other-orders.json;
// each script of a file in a process of its
// own, in order, on one fresh data folder. The processes are the build's own `cindral
// autoplay`, beside this program: process-wide state outlives a play (registries, caches), so
// a second play in the same process would not be a fresh one, nor a continue a new process's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/AutoPlayCommand.h"
#include "app/Player.h"
#include "app/PlayerProcessTestSupport.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "game/core/CindralController.h"
#include "game/platform/autoplay/AutoPlayScriptFile.h"

namespace cindral::app {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSlotName = "Playthrough";

// The warning the automated touches give for a tap or a drag the game did not take.
bool IsRefusedTouch(const std::string& line) {
  return line.rfind("[warning] AutoPlay: ", 0) == 0 &&
         line.find(": the game refused the automated ") != std::string::npos;
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

struct Process {
  std::string script;
  int code = -1;
  std::vector<std::string> hash_lines;
  std::vector<std::string> log;

  int CountLogged(const std::string& text) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }
  bool Logged(const std::string& text) const { return CountLogged(text) > 0; }
  std::string Dump() const {
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    return text;
  }
};

struct Playing {
  std::vector<Process> processes;

  std::vector<std::string> HashLines() const {
    std::vector<std::string> lines;
    for (const Process& p : processes)
      lines.insert(lines.end(), p.hash_lines.begin(), p.hash_lines.end());
    return lines;
  }
};

fs::path SourceDir() {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  return source != nullptr ? fs::path(source) : fs::path();
}

constexpr const char* kDevelopersRoad = "playthrough";
constexpr const char* kMaritimeFirstRoad = "playthrough-maritime-first";
// The developers' road with a quit and a continue wherever an area's script leaves it for the
// hub (and the Japanese area's wait for the maritime medallion); it has no golden list of its
// own: its checkpoints are the developers' road's.
constexpr const char* kQuitAndContinueRoad = "playthrough-quit-and-continue";
// The developers' road with the kitchen's water pit played before its stove's kettle and the
// garden's columns before its back wall.
constexpr const char* kOtherOrdersRoad = "playthrough-other-orders";

// A road's play script file, and its golden hash list beside it.
fs::path ScriptPath(const std::string& road = kDevelopersRoad) {
  return SourceDir() / "content" / "game" / (road + ".json");
}
fs::path GoldenPath(const std::string& road = kDevelopersRoad) {
  return SourceDir() / "content" / "game" / (road + ".golden.txt");
}

std::vector<std::string> ScriptNames(const std::string& road = kDevelopersRoad) {
  std::string why;
  std::optional<AutoPlayScriptFile> file = AutoPlayScriptFile::Load(ScriptPath(road).string(), &why);
  std::vector<std::string> names;
  if (!file) {
    ADD_FAILURE() << "the play script cannot be read: " << why;
    return names;
  }
  for (const AutoPlayScript& script : file->scripts) names.push_back(script.name);
  return names;
}

using testing::PlayerPath;
using testing::Spawn;

// What a road is played with beside its steps: the hint asks (as `./run playthrough` plays it),
// the wrong drops in their place, or the hint asks and the touch-everything mode's side
// processes (as `./run playthrough` plays the developers' road).
enum class Beside { kHintAsks, kWrongDrops, kTouchEverything };

// Side processes of the touch-everything mode at once: a few, fewer on a small machine.
int TouchSides() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores / 4u, 2u, 4u));
}

// Plays the whole file on a fresh data folder, one script per process, as `./run playthrough`
// does (its frame time, time limit, start scene and hint asks); `between` runs before each
// process after the first, with its index. A failing process ends the run, as it ends the
// command. The touch-everything mode's table is the logs folder's touches.json.
Playing PlayThrough(const std::vector<std::string>& names, const fs::path& data,
                    float max_seconds = kPlaythroughMaxSeconds,
                    const std::function<void(size_t)>& between = {},
                    const std::string& road = kDevelopersRoad, Beside beside = Beside::kHintAsks) {
  fs::remove_all(data);
  fs::path notes = data.string() + "-logs";
  fs::remove_all(notes);
  fs::create_directories(notes);
  Playing run;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0 && between) between(i);
    fs::path log = notes / engine::Str(i, ".log");
    fs::path hashes = notes / engine::Str(i, ".hashes");
    // Carried over the processes as the command carries it: the last one accounts for the run.
    fs::path areas = notes / "areas.json";
    Process process;
    process.script = names[i];
    std::vector<std::string> args = {
        PlayerPath().string(), "autoplay", ScriptPath(road).string(), "--script", names[i],
        "--startup", (SourceDir() / "content" / "game" / "startup.scene.json").string(), "--data",
        data.string(), "--max-seconds", engine::Str(max_seconds), "--hash-list", hashes.string(),
        "--area-table", areas.string(),
        beside == Beside::kWrongDrops ? "--wrong-drops" : "--hint-asks"};
    if (beside == Beside::kTouchEverything)
      args.insert(args.end(), {"--touch-everything", (notes / "touches.json").string(),
                               "--touch-sides", engine::Str(TouchSides())});
    process.code = Spawn(args, log);
    process.hash_lines = ReadLines(hashes);
    process.log = ReadLines(log);
    run.processes.push_back(std::move(process));
    if (run.processes.back().code != AutoPlayCommand::kAllRan) break;
  }
  return run;
}

std::vector<std::string> GoldenLines(const std::string& road = kDevelopersRoad) {
  return ReadLines(GoldenPath(road));
}

// The names of the checkpoints a hash list records, in order.
std::vector<std::string> RecordedCheckpoints(const std::vector<std::string>& hash_lines) {
  std::vector<std::string> names;
  for (const std::string& line : hash_lines) {
    if (line.rfind("Checkpoint [", 0) != 0) continue;
    size_t open = line.find("] '") + 3;
    names.push_back(line.substr(open, line.rfind("' ") - open));
  }
  return names;
}

// The first line where two lists part, for a failure message.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    std::string x = i < a.size() ? a[i] : "(none)";
    std::string y = i < b.size() ? b[i] : "(none)";
    if (x != y) return engine::Str("line ", i + 1, ":\n  ", x, "\n  ", y);
  }
  return "none";
}

// One road played once for a whole suite, as the command plays it, on a data folder of its
// own; `Road` names the road's script, the folder and what is played beside its steps.
template <typename Road>
class PlayedRoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(fs::temp_directory_path() / engine::Str(Road::kFolder, ::getpid()));
    fs::remove_all(*folder_);
    run_ = new Playing(PlayThrough(ScriptNames(Road::kScript), *folder_ / "data",
                                   kPlaythroughMaxSeconds, {}, Road::kScript, Road::kBeside));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete run_;
    delete folder_;
    run_ = nullptr;
    folder_ = nullptr;
  }
  void SetUp() override {
    ASSERT_FALSE(SourceDir().empty()) << "CINDRAL_SOURCE_DIR is not set";
    ASSERT_TRUE(fs::is_regular_file(PlayerPath())) << "build the player, " << PlayerPath();
  }

  static inline fs::path* folder_ = nullptr;
  static inline Playing* run_ = nullptr;
};

struct MaritimeFirstRoad {
  static constexpr const char* kScript = kMaritimeFirstRoad;
  static constexpr const char* kFolder = "cindral-maritime-first-";
  static constexpr Beside kBeside = Beside::kHintAsks;
};
struct WrongDropsRoad {
  static constexpr const char* kScript = kDevelopersRoad;
  static constexpr const char* kFolder = "cindral-wrong-drops-";
  static constexpr Beside kBeside = Beside::kWrongDrops;
};
struct QuitAndContinueRoad {
  static constexpr const char* kScript = kQuitAndContinueRoad;
  static constexpr const char* kFolder = "cindral-quit-and-continue-";
  static constexpr Beside kBeside = Beside::kHintAsks;
};
struct OtherOrdersRoad {
  static constexpr const char* kScript = kOtherOrdersRoad;
  static constexpr const char* kFolder = "cindral-other-orders-";
  static constexpr Beside kBeside = Beside::kHintAsks;
};
struct TouchEverythingRoad {
  static constexpr const char* kScript = kDevelopersRoad;
  static constexpr const char* kFolder = "cindral-touch-everything-";
  static constexpr Beside kBeside = Beside::kTouchEverything;
};

// The whole playthrough, twice, shared by the tests below.
class PlaythroughTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ =
        new fs::path(fs::temp_directory_path() / engine::Str("cindral-playthrough-", ::getpid()));
    fs::remove_all(*folder_);
    runs_ = new std::vector<Playing>(2);
    // The two runs side by side, each on its own data folder.
    std::vector<std::string> names = ScriptNames();
    std::vector<std::thread> players;
    for (size_t i = 0; i < runs_->size(); ++i)
      players.emplace_back(
          [names, i] { (*runs_)[i] = PlayThrough(names, *folder_ / engine::Str("data", i)); });
    for (std::thread& player : players) player.join();
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete runs_;
    delete folder_;
    runs_ = nullptr;
    folder_ = nullptr;
  }
  void SetUp() override {
    ASSERT_FALSE(SourceDir().empty()) << "CINDRAL_SOURCE_DIR is not set";
    ASSERT_TRUE(fs::is_regular_file(PlayerPath())) << "build the player, " << PlayerPath();
  }

  static const Playing& First() { return runs_->front(); }

  static fs::path* folder_;
  static std::vector<Playing>* runs_;
};

fs::path* PlaythroughTest::folder_ = nullptr;
std::vector<Playing>* PlaythroughTest::runs_ = nullptr;

TEST_F(PlaythroughTest, EveryProcessPlaysItsScriptToTheEnd) {
  ASSERT_EQ(First().processes.size(), ScriptNames().size());
  ASSERT_GE(First().processes.size(), 2u)
      << "the play script saves and resumes in a second process";
  for (const Playing& run : *runs_)
    for (const Process& p : run.processes)
      EXPECT_EQ(p.code, AutoPlayCommand::kAllRan) << p.script << "\n" << p.Dump();
}

// The same play gives the same states, and the ones checked in (a change on another machine or
// compiler shows here; a change of the game's behaviour rewrites the golden list with
// `./run playthrough --golden`, once its first differing line is the change meant).
TEST_F(PlaythroughTest, TwoRunsGiveTheSameHashListAsTheGoldenOne) {
  std::vector<std::string> first = (*runs_)[0].HashLines();
  std::vector<std::string> second = (*runs_)[1].HashLines();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second) << FirstDifference(first, second);
  std::vector<std::string> golden = GoldenLines();
  EXPECT_EQ(first, golden) << "against content/game/playthrough.golden.txt, "
                           << FirstDifference(first, golden)
                           << "\n(a change of the game's behaviour: read the first differing line "
                              "as ./run playthrough does, then ./run playthrough --golden)";
}

// The whole play is the player's: every step of every script, its includes' steps with them, is
// an action of touches, and none stands for play before it (a developer's entry into an area
// or a given item belongs to an area's own script only).
class PlaythroughScriptTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PlaythroughScriptTest, EveryStepOfTheWholePlayIsATouch) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  Player::RegisterTypes();
  const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  std::string why;
  std::optional<AutoPlayScriptFile> file =
      AutoPlayScriptFile::Load(ScriptPath(GetParam()).string(), &why);
  ASSERT_TRUE(file) << why;
  int actions = 0;
  for (const AutoPlayScript& script : file->scripts) {
    for (size_t c = 0; c < script.sections.size(); ++c) {
      for (size_t i = 0; i < script.sections[c].steps.size(); ++i) {
        const AutoPlayStep& step = script.sections[c].steps[i];
        const std::string where = engine::Str(script.name, ", section ", c + 1, ", step ", i + 1,
                                              " (", step.target, ")");
        EXPECT_FALSE(step.entry) << where;
        EXPECT_EQ(step.kind, static_cast<int>(AutoPlayStepKind::kAction))
            << where << ": a face is reached by touches, not focused by the player";
        if (step.kind != static_cast<int>(AutoPlayStepKind::kAction)) continue;
        actions += 1;
        auto prefab = file->prefabs.find(step.action);
        ASSERT_NE(prefab, file->prefabs.end()) << where << ": " << step.action;
        for (const nlohmann::json& component : prefab->value("components", nlohmann::json::array())) {
          const std::string type = component.value("type", "");
          const engine::TypeInfo* info = registry.Find(type);
          EXPECT_TRUE(info != nullptr && info->IsA("AutoPlayTouchAction"))
              << where << ": " << step.action << " runs " << type << ", which is no touch";
        }
      }
    }
  }
  EXPECT_GT(actions, 100);
}

INSTANTIATE_TEST_SUITE_P(Roads, PlaythroughScriptTest,
                         ::testing::Values(kDevelopersRoad, kMaritimeFirstRoad,
                                           kQuitAndContinueRoad, kOtherOrdersRoad),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           const std::string road = info.param;
                           if (road == kDevelopersRoad) return std::string("DevelopersRoad");
                           if (road == kMaritimeFirstRoad) return std::string("MaritimeFirst");
                           if (road == kOtherOrdersRoad) return std::string("OtherOrders");
                           return std::string("QuitAndContinue");
                         });

// The run reaches every checkpoint the game's graphs declare but those the play script sets
// aside, each with its reason (a developer command, a choice's other branch, a fault path): a
// chain the level data cuts short shows here. The set-aside ones stay a small part.
TEST_F(PlaythroughTest, TheRunReachesEveryDeclaredCheckpointButAFewSetAside) {
  const Process& last = First().processes.back();
  std::vector<std::string> never;
  std::string total;
  for (const std::string& line : last.log) {
    if (line.find("AutoPlay: Checkpoints ") == std::string::npos) continue;
    if (line.find(" never reached: ") != std::string::npos) never.push_back(line);
    if (line.find("reached in all: ") != std::string::npos) total = line;
  }
  EXPECT_TRUE(never.empty()) << engine::Join(never, "\n");
  ASSERT_FALSE(total.empty()) << last.Dump();
  int reached = 0, declared = 0, areas = 0, aside = 0;
  const std::string from = total.substr(total.find("reached in all: "));
  int read = std::sscanf(from.c_str(), "reached in all: %d of %d in %d areas, %d set aside",
                         &reached, &declared, &areas, &aside);
  ASSERT_GE(read, 3) << total;
  EXPECT_EQ(reached + aside, declared) << total;
  EXPECT_LT(aside * 20, declared) << "more than one in twenty set aside: " << total;
  EXPECT_FALSE(last.Logged("is set aside, but")) << last.Dump();
}

// No level data the graphs need is missing in the whole run: each such gap logs a warning (an
// object without the controller a node drives, a part a set piece goes without), and the
// player meets it as a dead spot. A warning the game gives in play on purpose is listed here
// with its reason.
std::vector<std::string> UnexpectedWarnings(const Playing& run) {
  struct Expected {
    const char* text;
    const char* why;
  };
  const Expected expected[] = {
      {"'FIN_MusicBoxLoop' loops and would block input",
       "the attic's offering asks its looping clip to block input; the node plays it without "
       "the block and says so"},
      {" not yet touched (open): '",
       "an item the touch-everything mode does not reach yet, named in its table with why"},
  };
  std::vector<std::string> unexpected;
  for (const Process& p : run.processes) {
    for (const std::string& line : p.log) {
      if (line.rfind("[warning]", 0) != 0 || IsRefusedTouch(line)) continue;
      bool listed = false;
      for (const Expected& each : expected)
        listed = listed || (each.text != nullptr && line.find(each.text) != std::string::npos);
      if (!listed) unexpected.push_back(p.script + ": " + line);
    }
  }
  return unexpected;
}

// Each process ends with 0; the error lines of them all, each named by its script.
std::vector<std::string> ErrorLinesOfProcessesThatEndWell(const Playing& run) {
  std::vector<std::string> errors;
  for (const Process& p : run.processes) {
    EXPECT_EQ(p.code, AutoPlayCommand::kAllRan) << p.script << "\n" << p.Dump();
    for (const std::string& line : p.log)
      if (line.rfind("[error]", 0) == 0) errors.push_back(p.script + ": " + line);
  }
  return errors;
}

std::vector<std::string> RefusedTouches(const Playing& run) {
  std::vector<std::string> refused;
  for (const Process& p : run.processes)
    for (const std::string& line : p.log)
      if (IsRefusedTouch(line)) refused.push_back(p.script + ": " + line);
  return refused;
}

TEST_F(PlaythroughTest, TheRunLogsNoWarningOfMissingLevelData) {
  std::vector<std::string> unexpected = UnexpectedWarnings(First());
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " warning(s):\n"
                                  << engine::Join(unexpected, "\n");
}

// Every touch of the run is one the game takes: a tap on an item asleep, a drag onto a receiver
// that does not take its item, a touch a message box holds, each is told by a warning naming
// its step, and the play meant by it did not happen.
TEST_F(PlaythroughTest, EveryTouchOfTheRunIsTaken) {
  std::vector<std::string> refused = RefusedTouches(First());
  EXPECT_TRUE(refused.empty()) << refused.size() << " touch(es) refused:\n"
                               << engine::Join(refused, "\n");
}

// After each resume no run-once step comes again, and every section leaves the game taking
// touches.
TEST_F(PlaythroughTest, NoCheckpointComesTwiceAndEverySectionEndsWithInputFree) {
  std::set<std::string> names;
  int sections = 0;
  for (const std::string& line : First().HashLines()) {
    if (line.rfind("Checkpoint [", 0) == 0) {
      EXPECT_EQ(line.find("(reached before)"), std::string::npos) << line;
      size_t open = line.find("] '") + 3;
      std::string name = line.substr(open, line.rfind("' ") - open);
      EXPECT_TRUE(names.insert(name).second) << "recorded twice: " << name;
    } else if (line.rfind("Section ", 0) == 0) {
      sections += 1;
      // A section that ends in the front end has no game controller, and nothing to block.
      size_t blocks = line.find(", input blocks ");
      if (blocks != std::string::npos) {
        EXPECT_EQ(line.substr(blocks), ", input blocks 0") << line;
      }
    }
  }
  EXPECT_GE(sections, 3);
  EXPECT_FALSE(names.empty());
}

// The first process starts a new game; each later one continues the slot from the front end
// and is resumed by the controller, at least once at the hub; a section later loads the game
// scene afresh and resumes inside the finale area.
// The house's spring puts the foyer back to its locked state, so the foyer's final part, which
// marks it unlocked, is played only after the spring: the foyer ends the game unlocked, its
// final item taken after the spring.
TEST_F(PlaythroughTest, TheFoyerIsFinishedOnlyAfterTheSpringReopensIt) {
  int springs = 0;
  int unlocked_after = 0;
  int taken_after = 0;
  for (const Process& p : First().processes) {
    bool sprung = false;
    for (const std::string& line : p.log) {
      if (line.find("Checkpoint reached: DOL_SpringPlaced") != std::string::npos) {
        sprung = true;
        ++springs;
      }
      const bool unlocked = line.find("The area Foyer is unlocked") != std::string::npos;
      const bool taken =
          line.find("Checkpoint reached: FOY_FinalItemCollected") != std::string::npos;
      // A loaded game marks its unlocked areas again; only a first marking counts.
      if (unlocked && unlocked_after == 0) {
        EXPECT_TRUE(sprung) << "the foyer is unlocked before the spring\n" << p.Dump();
        if (sprung) ++unlocked_after;
      }
      if (taken) {
        EXPECT_TRUE(sprung) << "the foyer's final item is taken before the spring\n" << p.Dump();
        if (sprung) ++taken_after;
      }
    }
  }
  EXPECT_EQ(springs, 1);
  EXPECT_EQ(unlocked_after, 1);
  EXPECT_EQ(taken_after, 1);
}

TEST_F(PlaythroughTest, TheSlotIsContinuedAtTheHubAndLaterInsideTheFinale) {
  const std::vector<Process>& processes = First().processes;
  ASSERT_GE(processes.size(), 2u);
  EXPECT_EQ(processes[0].CountLogged("Starting at the hub"), 1) << processes[0].Dump();
  EXPECT_EQ(processes[0].CountLogged("Resuming"), 0);
  const std::string finale_resume =
      engine::Str("Resuming inside ", CindralController::kDefaultFinaleAreaName);
  int at_hub = 0;
  int finale = 0;
  for (size_t i = 1; i < processes.size(); ++i) {
    const Process& p = processes[i];
    EXPECT_EQ(p.CountLogged("Starting at the hub"), 0) << p.script << " starts a new game\n"
                                                       << p.Dump();
    EXPECT_TRUE(p.Logged("Resuming")) << p.script << " does not continue the slot\n" << p.Dump();
    at_hub += p.CountLogged("Resuming at the hub by ");
    finale += p.CountLogged(finale_resume);
  }
  EXPECT_GE(at_hub, 1);
  EXPECT_GE(finale, 1);
  // One slot the whole way.
  std::vector<std::string> slots;
  for (const auto& entry : fs::directory_iterator(*folder_ / "data0"))
    if (entry.path().extension() == ".save") slots.push_back(entry.path().filename().string());
  EXPECT_EQ(slots, std::vector<std::string>{std::string(kSlotName) + ".save"});
}

// The first line of a run's log (its processes one after the other) that holds `text`; -1 when
// none does.
int FirstLineOf(const Playing& run, const std::string& text) {
  int n = 0;
  for (const Process& p : run.processes)
    for (const std::string& line : p.log) {
      if (line.find(text) != std::string::npos) return n;
      ++n;
    }
  return -1;
}

// The Japanese area's shelves wait at their third receiver for the medallion the maritime area
// hands out: the developers' road leaves Japan there, plays the maritime area whole with the
// chart the shelves gave, and finishes Japan after it.
TEST_F(PlaythroughTest, JapanIsLeftAtItsThirdReceiverAndFinishedAfterTheMaritimeArea) {
  const int left = FirstLineOf(First(), "AutoPlay: Area Japan not finished (it was left");
  const int maritime = FirstLineOf(First(), "AutoPlay: Area Maritime finished");
  const int japan = FirstLineOf(First(), "AutoPlay: Area Japan finished");
  ASSERT_GE(left, 0);
  EXPECT_GT(FirstLineOf(First(), "Checkpoint reached: ShelvesPickup1"), -1);
  EXPECT_LT(FirstLineOf(First(), "Checkpoint reached: ShelvesPickup1"), left);
  EXPECT_GT(maritime, left);
  EXPECT_GT(japan, maritime);
  EXPECT_GT(FirstLineOf(First(), "Checkpoint reached: ShelvesReceiver3"), maritime);
}

// What every road beside the developers' one is held to: each process of `run` ended with 0 and
// the last reached Level Complete; the hash list is the road's golden one; the developers'
// checkpoints each came once, in an order of the road's own; every touch was taken, and no
// warning came but those listed.
void ExpectEveryProcessPlaysToTheEnd(const Playing& run, const char* road) {
  ASSERT_EQ(run.processes.size(), ScriptNames(road).size());
  for (const Process& p : run.processes)
    EXPECT_EQ(p.code, AutoPlayCommand::kAllRan) << p.script << "\n" << p.Dump();
  EXPECT_TRUE(run.processes.back().Logged("AutoPlay: Level Complete came in"))
      << run.processes.back().Dump();
}

void ExpectItsGoldenHashList(const Playing& run, const char* road) {
  std::vector<std::string> lines = run.HashLines();
  std::vector<std::string> golden = GoldenLines(road);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines, golden) << "against " << GoldenPath(road) << ", "
                           << FirstDifference(lines, golden)
                           << "\n(a change of the game's behaviour: ./run playthrough --golden)";
}

void ExpectTheDevelopersCheckpointsInAnOrderOfItsOwn(const Playing& run) {
  std::vector<std::string> mine = RecordedCheckpoints(run.HashLines());
  std::vector<std::string> developers = RecordedCheckpoints(GoldenLines());
  ASSERT_FALSE(developers.empty());
  EXPECT_NE(mine, developers) << "the road plays the areas in the developers' order";
  std::sort(mine.begin(), mine.end());
  std::sort(developers.begin(), developers.end());
  std::vector<std::string> missing, extra;
  std::set_difference(developers.begin(), developers.end(), mine.begin(), mine.end(),
                      std::back_inserter(missing));
  std::set_difference(mine.begin(), mine.end(), developers.begin(), developers.end(),
                      std::back_inserter(extra));
  EXPECT_TRUE(missing.empty()) << "not reached: " << engine::Join(missing, ", ");
  EXPECT_TRUE(extra.empty()) << "reached only here: " << engine::Join(extra, ", ");
  EXPECT_EQ(std::adjacent_find(mine.begin(), mine.end()), mine.end()) << "a checkpoint comes twice";
}

void ExpectEveryTouchTakenAndNoWarningButTheListed(const Playing& run) {
  std::vector<std::string> refused = RefusedTouches(run);
  EXPECT_TRUE(refused.empty()) << refused.size() << " touch(es) refused:\n"
                               << engine::Join(refused, "\n");
  std::vector<std::string> unexpected = UnexpectedWarnings(run);
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " warning(s):\n"
                                  << engine::Join(unexpected, "\n");
}

// The other road the house allows: after the curiosity area the maritime area first, left at
// its chart receiver for the Japanese area, which is played whole with the maritime medallion,
// then the maritime area finished with the Japanese chart. Played once, as the command plays it.
class MaritimeFirstRoadTest : public PlayedRoadTest<MaritimeFirstRoad> {};

TEST_F(MaritimeFirstRoadTest, EveryProcessPlaysToTheEndAndTheGameIsComplete) {
  ExpectEveryProcessPlaysToTheEnd(*run_, kMaritimeFirstRoad);
}

TEST_F(MaritimeFirstRoadTest, TheHashListIsItsGoldenOne) {
  ExpectItsGoldenHashList(*run_, kMaritimeFirstRoad);
}

// The same checkpoints as the developers' road, each once, in an order of its own.
TEST_F(MaritimeFirstRoadTest, EveryCheckpointOfTheDevelopersRoadIsReached) {
  ExpectTheDevelopersCheckpointsInAnOrderOfItsOwn(*run_);
}

TEST_F(MaritimeFirstRoadTest, EveryTouchIsTakenAndNoWarningButTheListedOnes) {
  ExpectEveryTouchTakenAndNoWarningButTheListed(*run_);
}

TEST_F(MaritimeFirstRoadTest, TheMaritimeAreaIsLeftAtItsChartAndFinishedAfterJapan) {
  const int left = FirstLineOf(*run_, "AutoPlay: Area Maritime not finished (it was left");
  const int japan = FirstLineOf(*run_, "AutoPlay: Area Japan finished");
  const int maritime = FirstLineOf(*run_, "AutoPlay: Area Maritime finished");
  ASSERT_GE(left, 0);
  EXPECT_LT(FirstLineOf(*run_, "Checkpoint reached: MAR_MedallionFound"), left);
  EXPECT_GT(japan, left);
  EXPECT_GT(maritime, japan);
  EXPECT_GT(FirstLineOf(*run_, "Checkpoint reached: MAR_ChartPlaced"), japan);
  // The medallion the shelves' third receiver takes is the maritime area's, found before Japan.
  EXPECT_GT(FirstLineOf(*run_, "Checkpoint reached: ShelvesReceiver3"), left);
  EXPECT_EQ(FirstLineOf(*run_, "is already in the inventory"), -1);
}

// The orders within areas that the developers' road leaves open, taken the other way: the
// garden's columns before its back wall, the kitchen's water pit before its stove's kettle, the
// rest as the developers' road plays it. Played once, as the command plays it.
class OtherOrdersRoadTest : public PlayedRoadTest<OtherOrdersRoad> {};

TEST_F(OtherOrdersRoadTest, EveryProcessPlaysToTheEndAndTheGameIsComplete) {
  ExpectEveryProcessPlaysToTheEnd(*run_, kOtherOrdersRoad);
}

TEST_F(OtherOrdersRoadTest, TheHashListIsItsGoldenOne) {
  ExpectItsGoldenHashList(*run_, kOtherOrdersRoad);
}

// The same checkpoints as the developers' road, each once; in the two areas the order differs.
TEST_F(OtherOrdersRoadTest, EveryCheckpointOfTheDevelopersRoadIsReached) {
  ExpectTheDevelopersCheckpointsInAnOrderOfItsOwn(*run_);
  const std::vector<std::string> mine = RecordedCheckpoints(run_->HashLines());
  auto before = [&](const std::string& a, const std::string& b) {
    auto a_at = std::find(mine.begin(), mine.end(), a);
    auto b_at = std::find(mine.begin(), mine.end(), b);
    return a_at != mine.end() && b_at != mine.end() && a_at < b_at;
  };
  EXPECT_TRUE(before("GAR_ColumnCDone", "GAR_BackWallPlaced")) << engine::Join(mine, ", ");
  EXPECT_TRUE(before("KIT_PitRewardTaken", "KIT_StoveKettleTaken")) << engine::Join(mine, ", ");
}

TEST_F(OtherOrdersRoadTest, EveryTouchIsTakenAndNoWarningButTheListedOnes) {
  ExpectEveryTouchTakenAndNoWarningButTheListed(*run_);
}

// The developers' road again, with the wrong drops a player could make between its steps
// (AutoPlayWrongDropper): at the hub and in every area, every item held there onto every
// receiver of the face shown that does not take it, each once. Played once, as the command
// plays it, with the wrong drops in place of the hint asks.
class WrongDropsRoadTest : public PlayedRoadTest<WrongDropsRoad> {
 protected:
  // Each wrong drop's line: "Wrong drop of 'Item' on 'Receiver' in Place refused" or its fault.
  static std::vector<std::string> DropLines() {
    std::vector<std::string> lines;
    for (const Process& p : run_->processes)
      for (const std::string& line : p.log)
        if (line.find("AutoPlay: Wrong drop of '") != std::string::npos) lines.push_back(line);
    return lines;
  }
};

// No receiver or stand takes an item not dropped on a receiver that takes it: each wrong drop
// shows refused as the finger lifts, leaves the item held in its state and changes no puzzle
// state (each fault an error line naming the drop), at the hub and in every area.
TEST_F(WrongDropsRoadTest, EveryWrongDropIsRefusedAndTheItemStaysHeld) {
  ASSERT_EQ(run_->processes.size(), ScriptNames().size());
  const std::vector<std::string> errors = ErrorLinesOfProcessesThatEndWell(*run_);
  EXPECT_TRUE(errors.empty()) << errors.size() << " error(s):\n" << engine::Join(errors, "\n");
  const std::vector<std::string> drops = DropLines();
  std::map<std::string, int> refused;  // by place
  for (const std::string& line : drops) {
    const size_t in = line.rfind(" in ");
    const size_t end = line.rfind(" refused");
    if (in == std::string::npos || end == std::string::npos || end < in) continue;
    ++refused[line.substr(in + 4, end - in - 4)];
  }
  int total = 0;
  for (const auto& [place, n] : refused) total += n;
  EXPECT_EQ(total, static_cast<int>(drops.size())) << engine::Join(drops, "\n");
  for (const char* place : {"Hub", "Foyer", "Garden", "Kitchen", "Study", "Curiosity", "Japan",
                            "Maritime", "ArtRoom", "Attic"})
    EXPECT_GT(refused[place], 0) << "no wrong drop was made in " << place;
  EXPECT_TRUE(RefusedTouches(*run_).empty()) << engine::Join(RefusedTouches(*run_), "\n");
}

// The drops change nothing of the road: it plays on through the developers' checkpoints, each
// once and in their order, to Level Complete.
TEST_F(WrongDropsRoadTest, TheRoadPlaysOnThroughItsCheckpointsToTheEnd) {
  const std::vector<std::string> golden = RecordedCheckpoints(GoldenLines());
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(RecordedCheckpoints(run_->HashLines()), golden);
  EXPECT_TRUE(run_->processes.back().Logged("AutoPlay: Level Complete came in"))
      << run_->processes.back().Dump();
}

// The developers' road with the touch-everything mode beside it: at its checkpoints and area
// entries, side processes continue a copy of the slot, walk the place by touch and touch
// everything a player can touch there, and are dropped; the road goes on from its own slot.
class TouchEverythingRoadTest : public PlayedRoadTest<TouchEverythingRoad> {
 protected:
  // "Touched Kitchen   53 of 56 touchable item(s), 2 listed untouched, 1 not yet touched" of
  // the last process, by area: touched, of, listed, open.
  struct Count {
    int touched = 0, of = 0, listed = 0, open = 0;
  };
  static std::map<std::string, Count> Counts() {
    std::map<std::string, Count> counts;
    for (const std::string& line : run_->processes.back().log) {
      const size_t at = line.find("AutoPlay: Touched ");
      if (at == std::string::npos) continue;
      char area[64] = {0};
      Count count;
      if (std::sscanf(line.c_str() + at,
                      "AutoPlay: Touched %63s %d of %d touchable item(s), %d listed untouched, %d",
                      area, &count.touched, &count.of, &count.listed, &count.open) == 5)
        counts[area] = count;
    }
    return counts;
  }
};

// The side processes change nothing of the road: it plays to Level Complete with its golden
// digests, every process, and every side process, ending with 0.
TEST_F(TouchEverythingRoadTest, TheRoadKeepsItsGoldenHashesAndNoSideProcessFails) {
  ASSERT_EQ(run_->processes.size(), ScriptNames().size());
  const std::vector<std::string> errors = ErrorLinesOfProcessesThatEndWell(*run_);
  EXPECT_TRUE(errors.empty()) << errors.size() << " error(s):\n" << engine::Join(errors, "\n");
  std::vector<std::string> lines = run_->HashLines();
  std::vector<std::string> golden = GoldenLines();
  EXPECT_EQ(lines, golden) << FirstDifference(lines, golden);
  EXPECT_TRUE(run_->processes.back().Logged("AutoPlay: Level Complete came in"));
  std::vector<std::string> unexpected = UnexpectedWarnings(*run_);
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " warning(s):\n"
                                  << engine::Join(unexpected, "\n");
}

// Every touchable item of the frames is touched by a side in a state the road reaches, or the
// mode's tables list it with its reason (no player reaches it, or the mode does not yet): at
// the hub and in every area.
TEST_F(TouchEverythingRoadTest, EveryTouchableItemIsTouchedOrListedInEveryArea) {
  const std::map<std::string, Count> counts = Counts();
  for (const char* area : {"Hub", "Foyer", "Garden", "Kitchen", "Study", "Curiosity", "Japan",
                           "Maritime", "ArtRoom", "Attic"}) {
    auto count = counts.find(area);
    ASSERT_NE(count, counts.end()) << area << "\n" << run_->processes.back().Dump();
    EXPECT_GT(count->second.touched, 0) << area;
    EXPECT_EQ(count->second.touched + count->second.listed + count->second.open, count->second.of)
        << area;
    // The openings reach what only another order wakes: nothing is left open.
    EXPECT_EQ(count->second.open, 0) << area;
  }
  EXPECT_FALSE(run_->processes.back().Logged("never touched")) << run_->processes.back().Dump();
  // A side starts where a player who continued stands, at the place's entrance: each item it
  // touched was awake, at a moment of the road, on a face a touch from the first face reaches.
  EXPECT_TRUE(run_->processes.back().Logged(
      "AutoPlay: Touch everything: 0 touched item(s) were awake only on faces that a graph's "
      "camera move alone leads to"))
      << run_->processes.back().Dump();
}

// The developers' road with a quit and a continue wherever an area's script leaves it for the
// hub: each process after the first starts again from the startup scene and continues the slot
// with the select-game panel's Play. A continue plays on as if never stopped, so every
// checkpoint saves the state the developers' road saves there: its golden list, checkpoint for
// checkpoint (the script, section and process lines differ, the road being cut elsewhere).
class QuitAndContinueRoadTest : public PlayedRoadTest<QuitAndContinueRoad> {
 protected:
  static std::vector<std::string> CheckpointLines(const std::vector<std::string>& hash_lines) {
    std::vector<std::string> lines;
    for (const std::string& line : hash_lines)
      if (line.rfind("Checkpoint [", 0) == 0) lines.push_back(line);
    return lines;
  }
  // The checkpoints at which the road saves another state than the developers' road, each with
  // the record and why (content/game/<road>.differences.txt, which the README's "Quitting and
  // continuing" tells).
  static std::map<std::string, std::string> NamedDifferences() {
    std::map<std::string, std::string> named;
    for (const std::string& line : ReadLines(SourceDir() / "content" / "game" /
                                             (std::string(kQuitAndContinueRoad) + ".differences.txt"))) {
      if (line.empty() || line[0] == '#') continue;
      const size_t tab = line.find('\t');
      named[line.substr(0, tab)] = tab == std::string::npos ? "" : line.substr(tab + 1);
    }
    return named;
  }
  // "Checkpoint [Area] 'Name' digest": the name, and the line without its digest.
  static std::string NameOf(const std::string& line) {
    const size_t open = line.find('\'');
    const size_t close = open == std::string::npos ? open : line.find('\'', open + 1);
    return close == std::string::npos ? line : line.substr(open + 1, close - open - 1);
  }
  static std::string WithoutDigest(const std::string& line) {
    const size_t space = line.rfind(' ');
    return space == std::string::npos ? line : line.substr(0, space);
  }
};

TEST_F(QuitAndContinueRoadTest, EveryProcessContinuesTheSlotAndTheGameIsComplete) {
  ASSERT_EQ(run_->processes.size(), ScriptNames(kQuitAndContinueRoad).size());
  ASSERT_GE(run_->processes.size(), 10u) << "a quit at each area's leave";
  for (const Process& p : run_->processes)
    EXPECT_EQ(p.code, AutoPlayCommand::kAllRan) << p.script << "\n" << p.Dump();
  EXPECT_EQ(run_->processes.front().CountLogged("Starting at the hub"), 1);
  for (size_t i = 1; i < run_->processes.size(); ++i) {
    const Process& p = run_->processes[i];
    EXPECT_EQ(p.CountLogged("Starting at the hub"), 0) << p.script << "\n" << p.Dump();
    EXPECT_TRUE(p.Logged("Resuming")) << p.script << " does not continue the slot\n" << p.Dump();
  }
  EXPECT_TRUE(run_->processes.back().Logged("AutoPlay: Level Complete came in"))
      << run_->processes.back().Dump();
}

// A continue plays on as if the game had never stopped, but where the README names the record a
// continue saves otherwise (the time a walk back takes runs a hint's countdown on, say): there
// the same checkpoint comes in the same place with another digest, and a row no longer needed
// is taken out.
TEST_F(QuitAndContinueRoadTest, EachCheckpointSavesTheStateTheDevelopersRoadSavesThere) {
  std::vector<std::string> mine = CheckpointLines(run_->HashLines());
  std::vector<std::string> golden = CheckpointLines(GoldenLines(kDevelopersRoad));
  ASSERT_FALSE(golden.empty());
  const std::map<std::string, std::string> named = NamedDifferences();
  std::vector<std::string> mine_compared = mine;
  std::vector<std::string> golden_compared = golden;
  std::set<std::string> differed;
  for (size_t i = 0; i < mine.size() && i < golden.size(); ++i) {
    if (named.count(NameOf(mine[i])) == 0 || WithoutDigest(mine[i]) != WithoutDigest(golden[i]))
      continue;
    if (mine[i] != golden[i]) differed.insert(NameOf(mine[i]));
    mine_compared[i] = golden_compared[i] = WithoutDigest(mine[i]);
  }
  EXPECT_EQ(mine_compared, golden_compared)
      << "against the checkpoints of " << GoldenPath(kDevelopersRoad) << ", "
      << FirstDifference(mine_compared, golden_compared);
  for (const auto& [checkpoint, why] : named)
    EXPECT_EQ(differed.count(checkpoint), 1u)
        << checkpoint << " is named as saving another state (" << why
        << "), but it saves the developers' road's: take its row out";
}

// No save is lost to a busy writer: a quit right after a checkpoint keeps it.
TEST_F(QuitAndContinueRoadTest, EveryTouchIsTakenNoSaveIsSkippedAndNoWarningButTheListedOnes) {
  std::vector<std::string> refused = RefusedTouches(*run_);
  EXPECT_TRUE(refused.empty()) << refused.size() << " touch(es) refused:\n"
                               << engine::Join(refused, "\n");
  std::vector<std::string> unexpected = UnexpectedWarnings(*run_);
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " warning(s):\n"
                                  << engine::Join(unexpected, "\n");
  for (const Process& p : run_->processes)
    EXPECT_EQ(p.CountLogged(engine::Str("Save of ", kSlotName, " skipped")), 0)
        << p.script << "\n" << p.Dump();
}

// A slot file cut short between the processes is reported, and the next process starts a new
// game or fails with its code, within the run's time limit. A suite of its own, so that it runs beside
// the whole playthrough.
TEST(PlaythroughDamagedSlotTest, ASlotFileCutShortIsReportedAndTheNextProcessEndsWithItsCode) {
  ASSERT_TRUE(fs::is_regular_file(PlayerPath())) << "build the player, " << PlayerPath();
  fs::path data =
      fs::temp_directory_path() / engine::Str("cindral-playthrough-damaged-", ::getpid());
  fs::path slot = data / (std::string(kSlotName) + ".save");
  std::vector<std::string> names = ScriptNames();
  ASSERT_GE(names.size(), 2u);
  Playing run = PlayThrough({names[0], names[1]}, data, kPlaythroughMaxSeconds, [&](size_t) {
    ASSERT_TRUE(fs::is_regular_file(slot));
    fs::resize_file(slot, fs::file_size(slot) / 2);
  });
  ASSERT_EQ(run.processes.size(), 2u) << run.processes.front().Dump();
  const Process& second = run.processes[1];
  EXPECT_TRUE(second.Logged(engine::Str("The save slot ", kSlotName, " is damaged")))
      << second.Dump();
  EXPECT_TRUE(second.code == AutoPlayCommand::kAllRan ||
              second.code == AutoPlayCommand::kStepFailed)
      << "exit code " << second.code << "\n"
      << second.Dump();
  if (second.code == AutoPlayCommand::kAllRan) {
    EXPECT_TRUE(second.Logged("Starting at the hub")) << second.Dump();
  }
  fs::remove_all(data);
  fs::remove_all(data.string() + "-logs");
}

}  // namespace
}  // namespace cindral::app
