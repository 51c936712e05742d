/*
 * Copies one field into another of the same size. `operate` compares the sizes and leaves the
 * writing to `transfer`, which a form may override.
 */
#include "components/group/Copies.h"

#include "algebra/BlasOperator.h"
#include "support/Print.h"

namespace trv {

StateCopy::StateCopy(std::string_view className, Levels levels)
    : FieldForm(className,
                {{.label = levels.target, .needsStorage = false}, {.label = levels.source, .needsStorage = false}}) {}

int StateCopy::operate() {
  if (sizeAt(0) != sizeAt(1)) return fail(computeLine("Size of gVectorField is different"));
  return transfer();
}

int StateCopy::transfer() { return BlasOperator<GSL>::vctrAtrib(vectorAt(0), vectorAt(1)); }

int WF_gPhenAtribU_Kn::transfer() {
  printLine("");
  return StateCopy::transfer();
}

int WF_gPhenAtribX_nKp1::transfer() {
  // The form doesn't demand storage of its fields, so the target's is checked here before it is
  // filled.
  return checkStorage(*gs[0], gVectorField::vectorKind) && BlasOperator<GSL>::initVector(vectorAt(0), 70.0);
}

}  // namespace trv
