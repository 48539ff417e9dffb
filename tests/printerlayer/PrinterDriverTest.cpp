// Printer Setup's choice of entry point, with stand-in drivers registered
// by name: "ExtDeviceMode" when the driver has it, else "DEVICEMODE", else
// nothing at all.
#include <gtest/gtest.h>
#include <QApplication>

#include <optional>
#include <string>

#include "framework/Window.h"
#include "printerlayer/LinePrinter.h"
#include "printerlayer/PrinterDriver.h"

namespace {

using namespace fw;
using namespace printer;

// A printer whose default device is a given one, without asking the scheduler.
class StandInPrinter : public LinePrinter {
 public:
  StandInPrinter(Window* parent, std::string driver)
      : LinePrinter(parent), driver_(std::move(driver)) {}
  bool GetDevice() override {
    DeviceName = "Stand-in Printer";
    DriverName = driver_;
    PortName = "LPT1:";
    return true;
  }
  // Hands out the record itself, not a copy, because a test compares its address with the pointers
  // the driver was given.
  const DevModeRecord& Record() const { return DevMode; }

 private:
  std::string driver_;
};

struct DeviceModeCall {
  Window* Owner;
  std::string Device, Port;
};

// Output and Input are bare pointers, to be compared with the printer's record while that printer
// still lives.
struct ExtDeviceModeCall {
  Window* Owner;
  DevModeRecord* Output;
  std::string Device, Port;
  const DevModeRecord* Input;
  unsigned Mode;
};

class PrinterSetupTest : public ::testing::Test {
 protected:
  // The registered drivers hold lambdas that capture this fixture, so one left behind could be
  // called after the fixture is gone. A test registers at most one of these names; the others are
  // unregistered all the same.
  void TearDown() override {
    for (const char* name : {"OLDDRV", "NEWDRV", "NODRV"}) UnregisterPrinterDriver(name);
  }

  PrinterDriver DeviceModeOnly() {
    // The null in the middle is the ExtDeviceMode slot, which is what makes Setup fall back to the
    // call recorded here.
    return {"OLDDRV", nullptr, [this](Window* owner, const std::string& d, const std::string& p) {
              deviceMode_.push_back({owner, d, p});
            }};
  }
  PrinterDriver WithExtDeviceMode() {
    // Starting from a driver that has DEVICEMODE gives this one both entry points, so an empty
    // deviceMode_ shows precedence, not absence.
    PrinterDriver driver = DeviceModeOnly();
    driver.Name = "NEWDRV";
    driver.ExtDeviceMode = [this](Window* owner, DevModeRecord* out, const std::string& d,
                                  const std::string& p, const DevModeRecord* in, unsigned mode) {
      ext_.push_back({owner, out, d, p, in, mode});
      // Written through the pointer, this option must turn up in the printer's own record after
      // Setup.
      out->Options = {{"media", "iso_a4_210x297mm"}};
      return 1;
    };
    return driver;
  }

  Window owner_{nullptr, "main"};
  std::vector<DeviceModeCall> deviceMode_;
  std::vector<ExtDeviceModeCall> ext_;
};

TEST_F(PrinterSetupTest, ADriverWithOnlyDeviceModeHasThatCalledWithOwnerDeviceAndPort) {
  RegisterPrinterDriver(DeviceModeOnly());
  // Names match regardless of case, as module names do.
  StandInPrinter printer(&owner_, "olddrv");
  printer.Setup(&owner_);
  ASSERT_EQ(deviceMode_.size(), 1u);
  EXPECT_EQ(deviceMode_[0].Owner, &owner_);
  EXPECT_EQ(deviceMode_[0].Device, "Stand-in Printer");
  EXPECT_EQ(deviceMode_[0].Port, "LPT1:");
}

TEST_F(PrinterSetupTest, ExtDeviceModeComesFirstPromptingAndCopyingIntoTheRecord) {
  RegisterPrinterDriver(WithExtDeviceMode());
  StandInPrinter printer(&owner_, "NEWDRV");
  printer.Setup(&owner_);
  EXPECT_TRUE(deviceMode_.empty());
  ASSERT_EQ(ext_.size(), 1u);
  EXPECT_EQ(ext_[0].Owner, &owner_);
  EXPECT_EQ(ext_[0].Device, "Stand-in Printer");
  EXPECT_EQ(ext_[0].Port, "LPT1:");
  EXPECT_EQ(ext_[0].Mode, kDmPrompt | kDmCopy);
  // Input and output are one record: the driver gets the current settings and overwrites them in
  // place.
  EXPECT_EQ(ext_[0].Output, &printer.Record());
  EXPECT_EQ(ext_[0].Input, &printer.Record());
  ASSERT_EQ(printer.Record().Options.size(), 1u);
  EXPECT_EQ(printer.Record().Options[0].second, "iso_a4_210x297mm");
}

TEST_F(PrinterSetupTest, ADriverWithNeitherEntryPointOrNoDriverShowsNothing) {
  RegisterPrinterDriver({"NODRV", nullptr, nullptr});
  const int windowsBefore = QApplication::topLevelWidgets().size();
  // The first name is registered with both entry points null; the second is not registered at all.
  for (const char* name : {"NODRV", "NOSUCHDRV"}) {
    SCOPED_TRACE(name);
    StandInPrinter printer(&owner_, name);
    printer.Setup(&owner_);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(printer.Record().Options.empty());
  }
  EXPECT_TRUE(deviceMode_.empty());
  EXPECT_TRUE(ext_.empty());
}

TEST_F(PrinterSetupTest, TheCupsDriverIsAlwaysRegistered) {
  const PrinterDriver* cups = FindPrinterDriver(PrinterDevice::kCupsDriverName);
  ASSERT_NE(cups, nullptr);
  EXPECT_TRUE(static_cast<bool>(cups->ExtDeviceMode));
  // A stand-in of another name does not displace it.
  RegisterPrinterDriver(DeviceModeOnly());
  EXPECT_NE(FindPrinterDriver("cups"), nullptr);
  EXPECT_NE(FindPrinterDriver("OLDDRV"), nullptr);
}

}  // namespace
