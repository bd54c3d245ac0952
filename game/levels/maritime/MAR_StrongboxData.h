/*
 * Resolves each of the graph's variables to a scene object in two lookups: the variable's row
 * gives a role, and the role's value is the position of the object's name. Variable S32, for
 * instance, is row 31, whose role kCover has the value 12, and entry 12 is "MAR_StrongboxCover".
 * The row also says which group of events the variable listens to. Role order and name order
 * therefore have to change together, and row order fixes the variable labels. The literals at the
 * end are the clip, item, message, event and checkpoint names.
 */
#pragma once

#include "game/levels/maritime/MaritimeData.h"

namespace cindral::levels::strongbox {

// Level data of the strongbox: its 42 object names by role, the hook-up of its 68 variables,
// its literal names.

enum Role {
  kA1, kA2, kA3, kA4, kB1, kB2, kB3, kB4, kSlider, kReceiver, kPlaced, kCompanion, kCover,
  // kB2Reveal and kCoverPart are the animated parts, separate from the puzzle items kB2 and kCover
  // that the player operates.
  kPickup, kSharedHint, kResuming, kB2Reveal, kCoverPart, kGroup,
  kHidden1, kHidden2, kHidden3, kHidden4, kHidden5, kHidden6, kHidden7, kHidden8,
  kOpeningCutscene, kClosingCutscene, kBoxFace, kInteriorFace, kClosingFace,
  kFaceA3, kFaceA4, kFaceB1, kFaceB2, kFaceB4, kFaceSlider, kFaceCover,
  // kFaceAfterA3 is locked by the time A3's chain wakes A4; kFaceWithB1 is locked together with
  // kFaceB1 once B2 is solved. kRoleCount has to stay last, since it sizes the name table.
  kFaceAfterA3, kFaceWithB1, kController, kRoleCount
};

// Position is the only link to Role. One name too many fails to compile, but a missing one leaves
// a null at the end, and two swapped names compile and bind the wrong objects.
inline constexpr const char* kNames[kRoleCount] = {
    "MAR_StrongboxA1", "MAR_StrongboxA2", "MAR_StrongboxA3", "MAR_StrongboxA4",
    "MAR_StrongboxB1", "MAR_StrongboxB2", "MAR_StrongboxB3", "MAR_StrongboxB4",
    "MAR_StrongboxSlider", maritime::kStrongboxReceiver, "MAR_StrongboxGazebo", "MAR_StrongboxGazeboStand",
    "MAR_StrongboxCover", "MAR_StrongboxContents", maritime::kSubmarineReceiverA, "MAR_StrongboxCrankArm",
    "MAR_StrongboxB2Plate", "MAR_StrongboxCoverHinge", "MAR_StrongboxInteriorLights",
    "MAR_StrongboxHidden1", "MAR_StrongboxHidden2", "MAR_StrongboxHidden3",
    "MAR_StrongboxHidden4", "MAR_StrongboxHidden5", "MAR_StrongboxHidden6",
    "MAR_StrongboxHidden7", "MAR_StrongboxHidden8", "MAR_CutsceneStrongboxOpen",
    "MAR_CutsceneStrongboxLeave", "MAR_FaceStrongbox", "MAR_FaceStrongboxInside",
    "MAR_FaceQuay", "MAR_FaceStrongboxA3", "MAR_FaceStrongboxA4", "MAR_FaceStrongboxB1",
    "MAR_FaceStrongboxB2", "MAR_FaceStrongboxB4", "MAR_FaceStrongboxSlider",
    "MAR_FaceStrongboxCover", "MAR_FaceStrongboxLid", "MAR_FaceStrongboxSide", maritime::kControllerObject};

// What a variable listens to.
enum Listens { kNone, kSolvedEvents, kSliderEvents, kDrops, kTouches, kCoverItem, kPickupEvents, kFaceEvents };

// Several rows may share a role, but no role has the same event group on two rows: A1 has four
// rows and only S58 listens, while the cover listens on S32 for touches and on S33 for its limits.
struct HookUpRow {
  Role role;
  Listens listens;
};
// The 68 variables in hook-up order (variable k is row k - 1, label "S<k>").
inline constexpr HookUpRow kHookUp[68] = {
    {kA2, kSolvedEvents},    {kA3, kNone},           {kA3, kNone},
    {kFaceA3, kNone},        {kA3, kSolvedEvents},   {kFaceA4, kNone},
    {kFaceAfterA3, kNone},   {kSlider, kSliderEvents},     {kResuming, kNone},
    {kB3, kSolvedEvents},    {kB4, kNone},           {kFaceB4, kNone},
    {kFaceCover, kNone},     {kB4, kSolvedEvents},   {kB1, kSolvedEvents},
    {kB2Reveal, kNone},      {kFaceB2, kNone},       {kB2, kNone},
    {kB2, kSolvedEvents},    {kFaceB1, kNone},       {kFaceSlider, kNone},
    {kFaceWithB1, kNone},    {kFaceSlider, kNone},   {kReceiver, kDrops},
    {kPlaced, kNone},        {kB1, kNone},           {kPlaced, kNone},
    {kCompanion, kNone},     {kReceiver, kNone},     {kB1, kNone},
    {kFaceB1, kNone},        {kCover, kTouches},     {kCover, kCoverItem},
    {kGroup, kNone},         {kCover, kNone},        {kOpeningCutscene, kNone},
    {kInteriorFace, kNone},  {kInteriorFace, kNone}, {kBoxFace, kNone},
    {kPickup, kNone},        {kPickup, kPickupEvents}, {kA4, kNone},
    {kA4, kSolvedEvents},    {kSharedHint, kNone},   {kSlider, kNone},
    {kB3, kNone},            {kCover, kNone},        {kHidden1, kNone},
    {kHidden2, kNone},       {kHidden3, kNone},      {kHidden4, kNone},
    {kController, kNone},    {kController, kNone},   {kClosingCutscene, kNone},
    {kClosingFace, kNone},   {kBoxFace, kFaceEvents},      {kA1, kNone},
    {kA1, kSolvedEvents},    {kA1, kNone},           {kA2, kNone},
    {kController, kNone},    {kController, kNone},   {kHidden5, kNone},
    {kHidden6, kNone},       {kHidden7, kNone},      {kHidden8, kNone},
    {kCoverPart, kNone},     {kA1, kNone},
};

// Literal names.
inline constexpr const char* kA3Clip = "MAR_StrongboxA3Reveal";
inline constexpr const char* kB1Clip = "MAR_StrongboxB1Reveal";
// Plays on the kB2Reveal plate, and B2 wakes only after it.
inline constexpr const char* kB2RevealClip = "MAR_StrongboxB2PlateRise";
inline constexpr const char* kB4Clip = "MAR_StrongboxB4Reveal";
// Plays on the hinge, kCoverPart, and starts together with the opening's wait.
inline constexpr const char* kCoverClip = "MAR_StrongboxCoverOpen";
// Shown when the right item is dropped in another state; the item stays held and the receiver
// stays active.
inline constexpr const char* kWrongStateMessage = "MAR_MSG_STRONGBOX_WRONG_STATE";
// The item and state the doll's house bell writes.
inline constexpr const char* kCorrectItem = "DOL_Gazebo";
// Has to match the item's state string: with "Dusty" the drop is refused and B1 stays asleep.
inline constexpr const char* kRequiredState = "BellRung";
// The area unlocked on departure.
inline constexpr const char* kAreaScene = maritime::kMaritimeScene;
// What the contents pickup gives (the frame's pickup names it): the doll's house takes it.
inline constexpr const char* kContentsItem = kSeventhAreaHouseItem;
// The doll's house compares the events it receives with this.
inline constexpr const char* kEndEvent = kStrongboxEmptiedEvent;
// In order of play, and the run tests pick them by index: 1 follows the item's placement, 4 the
// opening.
inline constexpr const char* kCheckpoints[5] = {"MAR_StrongboxA4Solved", "MAR_StrongboxItemPlaced",
                                                "MAR_StrongboxB2Solved", "MAR_StrongboxB4Solved",
                                                "MAR_StrongboxOpened"};

}  // namespace cindral::levels::strongbox
