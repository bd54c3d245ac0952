#pragma once

#include <string>
#include <string_view>

namespace engine {

class ScriptGraph;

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

  // The step a declared graph is running an input of, so that a node can name where it sits in
  // its own log lines; a node called by hand has none.
  struct Step {
    const ScriptGraph* graph = nullptr;
    std::string_view label;
  };
  // "graph 'G', step 'N'", or "a graph written by hand" outside any declared step.
  static std::string DescribeRunningStep();
  static const Step* RunningStep();

  // Marks a step as running for its lifetime; nested scopes restore the outer one.
  class StepScope {
   public:
    StepScope(const ScriptGraph& graph, std::string_view label);
    ~StepScope();
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

   private:
    Step step_;
    const Step* outer_;
  };
};

}  // namespace engine
