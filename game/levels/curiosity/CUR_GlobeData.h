#pragma once

// The globe's level data: item names, clips, checkpoints, texts.
namespace cindral::levels::globe {

// The receivers' items.
inline constexpr const char* kFirstReceiverItem = "GlobeKeyBrass";
inline constexpr const char* kSecondReceiverItem = "GlobeKeySilver";
inline constexpr const char* kThirdReceiverItem = "GlobeKeyGold";

// The pickup the first opening frees; its name is also the third checkpoint's.
inline constexpr const char* kFirstOpeningPickup = "GlobeOpeningPickup";

// Clips of PlaySavedAnimation 1 to 14.
inline constexpr const char* kClips[14] = {
    "GlobeOpenFirst",       "GlobeOpenSecond",     "GlobePickupFollowUp", "GlobeFinale",
    "GlobeAfterFourthPickup", "GlobeClosingReveal", "GlobeSolveEffect",    "GlobeSolveEffect",
    "GlobeSolveEffect",     "GlobeFillFirst",      "GlobeFillSecond",     "GlobeFillThird",
    "GlobeStart",           "GlobeClosingEffect"};

// Checkpoints of SaveProgressAndCheckpoint 1 to 9.
inline constexpr const char* kCheckpoints[9] = {
    "GlobeFirstCutscene",  "GlobeLastPickupFace", kFirstOpeningPickup,
    "GlobeSecondCutscene", "GlobeThirdCutscene",  "GlobeFourthCutscene",
    "GlobeFirstReceiver",  "GlobeSecondReceiver", "GlobeThirdReceiver"};

// The message shown when a trial item is placed.
inline constexpr const char* kTrialMessage = "It fits, but nothing happens.";
// The component a trial placement switches off.
inline constexpr const char* kTrialComponent = "PuzzleItemReceiveInventory";
// The developer command that runs the finale.
inline constexpr const char* kFinaleCommand = "globe finale";

}  // namespace cindral::levels::globe
