// The system data, the parameter sets and the reading of a weak form's data.
#include <gmock/gmock.h>

#include <limits>

#include "model/Phenomenon.h"
#include "support/Util.h"
#include "testing/Output.h"

namespace trv {
namespace {

using testing::ElementsAre;

// A name maps to a slot, and insertSysData returns a pointer to that slot's value. The pointer
// stays usable while values are replaced in place, as the 2.0 read through it shows. After
// allocation to one slot, the name that belonged to slots 1 and 2 is no longer found.
TEST(SystData, NamesItsSlots) {
  SystData table;
  table.allocate(3);
  table.insertSysData("t", 0);
  double* dt = table.insertSysData("dt", 1);
  // Two slots may carry the same name. The lookup then gives the first, so 2.5 lands in slot 1 and
  // slot 2 stays 0.
  table.insertSysData("dt", 2);
  *table.getSysDataFromDef("dt") = 2.5;
  EXPECT_THAT(table.getSystDataD(), ElementsAre(0.0, 2.5, 0.0));

  EXPECT_EQ(table.setSystDataD(std::vector{1.0, 2.0, 3.0}), 1);
  EXPECT_EQ(*dt, 2.0);

  table.allocate(1);
  EXPECT_EQ(table.getSysDataFromDef("dt"), nullptr);
}

// With three slots the valid indices are 0 to 2, so 3 and -1 lie just outside each end. A refused
// call must leave neither a name nor a changed value behind.
TEST(SystData, RefusesWhatDoesNotFit) {
  SystData table;
  table.allocate(3);
  CapturedOutput output;
  for (const int index : {3, -1}) {
    EXPECT_EQ(table.insertSysData("x", index), nullptr);
    EXPECT_EQ(output.take(), "inserting data outside of bounds - SystData::insertSysData\n");
  }
  EXPECT_EQ(table.getSysDataFromDef("x"), nullptr);
  EXPECT_EQ(table.setSystDataD(std::vector{1.0, 2.0}), 0);
  EXPECT_EQ(output.take(), "Sizes differ in setting up values - SystData::setSystDataD\n");
  EXPECT_THAT(table.getSystDataD(), ElementsAre(0.0, 0.0, 0.0));
}

TEST(PhenParameter, ListsByNameAndOverwritesUpToAnUnknownName) {
  PhenParameter set;
  set.id = 4;
  set.paramCode = 2;
  // The second "b" adds no entry but still uses up position 2, so "c" is listed with index 3. The
  // listing follows the names, not the order given here.
  set.buildPhenParam({{"b", "1e0"}, {"a", "2.5e0"}, {"b", "9e0"}, {"c", "3e1"}});
  CapturedOutput output;
  // Pairs are applied one by one with no rollback: "b" becomes 7, the unknown "d" stops the call,
  // and "a" keeps its 2.5.
  EXPECT_EQ(set.setSimParamValue({{"b", "7e0"}, {"d", "1e0"}, {"a", "8e0"}}), 0);
  EXPECT_EQ(set.listParDefs(), 1);
  EXPECT_EQ(set.listParDefsandValues(), 1);
  EXPECT_EQ(set.getParFromDef("c"), 30.0);
  // An unknown name gives 0.0, which a real parameter could also hold, so only the printed line
  // tells them apart.
  EXPECT_EQ(set.getParFromDef("d"), 0.0);
  EXPECT_THAT(output.takeLines(),
              ElementsAre("param index not found - PhenParameter::setSimParamValue", "1-> a;  0-> b;  3-> c;  ",
                          " -> a: 2.5; ", " -> b: 7; ", " -> c: 30; ",
                          "Parameter object could not be found - PhenParameter::getParFromDef - str = d - param code = "
                          "2 - param id = 4"));
}

// Even an empty list of new values is refused when no parameters were built, so 0 here does not
// mean that a name was missing.
TEST(PhenParameter, HasNothingUntilBuilt) {
  PhenParameter set;
  CapturedOutput output;
  EXPECT_EQ(set.setSimParamValue({}), 0);
  EXPECT_EQ(set.getParFromDef("a"), 0.0);
  EXPECT_THAT(output.takeLines(), ElementsAre("param map is null - PhenParameter::setSimParamValue",
                                              "there is no parameter field - PhenParameter::getParFromDef"));
}

// The value lacks the exponent that the format requires. Catching the error by hand gives access
// to its explanation, and ADD_FAILURE covers the case where nothing is thrown.
TEST(ParameterList, SaysWhichValueIsNoNumber) {
  try {
    const ParameterList list(NameValuePairs{{"lambda", "2.5"}});
    ADD_FAILURE() << "read " << list[0];
  } catch (const Util::FormatError& error) {
    EXPECT_THAT(error.explanation(),
                testing::AllOf(testing::StartsWith("lambda: found \"2.5\""), testing::HasSubstr("2.5e0")));
  }
}

/// Reads its one position as an integer.
struct Reader : WeakForm {
  // The triple is stored because a clone is built again from its parent's data. The result is 1 or
  // 0, depending on whether an integer could be read.
  int buildWeakFormObject(const DataTriple& triple) override {
    value = integerOf(triple.at(0), "the form's line");
    data = triple;
    return value.has_value();
  }
  std::optional<int> value;
};

// The order of the members matters: the form keeps a pointer to the table, so the table is
// declared first and destroyed after it, and the reference needs `made` to exist already.
struct WeakFormData : testing::Test {
  WeakFormData() {
    table.allocate(1);
    x = table.insertSysData("x", 0);
    form.stdt = &table;
    form.def = "reader";
  }

  SystData table;
  double* x = nullptr;
  std::unique_ptr<WeakForm> made = WeakForm::make<Reader>();
  Reader& form = static_cast<Reader&>(*made);
  CapturedOutput output;
};

TEST_F(WeakFormData, AFlaggedValueIsTruncatedOrRefused) {
  // Truncation comes before the range check, so 2147483647.5 still fits as 2147483647, whereas
  // 2147483648.0 and a NaN leave the value empty.
  const std::pair<double, std::optional<int>> cases[] = {{2.9, 2},
                                                         {-2.9, -2},
                                                         {2147483647.5, 2147483647},
                                                         {2147483648.0, {}},
                                                         {std::numeric_limits<double>::quiet_NaN(), {}}};
  for (const auto& [value, expected] : cases) {
    *x = value;
    // The 1 marks "x" as the name of a system value to look up, not as text to read as a number.
    form.buildWeakFormObject({{"field", "x", 1}});
    EXPECT_EQ(form.value, expected);
    // The line must appear exactly when no value is expected. The -1 in it is the form's id, which
    // this test leaves unset.
    EXPECT_EQ(output.take().starts_with("value does not fit an integer - field of weak form -1 (reader) - x = "),
              !expected);
  }
  // A missing name prints two lines: the failed lookup and then the text that Reader passed to
  // integerOf.
  EXPECT_EQ(form.buildWeakFormObject({{"field", "y", 1}}), 0);
  EXPECT_THAT(output.takeLines(), ElementsAre("Could not find systData - SystData::insertSysData", "the form's line"));
}

TEST_F(WeakFormData, ACloneIsBuiltFromItsParentsData) {
  Phenomenon phenomenon;
  *x = 3.0;
  form.phenId = 5;
  form.ready = "yes";
  form.buildWeakFormObject({{"field", "x", 1}});
  // The form has neither a phenomenon nor a code yet. The missing phenomenon is reported first,
  // and the negative code shows up only after that is supplied.
  EXPECT_FALSE(form.cloneSmltrData());
  form.phen = &phenomenon;
  EXPECT_FALSE(form.cloneSmltrData());
  EXPECT_THAT(output.takeLines(), ElementsAre("phen is null - WeakForm::cloneSmltrData",
                                              "weak form code is negative - WeakForm::cloneSmltrData"));

  form.code = 8;
  const auto clone = form.cloneSmltrData();
  ASSERT_TRUE(clone);
  EXPECT_EQ(dynamic_cast<Reader&>(*clone).value, 3);
  // The clone takes over code, def, ready and phen but not the id, which is -1 again instead of 5.
  EXPECT_EQ(std::tie(clone->phenId, clone->code, clone->def, clone->ready, clone->phen),
            std::tuple(-1, 8, "reader", "yes", &phenomenon));

  *x = 1e10;
  // The clone reads the table anew instead of copying the parent's 3, so a value of 1e10, too
  // large for an int, makes it fail. The last line is checked because the refused conversion
  // prints its own line before it.
  EXPECT_FALSE(form.cloneSmltrData());
  EXPECT_EQ(output.takeLines().back(), "building clone weak form failed - WeakForm::cloneSmltrData");
}

}  // namespace
}  // namespace trv
