#pragma once

namespace cindral::levels {

// Level data that graphs of different areas share, so it must stay equal across them: blackboard
// keys (an object name and a variable name each) and the names one area addresses in another.

// The doll's house's rings write the art room's dial positions: dial A1 under the vane board,
// the four C dials under the dial board.
inline constexpr const char* kVaneBoard = "DOL_VaneBoard";
inline constexpr const char* kDialBoard = "DOL_Blackboard";
inline constexpr const char* kDialC2Segment = "VaneSegment";
inline constexpr const char* kDialC3Segment = "DialA";
inline constexpr const char* kDialC4Segment = "DialB";
inline constexpr const char* kDialC1Segment = "DialC";

// The doll's house's link: written true when its linked ring is solved. Its object name is
// also dial A1's variable name under the vane board.
inline constexpr const char* kArtRoomLinkObject = "ART_Link";
inline constexpr const char* kArtRoomLinkVariable = "Placed";

// "art-room drop done": the art room writes true once its second receiver has taken its item;
// the doll's house reads it. Whichever of the two comes second activates the linked puzzle.
inline constexpr const char* kArtRoomDropDoneObject = "ART_Blackboard";
inline constexpr const char* kArtRoomDropDoneVariable = "DropDone";

// The hub: the game scene, which the scene loader loads by this name and where the doll's
// house's graph and its hints live. Every area that writes a state or a hint of the house
// addresses it by this scene.
inline constexpr const char* kHubScene = "Game";

// The doll's house's puzzle that the art room's drop and the doll's house's own link activate
// together; the art room holds an object of the same name in its own scene.
inline constexpr const char* kArtRoomLinkedPuzzle = "DOL_ArtLinkRing";

// The areas' scenes, for the hints, states and loads other areas address there.
inline constexpr const char* kKitchenScene = "Kitchen";
inline constexpr const char* kGardenScene = "Garden";
inline constexpr const char* kMaritimeScene = "Maritime";
inline constexpr const char* kJapanScene = "Japan";

// The doll's house's event that starts the kitchen's water supply (sent when its receiver of the
// lens takes its item).
inline constexpr const char* kKitchenWaterPitEvent = "KIT_WaterPitOpened";

// The kitchen's pantry items the doll's house makes active across scenes, by the kitchen's scene
// name: the knob that opens the pantry and the bolt it replaces.
inline constexpr const char* kKitchenPantryKnob = "KIT_PantryKnob";
inline constexpr const char* kKitchenPantryBolt = "KIT_PantryBolt";

// The event the kitchen sends when it is finished, which the doll's house compares to play its
// kitchen cutscene.
inline constexpr const char* kKitchenFinishedEvent = "CUT_DOL_Kitchen";

// The event the art room sends as the player leaves it by its exit, which the doll's house
// compares to play its art-room cutscene.
inline constexpr const char* kArtRoomExitEvent = "CUT_DOL_ArtRoom";

// The events the curiosity area and the study send as they are left, which the doll's house
// compares to play their cutscenes at the hub.
inline constexpr const char* kCuriosityLeftEvent = "CUT_DOL_Curiosity";
inline constexpr const char* kStudyClosingEvent = "CUT_DOL_Study";
// The curiosity area's first receiver wakes this pickup of its nested globe, which gives the
// globe's third key; the globe's graph hears its message.
inline constexpr const char* kCuriosityGlobeKeyPickup = "CUR_GlobeReceiverPickup";
// The curiosity area's first and second receivers, whose hints its nested globe turns on once it
// has handed out their items.
inline constexpr const char* kCuriosityFirstReceiver = "CUR_BirdCageReceiver";
inline constexpr const char* kCuriositySecondReceiver = "CUR_ShelfReceiver";
// The lens in the curiosity area's anatomical model, whose pickup carries its own hint: the
// kitchen's pantry key offers it before the area opens, and it is chosen once the lens lies out.
inline constexpr const char* kCuriosityLensPickup = "CUR_LensPickup";
// Likewise the garden's as it is left, the maritime strongbox's once emptied and the Japanese
// area's once its pagoda box is done.
inline constexpr const char* kGardenLeftEvent = "CUT_DOL_Garden";
inline constexpr const char* kStrongboxEmptiedEvent = "CUT_DOL_Strongbox";
inline constexpr const char* kPagodaDoneEvent = "CUT_DOL_Pagoda";

// The kitchen's water pit writes true under these names while its water is diverted (away from
// the pit, to the garden) and false when it returns; the garden's back wall reads it when the
// garden loads and runs its water on true. The back wall's second pickup is the hint the pit
// offers in the garden's scene at the diversion.
inline constexpr const char* kWaterPitFlowObject = "KIT_WaterPit";
inline constexpr const char* kWaterPitFlowVariable = "Diverted";
inline constexpr const char* kGardenBackWallPickup = "GAR_BackWallPickupB";

// Every area's final item: the object whose inventory manager opens the examine view, and the
// clip its display object plays to reveal the item.
inline constexpr const char* kInventoryHost = "Inventory";
inline constexpr const char* kFinalItemRevealClip = "FinalItemReveal";

}  // namespace cindral::levels

namespace cindral::levels {

// What the areas hand to the doll's house, in the order of play. The house's receivers take
// every item under the house's own name, so the area (or the hub pickup) that hands one over
// gives it under the name here; each thread of the house starts from one of them.

// The foyer's first flash's pickup, from the stretch played before the house's spring reopens
// the foyer: the first receiver's, whose cutscene wakes the key's receiver.
inline constexpr const char* kFoyerHouseItem = "DOL_Bulb";
// The key's receiver's item, from a pickup of the hub.
inline constexpr const char* kHubKeyItem = "DOL_Key";
// The garden's final item: the receiver whose woken item opens the fourth area.
inline constexpr const char* kGardenHouseItem = "DOL_Crank";
// The fourth area's final item: the vane's receiver, whose free-rotate item opens the third.
inline constexpr const char* kFourthAreaHouseItem = "DOL_Vane";
// What the house's link to the third and fourth areas takes: a lens and a cog from the garden
// (the fourth area's water and pantry wait on them, so both come before it), and the fourth
// area's lantern once its stairs have lit it (its pickup is the kitchen's).
inline constexpr const char* kGardenLensItem = "DOL_Lens";
inline constexpr const char* kGardenCogItem = "DOL_Cog";
inline constexpr const char* kKitchenLanternItem = "KIT_Lantern";
inline constexpr const char* kLanternLitState = "Lit";
// The third area's final item: the receiver whose placement locks the sixth area. The area's
// final item offers that receiver's hint, which leads the weight there.
inline constexpr const char* kThirdAreaHouseItem = "DOL_Weight";
inline constexpr const char* kThirdAreaHouseReceiver = "DOL_Receiver080";
// The sixth area's final item: the receiver that brings out the weather vane, whose solve
// opens the seventh.
inline constexpr const char* kSixthAreaHouseItem = "DOL_Dial";
// The event the house hears on its controller once: it locks the eighth area, jumps the camera
// to a face of the house and gives the item the flash's receiver takes. It must be sent while
// the player is at the hub, or the jump takes the camera out of the area: the house sends it
// itself once the curiosity area's cutscene has played at the hub.
inline constexpr const char* kHouseOpeningEvent = "DOL_O224Event";
inline constexpr const char* kHouseGivenItem = "DOL_Handle";
// The medallion, from a pickup of the hub that the flash's thread wakes: the seventh area puts
// it in this state, the only one in which the receiver that locks the fifth area takes it.
inline constexpr const char* kHouseMedallion = "DOL_Medallion";
inline constexpr const char* kHouseMedallionState = "Polished";
// Its receiver at the house, whose hint the seventh area offers once it has polished the
// medallion, and the foyer's final item once the foyer is done: placing it there is what the
// house asks next.
inline constexpr const char* kHouseMedallionReceiver = "DOL_Receiver065";
// The seventh area's medallion case, whose opening wakes the pickup that polishes the hub's
// medallion: it sleeps until the hub's medallion is taken, which wakes it across scenes, so the
// polish never comes while the medallion is not held (it would never come again).
inline constexpr const char* kMaritimeMedallionCase = "MAR_MedallionCase";
// The seventh area's strongbox contents: the receiver that reveals the hub's last pickup.
inline constexpr const char* kSeventhAreaHouseItem = "DOL_Gear";
// The hub's last pickup: the receiver that wakes the ring linked with the fifth area.
inline constexpr const char* kHubPlateItem = "DOL_Plate";
// The eighth area's final item: the receiver named like it.
inline constexpr const char* kEighthAreaHouseItem = "DOL_Spring";
// That receiver is the hint the eighth area's final item offers once collected, at the hub: it
// binds the receiver by the name the house's graph looks it up by.
inline constexpr const char* kEighthAreaHouseReceiver = kEighthAreaHouseItem;

// Who hands over each item a receiver of the house takes: an area's scene, the hub's pickup
// object that gives it, or the house itself (the item its graph gives).
struct HouseItem {
  const char* item;
  const char* state;  // the state the receiver asks of it; null: any
  const char* giver;
};
inline constexpr const char* kHouseGives = "DollsHouse";
inline constexpr HouseItem kHouseItems[] = {
    {kFoyerHouseItem, nullptr, "Foyer"},
    {kHubKeyItem, nullptr, "DOL_Pickup166"},
    {kGardenHouseItem, nullptr, kGardenScene},
    {kGardenLensItem, nullptr, kGardenScene},
    {kGardenCogItem, nullptr, kGardenScene},
    {kFourthAreaHouseItem, nullptr, "Kitchen"},
    {kKitchenLanternItem, kLanternLitState, kKitchenScene},
    {kThirdAreaHouseItem, nullptr, "Study"},
    {kSixthAreaHouseItem, nullptr, "Curiosity"},
    {kHouseGivenItem, nullptr, kHouseGives},
    {kHouseMedallion, kHouseMedallionState, "DOL_Pickup057"},
    {kSeventhAreaHouseItem, nullptr, kMaritimeScene},
    {kHubPlateItem, nullptr, "DOL_Pickup077"},
    {kEighthAreaHouseItem, nullptr, kJapanScene},
};

}  // namespace cindral::levels

namespace cindral::levels {

// The maritime joints: the house's flash event, the dumbwaiter's tray, the hub's camera effects
// and facade.

// The doll's house sends this once the cutscene after the cog's receiver has played: the kitchen
// reveals its pantry on it, the maritime area hides its tarpaulin and locks its hatch.
inline constexpr const char* kHouseFlashEvent = "DOL_FlashDone";
// The tray the maritime dumbwaiter makes active when it is done; the kitchen watches the solves
// of its object of the same name.
inline constexpr const char* kDumbwaiterTray = "KIT_DumbwaiterTray";
// The game scene's camera effects, the controller's lighting source: every graph that flashes
// writes its clip into it before the flash, so the clip it names is the one played.
inline constexpr const char* kCameraEffects = "CameraEffects";
// The hub's house facade: the tutorial and the doll's house animate it and swap its textures; the
// kitchen's end and the maritime finale play their clips on it from their areas.
inline constexpr const char* kHouseFacade = "HouseFacade";
// The tutorial's reveal: the tutorial hears this custom event on the script master and shows the
// house's revealed objects once. Its own steps send it, and so does one of the doll's house's
// developer commands, so that a developer who skipped the tutorial sees what it reveals.
inline constexpr const char* kTutorialRevealEvent = "TutorialReveal";
// The tutorial's eyepiece milestone: the cross-scene event on which the tutorial takes its
// eyepiece lesson as done. The house's lens box sends it when it hands the eyepiece over, so
// a player who opens the box before the lesson is not given the eyepiece a second time; the
// lesson's own hand-over marks the milestone done, so a box opened after it changes nothing.
inline constexpr const char* kTutorialEyepieceEvent = "TutorialEyepieceDone";

// The Japanese area's insert, its parchment codex and the final items' flag.

// The insert: the maritime final item hands it out and examines it, the shelves take it on their
// receiver 5 and give it back when disarmed, the pagoda box takes it and gives it back; the
// codex names it in its notice.
inline constexpr const char* kPagodaInsertItem = "JPN_PagodaInsert";
// The codex's record. The shelves' disarm and the pagoda box's insert raise its notice; the
// maritime final item enables it once collected.
inline constexpr const char* kCodexRecord = "JPN_PagodaBox";
inline constexpr const char* kCodexNoticeFlag = "InsertSolved";
// A final item's flag, false once taken and true once its message is dismissed: the Japanese
// final item writes it under its own record, which the stained-glass window reads; the maritime
// final item writes it under the codex's record, where it enables the codex.
inline constexpr const char* kFinalItemCollectedFlag = "FinalItemCollected";
inline constexpr const char* kJapanFinalItemRecord = "JPN_FinalItem";
// The scene the shelves live in, and the two shelves objects the maritime final item offers
// hints of there: the receiver that takes the insert back, and the item the disarm hides, whose
// segment relay the shelves apply once the insert is back: the codex hears that relay change.
inline constexpr const char* kShelvesScene = kJapanScene;
inline constexpr const char* kShelvesInsertReceiver = "ShelvesReceiver5";
inline constexpr const char* kShelvesInsertRelay = "ShelvesWatchedItem11";
// Shelves objects the pagoda object looks up too: the pickup whose taking both read, the hint
// object both offer, and shelf object 17, which the pagoda shows once its third part is placed
// (its name is also the dragon's receiver B item, which the shelves take on receiver 4).
inline constexpr const char* kShelvesWatchedPickup = "ShelvesObject56";
inline constexpr const char* kShelvesPickupHintTarget = "ShelvesObject46";
inline constexpr const char* kShelvesPart3Placed = "DragonPlacedItemB";
// The shelves' receiver 4, which takes the jade scale the pagoda box gives: the pagoda box's
// hint of that scale is this receiver's, so placing the scale retires it.
inline constexpr const char* kShelvesScaleReceiver = "ShelvesReceiver4";

// The foyer's cutscene the doll's house saves on: played after the foyer's crank handle is
// taken, named as the foyer's graph names its object (the controller reports a cutscene by it).
inline constexpr const char* kFoyerCrankCutscene = "FOY_Prop044";
// The foyer's lock that releases its final item sleeps until the house's spring, placed on its
// receiver, reopens the foyer: the house wakes it across scenes, by the foyer's scene name.
inline constexpr const char* kFoyerFinalItemLock = "FOY_FinalItemLock";

// The anatomical model's flag for the maritime radio: the model's graph, its piece and the radio
// keep their values under one object; the piece writes the flag true once both its materials
// are applied, the radio starts in its second set-up on it and the submarine's last check waits
// for it.
inline constexpr const char* kAnatomicalModelBoard = "AnatomicalModel";
inline constexpr const char* kSecondSetupFlag = "SecondSetup";

// The submarine's compass, whose hint the anatomical model's finale offers in the maritime scene.
inline constexpr const char* kCompassHintScene = kMaritimeScene;
inline constexpr const char* kCompassHintTarget = "MAR_SubmarineCompass";

// The garden's final item and the cicada, the water pit's hints in the garden and maritime area.
// The garden's final item hands out the house's crank (kGardenHouseItem) and opens it in the
// examine view; the Japanese area's cicada gives that item its new state. Both make this hint of
// the garden's scene available, the cicada also by its object when one of that name is found.
inline constexpr const char* kGardenFinalItemHintScene = kGardenScene;
inline constexpr const char* kGardenFinalItemHint = "GAR_FinalItemSlot";
// The water pit's other hints: the one in the garden offered once its second pickup is taken,
// and the one in the maritime area it offers once the pit is flooded and takes back at a
// diversion.
inline constexpr const char* kWaterPitGardenHint = "GAR_HintWell";
inline constexpr const char* kWaterPitMaritimeScene = kMaritimeScene;
inline constexpr const char* kWaterPitMaritimeHint = "MAR_HintPump";

}  // namespace cindral::levels
