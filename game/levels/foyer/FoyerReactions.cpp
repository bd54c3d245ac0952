// The foyer graph's reactions: what each scene event and node event of the area sets going.
#include <string>

#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerDeclaration.h"

namespace cindral::levels {

using foyer_labels::Named;
using foyer_labels::O;

void Foyer::Declaration::Reactions() {
  // A drop on a receiver: each of its two labels keeps the item's name, whatever the drop was,
  // and tests an accepted item against its own correct item.
  const int kReceivers[] = {9, 31, 40, 43};
  int k = 0;
  for (int o : kReceivers) {
    ++k;
    const std::string dropped = Named("droppedItemName", k);
    for (const char* name : {".Item Name", ".Invalid Item Name", ".Inactive Item Name"})
      g_.Link(O(o) + name, dropped);
    g_.Link(O(o) + ".Valid Item Dropped", foyer_labels::Numbered("Place", k) + ".In");
  }

  // Pickups, once their message is dismissed. The first one makes both receivers active.
  g_.Link(O(105) + ".On Message Dismissed", "State06.In");
  Run({"State06", "Save07"});
  // The HUD goes and a clip leads into the cutscene.
  g_.Link(O(122) + ".On Message Dismissed", "SetHudVisible02.In");
  Run({"SetHudVisible02", "Anim05"});
  // An area opens and the foyer changes under a black lighting flash.
  g_.Link(O(46) + ".On Message Dismissed", "UnlockSubLevel01.In");
  Run({"UnlockSubLevel01", "Hint06", "Lock11", "Unlock07", "Goggles04", "Vis08.Toggle", "Anim10",
       "Anim11", "Anim12", "Cutscene01", "SetString01", "Blowout01"});
  // The face text is armed, and a clip plays.
  g_.Link(O(116) + ".On Message Dismissed", "SetBool05.Set True");
  g_.Link("SetBool05.Target", kFaceTextPending);
  Run({"SetBool05", "Anim17"});

  // The cube's targets: four paired objects (the first also the cube) are disabled, and a flash
  // covers what follows once the input has been held.
  g_.Link(O(34) + ".FirstTargetReached", "State11.In");
  Run({"State11", "Delay03"});
  g_.Link(O(11) + ".SecondTargetReached", "State03.In");
  Run({"State03", "Delay01"});

  // Two faces show one pair while in focus (the other pair follows the opposite way).
  g_.Link(O(89) + ".On Focused", "Vis09.Turn On");
  g_.Link(O(89) + ".On Unfocused", "Vis09.Turn Off");
  g_.Link(O(94) + ".On Focused", "Vis11.Turn On");
  g_.Link(O(94) + ".On Unfocused", "Vis11.Turn Off");
  // A third face shows its hint text once for each arming.
  g_.Link(O(66) + ".On Focused", "CmpBool06.In");
  g_.Link(kFaceTextPending, "CmpBool06.Bool");
  g_.Link("CmpBool06.True", "Text02.In");
  g_.Link("Text02.Out", "SetBool03.Set False");
  g_.Link("SetBool03.Target", kFaceTextPending);

  // Examining an item while the examine hint is up stops the flashing and hides the text.
  g_.Link(O(73) + ".On Item Examined", "CmpBool07.In");
  g_.Link("examineHintShowing", "CmpBool07.Bool");
  g_.Link("CmpBool07.True", "ClearHud01.In");
  Run({"ClearHud01", "Text04"});
}

void Foyer::Declaration::FirstItem() {
  // Either receiver: it and the socket behind it are disabled, a face is locked, and after a
  // pause the clip plays and the camera follows (the delays' ends are wired with the others).
  Run({"State09", "Lock07", "Delay10"});
  Run({"State08", "Lock08", "Delay09"});
  // The clip's end opens the cube's part of the room and saves.
  Run({"Lock05", "Unlock02", "ReactiveOnEnable01", "State02", "SetBool12.Set False", "Save01"});
  g_.Link("SetBool12.Target", "examineHintShowing");
  // The right item in the wrong state: once its message is dismissed the hint stays up and the
  // item's icon flashes until an item is examined.
  Run({"Text03", "SetBool04.Set True", "FlashHud01"});
  g_.Link("SetBool04.Target", "examineHintShowing");
}

}  // namespace cindral::levels
