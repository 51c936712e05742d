// The group-level phenomenon: it holds a group's global fields and the weak forms that work on them whole.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "algebra/BlasOperator.h"
#include "model/Phenomenon.h"
#include "model/Solver.h"
#include "model/gVectorField.h"

namespace trv {

class gPhenomenon : public Phenomenon {
 public:
  using Fields = OwnedById<gVectorField>;

  int whoAmI() const override { return 0; }
  int computeExecCode(int execCode) override;

  /// Takes the fields, if each is of a known kind.
  int setFields(Fields fields);
  /// Null, without a line, when there is no such field.
  gVectorField* findField(int id) const;

  /// Sizes every global field.
  virtual int computePhensPos();

  // An operation on the field `id` refuses a field of another kind, and changes nothing when it fails.
  int allocScalar(int count, int id);
  int allocVector(double value, int id);
  int allocSmatrix(int entriesPerRow, double value, int id);
  /// Makes the field read and write the first of the caller's `values`, as many as it has now.
  int assignSclrF(int id, std::span<double> values);
  int assignVctrF(int id, double value);
  int assignSmtrx_SF(int id, double value);
  int assignSmtrxF(int id, double value);
  int printSclrF(int id) const;

  BlasOperator<GSL> blasOp;
  std::optional<Fields> gVectorFields;  ///< Absent until `setFields` has succeeded.
  std::vector<int> sclrIds;
  std::vector<int> vctrIds;
  std::vector<int> mtrxIds;
};

/// A group-level phenomenon that runs on every process of its level group.
class gPhenomenon_P : public gPhenomenon {
 public:
  gPhenomenon_P() { agreesOnEachForm = true; }
  int computeExecCode(int execCode) override;

  // The first two hide those of `Phenomenon`, which are both the group's.
  std::vector<std::string> expDefs;                     ///< The group's too.
  std::vector<std::string> reqDefs;                     ///< Those of its own description.
  std::map<int, std::vector<std::string>> phenReqDefs;  ///< By phenomenon id.

  OwnedById<Solver> solvers;  ///< By code.
  const H_Node* phenNode = nullptr;
};

}  // namespace trv
