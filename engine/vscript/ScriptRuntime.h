#pragma once

#include <string>
#include <string_view>

namespace engine {

class GraphLogic;

// The visual-scripting runtime's identity and its log facility.
class ScriptRuntime {
 public:
  // Graph components carry the version they were generated for and refuse to run on another.
  static constexpr std::string_view kVersion = "1.0.0";
  // Put in front of every line the runtime logs.
  static constexpr std::string_view kLogTag = "[Graph] ";

  // Log levels of Log.
  static constexpr int kInfo = 0;
  static constexpr int kWarning = 1;
  static constexpr int kError = 2;
  static constexpr int kNothing = 3;

  static std::string_view Version() { return kVersion; }

  // Writes the tagged message to the engine log at information, warning or error level for 0, 1
  // or 2; 3 writes nothing; any other level writes information.
  static void Log(std::string_view message, int level);

  // The graph step whose input is running ("Graph 'G': node 'N'"), so that a component a step
  // calls can name it in an error; empty outside a step.
  static std::string CurrentStep();
  // Marks a step's input as running while it lives.
  class StepScope {
   public:
    explicit StepScope(const GraphLogic* step);
    ~StepScope();
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;
  };
};

}  // namespace engine
