#include "support/Util.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "support/Print.h"

namespace {

constexpr char badInteger[] = "Util::string2int - Invalid format of str.";
constexpr char badReal[] = "stringTodouble - Invalid format of str.";
/// A power of ten or a product beyond the largest double is infinite, and nought times that no number at all.
constexpr char outOfRange[] = "a real number that a double holds: an exponent up to 308 and a magnitude below 1.8e308";

template <class Number>
std::optional<Number> extract(std::string_view text) {
  Number value{};
  // Plain digits, by far the usual case, do not need the cost of a stream.
  if constexpr (std::is_integral_v<Number>) {
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{}) return value;
  }
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  // An extraction that runs out of memory would otherwise pass for text that is no number.
  in.exceptions(std::ios::badbit);
  if (in >> value) return value;
  return std::nullopt;
}

}  // namespace

Util::FormatError::FormatError(const char* what, std::string_view text, std::string_view origin,
                               std::string_view expected)
    : std::runtime_error(what),
      offendingText(text),
      fullExplanation(trv::concat(origin, origin.empty() ? "" : ": ", "found \"", text, "\", expected ", expected)) {}

int Util::string2int(std::string_view text, std::string_view origin) {
  if (const auto value = extract<int>(text)) return *value;
  throw FormatError(badInteger, text, origin, "an integer");
}

double Util::stringTodouble(std::string_view text) {
  // A stream refuses a number beyond the range of a double, as it does text that is no number.
  if (const auto value = extract<double>(text)) return *value;
  throw FormatError(badReal, text, {}, "a real number");
}

double Util::string2double(std::string_view text, std::string_view origin) {
  const std::size_t separator = std::min(text.find('e'), text.size());
  // Every e is dropped, and the character after it is taken as it is.
  std::string exponentText;
  for (std::size_t i = separator; i < text.size(); ++i) {
    if (text[i] != 'e' || ++i < text.size()) exponentText += text[i];
  }
  const auto mantissa = extract<double>(text.substr(0, separator));
  const auto exponent = extract<double>(exponentText);
  if (!mantissa || !exponent) {
    throw FormatError(badReal, text, origin, "a mantissa, a lower-case e and an exponent, as in 2.5e0");
  }
  const double value = std::pow(10.0, *exponent) * *mantissa;
  if (!std::isfinite(value)) throw FormatError(badReal, text, origin, outOfRange);
  return value;
}

std::vector<int> Util::string2Dims(std::string_view text) {
  std::vector<int> values;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    values.push_back(string2int(text.substr(start, end - start)));
    start = end + 1;
  }
  return values;
}
