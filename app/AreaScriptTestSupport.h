#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoPlayCommand.h"
#include "app/PlayerProcessTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral::app::testing {

// Error lines the game scene still logs as it wakes, whatever area is played after it. They are
// mended in the game scene's frame; until then an area's script is judged without them.
inline const std::vector<std::string>& GameSceneErrorsToMend() {
  static const std::vector<std::string> errors = {};
  return errors;
}

// Plays one area's development script (content/game/areas/<Area>.json: from the game scene,
// into the area past its gate, then the area's own steps by touches) with the game's start-up
// scene and a data folder of its own.
class AreaScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* source = std::getenv("CINDRAL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    content_ = std::filesystem::path(source) / "content" / "game";
    // A parameterised test's name holds a '/': one folder all the same.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    folder_ = std::filesystem::temp_directory_path() /
              engine::Str("cindral-area-", ::getpid(), "-", name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // An area's file holds its own script, named after it, and may hold scripts of other orders.
  int Play(const std::string& area, float max_seconds = 600.0f) {
    return PlayFile(content_ / "areas" / (area + ".json"), max_seconds, {area});
  }
  // One script of the playthrough (content/game/playthrough.json), in its own data folder.
  int PlayPlaythroughScript(const std::string& script, float max_seconds = kPlaythroughMaxSeconds) {
    return PlayFile(content_ / "playthrough.json", max_seconds, {script});
  }
  int PlayFile(const std::filesystem::path& script, float max_seconds,
               std::vector<std::string> script_names = {}, AutoPlayReport* report = nullptr) {
    AutoPlayOptions options;
    options.script_file = script.string();
    options.startup_scene = (content_ / "startup.scene.json").string();
    options.data_dir = (folder_ / "data").string();
    options.dt = 1.0f / 30.0f;
    options.max_seconds = max_seconds;
    options.allow_errors = true;  // judged by ErrorsOfTheArea instead
    options.hint_asks = hint_asks_;
    options.wrong_drops = wrong_drops_;
    options.script_names = std::move(script_names);
    return AutoPlayCommand::Run(options, report);
  }

  // Plays `area`'s script whole, then again in two processes on one data folder: the first
  // enters the area and stops at `checkpoint`, the second continues its slot from the front end,
  // goes back into the area and plays the rest (the scripts <area>Through and <area>After of
  // content/game/resume.json). Each run is a process of the player of its own. Both runs end
  // without errors in the same saved state (as far as a load is meant to keep it, see
  // WhatAResumeKeeps), and the two processes reach the whole run's checkpoints, each as often.
  ::testing::AssertionResult ResumesMidWay(const std::string& area, const std::string& checkpoint) {
    PlayerRun whole = PlayResumeScript(area + "Whole", "whole");
    if (!whole.Clean()) return ::testing::AssertionFailure() << "the whole run: " << whole.Dump();
    PlayerRun through = PlayResumeScript(area + "Through", "split");
    if (!through.Clean())
      return ::testing::AssertionFailure() << "the first process: " << through.Dump();
    if (std::none_of(through.hash_lines.begin(), through.hash_lines.end(),
                     [&](const std::string& line) { return line.find(checkpoint) != line.npos; }))
      return ::testing::AssertionFailure() << "the first process never reached " << checkpoint;
    PlayerRun after = PlayResumeScript(area + "After", "split");
    if (!after.Clean())
      return ::testing::AssertionFailure() << "the second process: " << after.Dump();
    std::vector<std::string> split = through.hash_lines;
    split.insert(split.end(), after.hash_lines.begin(), after.hash_lines.end());
    const std::vector<std::string> whole_checkpoints = CheckpointNames(whole.hash_lines);
    const std::vector<std::string> split_checkpoints = CheckpointNames(split);
    if (Sorted(whole_checkpoints) != Sorted(split_checkpoints))
      return ::testing::AssertionFailure()
             << "checkpoints of the whole run:\n  " << engine::Join(whole_checkpoints, "\n  ")
             << "\nof the two processes:\n  " << engine::Join(split_checkpoints, "\n  ");
    const std::string whole_end = EndState(whole.hash_lines);
    const std::string split_end = EndState(split);
    if (whole_end == split_end) return ::testing::AssertionSuccess();
    const KeptState kept_whole = WhatAResumeKeeps(whole.end_state);
    const KeptState kept_split = WhatAResumeKeeps(after.end_state);
    if (kept_whole.text != kept_split.text)
      return ::testing::AssertionFailure()
             << "the whole run ends in " << whole_end << ", the resumed one in " << split_end
             << "; they part at\n  " << Around(kept_whole.text, kept_split.text) << "\nagainst\n  "
             << Around(kept_split.text, kept_whole.text);
    // A quaternion and its negation are one rotation: an item turned a whole turn frame by frame
    // ends near +1, the same item rebuilt from its saved angle near -1.
    const std::vector<float>& a = kept_whole.rotations;
    const std::vector<float>& b = kept_split.rotations;
    for (size_t q = 0; q + 4 <= a.size() && q + 4 <= b.size(); q += 4) {
      bool same = true, opposite = true;
      for (size_t i = q; i < q + 4; ++i) {
        same = same && std::fabs(a[i] - b[i]) <= kRotationTolerance;
        opposite = opposite && std::fabs(a[i] + b[i]) <= kRotationTolerance;
      }
      if (!same && !opposite)
        return ::testing::AssertionFailure()
               << "rotation " << q / 4 << " of the end state: (" << a[q] << ", " << a[q + 1] << ", "
               << a[q + 2] << ", " << a[q + 3] << ") in the whole run, (" << b[q] << ", "
               << b[q + 1] << ", " << b[q + 2] << ", " << b[q + 3] << ") in the resumed one";
    }
    return ::testing::AssertionSuccess();
  }

  // What a process of the player left: its exit code, its log, its hash list and the state text
  // of its last section's end.
  struct PlayerRun {
    int code = -1;
    std::vector<std::string> log;
    std::vector<std::string> hash_lines;
    std::string end_state;

    // Exit code 0 and no error line but those the game scene is known to log.
    bool Clean() const {
      if (code != 0) return false;
      for (const std::string& line : log) {
        if (line.rfind("[error]", 0) != 0) continue;
        bool known = false;
        for (const std::string& text : GameSceneErrorsToMend())
          known = known || line.find(text) != std::string::npos;
        if (!known) return false;
      }
      return true;
    }
    std::string Dump() const {
      return engine::Str("exit code ", code, "\n", engine::Join(log, "\n"));
    }
  };
  // Plays one script of content/game/resume.json in a player process of its own on the data
  // folder `data` (which a later process may continue).
  PlayerRun PlayResumeScript(const std::string& script, const std::string& data) {
    const std::filesystem::path notes = folder_ / (script + "-notes");
    std::filesystem::create_directories(notes);
    PlayerRun run;
    run.code = Spawn({PlayerPath().string(), "autoplay", (content_ / "resume.json").string(),
                      "--script", script, "--startup", (content_ / "startup.scene.json").string(),
                      "--data", (folder_ / data).string(), "--dt", engine::Str(1.0f / 30.0f),
                      "--allow-errors", "--hash-list", (notes / "hashes.txt").string(),
                      "--section-states", (notes / "states.txt").string()},
                     notes / "log.txt");
    run.log = FileLines(notes / "log.txt");
    run.hash_lines = FileLines(notes / "hashes.txt");
    // The states file holds each section's hash-list line, then its state text.
    for (const std::string& line : FileLines(notes / "states.txt"))
      if (line.rfind("Section ", 0) == 0)
        run.end_state.clear();
      else
        run.end_state += line + "\n";
    return run;
  }
  static std::vector<std::string> FileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // An end state as a resumed play must keep it: the canonical text of SaveStateDigest (which
  // leaves out what a load sets anew: the hint countdown, the markers the tutorial puts right,
  // a rotatable's rebuilt pose) without what a resume from a developer save counts again, and
  // its rotations apart, to be read to float rounding.
  struct KeptState {
    std::string text;
    std::vector<float> rotations;  // each quaternion's four values in the order of the text
  };
  // A restored rotation is rebuilt from its saved angle where the played one was turned frame
  // by frame: the two agree to float rounding.
  static constexpr float kRotationTolerance = 1e-5f;
  static KeptState WhatAResumeKeeps(const std::string& canonical) {
    KeptState kept;
    size_t begin = 0;
    while (begin < canonical.size()) {
      size_t end = canonical.find('\n', begin);
      if (end == std::string::npos) end = canonical.size();
      std::string line = canonical.substr(begin, end - begin);
      begin = end + 1;
      // A hint's stage count is counted again when it becomes a candidate, and a load brings
      // back only the candidates'.
      if (line.find("type=\"HintManager\"") != std::string::npos)
        ClearEveryValueAfter(line, "<entry name=\"stageCount\"><int v=\"");
      // The hint help shows with the first stage offered, so it follows that countdown.
      if (line.find("<SaveSlotInfo>") != std::string::npos)
        ClearValueAfter(line, "<HintHelpShown v=\"");
      kept.text += TakeRotations(line, kept.rotations) + "\n";
    }
    return kept;
  }
  // Empties the quoted value that follows `key` in `line`.
  static void ClearValueAfter(std::string& line, const std::string& key) {
    const size_t at = line.find(key);
    if (at == std::string::npos) return;
    const size_t from = at + key.size();
    const size_t to = line.find('"', from);
    if (to != std::string::npos) line.erase(from, to - from);
  }
  static void ClearEveryValueAfter(std::string& line, const std::string& key) {
    for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
      const size_t from = at + key.size();
      const size_t to = line.find('"', from);
      if (to != std::string::npos) line.erase(from, to - from);
    }
  }
  // The line with each quaternion's values taken out into `rotations`.
  static std::string TakeRotations(const std::string& line, std::vector<float>& rotations) {
    const std::string open = "<Quaternion ";
    std::string out;
    size_t from = 0;
    for (size_t at = line.find(open); at != std::string::npos; at = line.find(open, from)) {
      const size_t close = line.find('>', at);
      if (close == std::string::npos) break;
      out += line.substr(from, at - from) + "<Quaternion>";
      const std::string attributes = line.substr(at + open.size(), close - at - open.size());
      // Each value stands between a pair of quotes.
      for (size_t q = attributes.find('"'); q != std::string::npos;) {
        rotations.push_back(std::strtof(attributes.c_str() + q + 1, nullptr));
        const size_t closing = attributes.find('"', q + 1);
        q = closing == std::string::npos ? closing : attributes.find('"', closing + 1);
      }
      from = close + 1;
    }
    return out + line.substr(from);
  }
  // A piece of `text` about where it first differs from `other`.
  static std::string Around(const std::string& text, const std::string& other) {
    size_t at = 0;
    while (at < text.size() && at < other.size() && text[at] == other[at]) ++at;
    const size_t from = at > 300 ? at - 300 : 0;
    return text.substr(from, 600);
  }

  // Plays `area`'s script, or its other script `script` (see Play), which must end with exit code
  // 0 and no error of its own in `log`.
  ::testing::AssertionResult PlaysWithoutErrors(const std::string& area,
                                                const engine::LogCapture& log,
                                                AutoPlayReport* report = nullptr,
                                                float max_seconds = 600.0f,
                                                const std::string& script = std::string()) {
    const int code = PlayFile(content_ / "areas" / (area + ".json"), max_seconds,
                              {script.empty() ? area : script}, report);
    if (code != 0)
      return ::testing::AssertionFailure() << "exit code " << code << "\n" << log.Dump();
    if (!ErrorsOfTheArea(log).empty())
      return ::testing::AssertionFailure() << "the area logged errors\n" << log.Dump();
    return ::testing::AssertionSuccess();
  }

  // The checkpoints of a hash list without their digests ("Checkpoint [Area] 'Name' digest").
  static std::vector<std::string> CheckpointNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines)
      if (line.rfind("Checkpoint [", 0) == 0) names.push_back(line.substr(0, line.rfind(' ')));
    return names;
  }
  static std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  // The state digest of the list's last section end.
  static std::string EndState(const std::vector<std::string>& lines) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (const size_t at = it->find(" done, state "); at != std::string::npos)
        return it->substr(at + 13, 16);
    return "(no section end)";
  }

  // The run's error lines but for those the game scene is known to log.
  static std::vector<std::string> ErrorsOfTheArea(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : log.Entries()) {
      if (entry.level != engine::LogLevel::kError) continue;
      bool known = false;
      for (const std::string& text : GameSceneErrorsToMend())
        known = known || entry.message.find(text) != std::string::npos;
      if (!known) errors.push_back(entry.message);
    }
    return errors;
  }

  // Lines holding `text`.
  static int Lines(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& entry : log.Entries())
      n += entry.message.find(text) != std::string::npos;
    return n;
  }

  // The index of the first line holding `text`, or -1.
  static int FirstLine(const engine::LogCapture& log, const std::string& text) {
    const std::vector<engine::LogEntry>& entries = log.Entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  // The checkpoints reached, by name, in the order their lines come (a name once a line).
  static std::vector<std::string> CheckpointsInOrder(const std::vector<engine::LogEntry>& entries) {
    const std::string prefix = "Checkpoint reached: ";
    std::vector<std::string> reached;
    for (const engine::LogEntry& entry : entries) {
      if (entry.message.rfind(prefix, 0) != 0) continue;
      const std::string name = entry.message.substr(prefix.size());
      reached.push_back(name.substr(0, name.find(' ')));
    }
    return reached;
  }
  static std::vector<std::string> CheckpointsInOrder(const engine::LogCapture& log) {
    return CheckpointsInOrder(log.Entries());
  }

  enum class Reach { kAtLeastOnce, kOnceEach, kOnceEachInOrder };

  // Whether every one of `names` was reached as `reach` asks; other checkpoints do not count.
  static ::testing::AssertionResult ReachesCheckpoints(const engine::LogCapture& log,
                                                       std::vector<std::string> names,
                                                       Reach reach) {
    std::vector<std::string> among;
    for (const std::string& name : CheckpointsInOrder(log))
      if (std::find(names.begin(), names.end(), name) != names.end()) among.push_back(name);
    std::vector<std::string> seen = among;
    bool ok = true;
    if (reach == Reach::kOnceEachInOrder) {
      ok = among == names;
    } else if (reach == Reach::kOnceEach) {
      std::sort(seen.begin(), seen.end());
      std::sort(names.begin(), names.end());
      ok = seen == names;
    } else {
      for (const std::string& name : names)
        ok = ok && std::find(seen.begin(), seen.end(), name) != seen.end();
    }
    if (ok) return ::testing::AssertionSuccess();
    std::string reached;
    for (const std::string& name : among) reached += " " + name;
    return ::testing::AssertionFailure() << "checkpoints reached, in order:" << reached << "\n"
                                         << log.Dump();
  }

  // The player left `area` before its end and came back (at least `returns` times), and each
  // return found the area's puzzle states as the leave before it left them (each item's solved
  // and enabled flags and its state), line for line, but for the items in `set_while_away`,
  // which the play elsewhere sets on purpose. Nothing was played again: no checkpoint of the run
  // came twice.
  static ::testing::AssertionResult ComesBackAsLeft(
      const AutoPlayReport& report, const engine::LogCapture& log, const std::string& area,
      int returns = 1, const std::vector<std::string>& set_while_away = {}) {
    auto kept = [&](const std::string& text) {
      std::vector<std::string> lines;
      for (const std::string& line : engine::Split(text, '\n')) {
        bool away = false;
        for (const std::string& item : set_while_away)
          away = away || line.rfind("puzzle " + item + " ", 0) == 0 ||
                 line.rfind("state " + area + "::" + item + " ", 0) == 0;
        if (!away) lines.push_back(line);
      }
      return lines;
    };
    const AutoPlayReport::AreaState* left = nullptr;
    int found = 0;
    for (const AutoPlayReport::AreaState& state : report.area_states) {
      if (state.area != area) continue;
      if (!state.entered) {
        if (state.text.find("puzzle ") == std::string::npos)
          return ::testing::AssertionFailure() << area << " was left with no puzzle state";
        left = &state;
        continue;
      }
      if (left == nullptr) continue;
      ++found;
      std::vector<std::string> was = kept(left->text);
      std::vector<std::string> is = kept(state.text);
      if (was != is) {
        size_t at = 0;
        while (at < was.size() && at < is.size() && was[at] == is[at]) ++at;
        return ::testing::AssertionFailure()
               << "return " << found << " to " << area << " finds line " << at + 1 << "\n  "
               << (at < is.size() ? is[at] : "(no more lines)") << "\nwhere it was left with\n  "
               << (at < was.size() ? was[at] : "(no more lines)");
      }
      left = nullptr;
    }
    if (found < returns)
      return ::testing::AssertionFailure()
             << area << " was left and entered again " << found << " time(s), not " << returns;
    std::vector<std::string> reached = CheckpointsInOrder(log);
    std::vector<std::string> sorted = Sorted(reached);
    auto twice = std::adjacent_find(sorted.begin(), sorted.end());
    if (twice != sorted.end())
      return ::testing::AssertionFailure()
             << "the checkpoint " << *twice << " came twice; in order:\n  "
             << engine::Join(reached, "\n  ");
    return ::testing::AssertionSuccess();
  }

  // The cross-scene event `name` sent exactly once.
  static ::testing::AssertionResult SendsEventOnce(const engine::LogCapture& log,
                                                   const std::string& name) {
    const int sent = Lines(log, "Cross-scene event sent: " + name);
    if (sent == 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " sent " << sent << " times\n" << log.Dump();
  }

  // The script's one section ended with no input block held (every area and hub script has one
  // section), and, with `at_the_hub`, its one script ended back in the game scene.
  static ::testing::AssertionResult EndsWithInputFree(const engine::LogCapture& log,
                                                      bool at_the_hub = false) {
    if (Lines(log, "Section 1 done") != 1 || Lines(log, ", input blocks 0") != 1)
      return ::testing::AssertionFailure() << "no one section end free of input blocks\n"
                                           << log.Dump();
    if (at_the_hub && Lines(log, "Script 1 done in scene Game") != 1)
      return ::testing::AssertionFailure() << "the script did not end at the hub\n" << log.Dump();
    return ::testing::AssertionSuccess();
  }

  // The hint asks of the run in their order: each checkpoint with the key of the hint its ask
  // showed ('Area::Object'), empty where the ask showed nothing.
  struct HintAsk {
    std::string checkpoint;
    std::string hint;
    std::string stage;  // the key of the stage text shown
  };
  static std::vector<HintAsk> HintAsks(const engine::LogCapture& log) {
    const std::string ask = "AutoPlay: Hint ask after '";
    const std::string of = " of the hint '";
    const std::string shown = " shown ('";
    std::vector<HintAsk> asks;
    for (const engine::LogEntry& entry : log.Entries()) {
      const std::string& line = entry.message;
      if (line.rfind(ask, 0) != 0) continue;
      HintAsk read;
      read.checkpoint = line.substr(ask.size(), line.find('\'', ask.size()) - ask.size());
      if (const size_t at = line.find(of); at != std::string::npos)
        read.hint = line.substr(at + of.size(), line.find('\'', at + of.size()) - at - of.size());
      if (const size_t at = line.find(shown); at != std::string::npos)
        read.stage =
            line.substr(at + shown.size(), line.find('\'', at + shown.size()) - at - shown.size());
      asks.push_back(read);
    }
    return asks;
  }
  // The index of the ask after `checkpoint`, or -1 when none came.
  static int AskAfter(const std::vector<HintAsk>& asks, const std::string& checkpoint) {
    for (size_t i = 0; i < asks.size(); ++i)
      if (asks[i].checkpoint == checkpoint) return static_cast<int>(i);
    return -1;
  }
  // Whether the ask after each checkpoint showed the hint paired with it.
  static ::testing::AssertionResult AsksShow(
      const std::vector<HintAsk>& asks,
      const std::vector<std::pair<std::string, std::string>>& shown) {
    for (const auto& [checkpoint, hint] : shown) {
      const int at = AskAfter(asks, checkpoint);
      if (at < 0) return ::testing::AssertionFailure() << "no ask after " << checkpoint;
      if (asks[at].hint != hint)
        return ::testing::AssertionFailure() << "the ask after " << checkpoint << " showed '"
                                             << asks[at].hint << "', not '" << hint << "'";
    }
    return ::testing::AssertionSuccess();
  }
  // The hints of one puzzle: the ask after `shown_after` shows one of them, and no ask from the
  // one after `gone_from` on shows any.
  static ::testing::AssertionResult ShownThenGone(const std::vector<HintAsk>& asks,
                                                  const std::vector<std::string>& hints,
                                                  const std::string& shown_after,
                                                  const std::string& gone_from) {
    auto is_one = [&](const std::string& hint) {
      return std::find(hints.begin(), hints.end(), hint) != hints.end();
    };
    const int shown = AskAfter(asks, shown_after);
    const int gone = AskAfter(asks, gone_from);
    if (shown < 0 || gone < 0)
      return ::testing::AssertionFailure()
             << "no ask after " << (shown < 0 ? shown_after : gone_from);
    if (!is_one(asks[static_cast<size_t>(shown)].hint))
      return ::testing::AssertionFailure() << "the ask after " << shown_after << " showed '"
                                           << asks[static_cast<size_t>(shown)].hint << "'";
    for (size_t i = static_cast<size_t>(gone); i < asks.size(); ++i)
      if (is_one(asks[i].hint))
        return ::testing::AssertionFailure()
               << "'" << asks[i].hint << "' shown again after " << asks[i].checkpoint;
    return ::testing::AssertionSuccess();
  }

  std::filesystem::path content_;
  std::filesystem::path folder_;
  // Plays with a hint ask after every checkpoint, as the playthrough does.
  bool hint_asks_ = false;
  // Plays with the wrong drops a player could make between the steps (AutoPlayWrongDropper).
  bool wrong_drops_ = false;
};

// One of the hub's threads (content/game/hub/<script>.json): its checkpoints in the order they
// must come, and the area it opens and enters.
struct HubThread {
  const char* script;
  std::vector<std::string> checkpoints;
  const char* area;
};

class HubThreadTest : public AreaScriptTest, public ::testing::WithParamInterface<HubThread> {
 protected:
  int PlayThread(const HubThread& thread) {
    return PlayFile(content_ / "hub" / (std::string(thread.script) + ".json"), 300.0f);
  }

  // The hub's part (the log before the area's entry: what the area logs as it wakes is its
  // own) has no error and the thread's checkpoints in order; the entrance opened, the area is
  // ready and the run ends with input free.
  void ExpectTheThreadPlayed(const engine::LogCapture& log, const HubThread& thread) {
    const std::string area = thread.area;
    const int entry = FirstLine(log, "Entering the area " + area);
    ASSERT_GE(entry, 0) << log.Dump();
    std::vector<engine::LogEntry> before = log.Entries();
    before.resize(static_cast<size_t>(entry));
    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : before)
      if (entry.level == engine::LogLevel::kError) errors.push_back(entry.message);
    EXPECT_EQ(errors, std::vector<std::string>()) << log.Dump();
    EXPECT_EQ(CheckpointsInOrder(before), thread.checkpoints) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Entrance to " + area + " opened"))
        << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "The area " + area + " is ready"))
        << log.Dump();
    EXPECT_TRUE(EndsWithInputFree(log));
  }
};

}  // namespace cindral::app::testing
