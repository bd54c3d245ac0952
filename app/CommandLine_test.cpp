#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLineTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveSlotInfo.h"

namespace cindral::app {
namespace {

namespace fs = std::filesystem;

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("cindral-cli-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    std::ofstream(folder_ / "Tiny.scene.json") << R"({"objects": [{"name": "Root"}]})";
  }
  void TearDown() override {
    engine::Log::SetEchoToStdout(false);
    fs::remove_all(folder_);
  }

  // Runs `cindral run <scene> <extra...>`; the exit code, and what it wrote to stderr.
  int Run(std::vector<std::string> extra, std::string* errors) {
    return Main("run", (folder_ / "Tiny.scene.json").string(), std::move(extra), errors);
  }
  // Runs `cindral <command> <file> --data <folder> <extra...>`.
  int Main(const std::string& command, const std::string& file, std::vector<std::string> extra,
           std::string* errors) {
    std::vector<std::string> args = {command, file, "--data", (folder_ / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return testing::RunCindral(std::move(args), nullptr, errors);
  }

  fs::path folder_;
};

TEST_F(CommandLineTest, ValuesOutOfRangeAreRefusedNamingReadableLimits) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--frames", "-5"}, "-5 is out of range: it must be from 0 to 100000000"},
      {{"--frames", "100000001"}, "from 0 to 100000000"},
      {{"--dt", "0"}, "0 is out of range: it must be more than 0 and at most 3600 seconds"},
      {{"--dt", "-1"}, "more than 0"},
      {{"--dt", "1e400"}, "'1e400' is not a number"},
      {{"--dt", "nan"}, "is not a number"},
      {{"--width", "0"}, "from 1 to 16384 pixels"},
      {{"--height", "100000"}, "from 1 to 16384 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    engine::LogCapture log;
    std::string errors;
    EXPECT_NE(Run(c.args, &errors), 0);
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
    EXPECT_EQ(errors.find("000000000000000"), std::string::npos) << errors;  // no 309 digits
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Played")) << "nothing was played";
  }
  engine::LogCapture log;
  std::string errors;
  EXPECT_EQ(Run({"--frames", "0", "--dt", "0.5", "--width", "16384"}, &errors), 0) << errors;
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Played 0 frames"));
}

// The autoplay subcommand checks its own options and reports an unreadable script with code 2.
TEST_F(CommandLineTest, AutoplayRefusesBadLimitsAndAnUnreadableScript) {
  auto autoplay = [this](std::vector<std::string> extra, std::string* errors) {
    return Main("autoplay", (folder_ / "script.json").string(), std::move(extra), errors);
  };
  std::ofstream(folder_ / "script.json") << "{not a script";
  std::string errors;
  EXPECT_NE(autoplay({"--max-seconds", "0"}, &errors), 0);
  EXPECT_NE(errors.find("more than 0 and at most 1000000 seconds"), std::string::npos) << errors;
  EXPECT_NE(autoplay({"--dt", "-1"}, &errors), 0);
  EXPECT_NE(errors.find("more than 0"), std::string::npos) << errors;
  engine::LogCapture log;
  EXPECT_EQ(autoplay({"--startup", (folder_ / "Tiny.scene.json").string()}, &errors), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "cannot be used")) << log.Dump();
}

// Every file a subcommand reads or writes must be a regular file: a named pipe used to hold the
// command for ever, and a device given as the area table was replaced by it. Each ends with 2.
TEST_F(CommandLineTest, AFileThatIsNoRegularFileEndsEverySubcommandWithTwo) {
  const std::string pipe = (folder_ / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string scene = (folder_ / "Tiny.scene.json").string();
  const std::string script = (folder_ / "script.json").string();
  std::ofstream(script) << R"({"scripts": [{"name": "A", "sections": []}]})";
  const std::vector<std::string> cases[] = {
      {"run", pipe},
      {"run", scene, "--input", pipe},
      {"run", scene, "--input", "/dev/null"},
      {"autoplay", pipe},
      {"autoplay", "/dev/null", "--list-scripts"},
      {"autoplay", script, "--startup", scene, "--hash-list", pipe},
      {"autoplay", script, "--startup", scene, "--area-table", pipe},
      {"autoplay", script, "--startup", scene, "--area-table", "/dev/null"},
      {"save", pipe},
      {"save", "/dev/null"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(engine::Join(args, " "));
    std::vector<std::string> line = args;
    if (args[0] != "save") line.insert(line.end(), {"--data", (folder_ / "data").string()});
    engine::LogCapture log;
    EXPECT_EQ(testing::RunCindral(line, nullptr, nullptr), 2) << log.Dump();
    EXPECT_GT(log.Count(engine::LogLevel::kError), 0);
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// Output that cannot be written is no output: with standard output on a full disk, the
// reference, the listings and the save's dump each reported success. Each ends with 2, naming
// the failure on standard error.
TEST_F(CommandLineTest, AListingThatCannotBeWrittenEndsWithTwo) {
  const std::string script = (folder_ / "script.json").string();
  std::ofstream(script) << R"({"scripts": [{"name": "A", "sections": []}]})";
  const std::string save = (folder_ / "Demo.save").string();
  std::ofstream(save, std::ios::binary) << SaveFile::Build(SaveSlotInfo("Demo"), nullptr);
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"types"}, "Cannot write the reference to standard output (No space left on device)"},
      {{"autoplay", "--list-checkpoints"},
       "Cannot write the checkpoints to standard output (No space left on device)"},
      {{"autoplay", script, "--list-scripts"},
       "Cannot write the script names to standard output (No space left on device)"},
      {{"save", save},
       "Cannot write the dump of '" + save + "' to standard output (No space left on device)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Join(c.args, " "));
    std::string err;
    EXPECT_EQ(testing::RunCindralIntoAFullDisk(c.args, &err), 2) << err;
    EXPECT_NE(err.find("[error] " + c.says), std::string::npos) << err;
  }
}

// A command whose log cannot be written has not told what it did: a run or an automated play
// onto a full disk ended with 0 and every line lost, a fixup with its messages lost. Each ends
// with 2, saying on standard error how many lines were lost, why, and the code it would have had.
TEST_F(CommandLineTest, ALogThatCannotBeWrittenEndsWithTwo) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const fs::path demo = fs::path(source) / "content" / "demo";
  const std::string script = (folder_ / "script.json").string();
  std::ofstream(script) << R"({"startDelay": 1, "settleTime": 1,
      "prefabs": {"AutoPlay/Nothing": {"components": [{"type": "AutoPlayNoAction"}]}},
      "scripts": [{"name": "A", "sections": [{"steps": [
          {"kind": "Action", "target": "Front", "action": "AutoPlay/Nothing"}]}]}]})";
  const std::string level = (folder_ / "Level.scene.json").string();
  std::ofstream(level) << R"({"objects": [{"name": "Lamp"}]})";
  fs::create_directories(folder_ / "resources" / "Props");
  std::ofstream(folder_ / "resources" / "Props" / "Lamp.json") << R"({"name": "Lamp"})";
  const std::string data = (folder_ / "data").string();
  const std::vector<std::string> cases[] = {
      {"run", (folder_ / "Tiny.scene.json").string(), "--frames", "3", "--data", data},
      {"autoplay", script, "--startup", (demo / "startup.scene.json").string(), "--data", data},
      {"fixup", level, "--prefab", "Props/Lamp", "--target", "/Lamp"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(engine::Join(args, " "));
    // Played to a file, the command ends well.
    engine::LogCapture log;
    EXPECT_EQ(testing::RunCindral(args, nullptr, nullptr), 0) << log.Dump();
    std::string err;
    EXPECT_EQ(testing::RunCindralIntoAFullDisk(args, &err), 2) << err;
    EXPECT_NE(err.find(" log line(s) could not be written (No space left on device); the "
                       "command's own exit code was 0, it ends with 2"),
              std::string::npos)
        << err;
  }
}

// The script names go to standard output alone, one a line, and nothing is played.
TEST_F(CommandLineTest, AutoplayListsTheScriptNames) {
  std::ofstream(folder_ / "script.json")
      << R"({"scripts": [{"name": "Playthrough", "sections": []}, {"name": "Continue"}]})";
  engine::LogCapture log;
  std::string out;
  const int code = testing::RunCindral(
      {"autoplay", (folder_ / "script.json").string(), "--list-scripts"}, &out, nullptr);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out, "Playthrough\nContinue\n");
  EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Loading scene")) << log.Dump();
}

// --check-options answers whether the options can be used and stops: a script asks it before
// it removes what a run would replace. Nothing is read or played, not even the files named.
TEST_F(CommandLineTest, CheckOptionsAnswersWithTheExitCodeAndPlaysNothing) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* says;  // on standard error
  };
  const Case cases[] = {
      {{"run", "missing.scene.json", "--frames", "10"}, 0, ""},
      {{"autoplay", "missing.json", "--dt", "0.5", "--hint-asks"}, 0, ""},
      {{"run", "missing.scene.json", "--frames", "-1"}, 2, "-1 is out of range"},
      {{"run", "missing.scene.json", "--bogus"}, 2, "--bogus"},
      {{"run", "missing.scene.json", "--platform", "iPhone"},
       2,
       "Unknown platform 'iPhone': it is one of"},
      {{"autoplay", "missing.json", "--bogus"}, 2, "--bogus"},
      {{"autoplay"}, 2, "the script is required (only --list-checkpoints needs none)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--check-options"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(engine::Join(args, " "));
    engine::LogCapture log;
    std::string out, err;
    EXPECT_EQ(testing::RunCindral(args, &out, &err), c.code);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(log.Messages(engine::LogLevel::kInfo).size(), 0u) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::kError), 0) << "the missing files are not read";
  }
}

// The script is needed unless --list-checkpoints is given, so the help does not mark it
// required; without it and without that flag, the command line is refused.
TEST_F(CommandLineTest, AutoplayNeedsAScriptUnlessItListsTheCheckpoints) {
  std::string out, err;
  EXPECT_EQ(testing::RunCindral({"autoplay", "--help"}, &out, &err), 0);
  EXPECT_EQ(out.find("REQUIRED"), std::string::npos) << out;
  EXPECT_NE(out.find("needed unless --list-checkpoints"), std::string::npos) << out;
  EXPECT_EQ(testing::RunCindral({"autoplay", "--hint-asks"}, &out, &err), 2);
  EXPECT_NE(err.find("cindral autoplay: the script is required"), std::string::npos) << err;
}

// Whatever is wrong with the command line, the code is 2 and the message names it; the help
// lists the exit codes.
TEST_F(CommandLineTest, ABadCommandLineEndsWithTwoAndTheHelpGivesTheExitCodes) {
  auto main = [](std::vector<std::string> args, std::string* out, std::string* err) {
    return testing::RunCindral(std::move(args), out, err);
  };
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"rnu", "x.json"}, "unknown subcommand 'rnu'"},
      {{}, "A subcommand is required"},
      {{"run"}, "scene is required"},
      {{"run", "x.json", "--nope"}, "--nope"},
      {{"run", "x.json", "--frames", "many"}, "many"},
      {{"save"}, "file is required"},
      {{"fixup", "x.json", "--prefab", "Props/Lamp"}, "--target is required"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::string out, err;
    EXPECT_EQ(main(c.args, &out, &err), 2);
    EXPECT_NE((out + err).find(c.says), std::string::npos) << out << err;
  }
  for (const std::vector<std::string>& help :
       {std::vector<std::string>{"--help"}, {"run", "--help"}, {"autoplay", "--help"},
        {"fixup", "--help"}, {"save", "--help"}, {"types", "--help"}}) {
    std::string out, err;
    EXPECT_EQ(main(help, &out, &err), 0);
    EXPECT_NE(out.find("Exit codes: 0 "), std::string::npos) << out;
  }
  {
    std::string out, err;
    EXPECT_EQ(main({"--help"}, &out, &err), 0);
    for (const char* says : {"a touch file not played to its end", "a failed replacement",
                             "standard output cannot be written"})
      EXPECT_NE(out.find(says), std::string::npos) << says << " in\n" << out;
  }
  // What a default or a flag does that is not plain from its name.
  struct Told {
    const char* subcommand;
    const char* says;
  };
  const Told told[] = {
      {"run", "$XDG_DATA_HOME/cindral, else ~/.local/share/cindral"},
      {"run", "at most 100000 frames"},
      {"autoplay", "$XDG_DATA_HOME/cindral, else ~/.local/share/cindral"},
      {"autoplay", "and play nothing; needs no script"},
      {"fixup", "--target TEXT ... REQUIRED"},
      {"fixup", "each is written empty"},
      // Every exit code a subcommand can end with, as the README's table gives it.
      {"run", "the touch file's events did not all play"},
      {"run", "the data folder cannot be used"},
      {"autoplay", "the game ended first"},
      {"autoplay", "the hash list, the section states file or the area table cannot be used"},
      {"autoplay", "--script name it lacks"},
      {"fixup", "the scene file cannot be written back"},
      // A log that cannot be written, and content that leads out of its folder by a link.
      {"run", "or the log could not be written"},
      {"autoplay", "or the log cannot be written"},
      {"fixup", "the tool's messages cannot be written"},
      {"run", "a symbolic link leads out of the content"},
      {"autoplay", "a symbolic link leads out of the content"},
      {"run", "each touch the game refuses"},
      {"run", "touch events a count leaves unplayed"},
  };
  for (const Told& t : told) {
    std::string out, err;
    EXPECT_EQ(main({t.subcommand, "--help"}, &out, &err), 0);
    EXPECT_NE(out.find(t.says), std::string::npos) << t.says << " in\n" << out;
  }
}

}  // namespace
}  // namespace cindral::app
