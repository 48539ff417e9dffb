#pragma once
// Whether libcups could be loaded (it is loaded on the first call, not at
// start) with every function the printer layer calls. Every way into printing
// asks this before it calls the library.

#include <string>
#include <vector>

namespace printer {

// False, with the reason in `why`, when the library is missing or lacks a
// function we call ("The printing library lacks cupsDoRequest").
[[nodiscard]] bool CupsLibraryLoaded(std::string& why);

// The names of the functions we call, in the order they are looked up.
std::vector<std::string> CupsFunctionNames();

// Loads the library once; each forwarded call does so first.
void LoadCupsLibrary();

// Registers one forwarded function's pointer to be filled at load.
struct FunctionSlot {
  FunctionSlot(const char* name, void** function);
};

}  // namespace printer
