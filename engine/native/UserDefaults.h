#pragma once

#include <string>

namespace engine {

// Stand-in for the platform's standard user defaults: values by key, kept in
// "UserDefaults.json" in the persistent data folder, read when first needed in a World and
// written whole (atomically) by Synchronize. A damaged file is logged, set aside as
// ".damaged" at the next write, and the defaults start empty. Main thread.
class UserDefaults {
 public:
  UserDefaults() = delete;

  static constexpr const char* kFileName = "UserDefaults.json";

  // Absent keys read as false, 0 and empty.
  static bool GetBool(const std::string& key);
  static int GetInt(const std::string& key);
  static std::string GetString(const std::string& key);
  static bool HasKey(const std::string& key);
  static void SetBool(const std::string& key, bool value);
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, std::string value);
  static void RemoveObject(const std::string& key);
  // Writes the values to the file; false (logged) when it could not.
  static bool Synchronize();
};

}  // namespace engine
