// The location of every halting step, one row each in the order of the
// enumeration, and the run-time error report that names one.
#include "dropfix/steps.h"

#include <array>
#include <cstdio>

namespace dropfix {
namespace {

constexpr std::array kSteps = {
    StepLocation{Step::HelpLine, 0x0001, 0x0020, "help screen: write a line"},
    StepLocation{Step::NotFoundLine, 0x0001, 0x0030, "not-found report: write the line"},
    StepLocation{Step::VersionLine, 0x0001, 0x0040, "version: write the line"},
    StepLocation{Step::CopyRead, 0x0002, 0x0040, "copy: read a block of the source"},
    StepLocation{Step::CopyWrite, 0x0002, 0x0041, "copy: write a block to the target"},
    StepLocation{Step::CopyCloseSource, 0x0002, 0x0050, "copy: close the source"},
    StepLocation{Step::CopyCloseTarget, 0x0002, 0x0051, "copy: close (flush, put in place) the target"},
    StepLocation{Step::ConvertSavingLine, 0x0003, 0x0010, "convert: write \"Saving ...\""},
    StepLocation{Step::ConvertEraseSaved, 0x0003, 0x0030, "convert: erase the old Exit.BBS"},
    StepLocation{Step::ConvertNotSavedLine, 0x0003, 0x0040, "convert: write the not-saved line"},
    StepLocation{Step::ConvertWorkingLine, 0x0003, 0x0050, "convert: write \"Converting ...\""},
    StepLocation{Step::ConvertOpen, 0x0003, 0x0060, "convert: open ExitInfo.BBS"},
    StepLocation{Step::ConvertRead, 0x0003, 0x0061, "convert: read the 2.0/g record"},
    StepLocation{Step::ConvertClose, 0x0003, 0x0062, "convert: close ExitInfo.BBS"},
    StepLocation{Step::ConvertCreate, 0x0003, 0x0080, "convert: create the new ExitInfo.BBS"},
    StepLocation{Step::ConvertWrite, 0x0003, 0x0081, "convert: write the 1.11 record"},
    StepLocation{Step::ConvertCloseNew, 0x0003, 0x0082, "convert: close (flush, put in place) ExitInfo.BBS"},
    StepLocation{Step::ConvertDoneLine, 0x0003, 0x0090,
                 "convert: write \"The Dropfix file has been processed....\""},
    StepLocation{Step::RegenWorkingLine, 0x0004, 0x0010, "regenerate: write \"Regenerating ...\""},
    StepLocation{Step::RegenRead111, 0x0004, 0x0030, "regenerate: read the 1.11 record"},
    StepLocation{Step::RegenClose111, 0x0004, 0x0031, "regenerate: close ExitInfo.BBS"},
    StepLocation{Step::RegenEraseUnsaved, 0x0004, 0x0040, "regenerate: erase ExitInfo.BBS (no Exit.BBS)"},
    StepLocation{Step::RegenReadSaved, 0x0004, 0x0050, "regenerate: read the saved 2.0/g record"},
    StepLocation{Step::RegenCloseSaved, 0x0004, 0x0051, "regenerate: close Exit.BBS"},
    StepLocation{Step::RegenEraseSaved, 0x0004, 0x0052, "regenerate: erase Exit.BBS"},
    StepLocation{Step::RegenSavedDiffers, 0x0004, 0x0053,
                 "regenerate: ExitInfo.BBS already holds a 2.0/g record other than Exit.BBS"},
    StepLocation{Step::RegenMismatchLine, 0x0004, 0x0060,
                 "regenerate: write \"Dropfix files don't match!!!\""},
    StepLocation{Step::RegenDeletingLine, 0x0004, 0x0061, "regenerate: write \"Deleting ExitInfo.BBS ...\""},
    StepLocation{Step::RegenEraseInfo, 0x0004, 0x0062, "regenerate: erase ExitInfo.BBS (mismatch)"},
    StepLocation{Step::RegenCreate, 0x0004, 0x0080, "regenerate: create the new ExitInfo.BBS"},
    StepLocation{Step::RegenWrite, 0x0004, 0x0081, "regenerate: write the 2.0/g record"},
    StepLocation{Step::RegenCloseNew, 0x0004, 0x0082, "regenerate: close (flush, put in place) ExitInfo.BBS"},
    StepLocation{Step::RegenDoneLine, 0x0004, 0x0090,
                 "regenerate: write \"The Dropfix file has been restored...\""},
    StepLocation{Step::LockDirectory, 0x0005, 0x0010,
                 "dispatch: wait for another Dropfix run in this directory to end"},
};

// The table is indexed by the enumeration; a row out of place would print
// the wrong location.
constexpr bool InOrder() {
  // Compares each row's step with its own index: HelpLine must sit at 0, NotFoundLine at 1,
  // CopyRead at 2. Two swapped rows, or one missing from the middle, fail at the first row that is
  // off.
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    if (static_cast<std::size_t>(kSteps[i].step) != i) {
      return false;
    }
  }
  return true;
}
// Evaluated while compiling, so a misplaced row stops the build.
static_assert(InOrder());
// Rows missing at the end would still pass InOrder, so the size is checked too: LockDirectory is
// 31, which calls for 32 rows. This relies on LockDirectory being the last enumerator; a step
// added after it must take its place here.
static_assert(kSteps.size() == static_cast<std::size_t>(Step::LockDirectory) + 1);

}  // namespace

// The index is not checked at run time. The two assertions guarantee a row for each enumerator,
// but a Step cast from a number outside the enumeration would read past the table.
const StepLocation& LocationOf(Step step) { return kSteps[static_cast<std::size_t>(step)]; }

std::size_t StepCount() { return kSteps.size(); }

// Takes a plain number, so it is range-checked: an index of StepCount() or more throws
// std::out_of_range.
const StepLocation& StepAt(std::size_t index) { return kSteps.at(index); }

std::string RuntimeErrorReport(std::uint8_t code, Step step) {
  const StepLocation& at = LocationOf(step);
  // The longest report fits: a byte prints as at most three digits and a 16-bit value as at most
  // four hex digits, which makes 32 characters with the line end, plus the terminating NUL.
  char line[48];
  std::snprintf(line, sizeof line, "Runtime error %03u at %04X:%04X.\n", unsigned{code}, unsigned{at.segment},
                unsigned{at.offset});
  return line;
}

}  // namespace dropfix
