/*
 * Checks how an error line is traced to its object or graph, and that a watch keeps the first
 * error together with the step that was set when it was logged.
 */
#include "game/platform/autoplay/AutoPlayErrorWatch.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"

namespace cindral {
namespace {

TEST(AutoPlayErrorWatchTest, ALineComesFromItsObjectOrTheGraphItNames) {
  struct Case {
    const char* context;
    const char* message;
    const char* source;
  };
  // The first row names both an object and a graph, and the object wins. The nameless, unclosed
  // and untagged rows must give an empty source, not part of a name.
  const Case cases[] = {
      {"Vase", "[Graph] Graph 'Foyer': broken", "the object 'Vase'"},
      {"", "[Graph] Graph 'Foyer': no binding 'O001'", "the graph 'Foyer'"},
      {"", "[Graph] Graph '': nameless", ""},
      {"", "[Graph] Graph 'Unclosed", ""},
      {"", "Graph 'Foyer' without the runtime's tag", ""},
      {"", "A slider needs a positive length", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    engine::LogEntry entry{engine::LogLevel::kError, c.message, c.context};
    EXPECT_EQ(AutoPlayErrorWatch::SourceOf(entry), c.source);
  }
}

TEST(AutoPlayErrorWatchTest, TheFirstErrorIsKeptWithTheStepRunningAsItCame) {
  {
    AutoPlayErrorWatch watch;
    EXPECT_FALSE(watch.HasError());
    EXPECT_EQ(watch.FirstOrigin(), "");
    AutoPlayErrorWatch::SetRunningStep("step 'Focus Front' (script 1, section 2, step 3)");
    // A warning must not take the first error's place.
    engine::Log::Warning("Only a warning");
    engine::Log::Error("[Graph] Graph 'Foyer': no binding 'O001'");
    AutoPlayErrorWatch::SetRunningStep("step 'Focus Back' (script 1, section 2, step 4)");
    engine::Log::Error("A later error");
    EXPECT_TRUE(watch.HasError());
    EXPECT_EQ(watch.FirstMessage(), "[Graph] Graph 'Foyer': no binding 'O001'");
    EXPECT_EQ(watch.FirstOrigin(),
              "the graph 'Foyer', during step 'Focus Front' (script 1, section 2, step 3)");
  }
  // The earlier watch is gone and this one starts empty, but the running step is static and still
  // names 'Focus Back' until it is cleared below.
  AutoPlayErrorWatch later;
  AutoPlayErrorWatch::SetRunningStep("");
  engine::Log::Error("Nothing running");
  EXPECT_EQ(later.FirstOrigin(), "no named object or graph, with no automated-play step running");
}

}  // namespace
}  // namespace cindral
