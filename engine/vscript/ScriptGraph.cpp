/*
 * Runs the lifecycle of a script graph and turns its constructor's declarations into table
 * entries. Declaring calls create the table when first needed and also record raw pointers to the
 * nodes and bindings in declaration order; the lifecycle methods walk those lists in that order.
 * OnStart looks up scene objects by name, while OnEnable only resyncs those already known. The
 * registered_ flag links the passes: while it is false, lookups and copies are done
 * unconditionally, and it turns true only after a pass is complete. Frame work is split between
 * nodes added by hand, the table, and driven nodes.
 */
#include "engine/vscript/ScriptGraph.h"

#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSearch.h"
#include "engine/vscript/GraphEventsNode.h"
#include "engine/vscript/ScriptRuntime.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the lookup may be set or read during the
// start-up of other static objects.
NameLookup& DefaultLookup() {
  static NameLookup lookup;
  return lookup;
}

enum GraphEventKind { kEnable, kDisable, kDestroy };

}  // namespace

// find_ captures this graph's address, so it is valid only while the graph stays where it was
// constructed.
ScriptGraph::ScriptGraph() : find_([this](const std::string& name) { return FindNamed(name); }) {}

ScriptGraph::~ScriptGraph() = default;

std::string ScriptGraph::GraphName() const { return ShortClassName(typeid(*this)); }

// FindNamed reads the default at each call, so a change also reaches graphs that already exist,
// except those with a lookup of their own.
void ScriptGraph::SetDefaultNameLookup(NameLookup lookup) { DefaultLookup() = std::move(lookup); }

// Nested graphs get their copies first, because the last line moves the lookup away.
void ScriptGraph::SetNameLookup(NameLookup lookup) {
  for (ScriptGraph* nested : nested_) nested->SetNameLookup(lookup);
  lookup_ = std::move(lookup);
}

// Asks exactly one source: the graph's own lookup, else the default, else GameObject::Find. A miss
// there is final and does not fall through to the next source.
GameObject* ScriptGraph::FindNamed(const std::string& name) const {
  GameObject* found = nullptr;
  if (lookup_) {
    found = lookup_(name);
  } else if (const NameLookup& fallback = DefaultLookup()) {
    found = fallback(name);
  } else {
    found = GameObject::Find(name);
  }
  // With several scenes loaded a name may be in more than one: the graph's own scene's object
  // is the one it was written against. The lookup is asked first, so the usual case (found in
  // the graph's scene, or found nowhere) costs no scene search.
  GameObject* owner = Owner();
  Scene* own = owner != nullptr ? owner->GetScene() : nullptr;
  if (found == nullptr || own == nullptr || found->GetScene() == own) return found;
  // The object found lies in another scene. One of the same name in the owner's scene wins; if
  // there is none, the first find stands.
  if (GameObject* mine = FindInScene(own, name)) return mine;
  return found;
}

// Goes one step past the last binding, so that lists and the shared pass declared after all
// bindings still get their turn. With two bindings and shared_pass_at_ at 2, the shared events are
// subscribed in the third round, after both bindings. Within a round the order is shared events,
// lists, then the binding.
void ScriptGraph::HookUpScene() {
  for (size_t i = 0; i <= bindings_.size(); ++i) {
    if (static_cast<int>(i) == shared_pass_at_) SubscribeSharedEvents();
    LookUpLists(i);
    if (i == bindings_.size()) break;
    bindings_[i]->Lookup(find_, registered_);
    bindings_[i]->Resync(registered_);
  }
  if (table_) table_->ReportUnfound();
}

// Keeps the shared pass at the same place among the bindings as HookUpScene does, but leaves out
// names and bound lists.
void ScriptGraph::ResyncScene() {
  for (size_t i = 0; i <= bindings_.size(); ++i) {
    if (static_cast<int>(i) == shared_pass_at_) SubscribeSharedEvents();
    if (i == bindings_.size()) break;
    bindings_[i]->Resync(registered_);
  }
}

// Fills the lists declared just before binding number at. An element that already holds an object
// is kept if the graph is registered; otherwise every element is looked up again. The table exists
// whenever lists_ has entries, because BindList creates it.
void ScriptGraph::LookUpLists(size_t at) {
  for (const auto& [index, place] : lists_) {
    if (place != at) continue;
    GraphTable::Variable& variable = table_->VariableAt(index);
    VariantList* elements = variable.value.AsList();
    if (elements == nullptr) continue;
    // Both sizes are checked because the value is an ordinary variable, whose list may no longer
    // have one element per name.
    for (size_t k = 0; k < elements->size() && k < variable.looked_up.size(); ++k) {
      Variant& element = (*elements)[k];
      if (element.AsObject() == nullptr || !registered_)
        element = Variant(static_cast<Object*>(FindNamed(variable.looked_up[k])));
    }
  }
}

void ScriptGraph::SubscribeSharedEvents() {
  for (BoundObjectBase* holder : shared_) holder->RefreshShared(find_, registered_);
}

void ScriptGraph::UnsubscribeScene() {
  for (BoundObjectBase* variable : bindings_) variable->Unsubscribe();
  for (BoundObjectBase* holder : shared_) holder->Unsubscribe();
}

void ScriptGraph::SetOwner(GameObject* owner) {
  GraphLogic::SetOwner(owner);
  for (GraphLogic* node : nodes_) node->SetOwner(owner);
}

// Rebuilds the list from nodes_ and managed_, which run in parallel. Without the filter a declared
// node would be updated twice a frame, here and by the table.
void ScriptGraph::ListHandUpdated() {
  // Only nodes added by hand get their OnUpdate from here; declared ones are the table's.
  hand_updated_.clear();
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (!managed_[i]) hand_updated_.push_back(nodes_[i]);
  hand_updated_listed_ = true;
}

void ScriptGraph::OnAwake() {
  ListHandUpdated();
  for (GraphLogic* node : nodes_) node->OnAwake();
  if (table_) table_->Resolve();
  // Subscribed last, so the graph's node-event handlers do not hear events raised during the
  // nodes' OnAwake.
  node_events_.Subscribe();
}

// registered_ is set after the hook-up, so that pass still sees the earlier value, and before the
// nodes' OnStart, which can then count on the subscriptions.
void ScriptGraph::OnStart() {
  HookUpScene();
  registered_ = true;
  for (GraphLogic* node : nodes_) node->OnStart();
}

void ScriptGraph::OnEnable() {
  ResyncScene();
  registered_ = true;
  RaiseGraphEvents(kEnable);
  for (GraphLogic* node : nodes_) node->OnEnable();
}

// Disable events and the nodes' OnDisable come first, while scene subscriptions are still in
// force. Clearing registered_ makes the next OnEnable resync everything unconditionally.
void ScriptGraph::OnDisable() {
  RaiseGraphEvents(kDisable);
  for (GraphLogic* node : nodes_) node->OnDisable();
  UnsubscribeScene();
  registered_ = false;
}

void ScriptGraph::OnUpdate() {
  // Runs every frame, so a shared source that was missing is picked up once it appears, before any
  // node is updated.
  SubscribeSharedEvents();
  // Covers a graph that is updated without its OnAwake having built the list.
  if (!hand_updated_listed_) ListHandUpdated();
  for (GraphLogic* node : hand_updated_) node->OnUpdate();
  if (table_) table_->AdvanceFrame();
  for (DrivenNode* node : driven_) node->Advance();
}

void ScriptGraph::OnDestroy() {
  RaiseGraphEvents(kDestroy);
  for (GraphLogic* node : nodes_) node->OnDestroy();
  // Removed last, so handlers still hear what nodes raise in their OnDestroy.
  node_events_.Unsubscribe();
}

void ScriptGraph::RaiseGraphEvents(int which) {
  if (!table_) return;
  for (GraphEventsNode* node : table_->GraphEvents()) {
    if (which == kEnable) node->RaiseEnable();
    if (which == kDisable) node->RaiseDisable();
    if (which == kDestroy) node->RaiseDestroy();
  }
}

// A table exists only once something has been declared; elsewhere a null table_ means the graph is
// written by hand.
GraphTable& ScriptGraph::EnsureTable() {
  if (!table_) table_ = std::make_unique<GraphTable>(*this);
  return *table_;
}

bool ScriptGraph::RunExternalInput(const std::string& name, const std::vector<Variant>& params) {
  if (table_ && table_->RunExternalInput(name, params)) return true;
  ScriptRuntime::Log(Str("Graph '", GraphName(), "' has no external input '", name, "'"),
                     ScriptRuntime::kError);
  return false;
}

Event<EventArgs>* ScriptGraph::ExternalOutputEvent(const std::string& name) {
  return table_ ? table_->FindExternalOutput(name) : nullptr;
}

// The result points into the table and is not a copy, so it must not outlive the graph.
const Variant* ScriptGraph::VariableValue(const std::string& name) const {
  if (!table_) return nullptr;
  GraphTable::Variable* variable = table_->FindVariable(name);
  return variable != nullptr ? &variable->value : nullptr;
}

// Writes through the table's WriteVariable instead of assigning the value. False means there is no
// table, no such variable, or a write the table turned down.
bool ScriptGraph::SetVariableValue(const std::string& name, const Variant& value) {
  if (!table_) return false;
  GraphTable::Variable* variable = table_->FindVariable(name);
  return variable != nullptr && table_->WriteVariable(*variable, value);
}

std::string ScriptGraph::DescribeStructure() {
  if (!table_) return Str("graph ", GraphName(), " (not declared)\n");
  // Resolved here too, so that a graph can be described before its OnAwake.
  table_->Resolve();
  return table_->Describe();
}

// nodes_ and managed_ must grow together, since ListHandUpdated reads them by the same index. For
// a nested graph both arguments are the same object.
void ScriptGraph::AddManaged(GraphLogic* node, ScriptGraph* nested) {
  if (node == nullptr) return;
  nodes_.push_back(node);
  managed_.push_back(true);
  if (nested != nullptr) nested_.push_back(nested);
}

// The binding must be declared before the method step that names it; otherwise this logs an error
// and the step gets null.
BoundObjectBase* ScriptGraph::FindBindingObject(const std::string& label) {
  GraphTable::Binding* binding = EnsureTable().FindBinding(label);
  if (binding == nullptr) {
    ScriptRuntime::Log(Str("Graph '", GraphName(), "': no binding '", label, "'"),
                       ScriptRuntime::kError);
    return nullptr;
  }
  return binding->object.get();
}

void ScriptGraph::AddProperty(GraphTable::Property property, const std::string& binding) {
  GraphTable& table = EnsureTable();
  // Turns the label into an index. With a repeated label the last match wins, and a property with
  // an unknown binding is logged but still added.
  for (size_t i = 0; i < table.Bindings().size(); ++i)
    if (table.Bindings()[i].label == binding) property.binding = static_cast<int>(i);
  if (property.binding < 0)
    ScriptRuntime::Log(Str("Graph '", GraphName(), "': property '", property.label,
                           "' names no binding '", binding, "'"),
                       ScriptRuntime::kError);
  table.AddProperty(std::move(property));
}

ScriptGraph::VariableDecl ScriptGraph::Var(std::string label, Variant initial) {
  int index = EnsureTable().AddVariable(std::move(label), std::move(initial));
  // The handle holds an index, not a pointer to the variable, so it stays usable as more variables
  // are declared.
  return VariableDecl(*table_, index);
}

ScriptGraph::VariableDecl& ScriptGraph::VariableDecl::Expose(std::string name) {
  table_.VariableAt(index_).exposed = std::move(name);
  return *this;
}

ScriptGraph::BindingDecl ScriptGraph::Bind(std::string label, std::string object_name) {
  auto object = std::make_unique<BoundObject<>>(std::move(object_name));
  // The raw pointer is taken before ownership moves to the table. Its position in bindings_ sets
  // the order of lookup at start.
  bindings_.push_back(object.get());
  int index = EnsureTable().AddBinding(std::move(label), std::move(object));
  return BindingDecl(*table_, index);
}

ScriptGraph::VariableDecl ScriptGraph::BindList(std::string label, std::vector<std::string> names) {
  // The list is sized from names before names is moved from on the next line.
  int index = EnsureTable().AddVariable(std::move(label), VariantList(names.size()));
  table_->VariableAt(index).looked_up = std::move(names);
  // Stores how many bindings precede the list. Declared after two bindings, it gets 2 and is
  // looked up just before the third.
  lists_.emplace_back(index, bindings_.size());
  return VariableDecl(*table_, index);
}

ScriptGraph::VariableDecl& ScriptGraph::VariableDecl::Kind(std::string kind) {
  table_.VariableAt(index_).object_kind = std::move(kind);
  return *this;
}

ScriptGraph::BindingDecl ScriptGraph::Bind(std::string label, BindToScriptMaster) {
  auto object = std::make_unique<BoundObject<>>(kScriptMasterObject);
  bindings_.push_back(object.get());
  int index = EnsureTable().AddBinding(std::move(label), std::move(object));
  return BindingDecl(*table_, index);
}

ScriptGraph::BindingDecl ScriptGraph::BindUnnamed(std::string label) {
  auto object = std::make_unique<BoundObject<>>();
  // It joins bindings_ even without a name, so it is resynced and unsubscribed with the others.
  bindings_.push_back(object.get());
  int index = EnsureTable().AddBinding(std::move(label), std::move(object));
  return BindingDecl(*table_, index);
}

ScriptGraph::BindingDecl ScriptGraph::BindShared(std::string label, BindToScriptMaster) {
  auto object = std::make_unique<BoundObject<>>(kScriptMasterObject);
  // Kept in shared_ and not in bindings_, so it is refreshed every frame and does not count
  // towards the places of lists or of the shared pass.
  shared_.push_back(object.get());
  int index = EnsureTable().AddBinding(std::move(label), std::move(object));
  table_->BindingAt(index).shared = true;
  return BindingDecl(*table_, index);
}

ScriptGraph::BindingDecl ScriptGraph::BindShared(std::string label, std::string object_name) {
  auto object = std::make_unique<BoundObject<>>(std::move(object_name));
  shared_.push_back(object.get());
  int index = EnsureTable().AddBinding(std::move(label), std::move(object));
  table_->BindingAt(index).shared = true;
  return BindingDecl(*table_, index);
}

GraphTable::Binding& ScriptGraph::BindingDecl::Get() { return table_.BindingAt(index_); }

// Marks the wanted events by index and then collects the marks, so the adapter's order holds
// whatever order the names came in. Of three events, asking for the third and then the first marks
// 2 and 0 and stores 0, 2. A null only marks them all. A second call on the same binding replaces
// the earlier choice.
ScriptGraph::BindingDecl& ScriptGraph::BindingDecl::Hear(
    const NodeAdapterBase& adapter, const std::initializer_list<std::string_view>* only) {
  GraphTable::Binding& b = Get();
  b.events = &adapter;
  // A kind set earlier is kept; a later call to Kind overwrites this one.
  if (b.kind.empty()) b.kind = adapter.ClassName();
  std::vector<bool> heard(adapter.Events().size(), only == nullptr);
  if (only != nullptr) {
    for (std::string_view name : *only) {
      int event = adapter.FindEvent(std::string(name));
      if (event < 0) {
        table_.Fail(Str("binding '", b.label, "' hears no event '", name, "' of ",
                        adapter.ClassName()));
        continue;
      }
      heard[static_cast<size_t>(event)] = true;
    }
  }
  b.heard.clear();
  for (size_t e = 0; e < heard.size(); ++e)
    if (heard[e]) b.heard.push_back(static_cast<int>(e));
  return *this;
}

ScriptGraph::BindingDecl& ScriptGraph::BindingDecl::Kind(std::string kind) {
  Get().kind = std::move(kind);
  return *this;
}

ScriptGraph::BindingDecl& ScriptGraph::BindingDecl::AlsoKind(std::string kind) {
  Get().also.push_back(std::move(kind));
  return *this;
}

ScriptGraph::BindingDecl& ScriptGraph::BindingDecl::Parent(std::string parent) {
  Get().parent = std::move(parent);
  return *this;
}

ScriptGraph::BindingDecl& ScriptGraph::BindingDecl::InAnotherScene() {
  Get().elsewhere = true;
  return *this;
}

ScriptGraph::NodeDecl& ScriptGraph::NodeDecl::Set(const std::string& socket, Variant value) {
  table_.SetConstant(index_, socket, std::move(value));
  return *this;
}

ScriptGraph::NodeDecl& ScriptGraph::NodeDecl::Needs(const std::string& socket) {
  table_.AddNeed(index_, socket);
  return *this;
}

// Registered twice: the table can link to the graph by label, and the node lists pass it the owner
// and lifecycle calls.
void ScriptGraph::Nest(std::string label, ScriptGraph& nested) {
  EnsureTable().AddNested(std::move(label), nested);
  AddManaged(&nested, &nested);
}

void ScriptGraph::ExternalInput(std::string label, std::string name,
                                std::vector<std::string> params) {
  EnsureTable().AddExternalInput(std::move(label), std::move(name), std::move(params));
}

void ScriptGraph::ExternalOutput(std::string label, std::string name) {
  EnsureTable().AddExternalOutput(std::move(label), std::move(name));
}

void ScriptGraph::ExternalInput(std::string label, std::string name,
                                std::vector<std::string> params, GraphTable::Entry entry) {
  EnsureTable().AddExternalInput(std::move(label), std::move(name), std::move(params),
                                 std::move(entry));
}

void ScriptGraph::ExternalOutput(std::string label, std::string name, Event<EventArgs>& event) {
  EnsureTable().AddExternalOutput(std::move(label), std::move(name), &event);
}

void ScriptGraph::Link(std::string from, std::string to) {
  EnsureTable().AddLink(std::move(from), std::move(to));
}

void ScriptGraph::GateOnce(std::string trigger, std::string flag) {
  EnsureTable().AddGate(std::move(trigger), std::move(flag));
}

void ScriptGraph::NoReentry(std::string trigger) { EnsureTable().AddNoReentry(std::move(trigger)); }

// Finds the step by label in the table, so it must be called after the Method that declares it.
void ScriptGraph::MethodReportsSkips(const std::string& label) {
  if (auto* step = NodeAs<MethodStepNode>(label)) {
    step->SetReportsSkips(true);
    return;
  }
  ScriptRuntime::Log(Str("Graph '", GraphName(), "': no method step '", label, "'"),
                     ScriptRuntime::kError);
}

void ScriptGraph::UpdateOrder(std::vector<std::string> labels) {
  EnsureTable().SetUpdateOrder(std::move(labels));
}

}  // namespace engine
