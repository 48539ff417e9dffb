// The line printer's layout, page-break, cancel and error rules, on a
// stand-in device whose page height and escape results the test chooses.
#include <gtest/gtest.h>
#include <QPushButton>

#include <map>

#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Styles.h"
#include "framework/Window.h"
#include "printerlayer/AbortDialog.h"
#include "printerlayer/LinePrinter.h"

namespace {

using namespace fw;
using namespace printer;

// The program whose name the abort dialog shows; it never starts.
class StandInApplication : public Application {
 public:
  StandInApplication() : Application({"standin", "Stand-in Program", "", ""}) {}

 protected:
  std::unique_ptr<Window> InitMainWindow() override { return nullptr; }
};

struct Drawn {
  int Page;
  int X;
  int Y;
  std::string Text;
};

// A device with a 50-unit font (no leading), 25 units a character, and a
// page as high as the test says. Like a spooler it calls the abort
// procedure at each page break and cancels the job when it answers false.
class StandInContext : public PrinterContext {
 public:
  explicit StandInContext(int vertRes) : Height(vertRes) {}
  TextMetric GetTextMetrics() const override {
    TextMetric m;
    m.TmHeight = 50;
    m.TmAscent = 40;
    m.TmDescent = 10;
    m.TmAveCharWidth = 25;
    return m;
  }
  int HorzRes() const override { return 2400; }
  int VertRes() const override { return Height; }
  int GetTextExtent(std::string_view text) const override {
    return 25 * static_cast<int>(text.size());
  }
  bool TextOut(int x, int y, std::string_view text) override {
    if (Gone) return false;
    Drawings.push_back({Page, x, y, std::string(text)});
    return true;
  }
  int DoEscape(Escape escape, const EscapeInput& input) override {
    Escapes.push_back(escape);
    if (Gone && escape != Escape::AbortDoc) return kSpJobGone;
    if (const auto it = Results.find(escape); it != Results.end()) {
      Gone = true;
      return it->second;
    }
    switch (escape) {
      case Escape::SetAbortProc:
        Abort = input.Procedure;
        return 1;
      case Escape::NewFrame:
        ++Page;
        if (Abort && !Abort()) {
          Gone = true;
          return kSpAppAbort;
        }
        return 1;
      default:
        return 1;
    }
  }
  int Count(Escape escape) const {
    return static_cast<int>(std::count(Escapes.begin(), Escapes.end(), escape));
  }

  int Height;
  int Page = 0;
  bool Gone = false;
  AbortProcedure Abort;
  std::vector<Drawn> Drawings;
  std::vector<Escape> Escapes;
  std::map<Escape, int> Results;  // an escape that fails, and how
};

// The stand-in's escapes and drawings outlive the printer, which deletes its context.
struct Record {
  std::vector<Drawn> Drawings;
  std::vector<Escape> Escapes;
  int Count(Escape escape) const {
    return static_cast<int>(std::count(Escapes.begin(), Escapes.end(), escape));
  }
};

class StandInPrinter : public LinePrinter {
 public:
  StandInPrinter(Window* parent, int vertRes, Record& record)
      : LinePrinter(parent), vertRes_(vertRes), record_(record) {}
  ~StandInPrinter() override { Keep(); }

  bool GetDevice() override { return true; }
  bool CreateDeviceContext() override {
    auto context = std::make_unique<StandInContext>(vertRes_);
    context->Results = Failures;
    context_ = context.get();
    DC = std::move(context);
    return true;
  }
  void DeleteDeviceContext() override {
    Keep();
    context_ = nullptr;
    LinePrinter::DeleteDeviceContext();
  }
  void ReportError(int code) override { Codes.push_back(code); }
  StandInContext* Context() const { return context_; }

  std::map<Escape, int> Failures;
  std::vector<int> Codes;

 private:
  void Keep() {
    if (!context_) return;
    record_.Drawings = context_->Drawings;
    record_.Escapes = context_->Escapes;
  }
  int vertRes_;
  Record& record_;
  StandInContext* context_ = nullptr;
};

class LinePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_ = std::make_unique<Window>(nullptr, "owner");
    ASSERT_TRUE(owner_->Create());
    owner_->Show();
  }
  StandInApplication app_;
  std::unique_ptr<Window> owner_;
};

TEST_F(LinePrinterTest, PageHoldsPageHeightOverLineHeightPlusOneLines) {
  struct Case {
    int VertRes;
    int LinesPerPage;
  };
  // At 551 the twelfth line's top lies on the last row, where Y equals PageHeight.
  for (const Case c : {Case{600, 12}, Case{610, 13}, Case{551, 12}}) {
    SCOPED_TRACE(c.VertRes);
    Record record;
    {
      StandInPrinter printer(owner_.get(), c.VertRes, record);
      ASSERT_TRUE(printer.Start("layout", owner_.get()));
      for (int i = 0; i < 30; ++i) printer.WriteLn("line " + std::to_string(i));
      printer.Finish();
      EXPECT_TRUE(printer.Codes.empty());
    }
    ASSERT_EQ(record.Drawings.size(), 30u);
    for (int i = 0; i < 30; ++i) {
      EXPECT_EQ(record.Drawings[i].Page, i / c.LinesPerPage) << "line " << i;
      EXPECT_EQ(record.Drawings[i].X, 0);
      EXPECT_EQ(record.Drawings[i].Y, 50 * (i % c.LinesPerPage)) << "line " << i;
    }
    // The page breaks, then the last page's; ENDDOC once, at the end.
    EXPECT_EQ(record.Count(Escape::NewFrame), 30 / c.LinesPerPage + 1);
    EXPECT_EQ(record.Count(Escape::StartDoc), 1);
    EXPECT_EQ(record.Count(Escape::EndDoc), 1);
    EXPECT_EQ(record.Escapes.back(), Escape::EndDoc);
  }
}

TEST_F(LinePrinterTest, ExactlyFilledPageIsFollowedByAnEmptyOne) {
  Record record;
  StandInPrinter printer(owner_.get(), 600, record);
  ASSERT_TRUE(printer.Start("full page", owner_.get()));
  for (int i = 0; i < 12; ++i) printer.WriteLn("line");
  EXPECT_EQ(printer.Context()->Count(Escape::NewFrame), 1);
  EXPECT_EQ(printer.CurrentY(), 0);
  printer.Finish();
  EXPECT_EQ(record.Count(Escape::NewFrame), 2);
  EXPECT_EQ(record.Count(Escape::EndDoc), 1);
}

TEST_F(LinePrinterTest, WideLineIsDrawnFromTheLeftEdgeWithoutABlankLineBeforeIt) {
  Record record;
  StandInPrinter printer(owner_.get(), 600, record);
  ASSERT_TRUE(printer.Start("wide", owner_.get()));
  printer.WriteLn("first");
  const std::string wide(200, 'W');  // 5000 units on a 2400-unit line
  printer.WriteLn(wide);
  // Only the low 8 bits of a width count.
  EXPECT_EQ(printer.TextWidth(wide), 5000 & 0xFF);
  EXPECT_EQ(printer.TextWidth(""), 0);
  printer.Finish();
  ASSERT_EQ(record.Drawings.size(), 2u);
  EXPECT_EQ(record.Drawings[1].X, 0);
  EXPECT_EQ(record.Drawings[1].Y, 50);
  EXPECT_EQ(record.Drawings[1].Text, wide);
}

TEST_F(LinePrinterTest, OwnerIsDisabledWhileTheAbortDialogStaysUsable) {
  Record record;
  StandInPrinter printer(owner_.get(), 600, record);
  ASSERT_TRUE(printer.Start("cancel", owner_.get()));
  EXPECT_FALSE(owner_->Widget()->isEnabled());
  ASSERT_NE(ActiveAbortDialog, nullptr);
  QWidget* dialog = ActiveAbortDialog->Widget();
  EXPECT_TRUE(dialog->isVisible());
  // The layer's own template, under the program's name.
  EXPECT_EQ(dialog->property("fwTemplate").toString(), "PRINTDLGBOX");
  EXPECT_EQ(dialog->windowTitle(), "Stand-in Program");
  auto* cancel = qobject_cast<QPushButton*>(ActiveAbortDialog->ChildById(kIdCancel)->Widget());
  ASSERT_NE(cancel, nullptr);
  EXPECT_TRUE(cancel->isEnabled());
  EXPECT_FALSE(UserAbort);
  // Its window cannot be closed under the job.
  EXPECT_FALSE(owner_->Widget()->close());
  EXPECT_TRUE(owner_->Exists());
  // The click of a disabled button would do nothing.
  cancel->click();
  EXPECT_TRUE(UserAbort);
  EXPECT_TRUE(dialog->isVisible()) << "the job ends the dialog, not Cancel";
  for (int i = 0; i < 30; ++i) printer.WriteLn("line");
  // The page break's abort procedure answered false: one message, code 0,
  // however many escapes fail after it; no ENDDOC.
  EXPECT_EQ(printer.Codes, std::vector<int>{0});
  printer.Finish();
  EXPECT_EQ(printer.Codes, std::vector<int>{0});
  EXPECT_EQ(record.Count(Escape::EndDoc), 0);
  EXPECT_EQ(record.Drawings.size(), 12u) << "only the first page was drawings";
  EXPECT_TRUE(owner_->Widget()->isEnabled());
  EXPECT_EQ(ActiveAbortDialog, nullptr);
  EXPECT_TRUE(owner_->Widget()->close());
  // A new printer starts with no cancel.
  StandInPrinter next(owner_.get(), 600, record);
  EXPECT_FALSE(UserAbort);
}

TEST_F(LinePrinterTest, SpoolerResultsGiveTheirErrorCodesOncePerJob) {
  struct Case {
    int Result;
    std::vector<int> Codes;
  };
  const Case cases[] = {
      {kSpAppAbort, {0}},    {kSpError, {1}},     {kSpOutOfDisk, {2}},
      {kSpOutOfMemory, {3}}, {kSpUserAbort, {4}}, {kSpJobGone, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Result);
    Record record;
    StandInPrinter printer(owner_.get(), 600, record);
    printer.Failures[Escape::NewFrame] = c.Result;
    ASSERT_TRUE(printer.Start("failing page", owner_.get()));
    for (int i = 0; i < 40; ++i) printer.WriteLn("line");
    printer.Finish();
    EXPECT_EQ(printer.Codes, c.Codes);
    EXPECT_EQ(record.Count(Escape::EndDoc), 0);
    EXPECT_TRUE(owner_->Widget()->isEnabled());
  }
}

TEST_F(LinePrinterTest, FailedStartUndoesEverythingAndReportsItsCodes) {
  struct Case {
    Escape Failing;
    int Result;
    std::vector<int> Codes;
  };
  const Case cases[] = {
      // A spooler code first, then "Cannot start the printer".
      {Escape::StartDoc, kSpError, {1, 5}},
      {Escape::StartDoc, kSpOutOfDisk, {2, 5}},
      {Escape::SetAbortProc, kSpJobGone, {7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Failing));
    Record record;
    StandInPrinter printer(owner_.get(), 600, record);
    printer.Failures[c.Failing] = c.Result;
    EXPECT_FALSE(printer.Start("refused", owner_.get()));
    EXPECT_EQ(printer.Codes, c.Codes);
    EXPECT_FALSE(printer.HasDeviceContext());
    EXPECT_FALSE(printer.IsPrinting());
    EXPECT_TRUE(owner_->Widget()->isEnabled());
    EXPECT_EQ(ActiveAbortDialog, nullptr);
  }
}

TEST_F(LinePrinterTest, APrinterDestroyedWhilePrintingGivesItsWindowBack) {
  Record record;
  {
    StandInPrinter printer(owner_.get(), 600, record);
    ASSERT_TRUE(printer.Start("left open", owner_.get()));
    printer.WriteLn("line");
    EXPECT_FALSE(owner_->Widget()->isEnabled());
  }
  EXPECT_TRUE(owner_->Widget()->isEnabled());
  EXPECT_EQ(ActiveAbortDialog, nullptr);
  EXPECT_EQ(record.Count(Escape::EndDoc), 0);
}

TEST_F(LinePrinterTest, NoDeviceFailsQuietly) {
  struct NoDevice : LinePrinter {
    using LinePrinter::LinePrinter;
    bool GetDevice() override { return false; }
  };
  NoDevice printer(owner_.get());
  EXPECT_FALSE(printer.Start("nothing", owner_.get()));
  EXPECT_EQ(printer.LastDeviceProblem(), DeviceProblem::None);
  EXPECT_EQ(ActiveAbortDialog, nullptr);
  EXPECT_TRUE(owner_->Widget()->isEnabled());
  // Nothing open: a page break does nothing.
  EXPECT_FALSE(printer.NewFrame());
}

}  // namespace
