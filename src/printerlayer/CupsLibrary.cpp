// libcups, loaded on first use rather than at start: it brings some twenty
// libraries of its own (TLS, Kerberos, service discovery), whose loading would
// otherwise come before the first window on every start. The functions the
// framework calls are defined here, with the headers' own signatures, and
// forward to the library once it is loaded.
#include "CupsLibrary.h"

#include <cups/cups.h>
#include <cups/pwg.h>
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace printer {
namespace {

constexpr const char* kLibrary = "libcups.so.2";

struct Library {
  void* Handle = nullptr;
  std::string Error;
};

const Library& library() {
  static const Library loaded = [] {
    Library result;
    result.Handle = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!result.Handle) {
      const char* why = ::dlerror();
      result.Error = why ? why : kLibrary;
    }
    return result;
  }();
  return loaded;
}

// Callers ask CupsLibraryLoaded first; a call without the library is a fault.
void* resolve(const char* name) {
  void* function = library().Handle ? ::dlsym(library().Handle, name) : nullptr;
  if (!function) {
    std::fprintf(stderr, "%s: %s has no %s\n", program_invocation_short_name, kLibrary, name);
    std::abort();
  }
  return function;
}

}  // namespace

bool CupsLibraryLoaded(std::string& why) {
  if (library().Handle) return true;
  why = library().Error;
  return false;
}

}  // namespace printer

// `result` and `parameters` make a type, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FORWARD(result, name, parameters, arguments)                                              \
  extern "C" result name parameters {                                                             \
    static const auto function = reinterpret_cast<result(*) parameters>(printer::resolve(#name)); \
    return function arguments;                                                                    \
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
FORWARD(int, cupsCreateJob,
        (http_t * http, const char* name, const char* title, int num_options,
         cups_option_t* options),
        (http, name, title, num_options, options))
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
FORWARD(int, cupsGetDests2, (http_t * http, cups_dest_t** dests), (http, dests))
FORWARD(cups_dest_t*, cupsGetNamedDest, (http_t * http, const char* name, const char* instance),
        (http, name, instance))
FORWARD(const char*, cupsGetOption, (const char* name, int num_options, cups_option_t* options),
        (name, num_options, options))
FORWARD(ipp_status_t, cupsLastError, (void), ())
FORWARD(const char*, cupsLastErrorString, (void), ())
FORWARD(const char*, cupsLocalizeDestMedia,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* info, unsigned flags, cups_size_t* size),
        (http, dest, info, flags, size))
FORWARD(const char*, cupsLocalizeDestValue,
        (http_t * http, cups_dest_t* dest, cups_dinfo_t* info, const char* option,
         const char* value),
        (http, dest, info, option, value))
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
FORWARD(http_status_t, httpGetStatus, (http_t * http), (http))
FORWARD(ipp_attribute_t*, ippAddInteger,
        (ipp_t * ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, int value),
        (ipp, group, value_tag, name, value))
FORWARD(ipp_attribute_t*, ippAddString,
        (ipp_t * ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, const char* language,
         const char* value),
        (ipp, group, value_tag, name, language, value))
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
