#pragma once

// Reading a declared graph's structure dump in the tests: a section's indented lines, a line by
// its start, the node classes with their labels, the bindings.
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace cindral::levels::testing {

class StructureDump {
 public:
  StructureDump() = default;
  explicit StructureDump(const std::string& dump) {
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) lines_.push_back(line);
  }

  // The lines under a head ("nodes 90"), without their indent.
  std::vector<std::string> Section(const std::string& head) const {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : lines_) {
      if (line.rfind(head + " ", 0) == 0) {
        in = true;
        continue;
      }
      if (in && line.rfind("  ", 0) != 0) break;
      if (in) out.push_back(line.substr(2));
    }
    return out;
  }
  std::string Line(const std::string& starts) const {
    for (const std::string& line : lines_)
      if (line.rfind(starts, 0) == 0) return line;
    return std::string();
  }
  // Class name to its labels as listed ("Part1Place Part2Place").
  std::map<std::string, std::string> NodeClasses() const {
    std::map<std::string, std::string> out;
    for (const std::string& line : Section("nodes")) {
      std::size_t x = line.find(" x");
      std::size_t colon = line.find(": ");
      out[line.substr(0, x)] = line.substr(colon + 2);
    }
    return out;
  }
  // The bindings' labels in order, with what each line says after the label.
  std::vector<std::pair<std::string, std::string>> Bindings() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& line : Section("bindings")) {
      std::size_t space = line.find(' ');
      out.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
    return out;
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace cindral::levels::testing
