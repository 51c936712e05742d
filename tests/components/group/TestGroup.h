// A group's global fields, made by hand, for the tests of the forms that work on them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "model/gPhenomenon.h"
#include "testing/Output.h"
#include "testing/ProcessChain.h"

namespace trv {

using Values = std::vector<double>;
using Rows = std::vector<Values>;

class TestGroup : public ::testing::Test {
 protected:
  TestGroup() {
    group.gVectorFields.emplace();
    group.blasOp.node = &chain.bottom();
    systemData.allocate(1);
    named = systemData.insertSysData("named", 0);
  }

  /// A field that has an owner of `rows` entries, and neither size nor storage yet.
  template <class Field>
  Field& declare(int id, int rows, int columns = 0) {
    auto made = std::make_unique<Field>();
    Field& field = *made;
    field.id = id;
    field.addOwner(owner, part(rows));
    if (columns > 0) field.addCoupled(owner, part(columns));
    (*group.gVectorFields)[id] = std::move(made);
    return field;
  }

  template <class Field>
  Field& declareSized(int id, int rows, int columns = 0) {
    Field& field = declare<Field>(id, rows, columns);
    field.setAllPhenPos();
    return field;
  }

  void addScalar(int id, const Values& values) {
    auto& field = declareSized<gVectorField_Scalar>(id, static_cast<int>(values.size()));
    field.allocate(values.size());
    std::ranges::copy(values, field.sclr().begin());
  }

  void addVector(int id, const Values& values) {
    declareSized<gVectorField_Vector>(id, static_cast<int>(values.size())).vctr = GslVector::copyOf(values);
  }

  /// Stores the entries that are not zero, with room for `capacity` in all.
  void addMatrix(int id, const Rows& rows, std::uint64_t capacity = 100) {
    auto& field =
        declareSized<gVectorField_sMatrix>(id, static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    field.allocate(capacity, capacity, 0.0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = 0; j < rows[i].size(); ++j) {
        if (rows[i][j] != 0.0) field.smtrx_S->storeEntry(i, j, rows[i][j], 0);
      }
    }
    field.smtrx->storeDynMat(field.smtrx_S.get());
  }

  gVectorField_sMatrix& matrix(int id) { return dynamic_cast<gVectorField_sMatrix&>(*group.findField(id)); }

  /// Of a matrix, the stored values of both its forms.
  Values values(int id) {
    const auto copy = [](std::span<const double> stored) { return Values(stored.begin(), stored.end()); };
    if (auto* scalar = dynamic_cast<gVectorField_Scalar*>(group.findField(id))) return copy(scalar->sclr());
    if (auto* vector = dynamic_cast<gVectorField_Vector*>(group.findField(id))) return copy(vector->vctr.values());
    if (!matrix(id).smtrx) return {};
    Values both = copy(matrix(id).smtrx->values());
    std::ranges::copy(matrix(id).smtrx_S->values(), std::back_inserter(both));
    return both;
  }

  std::map<int, Values> allValues() {
    std::map<int, Values> all;
    for (const auto& [id, field] : *group.gVectorFields) all[id] = values(id);
    return all;
  }

  Rows dense(int id) {
    const auto& compressed = *matrix(id).smtrx;
    Rows rows(compressed.size()[0]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = 0; j < compressed.size()[1]; ++j) rows[i].push_back(compressed(i, j));
    }
    return rows;
  }

  /// Links `form` to the group and makes it ready.
  std::unique_ptr<WeakForm> link(std::unique_ptr<WeakForm> form) {
    form->phen = form->gPhen = &group;
    form->stdt = &systemData;
    form->ready = "yes";
    return form;
  }

  /// The form, built from `triple`; what the build printed is dropped.
  std::unique_ptr<WeakForm> build(std::unique_ptr<WeakForm> form, const DataTriple& triple) {
    form = link(std::move(form));
    const int result = form->buildWeakFormObject(triple);
    const std::string printed = output.take();
    EXPECT_EQ(result, 1) << printed;
    return form;
  }

  ProcessChain chain{{worldSize()}};
  gPhenomenon group;
  SystData systemData;
  double* named;  ///< The system-data value of that name.
  CapturedOutput output;

 private:
  VectorField& part(int entries) {
    return parts.emplace_back(VectorField{.id = static_cast<int>(parts.size()), .nodalDim = 0, .contDim = entries});
  }

  Phenomenon owner;
  std::deque<VectorField> parts;
};

}  // namespace trv
