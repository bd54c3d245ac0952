/*
 * Builds the event graph of the water pit level: the constructor declares variables, object
 * bindings, nodes and method steps under short text labels, then links their sockets so that
 * values and control pass between them. The chains run later, started by the external supply
 * input, item drops, solved puzzles, the settled flow selector and dismissed pickup messages. The
 * supply, selector and plug chains meet through shared variables, chiefly V003 for the water's
 * state and V004 for the plug, so one can finish what another began. KIT_WaterPitComponent builds
 * the graph and hands it to its base class.
 */
#include "game/levels/kitchen/KIT_WaterPit.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareIntNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetStringNode.h"
#include "game/audio/SaveableAudioEventPlayer.h"
#include "game/core/CindralController.h"
#include "game/levels/kitchen/KIT_WaterPitData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/LogicalAndNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/puzzles/items/PuzzleItemBells.h"
#include "game/save/ComponentEnabledSaver.h"
#include "game/scenefx/liquids/GoopSurface.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;
using namespace waterpit;

namespace {

// "N007", "O031": a declaration's label by its kind and number.
std::string Label(char kind, int number) {
  // The number must have at most three digits: 7 becomes "007" and 31 becomes "031", but for 1000
  // the unsigned 3 - 4 would wrap to a huge count and the string constructor would throw.
  std::string digits = std::to_string(number);
  return kind + std::string(3 - digits.size(), '0') + digits;
}

// Reads its inputs by position. The positions match the order in which the group helper sets them,
// "Active" and then "Clear", so a change to one place needs the same change in the other.
void SetGroup(ObjectGroupToggle& group, const SocketValues& s) {
  group.SetActive(s.Bool(0), s.Bool(1));
}
// The four positions are speed A, height A, speed B and height B, in the order the waves helper
// sets them and the setting arrays hold them.
void SetWaves(GoopSurface& surface, const SocketValues& s) {
  surface.SetWaveParameters(s.Float(0), s.Float(1), s.Float(2), s.Float(3));
}
void SetSaved(ComponentEnabledSaver& saver, const SocketValues& s) { saver.SetEnabled(s.Bool(0)); }
void PlaySound(SaveableAudioEventPlayer& sound, const SocketValues&) { sound.Play(); }
void StopSound(SaveableAudioEventPlayer& sound, const SocketValues&) { sound.Stop(); }

}  // namespace

// Declared chain by chain. Each node input or method step that takes an object has a variable
// of its own, except that an event source's variable also feeds its own chain's steps on it,
// face 9 is one variable for puzzle item 3's lock, unlock and focus, and the first diversion's
// delay starts particle group 2 and the second sound through the later diversion's variables.
KIT_WaterPit::KIT_WaterPit() {
  // Set as the first diversion starts, before its cutscene, and no step here clears it. The long
  // first sequence therefore runs once, and later diversions take the short branch.
  Var("V001", false).Expose(kFirstDiversionDone);
  // Both chains that can flood the pit set this, so when the selector chain comes back to a
  // plugged pit after the plug's own chain has played the cutscene, it only saves.
  Var("V002", false).Expose(kPitCutscenePlayed);
  // More than a text to show: the plug and supply chains compare it to learn what the water is
  // doing. The steps here give it kIdleText when water runs into an unplugged pit, kTextB on a
  // diversion and kTextA when the water returns to a plugged one.
  Var("V003", std::string(kDryText)).Expose(kFlowText);
  // Written by the plug's chain and read by the selector and supply chains, which is how a plug
  // placed while no water flows in still takes effect later.
  Var("V004", false).Expose(kPlugPlaced);
  Var("V005", false);          // the diversion cutscene ended
  Var("V006", false);          // the diversion delay ended
  Var("V007", std::string());  // the item last dropped on receiver 1
  Var("V008", std::string());  // on receiver 2
  Var("V009", std::string());  // on receiver 3
  Var("V010", 0);              // the flow selector's segment
  Var("V011", false);          // the first other area can load

  // The ten event sources.
  Bind("O001", kReceiver1)
      .Events<InventoryDroppedOnReceiverEvent>()
      .Kind("PuzzleItemReceiveInventory");
  Bind("O002", kReceiver2)
      .Events<InventoryDroppedOnReceiverEvent>()
      .Kind("PuzzleItemReceiveInventory");
  Bind("O003", kReceiver3)
      .Events<InventoryDroppedOnReceiverEvent>()
      .Kind("PuzzleItemReceiveInventory");
  Bind("O004", kPuzzle1).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O005", kPuzzle2).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O006", kPuzzle3).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O007", kCodePuzzle).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemBells");
  Bind("O008", kFlowSelector)
      .Events<PuzzleItemRotateSegments>({"On Finished Moving"})
      .Kind("PuzzleItemRotateSegments");
  Bind("O009", kPickup1).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O010", kPickup2).Events<InventoryItemPickup>().Kind("InventoryItemPickup");

  // Object numbers go on from 10 because O001 to O010 are taken by the event sources above, so the
  // first call of obj yields O011. Nodes and method steps start at N001 and M001.
  int o = 10, n = 0, m = 0;
  // A new object variable on the name.
  auto obj = [&](const char* name, const char* kind = nullptr) {
    // Numbers follow the order of the calls, so a declaration inserted early shifts the label of
    // every later one of its kind. Only the V variables and the ten event sources have fixed
    // labels; refer to anything else through the label its helper returned.
    std::string label = Label('O', ++o);
    auto binding = Bind(label, name);
    if (kind != nullptr) binding.Kind(kind);
    return label;
  };
  // Faces count from 1 here and kFaces from 0, so face(9) binds kFaces[8]. Every call declares
  // another variable, even for a face bound before.
  auto face = [&](int k) { return obj(kFaces[k - 1], "Face"); };
  auto next = [&] { return Label('N', ++n); };
  auto state = [&](int value, std::initializer_list<std::string> targets) {
    std::string label = next();
    Node<SetPuzzleStateNode>(label)
        .Set("State", value)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
    // All targets are linked into the one Target socket, so a single node sets the same state on
    // several objects, as for the side item and the bells at receiver 2.
    for (const std::string& target : targets) Link(target, label + ".Target");
    return label;
  };
  auto visibility = [&](std::initializer_list<std::string> targets) {
    std::string label = next();
    Node<ToggleVisibilityNode>(label);
    for (const std::string& target : targets) Link(target, label + ".Target");
    return label;
  };
  // The speed also gives the direction: the water clip is played with 1.0 to rise and -1.5 to
  // drain. Wrap mode and input blocking are left at their defaults except where a caller passes
  // them.
  auto clip = [&](const char* clip_name, float speed, const std::string& target, int wrap = 0,
                  bool block = false) {
    std::string label = next();
    Node<PlaySavedAnimationNode>(label)
        .Set("Animation", clip_name)
        .Set("Speed Factor", speed)
        .Set("Wrap Mode", wrap)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", block)
        .Set("Should Save", true);
    Link(target, label + ".Target");
    return label;
  };
  // Input is blocked during the camera move. Steps that need the camera to have arrived are linked
  // from the node's Finished socket.
  auto focus = [&](const std::string& on, float speed = 1.0f) {
    std::string label = next();
    Node<FocusOnFaceNode>(label)
        .Set("Speed Factor", speed)
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", true)
        .Set("Play zoom audio", false);
    Link(on, label + ".Face");
    return label;
  };
  auto cutscene = [&](const char* cutscene_name, int end_face) {
    std::string label = next();
    Node<TriggerCutsceneNode>(label);
    Link(obj(cutscene_name, "Cutscene"), label + ".Cutscene");
    Link(face(end_face), label + ".EndFace");
    return label;
  };
  auto lock = [&](std::initializer_list<std::string> targets) {
    std::string label = next();
    Node<LockFaceNode>(label);
    for (const std::string& target : targets) Link(target, label + ".Target");
    return label;
  };
  auto unlock = [&](const std::string& target) {
    std::string label = next();
    Node<UnlockFaceNode>(label);
    Link(target, label + ".Target");
    return label;
  };
  // Whether the player can act during the wait is up to the caller: the two reveal delays block
  // input, the diversion delay does not.
  auto delay = [&](float seconds, bool block) {
    std::string label = next();
    Node<WaitNode>(label)
        .Set("Duration", seconds)
        .Set("Single Frame", false)
        .Set("Block Input", block);
    return label;
  };
  // A hint here (on a target) or in another area (on a remote object).
  auto hint = [&](bool available, const std::string& target) {
    std::string label = next();
    Node<SetHintAvailableNode>(label).Set("Available", available).Set("Reset Hint Timer", true);
    Link(target, label + ".Target");
    return label;
  };
  auto remote_hint = [&](bool available, const char* scene, const char* target) {
    std::string label = next();
    Node<SetHintAvailableNode>(label)
        .Set("Available", available)
        .Set("Cross Scene: Scene Name", scene)
        .Set("Cross Scene: Target Name", VariantList{target})
        .Set("Reset Hint Timer", true);
    return label;
  };
  auto hint_set = [&](const std::string& target) {
    std::string label = next();
    Node<SetHintSetNode>(label).Set("Set", 1).Set("Reset Hint Timer", true);
    Link(target, label + ".Target");
    return label;
  };
  auto checkpoint = [&](const char* name) {
    std::string label = next();
    Node<SaveProgressAndCheckpointNode>(label).Set("With Checkpoint", name);
    return label;
  };
  auto save = [&] {
    std::string label = next();
    Node<SaveProgressNode>(label);
    return label;
  };
  auto record = [&](const char* variable, bool value) {
    std::string label = next();
    Node<SetBlackboardBoolNode>(label)
        .Set("Object Name Reference", kRecord)
        .Set("Variable Name", variable)
        .Set("Value", value);
    return label;
  };
  auto set_true = [&](const char* variable) {
    std::string label = next();
    Node<engine::SetBoolNode>(label);
    // The direction of a link follows its arguments. Here the node writes, so it comes first and
    // the variable second; compare_bool reads, so there the variable comes first. Control enters
    // this node through "Set True" and not through "In".
    Link(label + ".Target", variable);
    return label;
  };
  auto compare_bool = [&](const char* variable) {
    std::string label = next();
    Node<engine::CompareBoolNode>(label);
    Link(variable, label + ".Bool");
    return label;
  };
  auto set_text = [&](const char* text) {
    std::string label = next();
    Node<engine::SetStringNode>(label)
        .Set("Value", text)
        .Set("To Upper Case", false)
        .Set("To Lower Case", false)
        .Set("Trim Whitespace", false);
    // V003 is the fixed target, so every call of this helper also changes what the plug and supply
    // chains will find when they compare it.
    Link(label + ".Target", "V003");
    return label;
  };
  auto place = [&](const char* dropped, const char* item, const std::string& made_visible) {
    std::string label = next();
    Node<PlaceInventoryItemNode>(label)
        .Set("CorrectObject", item)
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string());
    // The node gets the dropped item's name from a variable and the expected one as a constant.
    // The chains go on from its Correct socket, so no later step runs for a different item.
    Link(dropped, label + ".Object");
    Link(made_visible, label + ".ObjectToMakeVisible");
    return label;
  };
  auto method = [&] { return Label('M', ++m); };
  auto group = [&](int k, bool on, bool clear, std::string on_variable = std::string()) {
    // An empty on_variable means that the step gets a new object variable. A caller passes a label
    // to make two steps act through the same variable. Groups count from 1, so group 5 is
    // kGroups[4].
    if (on_variable.empty()) on_variable = obj(kGroups[k - 1], "ObjectGroupToggle");
    std::string label = method();
    Method<ObjectGroupToggle>(label, on_variable, SetGroup).Set("Active", on).Set("Clear", clear);
    return label;
  };
  // Taking the array by reference with its size lets the compiler reject a setting that does not
  // have exactly four values.
  auto waves = [&](const float(&setting)[4]) {
    std::string label = method();
    Method<GoopSurface>(label, obj(kSurface, "GoopSurface"), SetWaves)
        .Set("Speed A", setting[0])
        .Set("Height A", setting[1])
        .Set("Speed B", setting[2])
        .Set("Height B", setting[3]);
    return label;
  };
  auto surface_saved = [&](bool enabled) {
    std::string label = method();
    Method<ComponentEnabledSaver>(label, obj(kSurface, "ComponentEnabledSaver"), SetSaved)
        .Set("Enabled", enabled);
    return label;
  };
  auto sound = [&](const char* name, bool play, std::string on_variable = std::string()) {
    if (on_variable.empty()) on_variable = obj(name, "SaveableAudioEventPlayer");
    std::string label = method();
    Method<SaveableAudioEventPlayer>(label, on_variable, play ? PlaySound : StopSound);
    return label;
  };
  // Links each step to the one after it. As the entries are sockets, a call should hold one pair,
  // an output and then an input: with three entries the middle one would be the end of one link
  // and the start of the next.
  auto chain = [&](std::initializer_list<std::string> steps) {
    const std::string* last = nullptr;
    for (const std::string& step : steps) {
      if (last != nullptr) Link(*last, step);
      last = &step;
    }
  };
  // Fits only nodes whose entry socket is named "In". Visibility and set-bool nodes are entered by
  // "Turn On", "Turn Off" or "Set True", and those names are written out at the link. Socket names
  // are strings, so the compiler does not catch a misspelled one.
  auto in = [](const std::string& label) { return label + ".In"; };
  // What the per-frame step drives, in its order.
  std::string sway, half_open, open, rising, draining, spout_in, spout_away, diversion_wait,
      first_reveal, second_reveal;
  // Where the supply's chain ends, and the plug's flood check: a plug placed on a dry pit floods
  // it only once the water comes.
  std::string supply_end, plug_flood;
  // The plain way on from a step. Where the next step has to wait for an animation, camera move or
  // cutscene to end, the link starts at "Finished" instead.
  auto out = [](const std::string& label) { return label + ".Out"; };

  // Chain 1, the water supply: the bucket woken and swaying, the pit filled and flowing.
  ExternalInput("X001", kActivateWaterSupply);
  {
    std::string pickup = state(2, {obj(kPickup1)});
    std::string dry = state(0, {obj(kSideD, "PuzzleItem")});
    sway = clip(kLoopClip, 1.0f, obj(kPickup1, "Animation"), 2);
    std::string shown = visibility({obj(kPitWater, "Animation"), obj(kSurface, "VisibilityController")});
    std::string stream = group(1, true, true);
    std::string flowing = waves(kFlowingWaves);
    std::string saved = surface_saved(true);
    std::string flow_sound = sound(kSound1, true);
    Link("X001", in(pickup));
    chain({out(pickup), in(dry)});
    chain({out(dry), in(sway)});
    // Linked from the clip's Out, so the water is shown without waiting for the swaying clip to
    // finish.
    chain({out(sway), shown + ".Turn On"});
    chain({out(shown), in(stream)});
    chain({out(stream), in(flowing)});
    chain({out(flowing), in(saved)});
    chain({out(saved), in(flow_sound)});
    // Kept for the last block of the constructor, which continues this chain. It needs the plug
    // chain's entry label, and that does not exist yet.
    supply_end = out(flow_sound);
  }

  // Chain 2, the flow selector settled: diverted above segment 0, back into the pit on it.
  std::string read_segment = method();
  // The callable captures nothing, and must not: it is called when the graph runs, after the
  // constructor's locals, which the helper lambdas capture by reference, are gone.
  Method<PuzzleItemRotateSegments>(read_segment, "O008",
                                   [](PuzzleItemRotateSegments& selector, const SocketValues&) {
                                     return selector.CurrentSegment();
                                   });
  std::string segment = next();
  Node<engine::CompareIntNode>(segment).Set("B", 0);
  Link("O008.On Finished Moving", in(read_segment));
  // The segment goes through V010 into the comparison with 0. If the selector stops on segment 2,
  // V010 becomes 2, and 2 > 0 leaves by Greater into 2a; segment 0 leaves by Equal into 2b.
  // Nothing is linked for a value below 0.
  Link(read_segment + ".Result", "V010");
  Link(out(read_segment), in(segment));
  Link("V010", segment + ".A");
  {
    // 2a: diverted.
    std::string flag = record(kFlowVariable, true);
    std::string remote_on = remote_hint(true, kFirstOtherArea, kRemoteHint2);
    std::string sluice_off = hint(false, obj(kSideB, "PuzzleItem"));
    std::string remote_off = remote_hint(false, kSecondOtherArea, kRemoteHint3);
    std::string quiet = sound(kSound1, false);
    // The clip that fills the pit, run backwards and faster: if it takes 3 s to rise at speed 1.0,
    // it drains in 2 s at -1.5. The flow clip is likewise reversed here, at half speed, and runs
    // forward at double speed on the way back.
    draining = clip(kPitWaterClip, -1.5f, obj(kPitWater));
    spout_away = clip(kFlowClip, -0.5f, obj(kFlowAnimated, "Animation"));
    const std::string& spout = spout_away;
    std::string shown = visibility({obj(kPitWater, "VisibilityController")});
    // The groups must end up matching the water's path. Diverted, groups 1 and 4 are off and 3 and
    // 5 on, with 2 joining them at once or after the delay. Coming back, 2b turns 2, 3 and 5 off,
    // then turns on 4 if the plug is in and 1 if it is not.
    std::string g1 = group(1, false, true);
    std::string g4 = group(4, false, false);
    std::string g3 = group(3, true, false);
    std::string g5 = group(5, true, false);
    std::string calm = waves(kCalmWaves);
    std::string saved = surface_saved(false);
    std::string text = set_text(kTextB);
    std::string first = compare_bool("V001");
    Link(segment + ".Greater", in(flag));
    // Each pair links one step's Out to the next step's In. The run is split in two because the
    // visibility node between them is entered by "Turn On".
    for (auto [from, to] : {std::pair{flag, remote_on}, std::pair{remote_on, sluice_off},
                            std::pair{sluice_off, remote_off}, std::pair{remote_off, quiet},
                            std::pair{quiet, draining}, std::pair{draining, spout}})
      Link(out(from), in(to));
    Link(out(spout), shown + ".Turn On");
    for (auto [from, to] : {std::pair{shown, g1}, std::pair{g1, g4}, std::pair{g4, g3},
                            std::pair{g3, g5}, std::pair{g5, calm}, std::pair{calm, saved},
                            std::pair{saved, text}, std::pair{text, first}})
      Link(out(from), in(to));
    // A later diversion: the second stream and sound at once.
    std::string group2 = obj(kGroups[1], "ObjectGroupToggle");
    std::string sound2 = obj(kSound2, "SaveableAudioEventPlayer");
    std::string g2 = group(2, true, false, group2);
    std::string drain_sound = sound(kSound2, true, sound2);
    std::string later_save = save();
    Link(first + ".True", in(g2));
    Link(out(g2), in(drain_sound));
    Link(out(drain_sound), in(later_save));
    // The first: its cutscene beside a 9 s delay, saved once both have ended.
    std::string mark = set_true("V001");
    std::string scene = cutscene(kDiversionCutscene, 5);
    // Input stays open during this delay, so the selector may settle on segment 0 while it still
    // runs. Branch 2b uses this label to stop it, so 2a has to be declared first.
    diversion_wait = delay(kDiversionDelay, false);
    const std::string& wait = diversion_wait;
    std::string scene_done = set_true("V005");
    std::string wait_done = set_true("V006");
    // Both branches enter this node, and it reads V005 and V006 each time. If the cutscene ends
    // first, V005 is true but V006 still false, and nothing is saved; the end of the delay then
    // sets V006 and the save follows. If the delay is stopped, V006 stays false and this save does
    // not come.
    std::string both = next();
    Node<LogicalAndNode>(both);
    Link("V005", both + ".Bools");
    Link("V006", both + ".Bools");
    std::string both_save = save();
    Link(first + ".False", mark + ".Set True");
    Link(out(mark), in(scene));
    Link(out(mark), in(wait));
    Link(scene + ".Finished", scene_done + ".Set True");
    Link(out(scene_done), in(both));
    // Steps of their own, although they act on the same objects as g2 and drain_sound: those lead
    // to the later diversion's save, while these must lead to V006.
    std::string late_g2 = group(2, true, false, group2);
    std::string late_sound = sound(kSound2, true, sound2);
    Link(wait + ".After Delay", in(late_g2));
    Link(out(late_g2), in(late_sound));
    Link(out(late_sound), wait_done + ".Set True");
    Link(out(wait_done), in(both));
    Link(both + ".Result", in(both_save));
  }
  {
    // 2b: back into the pit.
    std::string flag = record(kFlowVariable, false);
    std::string loadable = method();
    Method<CindralController>(loadable, obj(kController),
                              [](CindralController& controller, const SocketValues& s) {
                                return controller.IsSubLevelLoadable(s.Text(0));
                              })
        .Set("Scene Name", kFirstOtherArea);
    std::string can_load = compare_bool("V011");
    std::string sluice_set = hint_set(obj(kSideB, "HintLink"));
    std::string sluice_on = hint(true, obj(kSideB, "HintLink"));
    std::string g2 = group(2, false, false);
    std::string g3 = group(3, false, false);
    std::string g5 = group(5, false, false);
    std::string plugged = compare_bool("V004");
    // Back before the first diversion's delay ran out: its late stream and sound never come.
    Link(segment + ".Equal", diversion_wait + ".Stop");
    Link(segment + ".Equal", in(flag));
    Link(out(flag), in(loadable));
    // The answer goes through V011 because the compare node reads a variable. The sluice's hint is
    // offered only if the first other area can load; both outcomes meet again at g2, so the water
    // is switched back either way.
    Link(loadable + ".Result", "V011");
    Link(out(loadable), in(can_load));
    Link(can_load + ".True", in(sluice_set));
    Link(out(sluice_set), in(sluice_on));
    Link(out(sluice_on), in(g2));
    Link(can_load + ".False", in(g2));
    Link(out(g2), in(g3));
    Link(out(g3), in(g5));
    Link(out(g5), in(plugged));

    // The plug in: the pit floods, once per scene life from here.
    std::string text_a = set_text(kTextA);
    std::string drain_quiet = sound(kSound2, false);
    std::string selector_off = hint(false, "O008");
    std::string remote_on = remote_hint(true, kSecondOtherArea, kRemoteHint3);
    std::string g4 = group(4, true, false);
    // Checked after the text, sounds, hints and group 4 are set, because those are needed at every
    // return to a plugged pit. Only the cutscene, the record and the face locks depend on V002.
    std::string played = compare_bool("V002");
    std::string again = save();
    std::string mark = set_true("V002");
    std::string scene = cutscene(kPitCutscene, 4);
    std::string flooded = record(kPitVariable, true);
    std::string faces = lock({face(2), face(3), face(1)});
    std::string flood_save = save();
    Link(plugged + ".True", in(text_a));
    for (auto [from, to] :
         {std::pair{text_a, drain_quiet}, std::pair{drain_quiet, selector_off},
          std::pair{selector_off, remote_on}, std::pair{remote_on, g4}, std::pair{g4, played}})
      Link(out(from), in(to));
    Link(played + ".True", in(again));
    // V002 is set before the cutscene starts, so another return of the water while it plays would
    // find it true and would not start it again.
    Link(played + ".False", mark + ".Set True");
    Link(out(mark), in(scene));
    Link(scene + ".Finished", in(flooded));
    Link(out(flooded), in(faces));
    Link(out(faces), in(flood_save));

    // No plug: the water flows into the pit again.
    std::string idle = set_text(kIdleText);
    std::string g1 = group(1, true, false);
    std::string flow_sound = sound(kSound1, true);
    std::string shown = visibility({obj(kPitWater, "VisibilityController")});
    rising = clip(kPitWaterClip, 1.0f, obj(kPitWater));
    std::string flowing = waves(kFlowingWaves);
    std::string saved = surface_saved(true);
    std::string rise_save = save();
    spout_in = clip(kFlowClip, 2.0f, obj(kFlowAnimated));
    const std::string& spout = spout_in;
    std::string drain_quiet2 = sound(kSound2, false);
    Link(plugged + ".False", in(idle));
    Link(out(idle), in(g1));
    Link(out(g1), in(flow_sound));
    Link(out(flow_sound), shown + ".Turn On");
    Link(out(shown), in(rising));
    Link(out(shown), in(spout));
    // The waves, the surface's saved state and the save wait for the water to finish rising, so
    // the save does not come in the middle of the climb.
    Link(rising + ".Finished", in(flowing));
    Link(out(flowing), in(saved));
    Link(out(saved), in(rise_save));
    Link(out(g1), in(drain_quiet2));
  }

  // Chain 3, the plug (receiver 3): placed, it floods the pit when the water flows in.
  {
    // The three name sockets all write V009, the variable the placing node reads, but only "Valid
    // Item Dropped" starts the placing.
    Link("O003.Item Name", "V009");
    Link("O003.Invalid Item Name", "V009");
    Link("O003.Inactive Item Name", "V009");
    std::string placed = place("V009", kItem3, "O003");
    std::string retired = state(0, {"O003"});
    std::string mark = set_true("V004");
    // Decides whether the plug floods the pit now. With kIdleText in V003 the water is flowing in,
    // and Same leads to the flood. After a diversion V003 holds kTextB, so Different offers the
    // selector's hint and saves; the flood then comes from 2b, which finds V004 true.
    std::string idle = next();
    Node<engine::CompareStringNode>(idle).Set("B", kIdleText);
    Link("V003", idle + ".A");
    Link("O003.Valid Item Dropped", in(placed));
    Link(placed + ".Correct", in(retired));
    Link(out(retired), mark + ".Set True");
    Link(out(mark), in(idle));
    // The entry of the comparison, not of the flood itself, so the supply chain, coming in here
    // later, has V003 checked again.
    plug_flood = in(idle);

    std::string hidden = visibility({obj(kPitWater, "VisibilityController")});
    std::string g1 = group(1, false, true);
    std::string g4 = group(4, true, false);
    std::string calm = waves(kCalmWaves);
    std::string quiet = sound(kSound1, false);
    std::string scene = cutscene(kPitCutscene, 4);
    std::string played = set_true("V002");
    std::string flooded = record(kPitVariable, true);
    std::string remote_on = remote_hint(true, kSecondOtherArea, kRemoteHint3);
    std::string faces = lock({face(2), face(3), face(1)});
    std::string done = checkpoint(kReceiver3Checkpoint);
    std::string drain_quiet = sound(kSound2, false);
    Link(idle + ".Same", hidden + ".Turn Off");
    Link(out(hidden), in(g1));
    Link(out(g1), in(g4));
    Link(out(g4), in(calm));
    Link(out(calm), in(quiet));
    // The second sound is stopped on a side branch, while the first sound's stop leads on to the
    // cutscene.
    Link(out(calm), in(drain_quiet));
    Link(out(quiet), in(scene));
    Link(scene + ".Finished", played + ".Set True");
    Link(out(played), in(flooded));
    Link(out(flooded), in(remote_on));
    Link(out(remote_on), in(faces));
    // The checkpoint comes after the cutscene, V002, the record, the remote hint and the locks, so
    // the saved progress includes them. The other chains that set a checkpoint also end with it; a
    // step added to one belongs before it.
    Link(out(faces), in(done));

    std::string selector_set = hint_set(obj(kFlowSelector));
    std::string selector_on = hint(true, obj(kFlowSelector));
    std::string done_diverted = checkpoint(kReceiver3Checkpoint);
    Link(idle + ".Different", in(selector_set));
    Link(out(selector_set), in(selector_on));
    Link(out(selector_on), in(done_diverted));
  }

  // Receiver 1: the hook hung, the camera to face 2, two side items woken.
  {
    Link("O001.Item Name", "V007");
    Link("O001.Invalid Item Name", "V007");
    Link("O001.Inactive Item Name", "V007");
    std::string placed = place("V007", kItem1, obj(kPlaced1));
    std::string retired = state(0, {"O001"});
    std::string locked = lock({face(1)});
    std::string opened = unlock(face(2));
    std::string moved = focus(face(2));
    std::string woken = state(2, {obj(kSideA, "PuzzleItem")});
    std::string woken_b = state(2, {obj(kSideB)});
    std::string done = checkpoint(kReceiver1Checkpoint);
    Link("O001.Valid Item Dropped", in(placed));
    Link(placed + ".Correct", in(retired));
    Link(out(retired), in(locked));
    Link(out(locked), in(opened));
    Link(out(opened), in(moved));
    // The side items are woken once the camera has arrived at face 2, not while it is still
    // moving.
    Link(moved + ".Finished", in(woken));
    Link(out(woken), in(woken_b));
    Link(out(woken_b), in(done));
  }

  // Receiver 2: the wheel placed, the bells woken and puzzle item 3's hint offered.
  {
    Link("O002.Item Name", "V008");
    Link("O002.Invalid Item Name", "V008");
    Link("O002.Inactive Item Name", "V008");
    std::string placed = place("V008", kItem2, obj(kPlaced2));
    std::string retired = state(0, {"O002"});
    // The bells get their state here, but they are activated only after puzzle item 3 is solved,
    // in that chain's listening step.
    std::string woken = state(2, {obj(kSideC, "PuzzleItem"), obj(kCodePuzzle)});
    std::string offered = hint(true, obj(kPuzzle3));
    std::string done = checkpoint(kReceiver2Checkpoint);
    Link("O002.Valid Item Dropped", in(placed));
    Link(placed + ".Correct", in(retired));
    Link(out(retired), in(woken));
    Link(out(woken), in(offered));
    Link(out(offered), in(done));
  }

  // Puzzle item 1: its cover off and the wheel given; once its message is dismissed, face 6
  // and puzzle item 2.
  {
    std::string cover = visibility({obj(kRewardCover)});
    std::string given = next();
    Node<AddToInventoryNode>(given)
        .Set("Target", VariantList{kItem2})
        .Set("Suppress Message", false);
    std::string locked = lock({face(8)});
    std::string opened = unlock(face(6));
    std::string moved = focus(face(6));
    std::string woken = state(2, {obj(kPuzzle2)});
    // The item given above is the one receiver 2 expects, so its hint is offered once the player
    // can have it.
    std::string offered = hint(true, obj(kReceiver2));
    std::string done = checkpoint(kPuzzle1Checkpoint);
    Link("O004.On Solved", cover + ".Turn Off");
    Link(out(cover), in(given));
    // Waiting for the dismissal keeps the camera from moving to face 6 while the item's message is
    // still open.
    Link(given + ".On Dismissed", in(locked));
    Link(out(locked), in(opened));
    Link(out(opened), in(moved));
    Link(moved + ".Finished", in(woken));
    Link(out(woken), in(offered));
    Link(out(offered), in(done));
  }

  // Puzzle item 2: the camera to face 7.
  {
    std::string locked = lock({face(6)});
    std::string opened = unlock(face(7));
    std::string moved = focus(face(7), 1.2f);
    std::string done = checkpoint(kPuzzle2Checkpoint);
    Link("O005.On Solved", in(locked));
    Link(out(locked), in(opened));
    Link(out(opened), in(moved));
    Link(moved + ".Finished", in(done));
  }

  // Puzzle item 3: hidden; after 0.2 s the camera to face 9, after 0.4 s the drawer half open
  // and the bells listening.
  {
    std::string hidden = visibility({"O006"});
    first_reveal = delay(kRevealDelay, true);
    second_reveal = delay(kRevealDelay, true);
    const std::string& first = first_reveal;
    const std::string& second = second_reveal;
    half_open = clip(kRewardClip1, 1.0f, obj(kRewardAnimated, "Animation"));
    std::string listening = method();
    Method<PuzzleItemBells>(listening, obj(kCodePuzzle),
                            [](PuzzleItemBells& bells, const SocketValues&) { bells.Activate(); });
    std::string bells_hint = hint(true, obj(kCodePuzzle));
    std::string pulls_hint = hint(true, obj(kHintObject));
    std::string done = checkpoint(kPuzzle3Checkpoint);
    std::string face9 = face(9);
    std::string locked = lock({face9});
    std::string opened = unlock(face9);
    std::string moved = focus(face9);
    Link("O006.On Solved", hidden + ".Turn Off");
    Link(out(hidden), in(first));
    // The second delay starts when the first ends, so the waits add up: 0.2 + 0.2 = 0.4 s. The
    // camera branch leaves after the first one, and the checkpoint, on the other branch, does not
    // wait for the camera.
    Link(first + ".After Delay", in(second));
    Link(first + ".After Delay", in(locked));
    Link(second + ".After Delay", in(half_open));
    Link(out(half_open), in(listening));
    Link(out(listening), in(bells_hint));
    Link(out(bells_hint), in(pulls_hint));
    Link(out(pulls_hint), in(done));
    Link(out(locked), in(opened));
    Link(out(opened), in(moved));
  }

  // The bells: the drawer open under blocked input, then face 10 and the second pickup.
  {
    // The only clip that blocks input. Its end starts the lock of face 9 and the move to face 10,
    // so the player cannot act before the drawer is fully open.
    open = clip(kRewardClip2, 1.0f, obj(kRewardAnimated), 0, true);
    const std::string& drawer = open;
    std::string locked = lock({face(9)});
    std::string opened = unlock(face(10));
    std::string moved = focus(face(10));
    std::string woken = state(2, {obj(kPickup2)});
    // Withdraws the hint that puzzle item 3's chain offered on the same object.
    std::string pulls_hint = hint(false, obj(kHintObject));
    std::string done = checkpoint(kCodeCheckpoint);
    Link("O007.On Solved", in(drawer));
    Link(drawer + ".Finished", in(locked));
    Link(out(locked), in(opened));
    Link(out(opened), in(moved));
    Link(moved + ".Finished", in(woken));
    Link(out(woken), in(pulls_hint));
    Link(out(pulls_hint), in(done));
  }

  // The pickups' messages dismissed.
  Link("O009.On Message Dimissed", in(checkpoint(kPickup1Checkpoint)));
  {
    std::string remote_on = remote_hint(true, kFirstOtherArea, kRemoteHint1);
    Link("O010.On Message Dimissed", in(remote_on));
    Link(out(remote_on), in(checkpoint(kPickup2Checkpoint)));
  }

  // The supply's first run: the dry pit now fills; a plug already in floods it.
  {
    std::string dry = next();
    Node<engine::CompareStringNode>(dry).Set("B", kDryText);
    Link("V003", dry + ".A");
    std::string idle = set_text(kIdleText);
    std::string plugged = compare_bool("V004");
    Link(supply_end, in(dry));
    // Same fires only while V003 still has its starting text, so a later run of the supply changes
    // neither the text nor the plug's state.
    Link(dry + ".Same", in(idle));
    Link(out(idle), in(plugged));
    // A plug placed on the dry pit took the Different way out, since V003 was not kIdleText. The
    // step before has now set that text, so the same comparison, entered again, leaves by Same and
    // floods the pit.
    Link(plugged + ".True", plug_flood);
  }

  // Names every clip and delay declared above, in a fixed order that is not the order of
  // declaration. A new clip or delay needs a place here to be driven each frame.
  UpdateOrder({sway, half_open, open, rising, draining, spout_in, spout_away, diversion_wait,
               first_reveal, second_reveal});
}

// Each component builds a graph of its own, so variables such as V003 are not shared between
// components. The unique_ptr passes ownership to the base class.
KIT_WaterPitComponent::KIT_WaterPitComponent()
    : engine::GraphComponent(std::make_unique<KIT_WaterPit>()) {}

}  // namespace cindral::levels
