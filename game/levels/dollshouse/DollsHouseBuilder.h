#pragma once

// The declaration of the doll's house graph, split by concern: DollsHouse.cpp declares the
// variables and the nodes, DollsHouseScene.cpp the scene's variables in hook-up order and the
// sockets they feed, DollsHouseEntries.cpp the method steps and where every entry point leads.
// Only those files include it.
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/base/StringUtil.h"
#include "game/levels/dollshouse/DollsHouse.h"

namespace cindral::levels {
namespace dollshouse {

inline std::string Label(const char* prefix, int n) { return engine::NumberedLabel(prefix, n); }
// A method step's label: its operation and a two-digit number.
inline std::string StepLabel(const char* operation, int n) {
  char text[48];
  std::snprintf(text, sizeof(text), "%s%02d", operation, n);
  return text;
}
inline bool In(int k, std::initializer_list<int> set) {
  for (int v : set)
    if (v == k) return true;
  return false;
}
// The label of the k-th node of a class, and where a chain enters it.
inline std::string N(const char* node_class, int k) { return DollsHouse::NodeLabel(node_class, k); }
inline std::string In(const std::string& node) { return node + ".In"; }

// Variables by role. Texts: the dropped item of placement k is V015+k (k = 1-14), the name of
// the k-th cross-scene event heard V029+k (k = 1-9, in hook-up order), the text of the k-th
// developer command V038+k (k = 1-10, in the shared pass's order).
inline constexpr int kDroppedItems = 15;
inline constexpr int kCrossSceneNames = 29;
inline constexpr int kCommandTexts = 38;
inline constexpr const char* kCustomEventName = "V049";
inline constexpr const char* kFinishedCutscene = "V050";
inline constexpr const char* kUnloadedArea = "V051";
// The four object lists, then the eleven flags.
inline constexpr int kLists = 56;
inline constexpr int kFlagsFrom = 60;
// The segments of the five rings (V072-V076, rings in hook-up order), and the two objects the
// graph finds by name at run time.
inline constexpr int kRingSegments = 71;
inline constexpr const char* kFoundObjectA = "V077";
inline constexpr const char* kFoundObjectB = "V078";
// What the reactions keep: the name of the area whose completion screen closed, the two values
// the camera placement reads, and the request for the facade's texture swap.
inline constexpr const char* kCompletedArea = "V052";
inline constexpr const char* kInArea = "V079";
inline constexpr const char* kFaceLocked = "V080";
inline constexpr const char* kTextureSwapRequest = "V081";
// The vane's solved state read after each count, and the four dial segments read back from the
// blackboard (V083-V086).
inline constexpr const char* kVaneSolved = "V082";
inline constexpr int kDialValues = 82;
// Whether the developer command has started cutscene 9.
inline constexpr const char* kDebugCutscenePlayed = "V087";
// Whether the controller is playing a transition cutscene, read as an area's delay ends.
inline constexpr const char* kCutsceneRunning = "V088";
// The rings in hook-up order.
inline constexpr int kRings[] = {92, 102, 111, 112, 113};

// A flag's variable by its exposed name.
std::string FlagLabel(const char* flag);

}  // namespace dollshouse

class DollsHouse::Builder {
 public:
  explicit Builder(DollsHouse& graph) : g_(graph) {}

  void Build();

 private:
  // DollsHouse.cpp
  void Variables();
  void MethodTargets();
  void PropertyLinks();
  void SharedHolders();
  void Nodes();
  void FadeSourceWrites();
  void Declare(const std::string& node_class, int k, const std::string& label);
  // DollsHouseScene.cpp
  void SceneVariables();
  void SocketFeeds();
  // DollsHouseEntries.cpp
  void Methods();
  void SceneEntries();
  void SharedEntries();
  void NodeEntries();
  void DelayEnds();
  // DollsHouseThreads.cpp
  void StartOfPlay();
  void AreaReturns();
  void AreaTwo();
  void AreaFour();
  void AreaThree();
  void SmallReceivers();
  void VaneAndAreaFive();
  void FlashAndAttic();
  // DollsHouseReactions.cpp
  void LightingFlash();
  void SolvedItems();
  void CatchUpAndShortcuts();
  void VaneSwitchesAndDials();
  void LatePlacements();
  void ReceivedEventsAndCommands();
  void AreaCutscenes();
  // DollsHouseHandOffs.cpp
  void HandOffs();
  void HintBookkeeping();
  // Each step's Out goes on to the next step's input ("N123.In", "N124.Turn On").
  void Chain(std::initializer_list<std::string> steps);

  // The variable a method step calls on.
  std::string BindingOf(const std::string& step) const;
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }

  DollsHouse& g_;
  std::map<std::string, std::string> step_binding_;
};

}  // namespace cindral::levels
