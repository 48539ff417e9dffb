// libcups, loaded on first use rather than at start: it brings some twenty
// libraries of its own (TLS, Kerberos, service discovery), whose loading would
// otherwise come before the first window on every start. The functions the
// printer layer calls are defined here, with the headers' own signatures, and
// forward to the library. Every one of them is looked up when the library is
// loaded: a library that lacks one is not used at all (CupsLibraryLoaded says
// which it lacks), so no call can find a function missing halfway through a
// job. A call made without the library returns an empty result.
#include "CupsLibrary.h"

#include <cups/cups.h>
#include <cups/pwg.h>
#include <dlfcn.h>

#include <type_traits>
#include <vector>

namespace printer {

// What a forwarded call gives without the library: nothing, 0 or nullptr.
template <typename T>
T Empty() {
  // Value initialization gives 0 for numbers and statuses and nullptr for pointers; for void the
  // function simply ends. A zero status is not an error: ipp_status_t 0 is IPP_STATUS_OK, so
  // callers cannot tell a missing library from the result alone and have to ask CupsLibraryLoaded
  // beforehand.
  if constexpr (!std::is_void_v<T>) return T{};
}

namespace {

// The runtime name with its ABI number, which is present without the development package. It has
// no slash, so the dynamic loader searches its usual directories for it.
constexpr const char* kLibrary = "libcups.so.2";

// Ties a symbol's name to the pointer variable its forwarder calls through. Neither is copied or
// owned: both must live as long as the program, as the string literals and namespace-scope
// variables made by FORWARD do.
struct Slot {
  const char* Name;
  void** Function;
};

// Filled while the program's statics are made, before any call.
std::vector<Slot>& Slots() {
  // A static inside the function is constructed at the first call, so a FunctionSlot constructor
  // finds the vector ready whatever order the program's statics are made in. At namespace scope it
  // could still be unconstructed when a slot of another source file registers itself.
  static std::vector<Slot> all;
  return all;
}

// The outcome of the one load attempt. Either Handle is set and Error is empty, or Handle is null
// and Error holds the reason.
struct Library {
  void* Handle = nullptr;
  std::string Error;
};

// Works as all or nothing: it ends with every registered pointer filled, or with all of them null
// and the reason in Error.
Library Load() {
  Library result;
  // RTLD_NOW resolves the library's own undefined symbols here, so a broken installation fails at
  // the load and not at some later call. RTLD_LOCAL keeps its symbols out of the global scope,
  // where they would share their names with the forwarders defined below.
  void* handle = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // dlerror clears its message when read, so it is called once and the pointer kept. The
    // library's name stands in when there is no message, so a failure never leaves Error empty.
    const char* why = ::dlerror();
    result.Error = why ? why : kLibrary;
    return result;
  }
  for (const Slot& slot : Slots()) {
    *slot.Function = ::dlsym(handle, slot.Name);
    if (*slot.Function) continue;
    // The search ends at the first missing name, so the message names one function even when
    // several are absent.
    result.Error = std::string("The printing library lacks ") + slot.Name;
    // Undoes the pointers already filled. If the third name is missing, the first two would
    // otherwise go on calling the library while the rest returned empty results.
    for (const Slot& other : Slots()) *other.Function = nullptr;
    // Kept loaded: unloading a library may run code of it that was never meant to run.
    return result;
  }
  // Set only after the loop has found every name, so a non-null Handle means that all the
  // registered pointers can be called.
  result.Handle = handle;
  return result;
}

const Library& TheLibrary() {
  // The language runs this initializer once, and threads arriving meanwhile wait for it. A failure
  // is remembered as well: installing the library later helps only after a restart. Slots
  // registered after this point would stay null, so no forwarded call may be made while statics
  // are still being constructed.
  static const Library kLoaded = Load();
  return kLoaded;
}

}  // namespace

// The outcome is dropped here because each forwarder then tests its own pointer. After the first
// call this costs little more than the check of an initialized static.
void LoadCupsLibrary() {
  TheLibrary();
}

// Only records the pair; nothing is loaded while the program starts. The pointer variable itself
// starts as a constant nullptr, so no later initialization can overwrite what Load puts there.
FunctionSlot::FunctionSlot(const char* name, void** function) {
  Slots().push_back({name, function});
}

bool CupsLibraryLoaded(std::string& why) {
  // This may be the call that triggers the load. On success `why` is left as the caller passed it.
  if (TheLibrary().Handle) return true;
  why = TheLibrary().Error;
  return false;
}

std::vector<std::string> CupsFunctionNames() {
  // Built from the registrations alone, without loading the library, so the list can be had on a
  // system that lacks it. Its order is that of the FORWARD lines below.
  std::vector<std::string> names;
  for (const Slot& slot : Slots()) names.emplace_back(slot.Name);
  return names;
}

}  // namespace printer

// `result` and `parameters` make a type, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FORWARD(result, name, parameters, arguments)                     \
  namespace printer::functions {                                         \
  result(*name) parameters = nullptr;                                    \
  const FunctionSlot name##Slot(#name, reinterpret_cast<void**>(&name)); \
  }                                                                      \
  extern "C" result name parameters {                                    \
    printer::LoadCupsLibrary();                                          \
    return printer::functions::name ? printer::functions::name arguments \
                                    : printer::Empty<result>();          \
  }
// NOLINTEND(bugprone-macro-parentheses)

FORWARD(int, cupsAddDest,
        (const char* name, const char* instance, int num_dests, cups_dest_t** dests),
        (name, instance, num_dests, dests))
FORWARD(int, cupsAddOption,
        (const char* name, const char* value, int num_options, cups_option_t** options),
        (name, value, num_options, options))
FORWARD(ipp_status_t, cupsCancelJob2, (http_t * http, const char* name, int job_id, int purge),
        (http, name, job_id, purge))
FORWARD(cups_dinfo_t*, cupsCopyDestInfo, (http_t * http, cups_dest_t* dest), (http, dest))
FORWARD(ipp_t*, cupsDoRequest, (http_t * http, ipp_t* request, const char* resource),
        (http, request, resource))
FORWARD(http_encryption_t, cupsEncryption, (void), ())
FORWARD(ipp_attribute_t*, cupsFindDestDefault,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* dinfo, const char* option),
        (http, dest, dinfo, option))
FORWARD(ipp_attribute_t*, cupsFindDestSupported,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* dinfo, const char* option),
        (http, dest, dinfo, option))
FORWARD(ipp_status_t, cupsFinishDocument, (http_t * http, const char* name), (http, name))
FORWARD(void, cupsFreeDestInfo, (cups_dinfo_t * dinfo), (dinfo))
FORWARD(void, cupsFreeDests, (int num_dests, cups_dest_t* dests), (num_dests, dests))
FORWARD(void, cupsFreeOptions, (int num_options, cups_option_t* options), (num_options, options))
FORWARD(cups_dest_t*, cupsGetDest,
        (const char* name, const char* instance, int num_dests, cups_dest_t* dests),
        (name, instance, num_dests, dests))
FORWARD(int, cupsGetDestMediaByName,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* dinfo, const char* media, unsigned flags,
         cups_size_t* size),
        (http, dest, dinfo, media, flags, size))
FORWARD(int, cupsGetDestMediaDefault,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* dinfo, unsigned flags, cups_size_t* size),
        (http, dest, dinfo, flags, size))
FORWARD(int, cupsGetJobs2,
        (http_t * http, cups_job_t** jobs, const char* name, int myjobs, int whichjobs),
        (http, jobs, name, myjobs, whichjobs))
FORWARD(void, cupsFreeJobs, (int num_jobs, cups_job_t* jobs), (num_jobs, jobs))
FORWARD(int, cupsGetDests2, (http_t * http, cups_dest_t** dests), (http, dests))
FORWARD(cups_dest_t*, cupsGetNamedDest, (http_t * http, const char* name, const char* instance),
        (http, name, instance))
FORWARD(const char*, cupsGetOption, (const char* name, int num_options, cups_option_t* options),
        (name, num_options, options))
FORWARD(ipp_t*, cupsGetResponse, (http_t * http, const char* resource), (http, resource))
FORWARD(ipp_status_t, cupsLastError, (void), ())
FORWARD(const char*, cupsLastErrorString, (void), ())
FORWARD(const char*, cupsServer, (void), ())
FORWARD(int, cupsSetDests2, (http_t * http, int num_dests, cups_dest_t* dests),
        (http, num_dests, dests))
FORWARD(http_status_t, cupsStartDocument,
        (http_t * http, const char* name, int job_id, const char* docname, const char* format,
         int last_document),
        (http, name, job_id, docname, format, last_document))
FORWARD(const char*, cupsUser, (void), ())
FORWARD(http_status_t, cupsWriteRequestData, (http_t * http, const char* buffer, size_t length),
        (http, buffer, length))
FORWARD(http_uri_status_t, httpAssembleURI,
        (http_uri_coding_t encoding, char* uri, int urilen, const char* scheme,
         const char* username, const char* host, int port, const char* resource),
        (encoding, uri, urilen, scheme, username, host, port, resource))
FORWARD(void, httpClose, (http_t * http), (http))
FORWARD(http_t*, httpConnect2,
        (const char* host, int port, http_addrlist_t* addrlist, int family,
         http_encryption_t encryption, int blocking, int msec, int* cancel),
        (host, port, addrlist, family, encryption, blocking, msec, cancel))
FORWARD(int, httpFlushWrite, (http_t * http), (http))
FORWARD(int, httpGetFd, (http_t * http), (http))
FORWARD(http_status_t, httpGetStatus, (http_t * http), (http))
FORWARD(ipp_attribute_t*, ippAddInteger,
        (ipp_t * ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, int value),
        (ipp, group, value_tag, name, value))
FORWARD(ipp_attribute_t*, ippAddString,
        (ipp_t * ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, const char* language,
         const char* value),
        (ipp, group, value_tag, name, language, value))
FORWARD(ipp_attribute_t*, ippAddStrings,
        (ipp_t * ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, int num_values,
         const char* language, const char* const* values),
        (ipp, group, value_tag, name, num_values, language, values))
FORWARD(void, ippDelete, (ipp_t * ipp), (ipp))
FORWARD(ipp_attribute_t*, ippFindAttribute, (ipp_t * ipp, const char* name, ipp_tag_t value_tag),
        (ipp, name, value_tag))
FORWARD(int, ippGetCount, (ipp_attribute_t * attr), (attr))
FORWARD(int, ippGetInteger, (ipp_attribute_t * attr, int element), (attr, element))
FORWARD(int, ippGetRange, (ipp_attribute_t * attr, int element, int* upper), (attr, element, upper))
FORWARD(const char*, ippGetString, (ipp_attribute_t * attr, int element, const char** language),
        (attr, element, language))
FORWARD(ipp_tag_t, ippGetValueTag, (ipp_attribute_t * attr), (attr))
FORWARD(ipp_t*, ippNewRequest, (ipp_op_t op), (op))
FORWARD(int, ippPort, (void), ())
FORWARD(pwg_media_t*, pwgMediaForLegacy, (const char* legacy), (legacy))
FORWARD(pwg_media_t*, pwgMediaForPPD, (const char* ppd), (ppd))
FORWARD(pwg_media_t*, pwgMediaForPWG, (const char* pwg), (pwg))
FORWARD(void, httpAddrFreeList, (http_addrlist_t * addrlist), (addrlist))
FORWARD(http_addrlist_t*, httpAddrGetList, (const char* hostname, int family, const char* service),
        (hostname, family, service))
FORWARD(int, httpAddrLength, (const http_addr_t* addr), (addr))
FORWARD(int, httpError, (http_t * http), (http))
FORWARD(http_status_t, httpUpdate, (http_t * http), (http))
FORWARD(void, httpSetTimeout,
        (http_t * http, double timeout, http_timeout_cb_t cb, void* user_data),
        (http, timeout, cb, user_data))
FORWARD(void, cupsSetEncryption, (http_encryption_t e), (e))
FORWARD(void, cupsSetServer, (const char* server), (server))
FORWARD(void, cupsSetUser, (const char* user), (user))
FORWARD(void, ippSetPort, (int p), (p))
FORWARD(void, cupsEncodeOptions2,
        (ipp_t * ipp, int num_options, cups_option_t* options, ipp_tag_t group_tag),
        (ipp, num_options, options, group_tag))
