#include "CupsPrinterContext.h"

#include <cups/cups.h>

#include <algorithm>
#include <ctime>
#include <new>

#include "KeptJobs.h"
#include "SchedulerWait.h"

namespace printer {
namespace {

constexpr qint64 kChunk = qint64{32} * 1024;

}  // namespace

int SpoolResultFor(int ippStatus, int httpStatus) {
  if (httpStatus == HTTP_STATUS_REQUEST_TOO_LARGE || ippStatus == IPP_STATUS_ERROR_REQUEST_ENTITY)
    return kSpOutOfDisk;
  if (ippStatus == IPP_STATUS_ERROR_CUPS_ACCOUNT_LIMIT_REACHED) return kSpOutOfDisk;
  return kSpError;
}

CupsPrinterContext::CupsPrinterContext(PrinterDestination destination)
    : destination_(std::move(destination)) {}

CupsPrinterContext::~CupsPrinterContext() {
  EndPainting();
  GiveUpJob();
}

void CupsPrinterContext::GiveUpJob() {
  if (ended_ || jobGivenUp_) return;
  // A Create-Job that was not answered may have made a job all the same
  // (the scheduler read the request and then stopped): whatever job of ours
  // it made then is looked for.
  if (jobId_ > 0 || createAsked_) {
    jobGivenUp_ = true;
    CancelLater(std::max(jobId_, 0), title_, created_);
  }
}

int CupsPrinterContext::FailedRequest(int otherwise) {
  switch (link_ ? link_->FailedRequest() : SchedulerFault::Unreachable) {
    case SchedulerFault::NoAnswer:
      return kSpNoAnswer;
    case SchedulerFault::GivenUp:
      return kSpAppAbort;
    default:
      return otherwise;
  }
}

bool CupsPrinterContext::TextOut(int x, int y, std::string_view text) {
  return !gone_ && pages_.TextOut(x, y, text);
}

int CupsPrinterContext::DoEscape(Escape escape, const EscapeInput& input) {
  try {
    switch (escape) {
      case Escape::StartDoc:
        return StartDoc(input.Text);
      case Escape::NewFrame:
        return NewFrame();
      case Escape::EndDoc:
        return EndDoc();
      case Escape::AbortDoc:
        return AbortDoc();
      case Escape::SetAbortProc:
        abort_ = input.Procedure;
        return 1;
      case Escape::DraftMode:
        return DraftMode(input.Flag);
      case Escape::FlushOutput:
        if (gone_) return kSpJobGone;
        if (link_ && link_->Http() && !link_->Request("flush the document", [](http_t* http) {
              return httpFlushWrite(http);
            }))
          return Failed(FailedRequest(kSpError));
        return 1;
    }
  } catch (const std::bad_alloc&) {
    return Failed(kSpOutOfMemory);
  }
  return kSpError;
}

int CupsPrinterContext::Failed(int result) {
  gone_ = true;
  EndPainting();
  GiveUpJob();
  return result;
}

void CupsPrinterContext::EndPainting() {
  pages_.Abandon();
}

// Create-Job on the link, as cupsCreateJob makes it (which would ask for the
// destination again on connections of its own, without our deadline).
int CupsPrinterContext::CreateJob(http_t* http, int count, cups_option_t* options) {
  ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
  const std::string uri = PrinterUri(destination_.Name);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title_.c_str());
  cupsEncodeOptions2(request, count, options, IPP_TAG_OPERATION);
  cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
  ipp_t* response = cupsDoRequest(http, request, ("/printers/" + destination_.Name).c_str());
  ipp_attribute_t* id = response ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
  const int job = id && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ? ippGetInteger(id, 0) : 0;
  ippDelete(response);
  return job;
}

int CupsPrinterContext::StartDoc(std::string_view title) {
  if (jobId_ > 0 || gone_) return kSpJobGone;
  title_ = std::string(title);
  // While the scheduler is waited for, the abort procedure keeps the window
  // alive and the Cancel button working.
  link_ =
      std::make_unique<SchedulerLink>([this] { return abort_ ? abort_() : RepaintWhileWaiting(); });
  if (!link_->Open()) return Failed(FailedRequest(kSpError));

  // As lp does: the destination's defaults and the user's lpoptions go with
  // the job, since the scheduler does not read the user's choices itself.
  cups_option_t* options = nullptr;
  int count = 0;
  for (const auto& [name, value] : destination_.Options)
    count = cupsAddOption(name.c_str(), value.c_str(), count, &options);
  if (draft_) count = cupsAddOption("print-quality", "3", count, &options);
  created_ = std::time(nullptr);
  const std::optional<int> made =
      link_->Request("Create-Job", [&](http_t* http) { return CreateJob(http, count, options); });
  cupsFreeOptions(count, options);
  jobId_ = made.value_or(0);
  if (jobId_ <= 0) {
    createAsked_ = !made;
    if (createAsked_) JobMade(0, title_, created_);
    return Failed(FailedRequest(SpoolResultFor(link_->LastError(), HTTP_STATUS_NONE)));
  }
  created_ = std::time(nullptr);
  // Noted until it is whole, so that a later run cancels it if this one cannot.
  JobMade(jobId_, title_, created_);

  if (!pages_.Begin(title_, destination_)) return Failed(kSpOutOfMemory);
  return 1;
}

int CupsPrinterContext::ServerVerdict() {
  ipp_t* request = JobRequest(IPP_OP_GET_JOB_ATTRIBUTES, jobId_, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "job-state");
  ipp_t* response =
      link_
          ->Request("Get-Job-Attributes",
                    [request](http_t* http) { return cupsDoRequest(http, request, "/"); })
          .value_or(nullptr);
  if (!response) return FailedRequest(kSpError);
  int verdict = 0;
  if (link_->LastError() > IPP_STATUS_OK_EVENTS_COMPLETE) verdict = kSpError;
  if (ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
    const int value = ippGetInteger(state, 0);
    if (value == IPP_JSTATE_CANCELED || value == IPP_JSTATE_ABORTED) verdict = kSpUserAbort;
  }
  ippDelete(response);
  return verdict;
}

int CupsPrinterContext::NewFrame() {
  if (gone_) return kSpJobGone;
  if (!pages_.Begun()) return kSpError;
  pages_.EndPage();
  if (abort_ && !abort_()) return Failed(kSpAppAbort);
  if (const int verdict = ServerVerdict(); verdict < 0) return Failed(verdict);
  return 1;
}

int CupsPrinterContext::EndDoc() {
  if (gone_) return kSpJobGone;
  if (!pages_.Begun()) return kSpError;
  const QByteArray data = pages_.Finish();
  const char* name = destination_.Name.c_str();
  // Send-Document is one request, under one deadline, from its start to the
  // scheduler's answer; a part not answered in time reads as HTTP_STATUS_ERROR.
  http_status_t status =
      link_
          ->Request("Send-Document",
                    [&](http_t* http) {
                      return cupsStartDocument(http, name, jobId_, title_.c_str(), CUPS_FORMAT_PDF,
                                               1);
                    })
          .value_or(HTTP_STATUS_ERROR);
  for (qint64 at = 0; status == HTTP_STATUS_CONTINUE && at < data.size(); at += kChunk) {
    const auto length = static_cast<size_t>(std::min(kChunk, data.size() - at));
    status = link_
                 ->ContinueRequest([&](http_t* http) {
                   return cupsWriteRequestData(http, data.constData() + at, length);
                 })
                 .value_or(HTTP_STATUS_ERROR);
    if (status == HTTP_STATUS_CONTINUE && abort_ && !abort_()) return Failed(kSpAppAbort);
  }
  if (status == HTTP_STATUS_ERROR) {
    // A write the scheduler refused by closing the connection: it may have
    // answered first (413 when its spool is full), and what it sent can
    // still be read.
    status = link_
                 ->ContinueRequest([](http_t* http) {
                   http_status_t answer = HTTP_STATUS_CONTINUE;
                   while (answer == HTTP_STATUS_CONTINUE) answer = httpUpdate(http);
                   return answer;
                 })
                 .value_or(HTTP_STATUS_ERROR);
  }
  if (status != HTTP_STATUS_CONTINUE) {
    // An answer before the whole document came: what it says is read whole,
    // under its own deadline (libcups has read no more than its status).
    if (status == HTTP_STATUS_OK)
      ippDelete(link_
                    ->Request("the answer to Send-Document",
                              [this](http_t* http) {
                                return cupsGetResponse(http,
                                                       ("/printers/" + destination_.Name).c_str());
                              })
                    .value_or(nullptr));
    const int result = FailedRequest(SpoolResultFor(link_->LastError(), status));
    if (result == kSpNoAnswer || result == kSpAppAbort) return Failed(result);
    return Failed(ServerVerdict() == kSpUserAbort ? kSpUserAbort : result);
  }
  // Whole only when the scheduler answered that it holds the document: a
  // finish that missed its deadline is no answer, whatever libcups returned.
  const ipp_status_t finished =
      link_->ContinueRequest([name](http_t* http) { return cupsFinishDocument(http, name); })
          .value_or(IPP_STATUS_ERROR_INTERNAL);
  if (finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
    // Read before the job's state is asked for, which makes a new request.
    const int result = FailedRequest(SpoolResultFor(finished, httpGetStatus(link_->Http())));
    if (result == kSpNoAnswer || result == kSpAppAbort) return Failed(result);
    return Failed(ServerVerdict() == kSpUserAbort ? kSpUserAbort : result);
  }
  ended_ = true;
  JobWhole(jobId_);
  return 1;
}

int CupsPrinterContext::AbortDoc() {
  Failed(0);
  return 1;
}

int CupsPrinterContext::DraftMode(bool on) {
  if (gone_) return kSpJobGone;
  draft_ = on;
  if (jobId_ <= 0) return 1;
  // A job already made takes the choice from here on.
  ipp_t* request = JobRequest(IPP_OP_SET_JOB_ATTRIBUTES, jobId_, cupsUser());
  ippAddInteger(request, IPP_TAG_JOB, IPP_TAG_ENUM, "print-quality",
                on ? IPP_QUALITY_DRAFT : IPP_QUALITY_NORMAL);
  ipp_t* response =
      link_
          ->Request("Set-Job-Attributes",
                    [request](http_t* http) { return cupsDoRequest(http, request, "/"); })
          .value_or(nullptr);
  if (!response) {
    const int result = FailedRequest(kSpError);
    return result == kSpError ? result : Failed(result);
  }
  ippDelete(response);
  return link_->LastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ? 1 : kSpError;
}

}  // namespace printer
