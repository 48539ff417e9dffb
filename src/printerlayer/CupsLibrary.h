#pragma once
// Whether libcups could be loaded (it is loaded on the first call, not at
// start). Every way into printing asks this before it calls the library.

#include <string>

namespace printer {

// False, with the loader's words in `why`, when the library is missing.
bool CupsLibraryLoaded(std::string& why);

}  // namespace printer
