#pragma once
// libofx, loaded on the first statement read rather than at start: it brings
// OpenSP, some 1.5 MiB resident before the first window on every start. Every
// function and setting the reader uses is looked up at load; a library that
// lacks one is not used at all.

#include <libofx/libofx.h>

#include "core/Result.h"

namespace penwick {

struct OfxLibrary {
  LibofxContextPtr (*GetNewContext)() = nullptr;
  int (*FreeContext)(LibofxContextPtr) = nullptr;
  void (*SetTransactionCb)(LibofxContextPtr, LibofxProcTransactionCallback, void*) = nullptr;
  void (*SetStatementCb)(LibofxContextPtr, LibofxProcStatementCallback, void*) = nullptr;
  int (*ProcFile)(LibofxContextPtr, const char*, enum LibofxFileFormat) = nullptr;
  // The library's console settings (ofx_PARSER_msg and the rest).
  int* ParserMsg = nullptr;
  int* DebugMsgs[6] = {};  // ofx_DEBUG_msg, ofx_DEBUG1_msg ... ofx_DEBUG5_msg
  int* StatusMsg = nullptr;
  int* InfoMsg = nullptr;
  int* WarningMsg = nullptr;
  int* ErrorMsg = nullptr;
  int* ShowPosition = nullptr;
};

// Loads the library once; the reason when it is missing or lacks a name we use.
[[nodiscard]] Result<const OfxLibrary*> LoadOfxLibrary();

}  // namespace penwick
