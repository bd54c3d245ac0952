#pragma once

// Level data of the curiosity area's own graph: the names it looks up, its clips, checkpoints
// and commands. The nested model and globe keep theirs beside their own declarations.
#include "game/levels/CrossAreaData.h"

namespace cindral::levels::curiosity {

// The four watched puzzle items, in the order the graph numbers them.
inline constexpr const char* kWatched[] = {"CUR_CabinetLock", "CUR_OrreryDial", "CUR_StarChart",
                                           "CUR_RingLever"};
// The four drop receivers and what each one takes.
inline constexpr const char* kReceivers[] = {kCuriosityFirstReceiver, kCuriositySecondReceiver,
                                             "CUR_DrawerReceiver", "CUR_PedestalReceiver"};
inline constexpr const char* kReceiverItems[] = {"CUR_BrassBird", "CUR_ShelfFigure",
                                                 "CUR_DrawerKey", "CUR_PedestalGem"};
// The three pickups.
inline constexpr const char* kPickups[] = {"CUR_SpyglassPickup", "CUR_FeatherPickup",
                                           "CUR_CompassPickup"};
// What they give. No receiver takes them: the final item uses up the feather and the
// sun-and-moon emblem the compass.
inline constexpr const char* kPickupItems[] = {"CUR_Spyglass", "CUR_Feather", "CUR_Compass"};
inline constexpr const char* kRing = "CUR_SegmentRing";
inline constexpr const char* kAnimated[] = {"CUR_Cabinet", "CUR_RingMechanism", "CUR_BirdCage"};
// Shown by the first receiver; also the second receiver's item and the second checkpoint.
inline constexpr const char* kFirstReceiverShown = "CUR_BrassBirdPlaced";
inline constexpr const char* kSecondPlaced = kReceiverItems[1];
inline constexpr const char* kFourthPlaced = "CUR_PedestalGemPlaced";
inline constexpr const char* kRetired[] = {"CUR_CabinetDoorA", "CUR_CabinetDoorB",
                                           "CUR_CabinetDoorC", "CUR_CabinetDoorD"};
inline constexpr const char* kActivatedWithFirstReceiver = kCuriosityGlobeKeyPickup;
inline constexpr const char* kEntryHints[] = {"CUR_EntryHintA", "CUR_EntryHintB"};
// The iron's latch, which opens it: the sun-and-moon emblem's sun-disc hint is the latch's, since
// the iron it opens is what uses the disc up.
inline constexpr const char* kIronLatch = "CUR_IronLatch";
inline constexpr const char* kSetUpToggled = "CUR_DustSheet";
inline constexpr const char* kShownAfterRing[] = {"CUR_RingShownA", "CUR_RingShownB",
                                                  "CUR_RingShownC", "CUR_RingShownD",
                                                  "CUR_RingShownE"};
inline constexpr const char* kHiddenAfterRing[] = {"CUR_RingHiddenA", "CUR_RingHiddenB",
                                                   "CUR_RingHiddenC", "CUR_RingHiddenD",
                                                   "CUR_RingHiddenE"};
// The marker of each ring segment 0 to 4.
inline constexpr const char* kMarkers[] = {"CUR_Marker0", "CUR_Marker1", "CUR_Marker2",
                                           "CUR_Marker3", "CUR_Marker4"};
// Faces.
inline constexpr const char* kFirstReceiverFace = "CUR_BirdCageFace";
inline constexpr const char* kThirdReceiverFace = "CUR_DrawerFace";
inline constexpr const char* kMechanismFace = "CUR_MechanismFace";
inline constexpr const char* kSecondWatchedOpens = "CUR_OrreryFace";
inline constexpr const char* kSecondWatchedLocks = "CUR_OrreryCoverFace";
inline constexpr const char* kAfterFirstWatched = "CUR_CabinetFace";
inline constexpr const char* kAfterFirstCutscene = "CUR_WindowFace";
inline constexpr const char* kLockedAfterThirdReceiver = "CUR_DrawerCoverFace";
inline constexpr const char* kLockedAtSetUp = "CUR_SheetFace";
inline constexpr const char* kThirdWatchedOpens = "CUR_ChartFace";
inline constexpr const char* kExitEndFace = "CUR_DoorFace";
inline constexpr const char* kGroupedFaces[] = {"CUR_GroupFaceA", "CUR_GroupFaceB",
                                                "CUR_GroupFaceC", "CUR_GroupFaceD",
                                                "CUR_GroupFaceE", "CUR_RingFace"};
inline constexpr const char* kLockedAfterRing[] = {"CUR_RingLockA", "CUR_RingLockB",
                                                   "CUR_RingLockC", "CUR_RingLockD",
                                                   "CUR_RingLockE", "CUR_RingLockF"};
// Cutscenes: the first receiver's, the ring's, the third watched item's, the exit.
inline constexpr const char* kCutscenes[] = {"CUR_BirdCutscene", "CUR_RingCutscene",
                                             "CUR_ChartCutscene", "CUR_ExitCutscene"};
inline constexpr const char* kRingCameraPoint = "CUR_RingCameraPoint";
inline constexpr const char* kChartCameraPoint = "CUR_ChartCameraPoint";

// Clips: PlaySavedAnimation 1, 2, 3, 14, 15, 16 and 17, then the four pose clips.
inline constexpr const char* kCabinetOpenClip = "CUR_CabinetOpen";
inline constexpr const char* kCabinetDrawerClip = "CUR_CabinetDrawer";
inline constexpr const char* kMechanismRiseClip = "CUR_MechanismRise";
inline constexpr const char* kMechanismAfterCutsceneClip = "CUR_MechanismSettle";
inline constexpr const char* kMechanismFlashClip = "CUR_MechanismGlow";
inline constexpr const char* kBirdCageClip = "CUR_BirdCageSwing";
inline constexpr const char* kBirdClip = "CUR_BrassBirdSing";
inline constexpr const char* kOddPoseClip = "CUR_MechanismOdd";
inline constexpr const char* kEvenPoseClip = "CUR_MechanismEven";
inline constexpr const char* kFirstOddPoseClip = "CUR_MechanismFirstOdd";
inline constexpr const char* kFirstEvenPoseClip = "CUR_MechanismFirstEven";

// Checkpoints 1 to 9 (the second is the name of the object the first receiver shows).
inline constexpr const char* kCheckpoints[] = {
    "CUR_CabinetOpened", kFirstReceiverShown, "CUR_PedestalFilled",
    "CUR_ShelfFilled",   "CUR_FeatherTaken",  "CUR_CompassTaken",
    "CUR_RingActivated", "CUR_ChartSeen",     "CUR_DrawerFilled"};

inline constexpr const char* kDebugCommands[] = {"cur setup", "cur bird"};
inline constexpr const char* kLeftEvent = kCuriosityLeftEvent;

}  // namespace cindral::levels::curiosity
