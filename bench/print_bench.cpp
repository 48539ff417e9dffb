// Time from the Print Register command to the job being complete on the
// scheduler, for a register of 199 rows. It starts a private scheduler of its
// own (scripts/print-scheduler.sh) and stops it at the end.
#include <benchmark/benchmark.h>
#include <cups/cups.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <string>

#include "framework/Window.h"
#include "print/PrintCommands.h"
#include "print/RegisterListing.h"
#include "resources/PenwickResources.h"

namespace {

// Benchmark functions receive only their state, so the window reaches them through this pointer.
// It points at a local of main and is valid only inside the block that sets it.
fw::Window* gWindow = nullptr;

// Row 1 is the opening deposit, and rows 3, 6, 9 and so on are deposits too; row 2 is check 1002
// for 12.34. The balance is one fixed text in every row, not a running total.
penwick::Register FullRegister() {
  penwick::Register reg;
  reg.SetRegisterOpen(true);
  for (int i = 1; i <= penwick::kMaxRows; ++i) {
    penwick::RegisterRow row;
    row.InUse = row.Cleared = true;
    row.IsDeposit = i == 1 || i % 3 == 0;
    row.Number = row.IsDeposit ? "XXX" : std::to_string(1000 + i);
    row.Date = "07/05/91";
    row.Description = i == 1 ? "Opening Ballance" : "Payee of check " + std::to_string(i);
    if (row.IsDeposit)
      row.DepositAmount = "100.00";
    else
      row.CheckAmount = "12.34";
    row.Balance = "1234.56";
    reg.AppendRow(row);
  }
  return reg;
}

// The newest job's state once it has left the queue; 0 after 30 seconds.
int WaitForNewestJob() {
  // The limit is a number of tries: the pauses add up to 6 seconds, and the requests to the
  // scheduler take the rest.
  for (int tries = 0; tries < 30000; ++tries) {
    cups_job_t* jobs = nullptr;
    // Finished jobs must be asked for as well, since a job that has ended is what the wait looks
    // for.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 1, CUPS_WHICHJOBS_ALL);
    int newest = -1;
    // The highest id is the newest job. The new job must already be with the scheduler when the
    // wait begins, or the one before it is taken and its end reported.
    for (int i = 0; i < count; ++i)
      if (newest < 0 || jobs[i].id > jobs[newest].id) newest = i;
    const int state = newest >= 0 ? jobs[newest].state : 0;
    cupsFreeJobs(count, jobs);
    // Canceled, aborted and completed are the highest job states, so one comparison finds a job
    // that has ended. The caller tells success from the other two.
    if (state >= IPP_JSTATE_CANCELED) return state;
    QThread::usleep(200);
  }
  return 0;
}

void BM_PrintRegister199Rows(benchmark::State& state) {
  const penwick::Register reg = FullRegister();
  for (auto _ : state) {
    penwick::PrintRegisterFrom(reg, *gWindow);
    if (WaitForNewestJob() != IPP_JSTATE_COMPLETED) {
      state.SkipWithError("the job did not complete");
      break;
    }
  }
}
// Real time, because much of the work is done in the scheduler's processes, which this process's
// CPU time leaves out.
BENCHMARK(BM_PrintRegister199Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dir(QDir::tempPath() + "/penwick-print-bench-XXXXXX");
  // The scheduler's backend runs as another account, which must reach the folder.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                        QFileDevice::ExeGroup);
  const QString script = QStringLiteral(PENWICK_SOURCE_DIR "/scripts/print-scheduler.sh");
  const QString schedulerDir = dir.path() + "/scheduler";
  QProcess start;
  start.start(script, {"start", schedulerDir});
  if (!start.waitForFinished(30000) || start.exitCode() != 0) {
    std::fprintf(stderr, "cannot start the private scheduler:\n%s\n",
                 start.readAllStandardError().constData());
    return 1;
  }
  // Set before the first CUPS call, so that the client library talks to the private scheduler and
  // not to the system's.
  qputenv("CUPS_SERVER", (schedulerDir + "/cups.sock").toLocal8Bit());
  qputenv("CUPS_SERVERROOT", (schedulerDir + "/client").toLocal8Bit());
  qputenv("HOME", dir.path().toLocal8Bit());

  {
    // The block destroys the window and the application before the scheduler is stopped; the
    // temporary folder, declared earlier, outlives both.
    QApplication app(argc, argv);
    penwick::InstallResources();
    fw::Window window(nullptr, "bench");
    window.Create();
    window.Show();
    gWindow = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  QProcess::execute(script, {"stop", schedulerDir});
  return 0;
}
