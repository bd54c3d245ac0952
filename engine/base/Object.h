#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

class TypeInfo;

// The readable name of a C++ type ("engine::GameObject").
std::string DemangledName(const std::type_info& type);

namespace detail {
// Shared by an object and every Ref to it; outlives the object so a Ref can tell it is gone.
struct ObjectLife {
  bool alive = true;
};
}  // namespace detail

// Base of every scene object, component and asset: a name, an instance id and a destroyed
// flag. Objects are never copied; Instantiate makes new ones through the type registry.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  int InstanceId() const { return instance_id_; }

  // True once destruction has taken effect; every Ref to the object then reads null.
  bool IsDestroyed() const { return !life_->alive; }

  // The registered type of the object's dynamic class, or null when it was never registered.
  const TypeInfo* Type() const;
  // The registered type name, or the C++ name when unregistered.
  std::string TypeName() const;

  const std::shared_ptr<detail::ObjectLife>& Life() const { return life_; }

 protected:
  // Called when destruction takes effect (before the memory goes).
  void MarkDestroyed() { life_->alive = false; }

 private:
  friend class World;  // carries out Destroy

  std::string name_;
  int instance_id_;
  std::shared_ptr<detail::ObjectLife> life_;
  mutable const TypeInfo* type_ = nullptr;
  mutable bool type_looked_up_ = false;
};

// Makes a T where its concrete type is known. A class may declare
//   template <class U> static void AfterMake(U& made);
// to learn it (Behaviour reads which per-frame callbacks U overrides); the type registry's
// factories and AddComponent<T> make objects through here.
template <class T, class... Args>
std::unique_ptr<T> MakeObject(Args&&... args) {
  auto made = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
  if constexpr (requires(T& t) { T::template AfterMake<T>(t); }) T::template AfterMake<T>(*made);
  return made;
}

}  // namespace engine
