// The foyer graph's story after its entry reactions: what follows each flash's cover, the
// second item, the ends of clips and cutscenes, the reveal and the message face. Each chain
// picks up at the node its event or delay end reaches (wired in Foyer.cpp).
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerDeclaration.h"

namespace cindral::levels {

using foyer_labels::O;

void Foyer::Declaration::Flashes() {
  // Under the first flash's cover: the eyepiece off, two faces locked and one of them deaf to
  // the eyepiece, the camera straight to a newly unlocked face; the clip after a pause.
  Run({"Goggles01", "Lock04", "ReactiveOnDisable02", "Unlock05", "FocusInstant01", "Delay05"});
  // The clip's end swaps the view, makes the pickup touchable and moves the hint onto it; the
  // clip plays back after a pause.
  Run({"Vis02", "Vis01.Turn On", "State10", "Hint01", "Hint03", "Delay13"});

  // The second flash does the same on other faces.
  Run({"Goggles03", "Lock02", "ReactiveOnDisable01", "Unlock06", "FocusInstant02", "Delay06"});
  Run({"Vis03", "Vis04.Turn On", "State12", "Anim15"});
}

void Foyer::Declaration::SecondItem() {
  // Either receiver: it and the socket behind it go, a face is locked, and after a pause the
  // clip plays and the camera follows (in an order that differs by receiver).
  Run({"State13", "Lock09", "Delay16"});
  Run({"State14", "Lock10", "Delay15"});
}

void Foyer::Declaration::ClipEnds() {
  // O8 open: its pickup can be taken.
  Run({"State01", "Save02"});
  // The tilt forward pulls one slider and frees the other; the tilt back the reverse.
  Run({"SetFloat02", "SetFloat03"});
  Run({"SetFloat01", "SetFloat04"});
  // After stage 3's cutscene: pair 1 goes, the final pickup comes, faces swap.
  Run({"State05", "State04", "Lock01", "Unlock03", "Save04"});
  // After the forward clip's cutscene: pair 2 comes, four faces are locked, the HUD is back.
  Run({"State07", "Lock03", "Unlock01", "SetHudVisible01", "Save08"});
}

void Foyer::Declaration::Reveals() {
  // The reveal on O115: one object goes, another comes, and the message follows after a pause;
  // once it is read the hint text comes up and the hints move on.
  Run({"Vis14", "Vis13.Turn On", "Delay14"});
  Run({"Text05", "Hint02", "Hint04"});
  // The second item's clip has ended: faces swap, O117 hears the eyepiece again, the cube's
  // hints are renewed and the game saves.
  Run({"Lock06", "Unlock04", "ReactiveOnEnable02", "HintSet01", "Hint05", "Save03"});

  // O183 solved away from the message face holds input a moment.
  g_.Link(O(183) + ".On Solved", "CmpBool23.In");
  g_.Link(Foyer::kMessageFaceShown, "CmpBool23.Bool");
  g_.Link("CmpBool23.False", "Delay22.In");

  // The message face: two messages once per visit, then O185's back leads to O229's face and
  // the camera moves on.
  g_.Link(O(184) + ".On Focused", "CmpBool20.In");
  g_.Link(Foyer::kMessageFaceShown, "CmpBool20.Bool");
  g_.Link("CmpBool20.False", "SetBool11.Set True");
  g_.Link("SetBool11.Target", Foyer::kMessageFaceShown);
  Run({"SetBool11", "Message05"});
  Run({"SetParentFace01", "Focus05"});
  g_.Link(O(184) + ".On Unfocused", "SetBool10.Set False");
  g_.Link("SetBool10.Target", Foyer::kMessageFaceShown);
}

}  // namespace cindral::levels
