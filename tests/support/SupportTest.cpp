/*
 * Checks the conversions from text to numbers and the helpers that report errors. The Util
 * functions throw when the text does not fit, and their FormatError keeps the offending text and
 * can name its origin. truncateToInt and fail signal the same kind of trouble through an empty
 * optional, so their callers must test the result instead of catching.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "support/Output.h"
#include "support/Print.h"
#include "support/Types.h"
#include "support/Util.h"
#include "testing/Output.h"

namespace trv {
namespace {

using namespace testing;

TEST(Util, ReadsTheLeadingInteger) {
  // Reading stops at the first character that cannot continue a decimal integer, so "0x10" gives 0
  // and "2.9" gives 2. Trailing text does not excuse a number beyond the range of int, as
  // "99999999999abc" below shows.
  const std::pair<const char*, int> cases[] = {{"42", 42},  {"-7", -7},    {"+3", 3}, {" 7", 7},
                                               {"0x10", 0}, {"12abc", 12}, {"2.9", 2}};
  for (const auto& [text, value] : cases) EXPECT_EQ(Util::string2int(text), value) << text;
  for (const char* text : {"abc", "", "-", "3000000000", "-2147483649", "99999999999abc"}) {
    EXPECT_THAT([&] { Util::string2int(text); },
                ThrowsMessage<std::runtime_error>(StrEq("Util::string2int - Invalid format of str.")));
  }
}

TEST(Util, ReadsRealsAsMantissaAndExponent) {
  // The mantissa is multiplied by a power of ten, so "3e-1" is compared with 3 * 0.1, which
  // differs from 0.3 in the last bit. A further e within the exponent is passed over: "1e1e2"
  // gives 1e12.
  const std::pair<const char*, double> cases[] = {{"2.5e0", 2.5},    {"1.5e2", 150.0}, {"1e+2", 100.0},
                                                  {"3e-1", 3 * 0.1}, {"1e1e2", 1e12},  {"2e1e", 20.0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(Util::string2double(text), value) << text;
  // An exponent with a small e is required, so even "0" is refused. stringTodouble is less strict
  // and takes "2.5E3".
  for (const char* text : {"2.5", "0", "2.5E3", "e5", "2e", "2ee1", ""}) {
    EXPECT_THAT([&] { Util::string2double(text); },
                ThrowsMessage<std::runtime_error>(StrEq("stringTodouble - Invalid format of str.")));
  }
  EXPECT_EQ(Util::stringTodouble("2.5E3"), 2500.0);
  EXPECT_THROW(Util::stringTodouble("x"), Util::FormatError);
}

TEST(Util, RefusesARealThatADoubleCannotHold) {
  // A power of ten beyond the range is infinite, and nought times it no number at all.
  for (const char* text : {"1e400", "-1e400", "0e400", "2e308", "5e99999"}) {
    EXPECT_THAT([&] { Util::string2double(text, "tol"); },
                Throws<Util::FormatError>(
                    AllOf(Property(&Util::FormatError::what, StrEq("stringTodouble - Invalid format of str.")),
                          Property(&Util::FormatError::explanation,
                                   StrEq(concat("tol: found \"", text,
                                                "\", expected a real number that a double holds: an "
                                                "exponent up to 308 and a magnitude below 1.8e308"))))));
  }
  EXPECT_THROW(Util::stringTodouble("1e400"), Util::FormatError);
  // The product must fit as well as the power: -17e307 is -1.7e308 and passes, while 2e308 above
  // does not. Too small a number is no error and becomes 0.
  const std::pair<const char*, double> edges[] = {{"1e308", 1e308}, {"-17e307", -17 * 1e307}, {"1e-400", 0.0}};
  for (const auto& [text, value] : edges) EXPECT_EQ(Util::string2double(text), value) << text;
}

TEST(Util, AnErrorShowsTheTextItsOriginAndTheExpectedForm) {
  EXPECT_THAT(
      [] { Util::string2double("7.25", "lambda"); },
      Throws<Util::FormatError>(AllOf(
          Property(&Util::FormatError::text, "7.25"),
          Property(&Util::FormatError::explanation, AllOf(StartsWith("lambda: found \"7.25\""), EndsWith("2.5e0"))))));
}

TEST(Util, DimensionsAreSeparatedByOneBlank) {
  EXPECT_THAT(Util::string2Dims("1 2 3"), ElementsAre(1, 2, 3));
  // Each blank ends a piece, so a doubled, leading or trailing one leaves an empty piece that is
  // no integer.
  for (const char* text : {"1  2", " 1", "1 ", ""}) EXPECT_THROW(Util::string2Dims(text), Util::FormatError) << text;
}

// The fraction is cut off towards zero before the range counts, so -2147483648.5 still gives
// INT_MIN. A NaN has no integer at all.
TEST(TruncateToInt, RefusesWhatNoIntHolds) {
  EXPECT_EQ(truncateToInt(-2.9), -2);
  EXPECT_EQ(truncateToInt(2147483647.5), INT_MAX);
  EXPECT_EQ(truncateToInt(-2147483648.5), INT_MIN);
  for (const double value : {2147483648.0, -2147483649.0, std::nan("")}) EXPECT_EQ(truncateToInt(value), std::nullopt);
}

// The result of fail must turn into an empty optional for either type. If it merely converted to
// 0, the optional would hold 0 and look like a success.
TEST(Fail, LeavesAnOptionalNumberEmpty) {
  CapturedOutput output;
  EXPECT_EQ([]() -> std::optional<int> { return fail("id = ", 3); }(), std::nullopt);
  EXPECT_EQ([]() -> std::optional<double> { return fail("t = ", 0.5); }(), std::nullopt);
  EXPECT_EQ(output.take(), "id = 3\nt = 0.5\n");
}

TEST(ErrorLine, IsWrittenWholeHoweverLong) {
  CapturedOutput errors(std::cerr);
  // The lengths run from an empty value to one of 5000 characters, and none may be cut or split.
  for (const std::size_t length : {0, 1000, 5000}) {
    const std::string value(length, 'x');
    writeErrorLine({"value \"", value, "\" is no number"});
    EXPECT_EQ(errors.take(), "value \"" + value + "\" is no number\n") << length;
  }
}

}  // namespace
}  // namespace trv
