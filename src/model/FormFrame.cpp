/*
 * Supplies the shared wording and checks for weak forms, built around the class name each form
 * passes in. A build ends in `keep`, after which the stored data can serve to build a clone; the
 * checks return false with a line when a precondition does not hold.
 */
#include "model/FormFrame.h"

#include "support/Print.h"

namespace trv {
namespace {

constexpr std::string_view bannerIndent = "                     ";

}  // namespace

void FormFrame::announceBuild(std::string_view lineEnd) const {
  printLine("--", className, "::buildWeakFormObject", lineEnd);
}

void FormFrame::announceLink() const { printLine(bannerIndent, "--", className, "::linkCoupledData"); }

void FormFrame::announceCompute(std::string_view lineEnd) const {
  printLine(bannerIndent, "--", className, "::computeWF", lineEnd);
}

// For a form named `F`, problem `P` gives "P -  F::buildWeakFormObject".
std::string FormFrame::buildLine(std::string_view problem, std::string_view operation) const {
  return concat(problem, " -  ", className, "::", operation);
}

std::string FormFrame::computeLine(std::string_view problem) const {
  return concat(problem, " - ", className, "::computeWF");
}

// Extends the shorter overload: problem `P` on field 3 of form `F` gives "P - F::computeWF -
// globalState = 3".
std::string FormFrame::computeLine(std::string_view problem, int fieldId) const {
  return concat(computeLine(problem), " - globalState = ", fieldId);
}

bool FormFrame::checkCount(const DataTriple& triple, std::size_t expected) const {
  if (triple.size() != expected) {
    return refuse(concat("has ", triple.size(), " wfData, and code ", code, " takes ", expected),
                  buildLine(concat("Data size is different from ", expected)));
  }
  return true;
}

bool FormFrame::checkReady() const {
  // `ready` is text, and anything but exactly "yes" counts as not ready.
  if (ready != "yes") return fail(computeLine("WeakForm is not ready yet"));
  return true;
}

bool FormFrame::checkGroup() const {
  if (!gPhen) return fail(computeLine("gPhen is null"));
  return true;
}

int FormFrame::keep(const DataTriple& triple) {
  // `WeakForm::cloneSmltrData` hands this copy to the clone's own build, so a form that skips
  // `keep` would be cloned from whatever `data` held before.
  data = triple;
  return 1;
}

}  // namespace trv
