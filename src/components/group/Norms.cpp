/*
 * Reduces vectors to a number in two ways. The dot product binds its fields by role name, checks
 * them, and lets the group's sumInto write the result through a pointer to the target's first
 * value. The error test binds two vectors by position and relies on the checks of
 * FieldForm::computeWF before its own operate() overwrites both.
 */
#include "components/group/Norms.h"

#include <cmath>
#include <numeric>

#include "model/gPhenomenon.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {
namespace {

const GslVector& vectorOf(gVectorField& field) { return dynamic_cast<gVectorField_Vector&>(field).vctr; }

}  // namespace

int WF_gPhenDotProd::buildWeakFormObject(const DataTriple& triple) {
  const std::map<std::string_view, gVectorField**> roles{
      {"vector1", &vector1}, {"vector2", &vector2}, {"target", &target}};
  if (!checkCount(triple, roles.size())) return 0;
  for (const DataEntry& entry : triple) {
    const auto id = integerOf(entry, buildLine("Syst data is null A"));
    if (!id) return 0;
    gVectorField* field = findField(*id);
    if (!field) return refuse(noSuchField(*id, entry), buildLine("gVectorField is null"));
    gVectorField** bound = lookUp(roles, entry.def);
    if (!bound) return fail(buildLine("Unknown data definition"));
    *bound = field;
  }
  // The right count does not prove that each role was given: on a fresh form, vector1, vector1,
  // target makes three entries but leaves vector2 null.
  for (const auto& [role, bound] : roles) {
    if (!*bound) return fail(buildLine("Missing data definition"), " - def = ", role);
  }
  return keep(triple);
}

int WF_gPhenDotProd::computeWF() {
  if (!checkGroup()) return 0;
  const auto& blas = gPhen->blasOp;
  // A null from checkOperands is handed to sumInto instead of ending the form here, so a process
  // with bad operands still makes the call.
  return blas.sumInto(checkOperands(), [&](double& product) {
    return blas.vctrDotProd(vectorOf(*vector1), vectorOf(*vector2), product);
  });
}

double* WF_gPhenDotProd::checkOperands() const {
  if (!checkReady()) return nullptr;
  if (!vector1 || !vector2 || !target) return fail(computeLine("Vector field is null"));
  // The kinds have to be settled before the reference casts below, which would throw on another
  // class.
  if (!checkKind(*vector1, gVectorField::vectorKind) || !checkKind(*vector2, gVectorField::vectorKind) ||
      !checkKind(*target, gVectorField::scalarKind)) {
    return nullptr;
  }
  const std::span<double> values = dynamic_cast<gVectorField_Scalar&>(*target).sclr();
  if (!vectorOf(*vector1)) return fail("Vector1 is not allocated - WF_gPhenDotProd::computeQtty");
  if (!vectorOf(*vector2)) return fail("Vector2 is not allocated - WF_gPhenDotProd::computeQtty");
  if (values.empty()) return fail("Target is not allocated - WF_gPhenDotProd::computeQtty");
  return values.data();
}

ErrorNorm::ErrorNorm(std::string_view className, double previous)
    : FieldForm(className, {{.label = "gs_0", .trace = Trace::idOnly}, {.label = "gs_1", .trace = Trace::idOnly}}),
      previous(previous) {}

// With three entries the first test passes and the count is skipped; with one, checkCount refuses.
int ErrorNorm::buildWeakFormObject(const DataTriple& triple) {
  beginBuild(triple);
  // Positions after the second are not read.
  return (triple.size() > gs.size() || checkCount(triple, gs.size())) && bindPositions(triple);
}

int ErrorNorm::operate() {
  using Blas = BlasOperator<GSL>;
  GslVector& gs_0 = vectorAt(0);
  GslVector& gs_1 = vectorAt(1);
  // Sizes are compared first, so that a mismatch is refused while both vectors still hold their
  // old values.
  if (!checkAddable(gs_1, gs_1, gs_0) || !Blas::initVector(gs_0, previous) || !Blas::initVector(gs_1, 10.0)) return 0;
  const auto current = gs_1.values();
  // Taken before vctrAdd changes gs_1. Four values of 10 give sqrt(400) = 20; no values give 0,
  // and the form then returns 0 although the vector operations have run. With previous = 5, gs_0
  // ends at -5 and gs_1 at 10 - 5 = 5.
  const double norm = std::sqrt(std::inner_product(current.begin(), current.end(), current.begin(), 0.0));
  return Blas::vctrMult(gs_0, -1.0) && Blas::vctrAdd(gs_1, gs_1, gs_0) && norm != 0.0;
}

}  // namespace trv
