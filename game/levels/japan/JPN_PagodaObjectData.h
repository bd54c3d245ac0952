#pragma once

#include "game/levels/japan/JPN_PagodaData.h"

namespace cindral::levels::pagoda_object {

// The pagoda object graph's own level data: the names of its scene objects and the texts it
// holds.

inline constexpr const char* kPickups[3] = {"PagodaPickup1", "PagodaPickup2", "PagodaPickup3"};
inline constexpr const char* kPartReceivers[3] = {"PagodaPartReceiver1", "PagodaPartReceiver2",
                                                  "PagodaPartReceiver3"};
inline constexpr const char* kWrongPartReceiver = "PagodaWrongPartReceiver";
inline constexpr const char* kFinaleParentFace = "PagodaFinaleParentFace";
inline constexpr const char* kFinaleCutscene = "PagodaFinaleCutscene";
inline constexpr const char* kFinaleCameraPoint = "PagodaFinaleCameraPoint";
inline constexpr const char* kFinaleDisabledItems[4] = {
    "PagodaFinaleDisabledItem1", "PagodaFinaleDisabledItem2", "PagodaFinaleDisabledItem3",
    "PagodaFinaleDisabledItem4"};

// The pieces the finale reveals, in the order it shows them.
inline constexpr int kRevealedPieceCount = 33;
inline constexpr const char* kRevealedPieces[kRevealedPieceCount] = {
    "PagodaPiece01", "PagodaPiece02", "PagodaPiece03", "PagodaPiece04", "PagodaPiece05",
    "PagodaPiece06", "PagodaPiece07", "PagodaPiece08", "PagodaPiece09", "PagodaPiece10",
    "PagodaPiece11", "PagodaPiece12", "PagodaPiece13", "PagodaPiece14", "PagodaPiece15",
    "PagodaPiece16", "PagodaPiece17", "PagodaPiece18", "PagodaPiece19", "PagodaPiece20",
    "PagodaPiece21", "PagodaPiece22", "PagodaPiece23", "PagodaPiece24", "PagodaPiece25",
    "PagodaPiece26", "PagodaPiece27", "PagodaPiece28", "PagodaPiece29", "PagodaPiece30",
    "PagodaPiece31", "PagodaPiece32", "PagodaPiece33"};

// The three parts, and the three items of the area that draw a message on the wrong receiver
// (the dragon's two wrong items and its pearl).
inline constexpr const char* kPartItems[3] = {"JPN_PagodaBase", "JPN_PagodaPortal",
                                              "JPN_PagodaRoof"};
inline constexpr const char* kOtherItems[3] = {dragon::kWrongItemA, dragon::kWrongItemB,
                                               dragon::kReceiverAItem};
inline constexpr const char* kWrongItemMessage = "JPN_MSG_PAGODA_NOT_HERE";

// Clips on the animated object.
inline constexpr const char* kPart1Clip = "PagodaPart1";
inline constexpr const char* kPart2Clip = "PagodaPart2";
inline constexpr const char* kFinaleClip = "PagodaFinale";

inline constexpr const char* kCheckpoints[3] = {"JPN_PagodaPart1Placed", "JPN_PagodaPart2Placed",
                                                "JPN_PagodaFinale"};
inline constexpr const char* kSlot2LogPrefix = "Pagoda with portal placed";
inline constexpr const char* kSlot3LogPrefix = "Pagoda with roof placed";
inline constexpr const char* kDeveloperCommand = "pagoda finale";

}  // namespace cindral::levels::pagoda_object
