#pragma once

// The foyer graph's declaration, shared by the files it is split into: the structure
// (Foyer.cpp), the entry reactions (FoyerReactions.cpp), the puzzles' own reactions
// (FoyerPuzzles.cpp) and the story's continuations (FoyerStory.cpp). Not for use outside the
// foyer's graph.
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>

#include "game/levels/foyer/Foyer.h"

namespace cindral::levels {

namespace foyer_labels {

inline const char* T(int n) { return Foyer::Text(n); }
inline std::string O(int label) { return Foyer::ObjectLabel(label); }
inline std::string Named(const char* prefix, int n) { return prefix + std::to_string(n); }
// "Anim05", "Delay12": a node's label by its type and instance.
inline std::string Numbered(const char* prefix, int n) {
  char text[24];
  std::snprintf(text, sizeof(text), "%s%02d", prefix, n);
  return text;
}

}  // namespace foyer_labels

class Foyer::Declaration {
 public:
  explicit Declaration(Foyer& g) : g_(g) {}

  void Objects();
  void Variables();
  void Nodes();
  void Methods();
  void Properties();
  // Where the shared events, the node events and the delay ends lead.
  void Wiring();
  // Drops, pickups, the spinning cube, the faces and the examine view.
  void Reactions();
  // The first item placed on either receiver.
  void FirstItem();
  // O8's opening, the three rotators and the six button pairs.
  void RotatorsAndPairs();
  // The stage checks run by second listeners on some buttons.
  void Stages();
  // Under each screen flash: the eyepiece off, the view swapped, the clip there and back.
  void Flashes();
  // The second item placed on either receiver.
  void SecondItem();
  // Where the opening clip, the tilt clips and two cutscenes lead.
  void ClipEnds();
  // The reveal after two clips, the message face and its sequence.
  void Reveals();
  // The component kinds of the objects, for skeleton scenes.
  void Kinds();

 private:
  void Bind(int o);
  void Targets(const std::string& node, std::initializer_list<int> objects,
               const char* needs = nullptr) {
    for (int o : objects) {
      g_.Link(foyer_labels::O(o), node + ".Target");
      if (needs != nullptr) Needs(o, needs);
    }
  }
  // The component a node needs on the label's object (a face to lock, a puzzle item to set).
  void Needs(int o, const char* kind) { needed_.emplace(o, kind); }
  void Anim(int k, int target, int clip, float speed, bool stop_other, bool block);
  void State(int k, int state, std::initializer_list<int> targets);
  // from.Out → to.In along a straight run of steps ("Vis08.Toggle" enters at that input).
  void Run(std::initializer_list<std::string> steps);

  Foyer& g_;
  std::map<int, const char*> needed_;
};

}  // namespace cindral::levels
