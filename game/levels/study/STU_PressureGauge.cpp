#include "game/levels/study/STU_PressureGauge.h"

#include <memory>
#include <string>

#include "engine/math/WrapMode.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/PlayAnimationCrossFadingNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetNormalizedAnimationPositionNode.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"

namespace cindral::levels {

namespace {

constexpr int kClampForever = 8;
constexpr int kLoop = 2;

}  // namespace

STU_PressureGauge::STU_PressureGauge() {
  Var("V001", std::string(kMaximumToZero));
  Var("V002", std::string(kToZero));
  Var("V003", std::string(kMaximumToMedium));
  Var("V004", std::string(kMediumLoop));
  Var("V005", std::string(kToMaximum));
  Var("V006", std::string(kMaximumLoop));
  // At (or rising to) maximum; kept over a reload, as the loop it gates is.
  Var("V007", false).Expose(kAtMaximumVar);

  // The inputs' two parameters, written by whichever input runs.
  BindUnnamed("P001");  // Target
  BindUnnamed("P002");  // Particle Player

  auto cross_fade = [this](const char* label, int wrap) {
    Node<engine::PlayAnimationCrossFadingNode>(label)
        .Set("Speed Factor", 1.0f)
        .Set("Fade Length", kFadeLength)
        .Set("Play Next Time", 0.0f)
        .Set("Wrap Mode", wrap)
        .Set("Stop Other Animation", true);
  };
  Node<engine::CompareBoolNode>("N001");  // Z
  Node<engine::CompareBoolNode>("N002");  // X
  Node<engine::SetBoolNode>("N003");      // X
  Node<PlaySavedAnimationNode>("N004")
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", kLoop)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", false)
      .Set("Should Save", true);
  Node<engine::CompareBoolNode>("N005");  // R
  Node<engine::SetNormalizedAnimationPositionNode>("N006").Set("Normalized Position", 0.0f);
  cross_fade("N007", 0);                  // A
  Node<engine::CompareBoolNode>("N008");  // M
  cross_fade("N009", 0);                  // E
  cross_fade("N010", 0);                  // C
  cross_fade("N011", kLoop);              // D
  Node<engine::CompareBoolNode>("N012");  // F
  Node<engine::SetBoolNode>("N013");      // Z
  cross_fade("N014", kClampForever);      // B
  Node<engine::SetBoolNode>("N015");      // M

  auto particles = [this](const char* label, bool play) {
    Method<ObjectGroupToggle>(label, "P002",
                              [](ObjectGroupToggle& group, const engine::SocketValues& s) {
                                group.SetActive(s.Bool(0), s.Bool(1));
                              })
        .Set("Active", play)
        .Set("Clear", false);
  };
  particles("M001", false);  // zero
  particles("M002", false);  // medium
  particles("M003", true);   // maximum
  for (const char* label : {"M004", "M005", "M006"}) {  // clips A, B, D
    Method<AnimationSaver>(label, "P001",
                           [](AnimationSaver& saver, const engine::SocketValues& s) {
                             saver.RecordClipShort(s.Text(0), s.Bool(1),
                                                   static_cast<engine::WrapMode>(s.Int(2)));
                           })
        .Set("Clip Name", std::string())
        .Set("Playing", true)
        .Set("Wrap Mode", 0);
  }

  ExternalInput("X001", kZero, {"Target", "Particle Player"});
  ExternalInput("X002", kMedium, {"Target", "Particle Player"});
  ExternalInput("X003", kMaximum, {"Target", "Particle Player"});
  ExternalOutput("X004", kAtZero);
  ExternalOutput("X005", kAtMedium);
  ExternalOutput("X006", kAtMaximum);

  for (const char* input : {"X001", "X002", "X003"}) {
    Link(std::string(input) + ".Target", "P001");
    Link(std::string(input) + ".Particle Player", "P002");
  }
  for (const char* node : {"N004", "N006", "N007", "N009", "N010", "N011", "N014"})
    Link("P001", std::string(node) + ".Target");
  for (const char* compare : {"N001", "N002", "N005", "N008", "N012"})
    Link("V007", std::string(compare) + ".Bool");
  for (const char* set : {"N003", "N013", "N015"}) Link(std::string(set) + ".Target", "V007");
  Link("V001", "N007.Animation");
  Link("V002", "N014.Animation");
  Link("V003", "N010.Animation");
  Link("V004", "N011.Animation");
  Link("V005", "N009.Animation");
  Link("V006", "N004.Animation");
  Link("V006", "N006.Animation");
  Link("V001", "M004.Clip Name");
  Link("V002", "M005.Clip Name");
  Link("V004", "M006.Clip Name");

  // Zero: particles off; from maximum the fall A, else B held at its end; each recorded.
  Link("X001", "M001.In");
  Link("M001.Out", "N001.In");
  Link("N001.True", "N013.Set False");
  Link("N013.Out", "N007.In");
  Link("N007.Out", "M004.In");
  Link("M004.Out", "X004");
  Link("N001.False", "N014.In");
  Link("N014.Out", "M005.In");
  Link("M005.Out", "X004");

  // Medium: particles off; from maximum the fall C (its end goes on into D unless the level
  // changed), else the loop D, recorded.
  Link("X002", "M002.In");
  Link("M002.Out", "N008.In");
  Link("N008.True", "N015.Set False");
  Link("N015.Out", "N010.In");
  Link("N010.Out", "X005");
  Link("N008.False", "N011.In");
  Link("N008.False", "X005");  // after D's chain; D's record also serves the fall's end
  Link("N011.Out", "M006.In");
  Link("N010.Finished", "N012.In");
  Link("N012.False", "N011.In");

  // Maximum: particles on; unless already there, the rise E, whose end starts the saved loop F
  // from its start while the gauge is still at maximum.
  Link("X003", "M003.In");
  Link("M003.Out", "N002.In");
  Link("M003.Out", "X006");
  Link("N002.False", "N003.Set True");
  Link("N003.Out", "N009.In");
  Link("N009.Finished", "N005.In");
  Link("N005.True", "N004.In");
  Link("N004.Out", "N006.In");
}

STU_PressureGaugeComponent::STU_PressureGaugeComponent()
    : engine::GraphComponent(std::make_unique<STU_PressureGauge>()) {}

}  // namespace cindral::levels
