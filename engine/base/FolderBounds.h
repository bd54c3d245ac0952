#pragma once

#include <string>

namespace engine {

// The check every reader of a file that content names makes: a name that is safe as text (see
// FileUtil::IsSafeRelativePath) can still lead out of the content through a symbolic link.

// Whether the path, its symbolic links followed, lies inside the folder (its links followed
// too). A missing last part is taken as it is written.
bool IsInsideFolder(const std::string& path, const std::string& folder);

// Empty when IsInsideFolder holds; else why not, naming the symbolic link that leads out ("the
// symbolic link 'a/b' leads out of 'a', to '/elsewhere'"), or, when no link below the folder is
// to blame, that the path lies outside it: a refusal names what to mend.
std::string WhyOutsideFolder(const std::string& path, const std::string& folder);

}  // namespace engine
