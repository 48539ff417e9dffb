#include "OfxLibrary.h"

#include <dlfcn.h>

#include <string>

namespace penwick {
namespace {

constexpr const char* kLibrary = "libofx.so.7";

// Looks `name` up into `where`; false, with the reason, when it is missing.
template <typename T>
bool Find(void* handle, const char* name, T& where, std::string& error) {
  where = reinterpret_cast<T>(::dlsym(handle, name));  // NOLINT: dlsym gives a void*
  if (where) return true;
  if (error.empty()) error = std::string("The OFX library lacks ") + name;
  return false;
}

Result<const OfxLibrary*> Load() {
  void* handle = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    return Failure{why ? why : kLibrary};
  }
  static OfxLibrary library;
  std::string error;
  Find(handle, "libofx_get_new_context", library.GetNewContext, error);
  Find(handle, "libofx_free_context", library.FreeContext, error);
  Find(handle, "ofx_set_transaction_cb", library.SetTransactionCb, error);
  Find(handle, "ofx_set_statement_cb", library.SetStatementCb, error);
  Find(handle, "libofx_proc_file", library.ProcFile, error);
  Find(handle, "ofx_PARSER_msg", library.ParserMsg, error);
  constexpr const char* kDebug[] = {"ofx_DEBUG_msg",  "ofx_DEBUG1_msg", "ofx_DEBUG2_msg",
                                    "ofx_DEBUG3_msg", "ofx_DEBUG4_msg", "ofx_DEBUG5_msg"};
  for (int i = 0; i < 6; ++i) Find(handle, kDebug[i], library.DebugMsgs[i], error);
  Find(handle, "ofx_STATUS_msg", library.StatusMsg, error);
  Find(handle, "ofx_INFO_msg", library.InfoMsg, error);
  Find(handle, "ofx_WARNING_msg", library.WarningMsg, error);
  Find(handle, "ofx_ERROR_msg", library.ErrorMsg, error);
  Find(handle, "ofx_show_position", library.ShowPosition, error);
  // Kept loaded even when it lacks a name: unloading may run code of it never meant to run.
  if (!error.empty()) return Failure{error};
  return &library;
}

}  // namespace

Result<const OfxLibrary*> LoadOfxLibrary() {
  static const Result<const OfxLibrary*> kLoaded = Load();
  return kLoaded;
}

}  // namespace penwick
