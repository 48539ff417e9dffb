// The steps for printing: holding a job at its first page break while the
// scenario acts (the abort dialog, the queue), the jobs on the scheduler, and
// what the captured document holds. Each run prints under a user name of its
// own, so that scenarios sharing a scheduler see only their own jobs.
#include <cups/cups.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <algorithm>

#include "../print/PrintedDocument.h"
#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "app/MainWindow.h"
#include "app/PenwickApplication.h"
#include "framework/TestSeams.h"
#include "print/RegisterListing.h"
#include "printerlayer/AbortDialog.h"
#include "printerlayer/CupsDestination.h"
#include "printerlayer/CupsPrinterContext.h"
#include "printerlayer/LinePrinter.h"

namespace scenario {
namespace {

struct JobStateName {
  const char* Name;
  ipp_jstate_t State;
};
constexpr JobStateName kJobStates[] = {
    {"pending", IPP_JSTATE_PENDING},       {"held", IPP_JSTATE_HELD},
    {"processing", IPP_JSTATE_PROCESSING}, {"stopped", IPP_JSTATE_STOPPED},
    {"canceled", IPP_JSTATE_CANCELED},     {"aborted", IPP_JSTATE_ABORTED},
    {"completed", IPP_JSTATE_COMPLETED},
};

std::string StateName(int state) {
  for (const auto& entry : kJobStates)
    if (entry.State == state) return entry.Name;
  return "state " + std::to_string(state);
}

std::string Text(const std::vector<std::string>& page) {
  std::string out;
  for (const std::string& line : page) out += "\n    " + Quoted(line);
  return out;
}

}  // namespace

void Runner::SetUpPrinting() {
  jobUser_ = "scenario-" + std::to_string(::getpid());
  cupsSetUser(jobUser_.c_str());
  // While a job is held, the scenario goes on inside the job's abort
  // procedure at its page break; not while the scheduler is still making
  // the job, where a cancel ends the job's start instead.
  fw::seams::SetDispatchHook([this] {
    while (holdPrinting_ && printer::ActivePrinter && printer::ActivePrinter->IsPrinting()) {
      atPageBreak_ = true;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::msleep(1);
    }
    atPageBreak_ = false;
  });
}

QWidget* Runner::AbortDialog() const {
  QWidget* widget = printer::ActiveAbortDialog ? printer::ActiveAbortDialog->Widget() : nullptr;
  return widget && widget->isVisible() ? widget : nullptr;
}

QString Runner::Captured(int job) const {
  return QFileInfo(QString::fromLocal8Bit(cupsServer())).absolutePath() + "/capture/" +
         QString::number(job) + ".pdf";
}

// hold printing: the next job waits at its first page break until release printing.
Runner::Result Runner::HoldOrRelease(const Step& step, std::string& found, bool hold) {
  if (step.Args[0].Text != "printing") {
    found = step.Verb + " printing";
    return Result::Fail;
  }
  holdPrinting_ = hold;
  return Result::Done;
}

Runner::Result Runner::OnHold(const Step& step, std::string& found) {
  return HoldOrRelease(step, found, true);
}

Runner::Result Runner::OnRelease(const Step& step, std::string& found) {
  return HoldOrRelease(step, found, false);
}

// enabled yes|no: whether the main window takes input.
Runner::Result Runner::OnEnabled(const Step& step, std::string& found) {
  const bool enabled = MainWidget() && MainWidget()->isEnabled();
  if (enabled == (step.Args[0].Text == "yes")) return Result::Done;
  found = enabled ? "the main window is enabled" : "the main window is disabled";
  return Result::Fail;
}

// scheduler "SOCKET": the scheduler the application talks to from here on.
Runner::Result Runner::OnScheduler(const Step& step, std::string&) {
  cupsSetServer(step.Args[0].Text.c_str());
  return Result::Done;
}

// Cancels the job that the last "expect job" found, as from the queue.
Runner::Result Runner::OnCanceljob(const Step&, std::string& found) {
  if (currentJob_ <= 0) {
    found = "no job found yet";
    return Result::Fail;
  }
  if (cupsCancelJob2(CUPS_HTTP_DEFAULT, nullptr, currentJob_, 0) <= IPP_STATUS_OK_CONFLICTING)
    return Result::Done;
  found = cupsLastErrorString();
  return Result::Fail;
}

// expect job "TITLE" STATE: this run's newest job of that title reaches STATE.
Runner::Result Runner::ExpectJob(const Step& step, std::string& found) {
  if (!ArgCount(step, 3, found)) return Result::Fail;
  const JobStateName* wanted = nullptr;
  for (const auto& entry : kJobStates)
    if (step.Args[2].Text == entry.Name) wanted = &entry;
  if (!wanted) {
    found = "no such job state";
    return Result::Fail;
  }
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  const cups_job_t* newest = nullptr;
  for (int i = 0; i < count; ++i)
    if (jobs[i].user && jobUser_ == jobs[i].user && jobs[i].title &&
        step.Args[1].Text == jobs[i].title && (!newest || jobs[i].id > newest->id))
      newest = &jobs[i];
  found = newest ? "job " + std::to_string(newest->id) + " is " + StateName(newest->state)
                 : "no such job of this run (" + std::to_string(count) + " jobs on " +
                       cupsServer() + ")";
  const bool done = newest && newest->state == wanted->State;
  if (newest) currentJob_ = newest->id;
  cupsFreeJobs(count, jobs);
  return done ? Result::Done : Result::Wait;
}

// jobcount "TITLE" N: this run has sent N jobs of that title.
Runner::Result Runner::OnJobcount(const Step& step, std::string& found) {
  int wanted = 0;
  if (!IntArg(step, 1, wanted, found)) return Result::Fail;
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  int mine = 0;
  for (int i = 0; i < count; ++i)
    if (jobs[i].user && jobUser_ == jobs[i].user && jobs[i].title &&
        step.Args[0].Text == jobs[i].title)
      ++mine;
  cupsFreeJobs(count, jobs);
  if (mine == wanted) return Result::Done;
  found = std::to_string(mine) + " jobs";
  return Result::Fail;
}

// joboption NAME "VALUE": the job that the last "expect job" found carries
// that attribute with that value, as the scheduler keeps it.
Runner::Result Runner::OnJoboption(const Step& step, std::string& found) {
  if (currentJob_ <= 0) {
    found = "no job found yet";
    return Result::Fail;
  }
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d",
                   currentJob_);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  ipp_attribute_t* attr =
      response ? ippFindAttribute(response, step.Args[0].Text.c_str(), IPP_TAG_ZERO) : nullptr;
  char value[1024] = "";
  if (attr) ippAttributeString(attr, value, sizeof value);
  ippDelete(response);
  if (attr && step.Args[1].Text == value) return Result::Done;
  found = attr ? Quoted(QString::fromUtf8(value)) : "no " + step.Args[0].Text + " on the job";
  return Result::Fail;
}

// lpoptions NAME "OPTION=VALUE"... "!OPTION"...: `lpoptions -p NAME`, run as
// this user, lists each OPTION=VALUE and no value at all of each !OPTION.
Runner::Result Runner::OnLpoptions(const Step& step, std::string& found) {
  if (step.Args.size() < 2) {
    found = "lpoptions NAME \"OPTION=VALUE\"...";
    return Result::Fail;
  }
  QProcess tool;
  tool.start("lpoptions", {"-p", Arg(step, 0)});
  if (!tool.waitForFinished(10000) || tool.exitCode() != 0) {
    found = "lpoptions failed: " + tool.readAllStandardError().trimmed().toStdString();
    return Result::Fail;
  }
  const QString listed = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
  const QStringList options = listed.split(' ', Qt::SkipEmptyParts);
  for (std::size_t i = 1; i < step.Args.size(); ++i) {
    const QString wanted = Arg(step, i);
    const bool listedOrNot =
        wanted.startsWith('!')
            ? std::none_of(options.begin(), options.end(),
                           [&](const QString& o) { return o.startsWith(wanted.mid(1) + "="); })
            : options.contains(wanted);
    if (!listedOrNot) {
      found = Quoted(listed);
      return Result::Fail;
    }
  }
  return Result::Done;
}

// printed pages N | printed P L "LINE" | printed register: the captured
// document of the job that the last "expect job" found.
Runner::Result Runner::OnPrinted(const Step& step, std::string& found) {
  if (currentJob_ <= 0) {
    found = "no job found yet";
    return Result::Fail;
  }
  const QString pdf = Captured(currentJob_);
  const bool pages = step.Args.size() == 2 && step.Args[0].Text == "pages";
  if (pages && !QFile::exists(pdf)) {
    if (step.Args[1].Text == "0") return Result::Done;
    found = "nothing was captured for job " + std::to_string(currentJob_);
    return Result::Fail;
  }
  const printtest::PrintedDocument doc = printtest::ReadPrinted(pdf);
  if (!doc.Read) {
    found = doc.Error;
    return Result::Fail;
  }
  if (pages) {
    int n = 0;
    if (!IntArg(step, 1, n, found)) return Result::Fail;
    if (doc.Pages == n) return Result::Done;
    found = std::to_string(doc.Pages) + " pages";
    return Result::Fail;
  }
  if (step.Args.size() == 1 && step.Args[0].Text == "register") return PrintedRegister(doc, found);
  return PrintedLine(step, doc, found);
}

// Every line of the register, words at their columns, on pages of the Letter
// printable area (3150 units: 63 lines a page).
Runner::Result Runner::PrintedRegister(const printtest::PrintedDocument& doc, std::string& found) {
  penwick::MainWindow* main = app_.Main();
  if (!main) {
    found = "the main window is not open";
    return Result::Fail;
  }
  const int perPage = (3150 - 1) / printer::kPrinterLinePitch + 1;
  const std::vector<std::string> lines = penwick::RegisterListing(main->Doc().Reg());
  const auto pages = printtest::Paginate(lines, perPage);
  // A last page that the lines exactly fill is followed by an empty one.
  const std::size_t wantedPages = lines.size() / perPage + 1;
  if (static_cast<std::size_t>(doc.Pages) != wantedPages || doc.Lines.size() != wantedPages) {
    found = std::to_string(doc.Pages) + " pages, " + std::to_string(wantedPages) + " wanted";
    return Result::Fail;
  }
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (doc.Lines[p] != pages[p]) {
      found = "page " + std::to_string(p + 1) + " holds" + Text(doc.Lines[p]);
      return Result::Fail;
    }
  }
  return Result::Done;
}

// printed P L "LINE": line L of page P, without its trailing blanks.
Runner::Result Runner::PrintedLine(const Step& step, const printtest::PrintedDocument& doc,
                                   std::string& found) {
  int page = 0;
  int line = 0;
  if (!ArgCount(step, 3, found) || !IntArg(step, 0, page, found) || !IntArg(step, 1, line, found))
    return Result::Fail;
  if (page < 1 || page > static_cast<int>(doc.Lines.size())) {
    found = "the document has " + std::to_string(doc.Lines.size()) + " pages";
    return Result::Fail;
  }
  const auto& lines = doc.Lines[page - 1];
  const std::string shown =
      line >= 1 && line <= static_cast<int>(lines.size()) ? lines[line - 1] : std::string();
  std::string wanted = step.Args[2].Text;
  while (!wanted.empty() && wanted.back() == ' ') wanted.pop_back();
  if (shown == wanted) return Result::Done;
  found = Quoted(shown);
  return Result::Fail;
}

}  // namespace scenario
