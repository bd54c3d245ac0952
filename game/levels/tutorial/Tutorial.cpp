/*
 * Builds the tutorial level's script graph in code and wraps it in a component. The constructor
 * hands the graph to a Builder, which declares variables, scene bindings, nodes and properties
 * first and then links them into flows by label. At run time an event on a bound object enters a
 * flow, boolean variables decide how far it goes, and later flows test the flags that earlier ones
 * set. Progress through the lesson therefore lives in those flags, and the exposed ones can be
 * read and set from outside through the component.
 */
#include "game/levels/tutorial/Tutorial.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/math/Color.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareGameObjectsNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/CustomEvent.h"
#include "engine/vscript/SendCustomEventNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetStringNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/tutorial/TutorialText.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/nodes/AreMetalEnhancementsEnabled.h"
#include "game/nodes/CheckIncomingEventNode.h"
#include "game/nodes/ClearFlashHudNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FadeNode.h"
#include "game/nodes/FireLightingBlowoutEffect.h"
#include "game/nodes/FlashHudNode.h"
#include "game/nodes/FocusOnFaceInstantNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/GameLoadedEvent.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SubLevelLoadedEvent.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/LensLayerCamera.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/scenefx/levelprops/Journal.h"
#include "game/scenefx/levelprops/JournalCover.h"
#include "game/scenefx/levelprops/JournalPage.h"
#include "game/scenefx/levelprops/RotationAnimator.h"
#include "game/save/SaveStateDigest.h"
#include "game/scenefx/lights/LightSaver.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"
#include "game/scenefx/nodes/ShowTextNode.h"
#include "game/scenefx/scene/ChildEffectCleaner.h"
#include "game/scenefx/scene/TargetDestroyer.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

namespace cindral::levels {
namespace {

using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

// Flows address a row by its index, so a new object belongs at the end, together with a larger
// kObjectCount. A row inserted in the middle would make the later numbers mean other objects
// without any compile error. Row 0 is a null placeholder that lets the numbering start at 1.
struct SceneObject {
  const char* name;
  const char* kind;  // the component a skeleton scene gives it; null for a plain object
};

// The scene objects the tutorial binds, by number.
constexpr SceneObject kObjects[Tutorial::kObjectCount + 1] = {
    {nullptr, nullptr},
    {LevelSkeleton::kControllerObject, nullptr},           // 1 the game controller
    {"Goggles", "GogglesController"},                      // 2 the eyepiece
    {kHouseFacade, "MaterialTextureSwapper"},              // 3 texture set, also animated
    {"HouseInterior", "MaterialTextureSwapper"},           // 4
    {"LensCamera", "LensLayerCamera"},                     // 5
    {kCameraEffects, "QMPostFXStack"},                     // 6 post effects, lighting source
    {"CamPointGallery", nullptr},                          // 7
    {"FaceFrontDoor", "Face"},                             // 8
    {"CamPointFrontDoor", nullptr},                        // 9
    {"FaceHall", "Face"},                                  // 10
    {"FaceSideWall", "Face"},                              // 11
    {"CamPointHall", nullptr},                             // 12
    {"FaceFront", "Face"},                                 // 13
    {"FaceHouse", "Face"},                                 // 14
    {"MarkerSideWall", "RotationAnimator"},                // 15
    {"MarkerLoad", "RotationAnimator"},                    // 16
    {"MarkerDoorKnob", "RotationAnimator"},                // 17
    {"PickupKey", "InventoryItemPickup"},                  // 18
    {"KeyReceiver", "PuzzleItemReceiveInventory"},         // 19
    {"FaceGallery", "Face"},                               // 20
    {"GalleryLever", "PuzzleItemButton"},                  // 21
    {"PlacedKey", "VisibilityController"},                 // 22
    {"MarkerGalleryLever", "RotationAnimator"},            // 23
    {"GalleryMechanism", "Animation"},                     // 24
    {"FaceChandelier", "Face"},                            // 25
    {"FaceAttic", "Face"},                                 // 26
    {"FaceAtticWindow", "Face"},                           // 27
    {"AtticDial", "PuzzleItemButton"},                     // 28
    {"FaceRoofTop", "Face"},                               // 29
    {"RoofDialLeft", "PuzzleItemButton"},                  // 30
    {"RoofDialRight", "PuzzleItemButton"},                 // 31
    {"RoofCrank", "PuzzleItemButton"},                     // 32
    {"FaceRoofHatch", "Face"},                             // 33
    {"FaceStudy", "Face"},                                 // 34
    {"FacePorch", "Face"},                                 // 35
    {"AtticShutter", "Animation"},                         // 36
    {"EyepiecePuzzle", "PuzzleItemButton"},                // 37
    {"FaceLensBox", "Face"},                               // 38
    {"DoorKnocker", "PuzzleItemButton"},                   // 39
    {"LoadLatch", "PuzzleItemButton"},                     // 40
    {"FrontDoor", "Animation"},                            // 41
    {"DoorKnob", "PuzzleItemButton"},                      // 42
    {"PorchBell", "PuzzleItemButton"},                     // 43
    {"StudyDrawer", "PuzzleItemButton"},                   // 44
    {"PickupLetter", "InventoryItemPickup"},               // 45
    {"FaceEyepiece", "Face"},                              // 46
    {"FaceMirror", "Face"},                                // 47
    {"Inventory", "InventoryManager"},                     // 48
    {"CutsceneLensBox", "Cutscene"},                       // 49
    {"MirrorGlass", "VisibilityController"},               // 50
    {"RoofVane", "Animation"},                             // 51
    {"ChandelierChain", "PuzzleItemButton"},               // 52
    {"GalleryWheel", "PuzzleItemButton"},                  // 53
    {"MarkerGalleryWheel", "RotationAnimator"},            // 54
    {"FaceGalleryWheel", "Face"},                          // 55
    {"FaceGalleryChain", "Face"},                          // 56
    {"CamPointGalleryWheel", nullptr},                     // 57
    {"CamPointGalleryChain", nullptr},                     // 58
    {"CutsceneEyepiece", "Cutscene"},                      // 59
    {"EyepieceChime", "AudioEventSource"},                 // 60
    {"BlowoutRumble", "AudioEventSource"},                 // 61
    {"AreaDoorTouch", "TouchInterface"},                   // 62
    {"GalleryChainLock", "PuzzleItemButton"},              // 63
    {"HiddenGroup", "ObjectGroupToggle"},                  // 64
    {"HiddenPortrait", "VisibilityController"},            // 65
    {"MarkerPickup", "RotationAnimator"},                  // 66
    {"HallLight", "LightSaver"},                           // 67
    {"HiddenClock", "VisibilityController"},               // 68
    {"ChainRattle", "AudioEventSource"},                   // 69
    {"MirrorReflection", "VisibilityController"},          // 70
    {"HiddenShelf", "VisibilityController"},               // 71
    {"HiddenCurtain", "VisibilityController"},             // 72
    {"HiddenRug", "VisibilityController"},                 // 73
    {"HiddenLamp", "VisibilityController"},                // 74
    {"HiddenVase", "VisibilityController"},                // 75
    {"HiddenBooks", "VisibilityController"},               // 76
    {"HiddenPlant", "VisibilityController"},               // 77
    {"AtticLight", "LightSaver"},                          // 78
    {"MirrorDust", "ChildEffectCleaner"},                  // 79
    {"CamPointHouse", nullptr},                            // 80
    {"CutsceneOpening", "Cutscene"},                       // 81
    {"FaceOpeningEnd", "Face"},                            // 82
    {"MirrorFrame", "VisibilityController"},               // 83
    {"ChandelierCrank", "PuzzleItemButton"},               // 84
    {"ChandelierLever", "PuzzleItemButton"},               // 85
    {"ChandelierHandle", "TouchInterface"},                // 86
    {"BlowoutSigh", "AudioEventSource"},                   // 87
    {"DustCloud", "Animation"},                            // 88
    {"FaceCellar", "Face"},                                // 89
    {"CellarWheel", "PuzzleItemFreeRotateBetweenPoints"},  // 90
    {"FaceCellarStairs", "Face"},                          // 91
    {"MarkerCellarWheel", "RotationAnimator"},             // 92
    {"PorchCobweb", nullptr},                              // 93
    {"CutsceneHouse", "Cutscene"},                         // 94
    {"FaceHouseCutsceneEnd", "Face"},                      // 95
    {"JournalBook", "Journal"},                            // 96
    {"MirrorSeal", "TargetDestroyer"},                     // 97
    {"StudyLamp", nullptr},                                // 98
    {"CutsceneRoof", "Cutscene"},                          // 99
    {"FaceStudyDesk", "Face"},                             // 100
};

// The literals, by number.
constexpr const char* kLiterals[Tutorial::kLiteralCount + 1] = {
    nullptr,
    "DoorOpen",               // 1 clip
    "TUT_TAP_KNOCKER",        // 2 line
    kTutorialLineTitle,       // 3 title of every line
    "TUT_PICKUP_REMINDER",    // 4 line
    "TUT_MSG_FIRST_ITEM",     // 5 message
    "TUT_MSG_FACES",          // 6 message
    "TUT_GO_BACK",            // 7 line
    "TUT_PINCH",              // 8 line
    "TUT_SIDE_WALL",          // 9 line
    "TUT_HALL",               // 10 line
    "TUT_USE_KEY",            // 11 line
    "TUT_ITEM_KEY",           // 12 inventory item
    "GalleryOpen",            // 13 clip
    "TouchInterface",         // 14 component type
    "TUT_ATTIC",              // 15 line
    "TUT_ATTIC_DIAL",         // 16 line
    "TUT_MSG_ROOF",           // 17 message
    "TUT_MSG_STUDY",          // 18 message
    "PorchOpen",              // 19 clip
    "TUT_EYEPIECE_GOT",       // 20 line
    "TUT_MSG_EYEPIECE_ON",    // 21 message
    "TUT_EYEPIECE_OFF",       // 22 line
    "TUT_MSG_EYEPIECE_OFF",   // 23 message
    "ShutterOpen",            // 24 clip
    "TUT_ENTER_AREA",         // 25 line
    "TUT_MSG_EXAMINE",        // 26 message
    "TUT_EXAMINE",            // 27 line
    "TUT_ITEM_LETTER",        // 28 inventory item
    "TUT_EXAMINE_TURN",       // 29 line
    "Light",                  // 30 component type
    "Foyer",                  // 31 area
    "TUT_CHAIN",              // 32 line
    "TUT_GALLERY_LOCK",       // 33 line
    "TUT_AREA_DOOR",          // 34 line
    "LightingBlowout",        // 35 lighting clip
    "VaneTurn",               // 36 clip
    "FacadeReveal",           // 37 clip
    "TutorialRevealDone",     // 38 cross-scene event
    kTutorialEyepieceEvent,   // 39 cross-scene event
    "TUT_MSG_WELCOME",        // 40 message
    "TUT_MSG_HOUSE",          // 41 message
    "LightingBlowoutSimple",  // 42 lighting clip
    "DustSettle",             // 43 clip
    kTutorialRevealEvent,     // 44 custom event
    "TUT_CELLAR",             // 45 line
    "TUT_CELLAR_WHEEL",       // 46 line
    "TUT_MSG_CONTROLS",       // 47 message
    "TUT_MSG_HALL",           // 48 message
    "TUT_MSG_REVEALED",       // 49 message
};

// Ties the label that links use to the name the value is exposed under. N084, for example, writes
// V006, and the same value is exposed as RevealDone.
struct FlagName {
  const char* label;
  const char* name;
};
// The nineteen exposed flags by label, in label order.
constexpr FlagName kFlagLabels[] = {
    {"V003", "EyepieceEventDone"},       {"V004", "RevealEventDone"},
    {"V005", "EyepieceFirstUseDone"},    {"V006", "RevealDone"},
    {"V007", "FirstActionDone"},         {"V008", "FinaleStarted"},
    {"V009", "LightingSequenceStarted"}, {"V010", "LateHintStarted"},
    {"V011", "AreaEnteredDone"},         {"V012", "EyepieceCutsceneDone"},
    {"V013", "ArrivalMessageDone"},      {"V014", "TimedLineDone"},
    {"V015", "RotationStepDone"},        {"V016", "ItemLineShown"},
    {"V017", "MessageElevenDone"},       {"V260", "PickupMessageDone"},
    {"V261", "LensCutsceneStarted"},     {"V262", "MessageFourStarted"},
    {"V263", "SecondStepDone"},
};

}  // namespace

// Numbers outside 1 to kObjectCount give an empty string. The lower bound also keeps the null of
// row 0 from being returned, which callers could not turn into a std::string.
const char* Tutorial::ObjectName(int k) {
  return k >= 1 && k <= kObjectCount ? kObjects[k].name : "";
}

// Has the same bounds as ObjectName. Lit builds a std::string from the result, so the null in slot
// 0 must never come back from here.
const char* Tutorial::Literal(int k) { return k >= 1 && k <= kLiteralCount ? kLiterals[k] : ""; }

// Declares the graph in its orders: variables, bindings in hook-up order, nodes in label order,
// method and property steps, then the links of each flow.
class Tutorial::Builder {
 public:
  explicit Builder(Tutorial& graph) : g_(graph) {}

  // The order matters. Bindings fills the label members that the flows link from, and Nodes
  // records the visibility switches that Targets looks up. Automatic V and M numbers are handed
  // out in call order, so a Use or Call inserted in one flow shifts the labels of those made after
  // it.
  void Build() {
    Variables();
    Bindings();
    Nodes();
    Properties();
    Opening();
    FirstSteps();
    CarriedItem();
    UpperFaces();
    EyepieceLesson();
    FaceHints();
    Milestones();
  }

 private:
  // --- Labels and bindings.

  // A variable label that no declared piece of the graph uses.
  std::string NextLabel() {
    // Holds the numbers below 264 that are written out by hand: the flags 3 to 17 and 260 to 263,
    // the internal flags 258 and 259, and the listed text, angle, event and face variables. A new
    // handwritten label in that range must be added here, or NextLabel would give out the same one
    // a second time.
    static const std::set<int> kReserved = [] {
      std::set<int> r;
      for (int k = 3; k <= 17; ++k) r.insert(k);
      for (int k = 258; k <= 263; ++k) r.insert(k);
      for (int k : {21, 99, 151, 153, 197, 257, 137, 138, 139, 140, 62,  184,
                    65, 66, 217, 233, 199, 220, 236, 19,  36,  48,  56,  57,
                    69, 72, 93,  95,  125, 195, 207, 209, 213, 215, 216, 224})
        r.insert(k);
      return r;
    }();
    while (kReserved.count(next_) != 0 || (next_ > 263 && next_ < 400)) ++next_;
    // With next_ at 2 after the fixed bindings, the first results are V002, V018, V020 and V022,
    // because 3 to 17, 19 and 21 are reserved. Past 263 the count jumps to V400, since the range
    // between holds handwritten labels such as V264 to V274 and V368.
    return Label("V", next_++);
  }
  static std::string Label(const char* prefix, int n) { return engine::NumberedLabel(prefix, n); }
  static std::string Lit(int k) { return Tutorial::Literal(k); }
  static const char* KindOf(int o) { return kObjects[o].kind; }

  // One use of a scene object: a variable of its own, bound by name. The skeleton kind is the
  // object's own unless the use names another.
  std::string Use(int o, const char* kind = nullptr) {
    // Two uses of one object give two independent variables with the same object name. The
    // returned label is the only way to link this one, so callers pass it straight into a link or
    // a Call.
    std::string label = NextLabel();
    auto binding = g_.Bind(label, Tutorial::ObjectName(o));
    const char* k = kind != nullptr ? kind : KindOf(o);
    // An object whose table kind is null, such as a camera point, is bound without any kind unless
    // the use names one.
    if (k != nullptr) binding.Kind(k);
    return label;
  }
  // The objects into a node's list socket, one variable each, in order. A visibility switch's
  // targets are objects shown and hidden, whatever else they are.
  void Targets(const std::string& socket, std::initializer_list<int> objects) {
    // The part of the socket before the dot is the node's name. For "N173.Target" that is N173, a
    // recorded visibility switch, so object 51 is bound there as a VisibilityController although
    // the table calls it an Animation. This works only because Nodes runs before the flows.
    bool shown = shown_by_.count(socket.substr(0, socket.find('.'))) != 0;
    for (int o : objects) L(Use(o, shown ? "VisibilityController" : nullptr), socket);
  }
  // An event binding: the graph hears C's events on the object.
  template <class C>
  void On(const std::string& label, int o, const char* kind = nullptr) {
    // The caller chooses the label, because flows link from it later: either a fixed one such as
    // V125 or one kept in a member. Unlike Use, a missing table kind is passed on as an empty
    // string.
    auto binding = g_.Bind(label, Tutorial::ObjectName(o));
    binding.template Events<C>();
    const char* k = kind != nullptr ? kind : KindOf(o);
    binding.Kind(k != nullptr ? k : "");
  }
  std::string OnLabel() { return NextLabel(); }

  // Both ends are plain text. Nodes, methods and events are written as label, dot, socket;
  // variables, properties and external sockets are the bare label.
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // from.Out → to.In, for a straight run of steps.
  void Run(std::initializer_list<std::string> steps) {
    // Only neighbours are linked: N007, N006, N005 gives N007.Out to N006.In and N006.Out to
    // N005.In, and leaves N005.Out open. A step entered by another socket, such as Turn Off, can
    // only stand first, and one left by another socket, such as After Delay, only last.
    const std::string* previous = nullptr;
    for (const std::string& step : steps) {
      if (previous != nullptr) L(*previous + ".Out", step + ".In");
      previous = &step;
    }
  }

  // A method step on a binding, with its arguments as sockets.
  template <class C, class F>
  std::string Call(const std::string& binding, F call,
                   std::initializer_list<std::pair<const char*, Variant>> sockets = {}) {
    // The sockets take their positions from the list, and the callable reads them by position, as
    // in s.Float(0), so reordering the list changes what it reads. The step is not connected yet:
    // the caller links In and Out, and Result where the callable returns a value.
    std::string label = Label("M", ++methods_);
    auto step = g_.Method<C>(label, binding, call);
    for (const auto& [name, value] : sockets) step.Set(name, value);
    return label;
  }
  // Starting and stopping one marker are two separate steps on two bindings. Marker 17, for
  // instance, is started after N002 and stopped by another step once the knob is solved.
  std::string Spin(int marker, bool on) {
    return Call<RotationAnimator>(
        Use(marker), [on](RotationAnimator& r, const SocketValues&) { r.SetRunning(on); });
  }
  // The variable keeps the face found by the last run, so this step has to run directly before the
  // comparison that reads it. The cast to engine::Object gives the step a general object result
  // that fits an object variable.
  std::string CurrentFace(const std::string& into) {
    std::string m = Call<CindralController>("V303", [](CindralController& c, const SocketValues&) {
      return static_cast<engine::Object*>(c.CurrentFaceObject());
    });
    L(m + ".Result", into);
    return m;
  }
  // In the eyepiece flows each hide is paired with a later show: after N090, after cutscene N141
  // and after the area has been entered. A new exit from one of those flows needs its own show, or
  // the button stays hidden.
  std::string HudButtonHidden(bool hidden) {
    return Call<GogglesController>(
        hidden ? "V311" : "V314",
        [hidden](GogglesController& g, const SocketValues&) { g.SetHudButtonHidden(hidden); });
  }
  // The setter is static and ignores the controller instance. The binding still counts, because
  // method steps are skipped when their object is missing.
  std::string HudVisible(bool visible) {
    return Call<CindralController>("V299", [visible](CindralController&, const SocketValues&) {
      CindralController::SetHudVisible(visible);
    });
  }
  // All five switches are written at once, so a caller must also state those it wants unchanged.
  // The graph uses it for the house cutscene and, in two variants chosen by N205, before the
  // lighting blow-out.
  std::string Features(bool a, bool b, bool c, bool d, bool e) {
    return Call<QMPostFXStack>(
        "V368", [=](QMPostFXStack& s, const SocketValues&) { s.SetFeatures(a, b, c, d, e); });
  }
  // Used in pairs on lights 67 and 78, which swap the values 1 and 2: the attic light gets 1 when
  // the study opens, and the hall light gets it back in the attic after the eyepiece.
  std::string RenderMode(int light, int mode) {
    return Call<LightSaver>(Use(light),
                            [mode](LightSaver& s, const SocketValues&) { s.SetRenderMode(mode); });
  }
  // The kind is named here because the table gives some of these objects another one: the door is
  // an Animation, the puzzle a button and the cobweb a plain object.
  std::string Clean(int o) {
    return Call<ChildEffectCleaner>(Use(o, "ChildEffectCleaner"),
                                    [](ChildEffectCleaner& c, const SocketValues&) { c.Clean(); });
  }
  // Names the kind itself, as objects 85 and 90 are listed in the table as puzzle items.
  std::string CancelTouches(int o) {
    return Call<TouchInterface>(
        Use(o, "TouchInterface"),
        [](TouchInterface& t, const SocketValues&) { t.CancelAllTouches(); });
  }
  std::string AddGoggles() {
    return Call<GogglesController>(
        "V307", [](GogglesController& g, const SocketValues&) { g.AddGoggles(); });
  }
  // Binds the mirror's face under a second kind. Listening starts when the first eyepiece use is
  // finished or the second milestone is caught up, and ends when the eyepiece puzzle is solved.
  std::string ListenForGoggles(bool listen) {
    return Call<GogglesReactiveBase>(Use(47, "GogglesReactiveBase"),
                                     [listen](GogglesReactiveBase& r, const SocketValues&) {
                                       if (listen) {
                                         r.Listen();
                                       } else {
                                         r.StopListening();
                                       }
                                     });
  }
  // The face's parent face becomes the Face of the bound object.
  std::string ParentFace(int o, const std::string& parent_binding) {
    std::string m =
        Call<Face>(Use(o),
                   [](Face& face, const SocketValues& s) {
                     // Reads the Parent socket, the only one declared below. With no object in it
                     // the face is given a null parent instead of the call being left out, so the
                     // previous parent does not survive.
                     engine::GameObject* parent = s.Object(0);
                     face.SetParentFace(parent != nullptr ? parent->GetComponent<Face>() : nullptr);
                   },
                   {{"Parent", Variant()}});
    L(parent_binding, m + ".Parent");
    return m;
  }
  // A rotatable put at an angle read from a float socket.
  std::string SetAngle(int o, const std::string& angle_source) {
    // The source may be a variable or a property; the knob's angle, for example, comes from P001.
    // Its value replaces the socket's default of 0.
    std::string m = Call<PuzzleItemRotatable>(
        Use(o), [](PuzzleItemRotatable& r, const SocketValues& s) { r.SetAngle(s.Float(0)); },
        {{"Angle", 0.0f}});
    L(angle_source, m + ".Angle");
    return m;
  }
  // The item's maximum angle into a float variable, then the item put there.
  std::pair<std::string, std::string> ToMaxAngle(int o, const char* variable) {
    // Reading and writing are two steps joined by the variable, and the Out link makes the read
    // come first. Callers enter at the first label of the pair and go on from the second.
    std::string get = Call<PuzzleItemRotateBetweenPoints>(
        Use(o), [](PuzzleItemRotateBetweenPoints& r, const SocketValues&) { return r.MaxAngle(); });
    L(get + ".Result", variable);
    std::string set = SetAngle(o, variable);
    L(get + ".Out", set + ".In");
    return {get, set};
  }
  // The same for a puzzle item that may be no rotatable: the level data makes some of the
  // tutorial's mechanism items buttons, which have no angle to be put at and keep their pose.
  std::pair<std::string, std::string> ToMaxAngleIfTurnable(int o, const char* variable) {
    // An item without a range writes 0 into the variable. For a button that value has no effect,
    // since the setting step below checks the type again before using it.
    std::string get = Call<PuzzleItem>(Use(o), [](PuzzleItem& item, const SocketValues&) {
      auto* range = dynamic_cast<PuzzleItemRotateBetweenPoints*>(&item);
      return range != nullptr ? range->MaxAngle() : 0.0f;
    });
    L(get + ".Result", variable);
    std::string set = Call<PuzzleItem>(
        Use(o),
        [](PuzzleItem& item, const SocketValues& s) {
          // The test is for any rotatable, not only one with a range, so a rotatable without a
          // range would be put at angle 0. A button fails the cast and the flow simply goes on.
          if (auto* turnable = dynamic_cast<PuzzleItemRotatable*>(&item))
            turnable->SetAngle(s.Float(0));
        },
        {{"Angle", 0.0f}});
    L(variable, set + ".Angle");
    L(get + ".Out", set + ".In");
    return {get, set};
  }

  // --- Node kinds, with their authored inputs.

  void Line(const char* n, int key) {
    // N056, the attic dial's line, is the one that lasts ten seconds. The others override the
    // default with 0, which keeps them up until another line or a hide step replaces them. The
    // name is compared as a std::string because comparing the pointers would not compare the text.
    g_.Node<ShowTextNode>(n)
        .Set("Text", VariantList{Lit(key)})
        .Set("Title", VariantList{Lit(3)})
        .Set("Randomise", false)
        .Set("Override default duration", true)
        .Set("Duration", std::string(n) == "N056" ? 10.0f : 0.0f);
  }
  // The same node kind as a line but with no text set, which is how a flow takes the current line
  // away.
  void Hide(const char* n) {
    g_.Node<ShowTextNode>(n).Set("Override default duration", true).Set("Duration", 0.0f);
  }
  // Flows go on from On Dismissed, not Out, when the next step has to wait until the player has
  // closed the message.
  void Message(const char* n, int key) {
    g_.Node<ShowMessageNode>(n)
        .Set("Text", Lit(key))
        .Set("Delay", 0.0f)
        .Set("Position", 0)
        .Set("Dismiss Delay", 2.0f);
  }
  // With block set, the player's input is held for the whole wait. The long hint timers pass false
  // so that play goes on, and several of them are cancelled through their Stop socket when the
  // hint is no longer wanted.
  void Delay(const char* n, float seconds, bool block) {
    g_.Node<WaitNode>(n)
        .Set("Duration", seconds)
        .Set("Single Frame", false)
        .Set("Block Input", block);
  }
  // Physical input is blocked during the move, whatever its speed. Factors run from 0.05 for the
  // chandelier to 1.0, and the opening's slow move uses 0.2.
  void Focus(const char* n, float speed) {
    g_.Node<FocusOnFaceNode>(n)
        .Set("Speed Factor", speed)
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", true)
        .Set("Play zoom audio", false);
  }
  void FocusInstant(const char* n) { g_.Node<FocusOnFaceInstantNode>(n); }
  void Lock(const char* n) { g_.Node<LockFaceNode>(n); }
  void Unlock(const char* n) { g_.Node<UnlockFaceNode>(n); }
  void Cutscene(const char* n) { g_.Node<TriggerCutsceneNode>(n); }
  // All the nodes made here pass 2 except N105, which passes 0 to the eyepiece puzzle after it has
  // been solved.
  void State(const char* n, int state) { g_.Node<SetPuzzleStateNode>(n).Set("State", state); }
  void CompareBool(const char* n) { g_.Node<engine::CompareBoolNode>(n); }
  void SetBool(const char* n) { g_.Node<engine::SetBoolNode>(n); }
  // Names and tags are both switched off, so the two inputs are compared as objects. Report Null
  // stays on because one side is a current-face variable that can be empty.
  void CompareObjects(const char* n) {
    g_.Node<engine::CompareGameObjectsNode>(n)
        .Set("Compare By Tag", false)
        .Set("Compare By Name", false)
        .Set("Report Null", true);
  }
  // Only B is fixed here. The flow links A from the variable that received the event's name, as
  // V197 does for N215.
  void CompareString(const char* n, int b) {
    g_.Node<engine::CompareStringNode>(n).Set("B", Lit(b));
  }
  void CheckEvent(const char* n, int receiver) {
    g_.Node<CheckIncomingEventNode>(n).Set("Receiver Event Name", Lit(receiver));
  }
  void Metal(const char* n) { g_.Node<AreMetalEnhancementsEnabled>(n); }
  void SetString(const char* n, int value) {
    g_.Node<engine::SetStringNode>(n)
        .Set("Value", Lit(value))
        .Set("To Upper Case", false)
        .Set("To Lower Case", false)
        .Set("Trim Whitespace", false);
  }
  // Must be used for each visibility switch instead of declaring the node directly. Without the
  // entry in shown_by_, Targets would bind the switch's objects under their table kind.
  void Visibility(const char* n) {
    g_.Node<ToggleVisibilityNode>(n);
    shown_by_.insert(n);
  }
  void Components(const char* n, int type) {
    g_.Node<engine::ToggleComponentNode>(n).Set("Component Name", VariantList{Lit(type)});
  }
  // Clips hold the input while they play unless told otherwise, and their result is marked for
  // saving. A flow that has to wait for the clip links from Finished, as N078 does.
  void Anim(const char* n, int clip, bool block = true) {
    g_.Node<PlaySavedAnimationNode>(n)
        .Set("Animation", Lit(clip))
        .Set("Speed Factor", 1.0f)
        .Set("Wrap Mode", 0)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", block)
        .Set("Should Save", true);
  }
  void Audio(const char* n) { g_.Node<PlayAudioEventSourceNode>(n); }
  void FlashItem(const char* n, int item) { g_.Node<FlashHudNode>(n).Set("Item Name", Lit(item)); }
  void FlashGoggles(const char* n) { g_.Node<FlashHudNode>(n).Set("Goggles", true); }
  void ClearFlash(const char* n) { g_.Node<ClearFlashHudNode>(n); }
  void Goggles(const char* n) {
    g_.Node<ToggleGogglesNode>(n).Set("Enabled", true).Set("Play Audio", false);
  }
  void Fade(const char* n) {
    g_.Node<FadeNode>(n).Set("Time", 0.2f).Set("Colour", engine::Color(1, 1, 1, 1));
  }
  // The colour and the fade-out are shared; only the fade-in differs, 0.3 for N172 and 1.5 for
  // N207.
  void Blowout(const char* n, float fade_in) {
    g_.Node<FireLightingBlowoutEffect>(n)
        .Set("Red", 1.0f)
        .Set("Green", 1.0f)
        .Set("Blue", 1.0f)
        .Set("Alpha", 1.0f)
        .Set("Fade In Time", fade_in)
        .Set("Fade Out Time", 0.07f);
  }
  // The dropped name arrives on the Object socket and is checked against the key, literal 12. On a
  // match the key also leaves the inventory.
  void Place(const char* n) {
    g_.Node<PlaceInventoryItemNode>(n)
        .Set("CorrectObject", Lit(12))
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string());
  }
  void Remove(const char* n) { g_.Node<RemoveInventoryItemsNode>(n); }
  // N216 and N217 send the literal that N215 compares with, so changing the event means changing
  // number 44 and nothing else.
  void SendEvent(const char* n) {
    g_.Node<engine::SendCustomEventNode>(n).Set("Event Name", Lit(44)).Set("Send To", 0);
  }

  // --- The declaration.

  void Variables() {
    for (const FlagName& flag : kFlagLabels) {
      std::string label = flag.label;
      if (label == "V260") {
        // The two internal flags are slipped in before V260 to keep the declarations in label
        // order. V258 says that the examine lesson is running and V259 that the mirror has been
        // prepared; neither is exposed.
        for (const char* internal : {"V258", "V259"}) g_.Var(internal, false);
      }
      g_.Var(label, false).Expose(flag.name);
    }
    for (const char* text : {"V021", "V099", "V151", "V153", "V197"}) g_.Var(text, std::string());
    // Holds the letter's item name, so N010 can take the item to remove from a variable.
    g_.Var("V257", Lit(28));
    for (const char* angle : {"V137", "V138", "V139", "V140"}) g_.Var(angle, 0.0f);
    g_.Var("V062", false);  // the load marker's item solved
    g_.Var("V184", false);  // started without the front end
    // Copies of event arguments.
    for (int k = 264; k <= 274; ++k) g_.Var(Label("V", k), std::string());
    for (const char* copy : {"V276", "V277"}) g_.Var(copy, std::string());
    g_.Var("V280", 0.0f);
    g_.Var("V281", std::string());
  }

  void Bindings() {
    // Method targets on the controller, the eyepiece, the swappers, the lens camera and the
    // camera effects, and the lighting property's object.
    for (const char* label : {"V297", "V299", "V301", "V303", "V305"})
      g_.Bind(label, Tutorial::ObjectName(1));
    for (const char* label : {"V307", "V311", "V314", "V316"})
      g_.Bind(label, Tutorial::ObjectName(2)).Kind(KindOf(2));
    g_.Bind("V337", Tutorial::ObjectName(3)).Kind(KindOf(3));
    g_.Bind("V338", Tutorial::ObjectName(4)).Kind(KindOf(4));
    for (const char* label : {"V342", "V348"})
      g_.Bind(label, Tutorial::ObjectName(5)).Kind(KindOf(5));
    g_.Bind("V368", Tutorial::ObjectName(6)).Kind(KindOf(6));
    // The camera effects object is bound twice, here as the event source whose clip name P002
    // reads and writes, and above as the post effects stack.
    g_.Bind("V282", Tutorial::ObjectName(6)).Kind("FadeAnimationEventSource");
    // The shared events come next; the controller's are looked up again while it is missing.
    g_.SharedEventsHere();
    g_.BindShared("V278", Tutorial::ObjectName(1)).Events<GameLoadedEvent>();
    g_.BindShared("V279", Tutorial::ObjectName(1)).Events<SubLevelLoadedEvent>();
    g_.BindShared("V275", engine::kScriptMasterObject).Events<DebugCommandEventNode>();
    // The gallery move's transition point, bound straight into its socket.
    g_.Bind("V001", Tutorial::ObjectName(7));
    // V001 was given out by hand just above, so automatic numbering starts after it.
    next_ = 2;

    // The event bindings; several on one object run in this order.
    On<Face>("V125", 13);
    On<Face>("V195", 13);
    On<GogglesController>("V069", 2);
    On<Face>("V019", 13);
    On<Face>("V036", 26);
    On<Face>("V048", 14);
    On<Face>("V056", 26);
    On<GogglesController>("V057", 2);
    On<GogglesController>("V072", 2);
    On<InventoryManager>("V093", 48);
    On<InventoryManager>("V095", 48);
    On<Face>("V207", 46);
    On<Face>("V209", 10);
    On<PuzzleItemSolvedEvent>("V213", 18);
    On<Face>("V215", 46);
    On<Face>("V216", 14);
    On<Face>("V224", 14);
    On<Face>(face11_ = OnLabel(), 11);
    On<Face>(face27_ = OnLabel(), 27);
    On<Face>(face33_ = OnLabel(), 33);
    On<Face>(face34_ = OnLabel(), 34);
    On<Face>(face47_ = OnLabel(), 47);
    On<Face>(face89_ = OnLabel(), 89);
    On<Face>(face91_ = OnLabel(), 91);
    // Flows fetch these labels with solved_[number]. A number that is absent from this list would
    // make the map create an empty label, and the link would then start from nothing, so a newly
    // used object has to be added here first.
    for (int o : {18, 21, 28, 32, 37, 39, 40, 42, 43, 44, 52, 53, 84, 85}) {
      if (o == 18) continue;  // V213 above
      solved_[o] = OnLabel();
      On<PuzzleItemSolvedEvent>(solved_[o], o);
    }
    // The same object can be heard here and in the loops around it, each time under a label of its
    // own. The key, 18, has three: V213, an item label and a pickup label.
    for (int o : {18, 45, 90, 96}) {
      item_[o] = OnLabel();
      On<PuzzleItem>(item_[o], o);
    }
    for (int o : {18, 45}) {
      pickup_[o] = OnLabel();
      On<InventoryItemPickup>(pickup_[o], o);
    }
    On<PuzzleItemFreeRotateBetweenPoints>(limits90_ = OnLabel(), 90);
    On<Journal>(journal_ = OnLabel(), 96);
    On<InventoryDroppedOnReceiverEvent>(drop_ = OnLabel(), 19, "PuzzleItemReceiveInventory");
    On<CindralController>(area_ = OnLabel(), 1, "");
    On<TouchInterface>(touch62_ = OnLabel(), 62);
    // Overrides the table's kind, which for object 6 is the post effects stack.
    On<FadeAnimationEventSource>(fired_ = OnLabel(), 6, "FadeAnimationEventSource");
    // Two listeners sit on the controller and both hear any cross-scene event. The name checks
    // N179 and N180 decide which milestone a given event belongs to.
    On<ReceiveCrossSceneEventNode>(cross_a_ = OnLabel(), 1, "");
    On<ReceiveCrossSceneEventNode>(cross_b_ = OnLabel(), 1, "");
    g_.Bind("V199", engine::kScriptMasterObject).Events<engine::CustomEvent>();
    // The faces whose Face a method passes on.
    g_.Bind("V220", Tutorial::ObjectName(34)).Kind("Face");
    g_.Bind("V236", Tutorial::ObjectName(10)).Kind("Face");
    // The property of the door knob's range.
    g_.Bind("V283", Tutorial::ObjectName(42)).Kind(KindOf(42));
    // The current face, written by relays.
    for (const char* label : {"V065", "V066", "V217", "V233"}) g_.BindUnnamed(label);
  }

  void Nodes() {
    // The numbers do not show the running order, only the links do. N176, for instance, is the
    // first node to run and N012 comes after the whole opening.
    Focus("N001", 0.7f);
    State("N002", 2);
    Anim("N003", 1);
    Delay("N004", 0.5f, true);
    Focus("N005", 0.3f);
    Unlock("N006");
    Lock("N007");
    Delay("N008", 0.5f, true);
    State("N009", 2);
    Remove("N010");
    CompareBool("N011");
    Line("N012", 2);
    // Thirteen seconds without blocking input: time for the player to act on the first line before
    // the reminder comes.
    Delay("N013", 13.0f, false);
    CompareBool("N014");
    Line("N015", 4);
    SetBool("N016");
    CompareBool("N017");
    Message("N018", 5);
    Hide("N019");
    Message("N020", 6);
    Line("N021", 7);
    Lock("N022");
    Unlock("N023");
    CompareBool("N024");
    Line("N025", 8);
    SetBool("N026");
    CompareBool("N027");
    Line("N028", 9);
    Unlock("N029");
    Hide("N030");
    Line("N031", 10);
    Lock("N032");
    Unlock("N033");
    Line("N034", 7);
    CompareBool("N035");
    Line("N036", 4);
    Lock("N037");
    CompareBool("N038");
    SetBool("N039");
    Line("N040", 11);
    State("N041", 2);
    Focus("N042", 1.0f);
    State("N043", 2);
    Place("N044");
    Visibility("N045");
    Anim("N046", 13);
    State("N047", 2);
    Components("N048", 14);
    Focus("N049", 1.0f);
    State("N050", 2);
    Hide("N051");
    Delay("N052", 0.25f, true);
    Focus("N053", 0.05f);
    Unlock("N054");
    Line("N055", 15);
    Line("N056", 16);
    State("N057", 2);
    Hide("N058");
    Delay("N059", 0.25f, true);
    Lock("N060");
    Unlock("N061");
    State("N062", 2);
    Hide("N063");
    Lock("N064");
    Unlock("N065");
    Message("N066", 17);
    CompareBool("N067");
    SetBool("N068");
    Line("N069", 7);
    SetBool("N070");
    CompareBool("N071");
    Line("N072", 8);
    Lock("N073");
    Unlock("N074");
    Message("N075", 18);
    Delay("N076", 1.0f, true);
    State("N077", 2);
    Anim("N078", 19);
    Line("N079", 20);
    Message("N080", 21);
    Hide("N081");
    CompareBool("N082");
    Unlock("N083");
    SetBool("N084");
    Lock("N085");
    Unlock("N086");
    CompareBool("N087");
    CompareBool("N088");
    SetBool("N089");
    Line("N090", 22);
    Focus("N091", 0.5f);
    Message("N092", 23);
    Lock("N093");
    Lock("N094");
    Lock("N095");
    CompareBool("N096");
    Hide("N097");
    Lock("N098");
    Anim("N099", 24);
    Hide("N100");
    CompareObjects("N101");
    CompareObjects("N102");
    Unlock("N103");
    CompareBool("N104");
    State("N105", 0);
    SetBool("N106");
    Lock("N107");
    CompareBool("N108");
    Line("N109", 25);
    Delay("N110", 4.0f, true);
    Delay("N111", 1.0f, false);
    Hide("N112");
    Hide("N113");
    Unlock("N114");
    SetBool("N115");
    CompareBool("N116");
    Delay("N117", 0.1f, true);
    CompareBool("N118");
    Lock("N119");
    Unlock("N120");
    Lock("N121");
    Message("N122", 26);
    Line("N123", 27);
    Hide("N124");
    SetBool("N125");
    CompareBool("N126");
    SetBool("N127");
    FlashItem("N128", 28);
    CompareBool("N129");
    ClearFlash("N130");
    ClearFlash("N131");
    FlashGoggles("N132");
    ClearFlash("N133");
    FlashGoggles("N134");
    ClearFlash("N135");
    Line("N136", 29);
    Components("N137", 30);
    CompareString("N138", 31);
    CompareBool("N139");
    CompareBool("N140");
    Cutscene("N141");
    Delay("N142", 10.5f, true);
    Fade("N143");
    Visibility("N144");
    Fade("N145");
    Delay("N146", 0.1f, true);
    Focus("N147", 1.0f);
    Line("N148", 32);
    Line("N149", 33);
    Hide("N150");
    Hide("N151");
    Focus("N152", 0.3f);
    CompareBool("N153");
    State("N154", 2);
    SetBool("N155");
    Cutscene("N156");
    SetBool("N157");
    Lock("N158");
    Unlock("N159");
    SetBool("N160");
    Audio("N161");
    Audio("N162");
    Delay("N163", 0.5f, true);
    Line("N164", 34);
    Delay("N165", 5.0f, false);
    CompareBool("N166");
    SetBool("N167");
    CompareBool("N168");
    SetString("N169", 35);
    SetBool("N170");
    SetBool("N171");
    Blowout("N172", 0.3f);
    Visibility("N173");
    Delay("N174", 0.5f, true);
    Delay("N175", 5.0f, false);
    Components("N176", 30);
    Anim("N177", 36);
    Anim("N178", 37);
    CheckEvent("N179", 38);
    CheckEvent("N180", 39);
    Unlock("N181");
    // Plays the same clip as N177 but without holding the input, because it catches up a milestone
    // and nothing follows it.
    Anim("N182", 36, false);
    Delay("N183", 0.5f, true);
    Audio("N184");
    CompareBool("N185");
    CompareBool("N186");
    CompareBool("N187");
    Delay("N188", 0.4f, true);
    Delay("N189", 1.0f, true);
    Visibility("N190");
    CompareBool("N191");
    SetBool("N192");
    Goggles("N193");
    Message("N194", 40);
    Focus("N195", 0.2f);
    Delay("N196", 2.0f, false);
    Delay("N197", 0.5f, true);
    CompareBool("N198");
    Message("N199", 41);
    Cutscene("N200");
    Delay("N201", 1.0f, true);
    Line("N202", 4);
    CompareBool("N203");
    FocusInstant("N204");
    Metal("N205");
    SetString("N206", 42);
    Blowout("N207", 1.5f);
    Visibility("N208");
    Delay("N209", 0.8f, true);
    Delay("N210", 1.8f, true);
    Audio("N211");
    Anim("N212", 43);
    Visibility("N213");
    Visibility("N214");
    CompareString("N215", 44);
    SendEvent("N216");
    SendEvent("N217");
    CompareBool("N218");
    SetBool("N219");
    Unlock("N220");
    Focus("N221", 1.0f);
    Lock("N222");
    Delay("N223", 5.0f, false);
    Line("N224", 45);
    Hide("N225");
    Line("N226", 46);
    Hide("N227");
    Delay("N228", 6.0f, false);
    Line("N229", 7);
    CompareBool("N230");
    CompareBool("N231");
    Line("N232", 7);
    Unlock("N233");
    Hide("N234");
    Line("N235", 7);
    CompareBool("N236");
    Delay("N237", 5.0f, false);
    Line("N238", 45);
    Hide("N239");
    CompareBool("N240");
    Hide("N241");
    Hide("N242");
    Delay("N243", 2.0f, true);
    Hide("N244");
    Hide("N245");
    CompareBool("N246");
    CompareBool("N247");
    CompareBool("N248");
    CompareObjects("N249");
    CompareObjects("N250");
    Message("N251", 47);
    Delay("N252", 0.5f, true);
    Message("N253", 48);
    CompareBool("N254");
    SetBool("N255");
    Message("N256", 49);
    Visibility("N257");
    Cutscene("N258");
    SetBool("N259");
    SetBool("N260");
    CompareBool("N261");
    CompareBool("N262");
    CompareBool("N263");
    Components("N264", 30);
    Cutscene("N265");
    CompareObjects("N266");
    CompareBool("N267");
    CompareBool("N268");
    Lock("N269");
    Unlock("N270");
    FlashItem("N271", 12);
    Delay("N272", 1.9f, true);
    Visibility("N273");
    Delay("N274", 6.0f, false);
    SetBool("N275");
  }

  void Properties() {
    // The null setter makes P001 read-only; it serves as an angle source for the door knob. P002
    // also has a setter, since N169 and N206 write the clip name through it.
    g_.Property<PuzzleItemRotateBetweenPoints, float>(
        "P001", "V283", &PuzzleItemRotateBetweenPoints::MinAngle, nullptr);
    g_.Property<FadeAnimationEventSource, const std::string&>(
        "P002", "V282", &FadeAnimationEventSource::ClipName,
        &FadeAnimationEventSource::SetClipName);
  }

  void Opening();
  void FirstSteps();
  void CarriedItem();
  void UpperFaces();
  void EyepieceLesson();
  void FaceHints();
  void Milestones();

  Tutorial& g_;
  // The starting value is never handed out, because Bindings sets the counter to 2 before the
  // first automatic label.
  int next_ = 1;
  // Incremented before use, so the first method step has number 1.
  int methods_ = 0;
  // The visibility switches declared so far, by node name.
  std::set<std::string> shown_by_;
  std::string face11_, face27_, face33_, face34_, face47_, face89_, face91_;
  // Keyed by object number and filled in Bindings. Read only numbers that were stored there, since
  // operator[] adds an empty entry for others.
  std::map<int, std::string> solved_, item_, pickup_;
  std::string limits90_, journal_, drop_, area_, touch62_, fired_, cross_a_, cross_b_;
};

void Tutorial::Builder::Opening() {
  // The base class has to be named because Tutorial declares an ExternalInput of its own without
  // arguments, which hides the inherited function from a plain call.
  g_.ScriptGraph::ExternalInput("X001", "ExternalInput");
  g_.ScriptGraph::ExternalOutput("X002", "ExternalOutput");
  g_.ScriptGraph::ExternalOutput("X003", "ExternalOutput2");

  // The hall light's component off, the bar hidden, the interior's first textures, one lens
  // render; then the start kind decides.
  L("X001", "N176.Turn Off");
  L(Use(67), "N176.Target");
  std::string hide_bar = Call<CindralController>(
      "V297",
      [](CindralController&, const SocketValues&) { CindralController::HideInventoryBar(); });
  std::string textures = Call<MaterialTextureSwapper>(
      "V338", [](MaterialTextureSwapper& s, const SocketValues&) { s.SetTextureSet(0); });
  std::string render =
      Call<LensLayerCamera>("V348", [](LensLayerCamera& c, const SocketValues&) { c.RenderNow(); });
  std::string direct = Call<CindralController>(
      "V301", [](CindralController& c, const SocketValues&) { return c.IsDirectStart(); });
  L("N176.Out", hide_bar + ".In");
  Run({hide_bar, textures, render, direct});
  // The answer travels through V184, which N203 reads when the step's Out reaches it.
  L(direct + ".Result", "V184");
  L(direct + ".Out", "N203.In");
  L("V184", "N203.Bool");

  // Started directly: the camera jumps to the house.
  L("N203.True", "N204.In");
  L(Use(14), "N204.Face");
  // From the front end: the HUD fades out for six seconds beside the opening cutscene, its two
  // messages and the slow move to the house.
  std::string fade_out = Call<CindralController>(
      "V299", [](CindralController&, const SocketValues&) { CindralController::FadeHudOut(); });
  std::string fade_in = Call<CindralController>(
      "V299", [](CindralController&, const SocketValues&) { CindralController::FadeHudIn(); });
  // False drives two branches side by side. The HUD branch ends by itself after N274's six
  // seconds, while the cutscene branch carries the flow on to the common tail.
  L("N203.False", fade_out + ".In");
  L("N203.False", "N200.In");
  L(fade_out + ".Out", "N274.In");
  L("N274.After Delay", fade_in + ".In");
  L(Use(81), "N200.Cutscene");
  L(Use(82), "N200.EndFace");
  L("N200.Finished", "N194.In");
  L("N194.On Dismissed", "N252.In");
  L("N252.After Delay", "N251.In");
  L("N251.On Dismissed", "N201.In");
  L("N201.After Delay", "N195.In");
  L(Use(14), "N195.Face");
  L(Use(80), "N195.Transition Transform");

  // The common tail: the bar back, the first line and its reminder.
  std::string show_bar = Call<CindralController>(
      "V297",
      [](CindralController&, const SocketValues&) { CindralController::ShowInventoryBar(); });
  // Both kinds of start meet here, so what follows is written once. A third way to start would
  // have to link to the same step, or the bar would stay hidden and the first line would not come.
  L("N204.Out", show_bar + ".In");
  L("N195.Finished", show_bar + ".In");
  L(show_bar + ".Out", "N012.In");
  L("N012.Out", "N013.In");
  L("N013.After Delay", "N014.In");
  // V007 is set when the letter's message is first closed. If that happened within the thirteen
  // seconds, N014 takes True, which leads nowhere, and no reminder appears.
  L("V007", "N014.Bool");
  L("N014.False", "N019.In");
  L("N019.Out", "N018.In");
  L("N018.On Dismissed", "N015.In");

  // The reminder is not needed once the player has looked at the front, entered an area or
  // sent a developer command.
  L("V125.On Focused", "N063.In");
  L("V279.Level Name", "V267");
  L("V279.On Level Loaded", "N063.In");
  L("V279.Unloaded Level Name", "V268");
  L("V275.Button Name", "V274");
  L("V275.On Button Pressed", "N063.In");
  // Hiding the line is not enough. Without the stop the timer would still run out and, with V007
  // unset, bring up message N018 and line N015.
  L("N063.Out", "N013.Stop");
}

void Tutorial::Builder::FirstSteps() {
  // 1. The knocker: the door opens and the camera goes to the front door, whose knob wakes.
  L(solved_[39] + ".On Solved", "N117.In");
  L("N117.After Delay", "N003.In");
  L(Use(41), "N003.Target");
  L("N003.Out", "N030.In");
  L("N030.Out", "N004.In");
  L("N004.After Delay", "N001.In");
  L(Use(8), "N001.Face");
  L(Use(9), "N001.Transition Transform");
  L("N001.Finished", "N002.In");
  L(Use(42), "N002.Target");
  L("N002.Out", Spin(17, true) + ".In");
  // 2. The knob: into the hall.
  std::string knob_marker = Spin(17, false);
  // The side wall is locked and the hall unlocked before N005 moves the camera, so the destination
  // is already open when the move starts. The eyepiece face, 46, opens in the same step.
  L(solved_[42] + ".On Solved", knob_marker + ".In");
  L(knob_marker + ".Out", "N007.In");
  Targets("N007.Target", {11});
  Run({"N007", "N006", "N005"});
  Targets("N006.Target", {10, 46});
  L(Use(10), "N005.Face");
  L(Use(12), "N005.Transition Transform");
  // 3. The porch bell: the porch, where the letter wakes.
  L(solved_[43] + ".On Solved", "N008.In");
  L("N008.After Delay", "N078.In");
  L(Use(41), "N078.Target");
  L("N078.Finished", "N091.In");
  L(Use(35), "N091.Face");
  L("N091.Finished", "N009.In");
  L(Use(45), "N009.Target");
  // 4. The letter's message closed, the first time.
  L(pickup_[45] + ".On Message Dimissed", "N017.In");
  L("V007", "N017.Bool");
  L("N017.False", "N016.Set True");
  L("N016.Target", "V007");
  L("N016.Out", "N174.In");
  L("N174.After Delay", "N148.In");
  Run({"N148", "N022"});
  Targets("N022.Target", {14});
  L("N022.Out", Spin(66, true) + ".In");
  // 5. Leaving the front: the marker stops, then the faces lesson.
  std::string pickup_marker = Spin(66, false);
  // N022 locked the house when the letter was closed. This flow gives it back with N023, but only
  // after message N020 has been dismissed, so the player reads it before moving on.
  L("V125.On Unfocused", "N151.In");
  L("N151.Out", pickup_marker + ".In");
  L(pickup_marker + ".Out", "N188.In");
  L("N188.After Delay", "N020.In");
  L("N020.On Dismissed", "N021.In");
  L("N021.Out", "N023.In");
  Targets("N023.Target", {14});
  // 6. Leaving the front the first time: the side wall opens, the front closes.
  L("V195.On Unfocused", "N024.In");
  L("V263", "N024.Bool");
  L("N024.False", "N025.In");
  Run({"N025", "N029", "N269"});
  Targets("N029.Target", {11});
  Targets("N269.Target", {13});
  // 7. The side wall, the first time.
  L(face11_ + ".On Focused", "N027.In");
  L("V263", "N027.Bool");
  L("N027.False", "N026.Set True");
  L("N026.Target", "V263");
  L("N026.Out", "N032.In");
  Targets("N032.Target", {14});
  Run({"N032", "N028"});
  L("N028.Out", Spin(15, true) + ".In");
  // 8. A saved game loaded: the markers put right.
  std::string side_marker = Spin(15, false);
  std::string latch_solved = Call<PuzzleItem>(
      Use(40), [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); });
  // The side marker is stopped whatever was saved. The latch's state goes through V062 to N096:
  // unsolved starts marker 16, while solved needs nothing, so True has no link.
  L("V278.Game loaded", side_marker + ".In");
  L(side_marker + ".Out", latch_solved + ".In");
  L(latch_solved + ".Result", "V062");
  L(latch_solved + ".Out", "N096.In");
  L("V062", "N096.Bool");
  L("N096.False", Spin(16, true) + ".In");
  // 9. The latch solved: its marker stops.
  L(solved_[40] + ".On Solved", Spin(16, false) + ".In");
}

void Tutorial::Builder::CarriedItem() {
  // 1. The key's message closed.
  L(pickup_[18] + ".On Message Dimissed", "N039.Set True");
  L("N039.Target", "V260");
  L("N039.Out", "N236.In");
  L("V015", "N236.Bool");
  std::string current_a = CurrentFace("V233");
  L("N236.True", current_a + ".In");
  L(current_a + ".Out", "N266.In");
  L("V233", "N266.A");
  L(Use(89), "N266.B");
  // In the cellar itself nothing follows. Elsewhere the house is unlocked at once and the line
  // comes two seconds later, unless N196 is stopped by focusing the cellar, the eyepiece face or
  // the house.
  L("N266.Different", "N033.In");
  Targets("N033.Target", {14});
  L("N033.Out", "N196.In");
  L("N196.After Delay", "N034.In");
  L("N236.False", "N237.In");
  std::string current_b = CurrentFace("V217");
  // The face is read after the five seconds, not before, because the player may have moved
  // meanwhile. The cellar hint comes only if the face is neither the stairs, 91, nor the cellar,
  // 89; on the stairs N249 already ends the flow.
  L("N237.After Delay", current_b + ".In");
  L(current_b + ".Out", "N249.In");
  L("V217", "N249.A");
  L(Use(91), "N249.B");
  L("N249.Different", "N250.In");
  L("V217", "N250.A");
  L(Use(89), "N250.B");
  L("N250.Different", "N238.In");
  // 2. The key picked up: the line goes.
  L(item_[18] + ".On Solved", "N244.In");
  // Nothing is linked after this wait. Its effect is to hold the input for two seconds once the
  // key has been taken.
  L("N244.Out", "N243.In");
  // 3. Back at the house with the key, before the reveal: the house cutscene once, then a line.
  L("V224.On Focused", "N035.In");
  L("V006", "N035.Bool");
  L("N035.False", "N118.In");
  L("V260", "N118.Bool");
  L("N118.True", "N267.In");
  L("V014", "N267.Bool");
  L("N267.False", "N198.In");
  L("V261", "N198.Bool");
  L("N198.True", "N197.In");
  L("N197.After Delay", "N036.In");
  // The flag is set before the cutscene, not after it, so that focusing the house again cannot
  // start it a second time.
  L("N198.False", "N259.Set True");
  L("N259.Target", "V261");
  std::string hud_off = HudVisible(false);
  std::string lens_off =
      Call<LensLayerCamera>("V342", [](LensLayerCamera& c, const SocketValues&) { c.Disable(); });
  std::string cutscene_features = Features(true, true, false, false, false);
  L("N259.Out", hud_off + ".In");
  // The hall is locked and the HUD and lens camera are switched off before the cutscene. HUD and
  // lens camera come back when it finishes, so a step that ends this flow early would have to
  // restore both.
  L(hud_off + ".Out", "N094.In");
  Targets("N094.Target", {10});
  L("N094.Out", lens_off + ".In");
  Run({lens_off, cutscene_features, "N258"});
  L(Use(94), "N258.Cutscene");
  L(Use(95), "N258.EndFace");
  std::string hud_on = HudVisible(true);
  std::string lens_on =
      Call<LensLayerCamera>("V342", [](LensLayerCamera& c, const SocketValues&) { c.Enable(); });
  L("N258.Finished", hud_on + ".In");
  Run({hud_on, lens_on, "N272"});
  L("N272.After Delay", "N199.In");
  L("N199.On Dismissed", "N202.In");
  L("N202.Out", "N270.In");
  // Gives back the front, which N269 locked when the player first left it. Without this the key
  // could not be taken to its receiver.
  Targets("N270.Target", {13});
  // 4. Arriving at the front with the key: the receiver wakes.
  L("V019.On Arrived", "N038.In");
  L("V260", "N038.Bool");
  // Arriving without the key does nothing. With it, the cobweb is hidden before the receiver is
  // woken, and the key flashes last.
  L("N038.True", "N257.Turn Off");
  Targets("N257.Target", {93});
  Run({"N257", "N040", "N037", "N041", "N271"});
  Targets("N037.Target", {14});
  L(Use(19), "N041.Target");
  // 5. The key dropped on its receiver.
  L(drop_ + ".Item Name", "V266");
  // The name is stored twice: V266 is a copy, V021 is what N044 checks. Names from invalid and
  // inactive drops reach only the copy and start no step.
  L(drop_ + ".Item Name", "V021");
  L(drop_ + ".Invalid Item Name", "V266");
  L(drop_ + ".Inactive Item Name", "V266");
  L(drop_ + ".Valid Item Dropped", "N044.In");
  L("V021", "N044.Object");
  L(Use(22), "N044.ObjectToMakeVisible");
  L("N044.Correct", "N051.In");
  Run({"N051", "N043", "N042"});
  L(Use(21), "N043.Target");
  L(Use(20), "N042.Face");
  L("V001", "N042.Transition Transform");
  // The front is locked once the camera has arrived at the gallery, and the lever's marker starts
  // after that.
  L("N042.Finished", "N098.In");
  Targets("N098.Target", {13});
  L("N098.Out", Spin(23, true) + ".In");
  // 6. The gallery lever: the mechanism runs, then the wheel.
  L(solved_[21] + ".On Solved", "N045.Turn Off");
  Targets("N045.Target", {19});
  std::string lever_marker = Spin(23, false);
  L("N045.Out", lever_marker + ".In");
  L(lever_marker + ".Out", "N048.Turn Off");
  // Named as a TouchInterface because N048 switches off that component; N046 then uses the same
  // object as an Animation. Touch is turned off before the clip starts.
  L(Use(24, "TouchInterface"), "N048.Target");
  L("N048.Out", "N046.In");
  L(Use(24), "N046.Target");
  L("N046.Finished", "N147.In");
  L(Use(55), "N147.Face");
  L(Use(57), "N147.Transition Transform");
  L("N147.Finished", "N047.In");
  L(Use(53), "N047.Target");
  L("N047.Out", Spin(54, true) + ".In");
  // 7. The wheel: the chain lock.
  std::string wheel_marker = Spin(54, false);
  L(solved_[53] + ".On Solved", wheel_marker + ".In");
  L(wheel_marker + ".Out", "N163.In");
  L("N163.After Delay", "N049.In");
  L(Use(56), "N049.Face");
  L(Use(58), "N049.Transition Transform");
  L("N049.Finished", "N050.In");
  // The chain lock's own solve is not heard by this graph. The flow picks up again when object 52
  // is solved.
  L(Use(63), "N050.Target");
  L("N050.Out", "N149.In");
  // 8. The chandelier chain: the lighting blow-out.
  std::string cancel_lever = CancelTouches(85);
  std::string cancel_handle = CancelTouches(86);
  // Touches on the lever and its handle are cancelled first, so a drag still in progress does not
  // carry on into the blow-out.
  L(solved_[52] + ".On Solved", cancel_lever + ".In");
  Run({cancel_lever, cancel_handle, "N209"});
  // Must be set before either blow-out node runs, because N262 drops a flash that comes while V009
  // is false.
  L("N209.After Delay", "N171.Set True");
  L("N171.Target", "V009");
  L("N171.Out", "N184.In");
  L(Use(69), "N184.Target");
  Run({"N184", "N150", "N052"});
  L("N052.After Delay", "N053.In");
  L(Use(25), "N053.Face");
  L("N053.Finished", "N205.In");
  std::string rich = Features(true, true, true, true, false);
  std::string plain = Features(false, true, true, true, false);
  // Both branches have the same shape: post effects, then the lighting clip's name, then the
  // flash. The name goes into P002 before the flash starts, so the event source already has the
  // right clip.
  L("N205.Enabled", rich + ".In");
  L(rich + ".Out", "N169.In");
  L("N169.Target", "V281");
  L("N169.Target", "P002");
  L("N169.Out", "N172.In");
  L("N205.Disabled", plain + ".In");
  L(plain + ".Out", "N206.In");
  L("N206.Target", "V281");
  L("N206.Target", "P002");
  L("N206.Out", "N207.In");
  // 9. The blow-out's flash, once and only after the chain: the reveal, the sounds, the
  // message and the first output; the dust beside them.
  L(fired_ + ".Fired", "N262.In");
  L("V009", "N262.Bool");
  L("N262.True", "N168.In");
  L("V008", "N168.Bool");
  L("N168.False", "N170.Set True");
  L("N170.Target", "V008");
  L("N170.Out", "N216.In");
  // The sound branch and the dust branch both start from N216. The waits of 1.8 and 4 seconds put
  // message N256 at least 5.8 seconds after the flash, while the dust is hidden as soon as its own
  // clip ends.
  L("N216.Out", "N162.In");
  L(Use(61), "N162.Target");
  L("N162.Out", "N210.In");
  L("N210.After Delay", "N211.In");
  L(Use(87), "N211.Target");
  L("N211.Out", "N110.In");
  L("N110.After Delay", "N256.In");
  L("N256.On Dismissed", "N054.In");
  // The attic is opened only after the message has been closed, and the first output fires last,
  // when the flow has finished its own work.
  Targets("N054.Target", {26});
  Run({"N054", "N055"});
  L("N055.Out", "X002");
  L("N216.Out", "N212.In");
  L(Use(88), "N212.Target");
  L("N212.Finished", "N213.Turn Off");
  Targets("N213.Target", {88});
  // 10. The reveal, heard on the script master.
  L("V199.Event Name", "V197");
  // Any custom event on the script master arrives here, so the name is compared first. V006 then
  // keeps the reveal to one run, whether N216 sent the event in play or N217 sent it as a
  // catch-up.
  L("V199.On Custom Event", "N215.In");
  L("V197", "N215.A");
  L("N215.Same", "N263.In");
  L("V006", "N263.Bool");
  L("N263.False", "N084.Set True");
  L("N084.Target", "V006");
  L("N084.Out", "N173.Turn On");
  // Two of these are hidden again later: the portrait, 65, by N273 at the mirror and the vane, 51,
  // by N144 during the lens box cutscene.
  Targets("N173.Target", {65, 68, 71, 73, 72, 51, 74, 75, 76, 77});
  L("N173.Out", "N137.Turn On");
  L(Use(67, "Light"), "N137.Target");
  L("N137.Out", "N264.Turn Off");
  L(Use(98, "Light"), "N264.Target");
  L("N264.Out", "N178.In");
  L(Use(3, "Animation"), "N178.Target");
  std::string reveal_textures = Call<MaterialTextureSwapper>(
      "V337", [](MaterialTextureSwapper& s, const SocketValues&) { s.SetTextureSet(1); });
  L("N178.Out", reveal_textures + ".In");
  // 11. The chandelier crank switches the hidden group; the lever's solve leads nowhere.
  std::string group = Call<ObjectGroupToggle>(
      Use(64), [](ObjectGroupToggle& g, const SocketValues&) { g.SetActive(true, true); });
  L(solved_[84] + ".On Solved", group + ".In");
}

void Tutorial::Builder::UpperFaces() {
  // 1. The attic, the first time: its dial wakes.
  L("V036.On Focused", "N067.In");
  L("V014", "N067.Bool");
  L("N067.False", "N068.Set True");
  L("N068.Target", "V014");
  Run({"N068", "N056", "N057"});
  L(Use(28), "N057.Target");
  // 2. The attic window hides the line.
  L(face27_ + ".On Focused", "N058.In");
  // 3. The dial: the shutter, then the roof cutscene and its items.
  L(solved_[28] + ".On Solved", "N183.In");
  L("N183.After Delay", "N099.In");
  L(Use(36), "N099.Target");
  L("N099.Finished", "N059.In");
  L("N059.After Delay", "N060.In");
  // The window is locked and the roof unlocked before the cutscene, which ends on the roof face.
  // The roof's three items wake only when it has finished.
  Targets("N060.Target", {27});
  Run({"N060", "N061", "N265"});
  Targets("N061.Target", {29});
  L(Use(99), "N265.Cutscene");
  L(Use(29), "N265.EndFace");
  L("N265.Finished", "N062.In");
  Targets("N062.Target", {30, 31, 32});
  // 4. The crank: the vane turns, the hatch opens.
  L(solved_[32] + ".On Solved", "N177.In");
  L(Use(51), "N177.Target");
  // Waiting for Finished keeps the camera on the roof until the vane has turned. The hatch is then
  // unlocked before N152 moves to it.
  L("N177.Finished", "N064.In");
  Targets("N064.Target", {29});
  Run({"N064", "N120", "N152"});
  Targets("N120.Target", {33});
  L(Use(33), "N152.Face");
  // 5. At the hatch, once: the roof message, then back to the house.
  L(face33_ + ".On Arrived", "N140.In");
  L("V013", "N140.Bool");
  L("N140.False", "N066.In");
  // V013 is set on dismissal, so it means that the message was read, not just shown. The house
  // flow below waits for it.
  L("N066.On Dismissed", "N070.Set True");
  L("N070.Target", "V013");
  Run({"N070", "N069", "N083"});
  Targets("N083.Target", {14});
  // 6. The house after the roof, before the eyepiece: the study opens, the lights swap.
  L("V048.On Focused", "N071.In");
  L("V013", "N071.Bool");
  L("N071.True", "N082.In");
  L("V005", "N082.Bool");
  L("N082.False", "N073.In");
  // The hall and cellar close while the study and its desk open, which leads the player to the
  // study. V005 ends this, so it repeats on each visit to the house until the eyepiece has been
  // used.
  Targets("N073.Target", {10, 89});
  L("N073.Out", "N074.In");
  Targets("N074.Target", {34, 100});
  // Makes the study the parent of the eyepiece face. After the first use both this face and the
  // desk are given the hall instead.
  std::string eyepiece_parent = ParentFace(46, "V220");
  L("N074.Out", eyepiece_parent + ".In");
  L(eyepiece_parent + ".Out", "N072.In");
  Run({"N072", "N085"});
  Targets("N085.Target", {26});
  std::string hall_vertex = RenderMode(67, 2);
  std::string attic_pixel = RenderMode(78, 1);
  L("N085.Out", hall_vertex + ".In");
  Run({hall_vertex, attic_pixel});
  // 7. The study, the first time before the eyepiece: its drawer wakes.
  L(face34_ + ".On Focused", "N104.In");
  L("V005", "N104.Bool");
  L("N104.False", "N191.In");
  // V262 is set before the message, so refocusing the study while it is still open does not start
  // it again. The house is locked only after the drawer has been woken.
  L("V262", "N191.Bool");
  L("N191.False", "N192.Set True");
  L("N192.Target", "V262");
  Run({"N192", "N081", "N076"});
  L("N076.After Delay", "N075.In");
  L("N075.On Dismissed", "N077.In");
  L(Use(44), "N077.Target");
  L("N077.Out", "N095.In");
  Targets("N095.Target", {14});
  // 8. The attic after the eyepiece: the lights swap back.
  L("V056.On Focused", "N087.In");
  L("V005", "N087.Bool");
  // The reverse of the house flow above: the study is locked again and the two lights exchange
  // their modes. There is no once-only flag, so it repeats on later visits to the attic.
  L("N087.True", "N093.In");
  Targets("N093.Target", {14, 34});
  std::string attic_vertex = RenderMode(78, 2);
  std::string hall_pixel = RenderMode(67, 1);
  L("N093.Out", attic_vertex + ".In");
  Run({attic_vertex, hall_pixel});
}

void Tutorial::Builder::EyepieceLesson() {
  // 1. The drawer: the letter to examine; leaving the examine view is forbidden meanwhile.
  L(solved_[44] + ".On Solved", "N122.In");
  L("N122.On Dismissed", "N123.In");
  // This graph does not allow the exit again. The eyepiece lesson's graph, TUT_Eyepiece, does so
  // near its end.
  std::string no_exit = Call<InventoryManager>(
      Use(48), [](InventoryManager& m, const SocketValues&) { m.SetExamineExitAllowed(false); });
  L("N123.Out", no_exit + ".In");
  L(no_exit + ".Out", "N125.Set True");
  L("N125.Target", "V258");
  L("N125.Out", "N128.In");
  // 2. Examining during the lesson.
  L("V095.Examined Item Name", "V272");
  L("V095.On Item Examined", "N129.In");
  L("V258", "N129.Bool");
  L("N129.True", "N130.In");
  Run({"N130", "N136"});
  // 3. Leaving the examine view during the lesson: the letter goes, the eyepiece comes.
  L("V093.Exited Item Name", "V271");
  L("V093.On Exit Examined", "N126.In");
  L("V258", "N126.Bool");
  // V258 is cleared as the first action, so a further exit event finds the lesson over and cannot
  // remove the letter or start the cutscene twice.
  L("N126.True", "N127.Set False");
  L("N127.Target", "V258");
  Run({"N127", "N131", "N124", "N010", "N119", "N156"});
  // V257 names the same item that N128 flashed at the start of the lesson, literal 28.
  L("V257", "N010.Target");
  Targets("N119.Target", {10, 34});
  L(Use(59), "N156.Cutscene");
  L(Use(46), "N156.EndFace");
  std::string add = AddGoggles();
  L("N156.Finished", add + ".In");
  // Handed over here, the eyepiece wants no catch-up: its milestone, sent later by the house's
  // lens box, finds the lesson done.
  L(add + ".Out", "N275.Set True");
  L("N275.Target", "V003");
  Run({"N275", "N079", "N132"});
  // 4. The eyepiece on, before its first use is done: at the eyepiece face, the lesson on.
  L("V069.Lens Name", "V264");
  // Both this binding and V072 hear the activation. V005 separates them: before the first use is
  // done this flow may run, and the other waits for V012.
  L("V069.Activated", "N011.In");
  L("V005", "N011.Bool");
  std::string current_on = CurrentFace("V065");
  L("N011.False", current_on + ".In");
  L(current_on + ".Out", "N101.In");
  L("V065", "N101.A");
  L(Use(46), "N101.B");
  // At another face nothing happens and the flags stay as they are. At the eyepiece face the
  // goggles button is hidden until message N080 is closed, so the eyepiece cannot be taken off
  // with it during the explanation.
  L("N101.Same", "N161.In");
  L(Use(60), "N161.Target");
  Run({"N161", "N097", "N133"});
  std::string button_hidden = HudButtonHidden(true);
  L("N133.Out", button_hidden + ".In");
  L(button_hidden + ".Out", "N175.In");
  L("N175.After Delay", "N080.In");
  L("N080.On Dismissed", "N090.In");
  std::string button_shown = HudButtonHidden(false);
  L("N090.Out", button_shown + ".In");
  L(button_shown + ".Out", "N134.In");
  // 5. The eyepiece off the first time: at the eyepiece face, the way on opens.
  L("V057.Deactivated Lens Name", "V269");
  L("V057.Deactivated", "N088.In");
  L("V005", "N088.Bool");
  // Setting V005 closes this flow and the activation flow together, and switches the house, study
  // and attic flows to their later behaviour.
  L("N088.False", "N089.Set True");
  L("N089.Target", "V005");
  std::string current_off = CurrentFace("V066");
  L("N089.Out", current_off + ".In");
  L(current_off + ".Out", "N102.In");
  L("V066", "N102.A");
  L(Use(46), "N102.B");
  L("N102.Same", "N100.In");
  Run({"N100", "N135", "N092"});
  L("N092.On Dismissed", "N086.In");
  Targets("N086.Target", {10});
  std::string eyepiece_parent = ParentFace(46, "V236");
  std::string desk_parent = ParentFace(100, "V236");
  // The parents are changed before the mirror, attic and house are unlocked, so the way back from
  // the eyepiece and desk faces is already right when the player can move on.
  L("N086.Out", eyepiece_parent + ".In");
  Run({eyepiece_parent, desk_parent, "N065"});
  Targets("N065.Target", {47, 26, 14});
  L("N065.Out", ListenForGoggles(true) + ".In");
  // 6. The mirror, the first time: the eyepiece puzzle wakes and the mirror is made ready.
  L(face47_ + ".On Focused", "N153.In");
  L("V259", "N153.Bool");
  // V259 makes this happen once. Without it, focusing the mirror again would wake the puzzle and
  // repeat the cleaning and destruction.
  L("N153.False", "N155.Set True");
  L("N155.Target", "V259");
  L("N155.Out", "N154.In");
  L(Use(37), "N154.Target");
  std::string clean_dust = Clean(79);
  std::string clean_door = Clean(41);
  std::string clean_cobweb = Clean(93);
  std::string destroy_seal = Call<TargetDestroyer>(
      Use(97), [](TargetDestroyer& d, const SocketValues&) { d.DestroyTarget(); });
  L("N154.Out", clean_dust + ".In");
  Run({clean_dust, clean_door, clean_cobweb, destroy_seal});
  L(destroy_seal + ".Out", "N208.Turn On");
  Targets("N208.Target", {83});
  L("N208.Out", "N273.Turn Off");
  Targets("N273.Target", {65});
  // 7. The eyepiece puzzle: the eyepiece forced on, then off behind a white fade while the
  // lens box cutscene plays.
  std::string stop_listening = ListenForGoggles(false);
  // Listening stops before N193 forces the eyepiece on. If that switch raises Activated, neither
  // activation flow runs: N011 finds V005 set and N108 finds V012 still unset.
  L(solved_[37] + ".On Solved", stop_listening + ".In");
  L(stop_listening + ".Out", "N193.In");
  std::string hidden_again = HudButtonHidden(true);
  L("N193.Out", hidden_again + ".In");
  L(hidden_again + ".Out", "N105.In");
  L(Use(37), "N105.Target");
  L("N105.Out", "N190.Turn On");
  Targets("N190.Target", {70});
  L("N190.Out", "N189.In");
  // The timer and the cutscene start together. The fade begins at 10.5 seconds, is white at 10.7,
  // and fades back from about 10.8, so the eyepiece goes off and the objects vanish behind the
  // white. A cutscene of another length needs N142 adjusted too.
  L("N189.After Delay", "N142.In");
  L("N189.After Delay", "N141.In");
  L("N142.After Delay", "N143.FadeOut");
  std::string off = Call<GogglesController>(
      "V316", [](GogglesController& g, const SocketValues&) { g.Deactivate(false); });
  L("N143.FadeOutFinished", off + ".In");
  L(off + ".Out", "N144.Turn Off");
  Targets("N144.Target", {51, 50});
  std::string clean_puzzle = Clean(37);
  // Uses the area name that N138 later compares with, literal 31. Lit is static, so the callable
  // holds no reference to the Builder.
  std::string lock_area = Call<CindralController>(
      "V305", [](CindralController& c, const SocketValues&) { c.LockSubLevel(Lit(31)); });
  L("N144.Out", clean_puzzle + ".In");
  Run({clean_puzzle, lock_area, "N146"});
  L("N146.After Delay", "N145.FadeIn");
  L(Use(49), "N141.Cutscene");
  L(Use(38), "N141.EndFace");
  std::string shown_again = HudButtonHidden(false);
  L("N141.Finished", shown_again + ".In");
  L(shown_again + ".Out", "N103.In");
  Targets("N103.Target", {38});
  Run({"N103", "N121", "N107"});
  Targets("N121.Target", {33, 47});
  Targets("N107.Target", {26});
  L("N107.Out", "N106.Set True");
  // Set last, after the faces have been locked and unlocked, so the area line below cannot start
  // before the cutscene's aftermath is complete.
  L("N106.Target", "V012");
  // 8. The eyepiece on after the cutscene, before the area: the area line.
  L("V072.Lens Name", "V270");
  L("V072.Activated", "N108.In");
  L("V012", "N108.Bool");
  L("N108.True", "N116.In");
  L("V011", "N116.Bool");
  std::string hidden_for_area = HudButtonHidden(true);
  // The button stays hidden until the area has been entered; the show step in the last flow here
  // gives it back.
  L("N116.False", hidden_for_area + ".In");
  L(hidden_for_area + ".Out", "N113.In");
  L("N113.Out", "N111.In");
  // Cancels the door's reminder, which would otherwise replace the area line if its five seconds
  // ran out now.
  L("N113.Out", "N165.Stop");
  L("N111.After Delay", "N109.In");
  // 9. The area door touched before the area: one reminder.
  L(touch62_ + ".Touch Start", "N185.In");
  L("V011", "N185.Bool");
  L("N185.False", "N166.In");
  L("V010", "N166.Bool");
  L("N166.False", "N167.Set True");
  // Set before the wait, so repeated touches during the five seconds do not restart it.
  L("N167.Target", "V010");
  L("N167.Out", "N165.In");
  L("N165.After Delay", "N164.In");
  // 10. The area entered, the first time: the second output.
  L(area_ + ".Sub Level Name", "V273");
  // V273 is a copy of the event's argument, while V099 feeds the comparison. Loading an area with
  // another name ends the flow at N138.
  L(area_ + ".Sub Level Name", "V099");
  L(area_ + ".Sub Level Loaded", "N138.In");
  L("V099", "N138.A");
  L("N138.Same", "N139.In");
  L("V011", "N139.Bool");
  std::string button_back = HudButtonHidden(false);
  L("N139.False", "N112.In");
  L("N112.Out", button_back + ".In");
  L(button_back + ".Out", "N114.In");
  Targets("N114.Target", {26});
  L("N114.Out", "N115.Set True");
  // Precedes the second output, so code that hears the output already finds the flag set.
  L("N115.Target", "V011");
  L("N115.Out", "X003");
}

void Tutorial::Builder::FaceHints() {
  // 1. The cellar wheel, before the cellar was reached: on to the cellar.
  std::string wheel_marker = Spin(92, false);
  std::string cancel_wheel = CancelTouches(90);
  L(item_[90] + ".On Solved", "N218.In");
  // V015 means that the cellar has been reached. After that, solving the wheel no longer moves the
  // camera.
  L("V015", "N218.Bool");
  L("N218.False", wheel_marker + ".In");
  // The marker and the player's touch on the wheel are stopped before the camera leaves. The
  // stairs are then locked and the cellar unlocked, and N221 moves there.
  Run({wheel_marker, cancel_wheel, "N222", "N220", "N221"});
  Targets("N222.Target", {91});
  Targets("N220.Target", {89});
  L(Use(89), "N221.Face");
  // 2.-3. The cellar stairs.
  L(face91_ + ".On Arrived", "N226.In");
  L("N226.Out", Spin(92, true) + ".In");
  L(face91_ + ".On Focused", "N225.In");
  // The hall's five-second hint points the way to the cellar, so reaching the stairs makes it
  // needless.
  L("N225.Out", "N223.Stop");
  L(face91_ + ".On Unfocused", "N239.In");
  // 4. The cellar.
  L(face89_ + ".On Arrived", "N240.In");
  L("V015", "N240.Bool");
  // Set on arrival, not on focus, so a move to the cellar that is broken off does not count as
  // reaching it.
  L("N240.False", "N219.Set True");
  L("N219.Target", "V015");
  L(face89_ + ".On Focused", "N234.In");
  L("N234.Out", "N196.Stop");
  L(face89_ + ".On Unfocused", "N241.In");
  // 5. The hall before the reveal: its message once, then the line that fits.
  L("V209.On Arrived", "N268.In");
  L("V006", "N268.Bool");
  L("N268.False", "N254.In");
  L("V017", "N254.Bool");
  L("N254.False", "N253.In");
  L("N253.On Dismissed", "N255.Set True");
  L("N255.Target", "V017");
  L("N255.Out", "N230.In");
  L("N254.True", "N230.In");
  // Three outcomes. Cellar reached and key in hand: the house is unlocked and the line says to go
  // back. Cellar reached without the key: the hall line N031. Cellar not reached: five seconds
  // later the cellar hint N224.
  L("V015", "N230.Bool");
  L("N230.True", "N231.In");
  L("V260", "N231.Bool");
  L("N231.True", "N233.In");
  Targets("N233.Target", {14});
  L("N233.Out", "N232.In");
  L("N231.False", "N031.In");
  L("N230.False", "N223.In");
  L("N223.After Delay", "N224.In");
  // 6. Leaving the hall.
  L("V209.On Unfocused", "N242.In");
  // 7.-9. The eyepiece face before the reveal.
  L("V207.On Focused", "N246.In");
  L("V006", "N246.Bool");
  L("N246.False", "N227.In");
  // Also cancels the cellar hint, so it cannot appear over the eyepiece face.
  L("N227.Out", "N223.Stop");
  L("V207.On Arrived", "N247.In");
  L("V006", "N247.Bool");
  L("N247.False", "N228.In");
  L("N228.After Delay", "N229.In");
  // The stop has no flag in front of it, unlike the hide that follows. It cancels the six-second
  // wait even if the reveal came meanwhile.
  L("V207.On Unfocused", "N228.Stop");
  L("V207.On Unfocused", "N248.In");
  L("V006", "N248.Bool");
  L("N248.False", "N245.In");
  // 10. The eyepiece face or the house: the key's reminders are not needed.
  for (const char* binding : {"V215", "V216"}) {
    // Linked without any test, so these stops also arrive when the two timers are not running.
    L(engine::Str(binding, ".On Focused"), "N196.Stop");
    L(engine::Str(binding, ".On Focused"), "N237.Stop");
  }
  // 11. The key picked up.
  L("V213.On Solved", "N223.Stop");
  // 12. The journal read to its end, once.
  L(journal_ + ".Reached End", "N261.In");
  L("V016", "N261.Bool");
  L("N261.False", "N260.Set True");
  L("N260.Target", "V016");
  L("N260.Out", "N235.In");
}

void Tutorial::Builder::Milestones() {
  // The first milestone: the steps up to the reveal are done.
  L(cross_a_ + ".Event Name", "V276");
  L(cross_a_ + ".Event Name", "V151");
  L(cross_a_ + ".Event Received", "N179.In");
  L("V151", "N179.Incoming Event Name");
  L("N179.Matched", "N186.In");
  // V004 keeps the catch-up to one run. N160 sets it together with the progress flags, before any
  // object is touched.
  L("V004", "N186.Bool");
  L("N186.False", "N160.Set True");
  // One node writes all four variables. V006 is not among them, because the reveal sent by N217
  // sets it and would be skipped if it were already true.
  for (const char* flag : {"V007", "V263", "V004", "V260"}) L("N160.Target", flag);
  L("N160.Out", "N214.Turn Off");
  Targets("N214.Target", {88});
  // The knob goes to the minimum of its own range, read through P001, and the wheel below to its
  // maximum.
  std::string knob_at_min = SetAngle(42, "P001");
  L("N214.Out", knob_at_min + ".In");
  auto wheel = ToMaxAngle(53, "V140");
  L(knob_at_min + ".Out", wheel.first + ".In");
  // The reveal event goes out before the lens camera renders, so the picture is taken after the
  // reveal has been triggered.
  L(wheel.second + ".Out", "N217.In");
  std::string render =
      Call<LensLayerCamera>("V348", [](LensLayerCamera& c, const SocketValues&) { c.RenderNow(); });
  Run({"N217", render, "N181"});
  Targets("N181.Target", {26});
  // The second milestone: the eyepiece lesson is done.
  L(cross_b_ + ".Event Name", "V277");
  L(cross_b_ + ".Event Name", "V153");
  L(cross_b_ + ".Event Received", "N180.In");
  L("V153", "N180.Incoming Event Name");
  L("N180.Matched", "N187.In");
  L("V003", "N187.Bool");
  L("N187.False", "N157.Set True");
  // V003 is the flag N187 tests. The lesson sets it itself when it hands over the eyepiece, so
  // this flow then ends there and the goggles are not added again. The other three count the attic
  // line, the roof message and the first use as done.
  for (const char* flag : {"V013", "V005", "V003", "V014"}) L("N157.Target", flag);
  std::string add = AddGoggles();
  L("N157.Out", add + ".In");
  // The house's lens box sends this milestone in play, so these items may be the level's
  // buttons.
  auto left = ToMaxAngleIfTurnable(30, "V137");
  // The three items run one after another, each with its own angle variable: V137 and V138 for the
  // roof dials, V139 for the attic dial. Each one's second step leads to the next one's first.
  auto right = ToMaxAngleIfTurnable(31, "V138");
  auto dial = ToMaxAngleIfTurnable(28, "V139");
  L(add + ".Out", left.first + ".In");
  L(left.second + ".Out", right.first + ".In");
  L(right.second + ".Out", dial.first + ".In");
  L(dial.second + ".Out", "N158.In");
  Targets("N158.Target", {27});
  Run({"N158", "N159"});
  Targets("N159.Target", {33, 47});
  std::string listen = ListenForGoggles(true);
  L("N159.Out", listen + ".In");
  L(listen + ".Out", "N182.In");
  L(Use(51), "N182.Target");
}

Tutorial::Tutorial() {
  // The level data may leave an object out; its steps are skipped and the flow goes on.
  MethodsSkipMissingObjects();
  // The Builder is a temporary that is gone after this line. That is fine because the callables
  // given to the graph capture plain values only; one that captured the Builder would outlive it.
  Builder(*this).Build();
}

Tutorial::~Tutorial() = default;

// Starts the flow at X001, which begins the opening.
void Tutorial::ExternalInput() { RunExternalInput("ExternalInput"); }

// The names are offset: output 1 is the socket "ExternalOutput", X002, fired at the end of the
// blow-out flow. The pointer is dereferenced unchecked and relies on Opening having declared the
// socket.
engine::Event<engine::EventArgs>& Tutorial::ExternalOutput1() {
  return *ExternalOutputEvent("ExternalOutput");
}

// Fired by X003 once the area has been entered for the first time.
engine::Event<engine::EventArgs>& Tutorial::ExternalOutput2() {
  return *ExternalOutputEvent("ExternalOutput2");
}

// An unknown name gives false, the same as a flag that is not set, so a misspelt name is not
// noticed here.
bool Tutorial::Flag(const std::string& name) const {
  const Variant* value = VariableValue(name);
  return value != nullptr && value->AsBool();
}

void Tutorial::SetFlag(const std::string& name, bool value) {
  // Unlike reading, writing to an unknown name is logged as an error.
  if (!SetVariableValue(name, value))
    engine::Log::Error(engine::Str("Tutorial: there is no flag '", name, "'"));
}

// The component owns the graph, and the complete flow is built as soon as the component is
// constructed.
TutorialComponent::TutorialComponent() : engine::GraphComponent(std::make_unique<Tutorial>()) {}

bool TutorialComponent::GetFlag(const std::string& name) const {
  // Without a graph each flag reads as false.
  Tutorial* graph = Graph();
  return graph != nullptr && graph->Flag(name);
}

void TutorialComponent::SetFlag(const std::string& name, bool value) {
  // Without a graph the value is dropped without a message; the error for an unknown name comes
  // from the graph itself.
  if (Tutorial* graph = Graph()) graph->SetFlag(name, value);
}

// No node hears these two in this graph.
void TutorialComponent::OnApplicationPause(bool) {}
void TutorialComponent::OnApplicationQuit() {}

// Apart from naming the base type, registration leaves the visibility state of MarkerSideWall and
// MarkerLoad out of the save digest. It belongs with the game-loaded flow in FirstSteps: if that
// flow stops setting these markers, this exception has to go too.
void TutorialComponent::RegisterType(engine::TypeBuilder<TutorialComponent>& t) {
  // The loaded game's step puts the two markers right: the side wall's stops and the latch's
  // spins while the latch is open, however they were saved.
  for (int marker : {15, 16})
    SaveStateDigest::LeaveOut({"VisibilityControllerState", Tutorial::ObjectName(marker), ""});
  t.Base<engine::GraphComponent>();
}

}  // namespace cindral::levels
