#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/XmlSerializer.h"
#include "game/frontend/XmlDataStoreBase.h"

namespace cindral {

// One object of T (a registered plain struct, see engine::XmlSerializer) cached in the
// persistent data folder and refreshed from a server through signed downloads (see
// XmlDataStoreBase). Data is none until loaded or set.
template <class T>
class XmlDataStore : public XmlDataStoreBase {
 public:
  XmlDataStore() = default;
  explicit XmlDataStore(T data) : data_(std::move(data)) {}

  // Null while there is none.
  const T* Data() const { return data_ ? &*data_ : nullptr; }
  T* Data() { return data_ ? &*data_ : nullptr; }
  void SetData(T data) { data_ = std::move(data); }

 protected:
  bool ReadData(std::string_view xml, std::string& error) override {
    T value{};
    if (!engine::XmlSerializer::Deserialize(xml, value, &error)) return false;
    data_ = std::move(value);
    return true;
  }
  bool HasData() const override { return data_.has_value(); }
  std::string WriteData() const override { return engine::XmlSerializer::Serialize(*data_); }
  void ResetData() override { data_ = T{}; }

 private:
  std::optional<T> data_;
};

}  // namespace cindral
