#pragma once

// The touchable items a player reaches that the touch-everything mode does not reach yet, each
// with what stands in its way. Each is a warning of the mode's account, not an error, until its
// row goes: an item touched while it still has a row is told, so that the row is taken out. An
// item neither touched nor here nor in the table of those no player reaches is an error.

namespace cindral::app {

struct NotYetTouched {
  const char* scene;
  const char* object;
  const char* why;
};

// The walk touches a face's items in one order and makes no gesture that undoes a touch; where
// an earlier touch puts an item to sleep, a player who touches it first still can.
inline constexpr const char* kStudyDriveDial =
    "the walk turns the drive's switch on the study's first face before it comes to the drive's "
    "face, and a running drive puts its dials to sleep; a player turns the dials first, or turns "
    "the switch off again";
inline constexpr NotYetTouched kNotYetTouched[] = {
    {"Study", "STU_DriveDialA", kStudyDriveDial},
    {"Study", "STU_DriveDialB", kStudyDriveDial},
    {"Study", "STU_DriveDialC", kStudyDriveDial},
    {"Study", "STU_DeskObject191",
     "the walk drops the key on STU_DeskObject177 before it turns this lever on the same face, "
     "and the drop retires the lever; a player turns the lever first"},
    {"Study", "STU_DeskObject122",
     "the walk drags the stop slider STU_DeskObject130 to its upper end first, where the "
     "interlock keeps this notched slider asleep, and never drags it back; a player uses the "
     "notched slider first, or slides the stop back down"},
    {"Kitchen", "KIT_PitDryBed",
     "awake only until the house takes the lens, which starts the kitchen's water; the "
     "developers' road places the lens before it opens the kitchen, and a player who opens the "
     "kitchen first (the wheel placed before the lens) touches it on the kitchen's first face"},
};

}  // namespace cindral::app
