// The doll's house graph's hand-offs that were still open past the placement threads: the hint
// after cutscene 7, the eyepiece switched off under a white fade, the three developer commands
// that lock an area round a cutscene; and the hint bookkeeping of three puzzle items, with the
// ring's solved state shared with the art room and the two checkpoints of this share.
#include <string>

#include "game/levels/dollshouse/DollsHouseBuilder.h"

namespace cindral::levels {

using namespace dollshouse;

namespace {

const char* const kHint = "SetHintAvailableNode";
const char* const kFade = "FadeNode";

std::string At(const char* node_class, int k) { return In(N(node_class, k)); }
std::string At(const char* node_class, int k, const char* input) {
  return N(node_class, k) + "." + input;
}

}  // namespace

void DollsHouse::Builder::HandOffs() {
  // After cutscene 7 and face #104 locked, the study's desk hint.
  Chain({At("LockFaceNode", 19), At(kHint, 14)});
  // The eyepiece on at receiver #108's hold: its sound, a white fade out, and at its end the
  // eyepiece off without a sound and the fade back in.
  L(N("CompareGogglesStateNode", 1) + ".Goggles On", At("PlayAudioEventSourceNode", 1));
  Chain({At("PlayAudioEventSourceNode", 1), At(kFade, 9, "FadeOut")});
  Chain({At("ToggleGogglesNode", 1), At(kFade, 8, "FadeIn")});
  // The last three developer commands: area 3 locked round cutscene 15; area 7 locked with #177
  // hidden before the HUD goes for cutscene 12; faces changed and area 2 locked round
  // cutscene 3. What follows each is the thread it shortcuts.
  L(N("CompareStringNode", 26) + ".Same", In("LockSubLevel03"));
  L(N("CompareStringNode", 27) + ".Same", In("LockSubLevel07"));
  L(N("CompareStringNode", 28) + ".Same", At("LockFaceNode", 4));
}

// Ring #92 solved takes #128's hint away and writes its solved state where the art room reads
// it; then, if the art room's drop is already done, the linked puzzle wakes (the art room wakes
// it when its drop comes second). Unsolved, the hint comes back and the state is written false.
// Item #101 switches the ring's hint; item #129 the two hints in area 6 and #130's, whose set
// moves on when it is solved.
void DollsHouse::Builder::HintBookkeeping() {
  const std::string written = N("SetBlackboardBoolNode", 3);
  const std::string cleared = N("SetBlackboardBoolNode", 2);
  L("V006", written + ".Object Name Reference");
  L("V007", written + ".Variable Name");
  L("V008", cleared + ".Object Name Reference");
  L("V009", cleared + ".Variable Name");
  Chain({At(kHint, 4), In(written)});
  Chain({At(kHint, 5), In(cleared)});
  L(N("GetBoolFromBlackboardNode", 1) + ".True", At("SetPuzzleStateNode", 27));

  Chain({At(kHint, 10), At(kHint, 11), At(kHint, 8), At("SetHintSetNode", 1)});
  Chain({At(kHint, 12), At(kHint, 13), At(kHint, 9)});

  // The foyer's cutscene over, and pickup #166's message dismissed (its entry), each save.
  L(N("CompareStringNode", 25) + ".Same", At("SaveProgressAndCheckpointNode", 25));
}

}  // namespace cindral::levels
