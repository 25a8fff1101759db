// Paths and names are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace Hox {

// Appends the names of the folder's entries that have the extension, in exactly that letter case.
// Only if the list is then empty is the whole tree searched, without following links. Any error,
// an unreadable folder included, ends the search with what was found.
void FindFilesByExtension(std::vector<std::string>& names, const std::string& directory,
                          const std::string& extension) noexcept;

}  // namespace Hox
