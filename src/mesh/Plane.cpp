// Each predicate is the sign of a determinant. It is taken from doubles when the value exceeds all that rounding
// can have added, and is otherwise worked out again without rounding.
#include "mesh/Plane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace trv {
namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();
/// More than a few products can lose by underflow.
constexpr double underflow = std::numeric_limits<double>::min();

/// A real number of any length and magnitude: the sum of digits[i] * base^(lowest + i). Digits have signs of their
/// own and are smaller than the base, so the leading one outweighs all others.
class Exact {
 public:
  explicit Exact(double value) {
    constexpr int mantissaBits = std::numeric_limits<double>::digits;
    int exponent = 0;
    digits = {static_cast<std::int64_t>(std::ldexp(std::frexp(value, &exponent), mantissaBits))};
    exponent -= mantissaBits;
    const int shift = (exponent % digitBits + digitBits) % digitBits;
    lowest = (exponent - shift) / digitBits;
    carry();
    for (auto& digit : digits) digit *= std::int64_t{1} << shift;
    carry();
  }

  Exact operator+(const Exact& other) const { return plus(other, 1); }
  Exact operator-(const Exact& other) const { return plus(other, -1); }

  Exact operator*(const Exact& other) const {
    Exact product(lowest + other.lowest, end() + other.end());
    for (int place = lowest; const auto digit : digits) product.add(other, digit, place++);
    product.carry();
    return product;
  }

  int sign() const { return digits.empty() ? 0 : digits.back() > 0 ? 1 : -1; }

 private:
  /// Leaves room in 64 bits for the sum of thousands of products of two digits; a double spans less than 100.
  static constexpr int digitBits = 24;
  static constexpr std::int64_t base = std::int64_t{1} << digitBits;

  /// Zero, with the places from `lowest` to before `end`.
  Exact(int lowest, int end) : digits(end - lowest), lowest(lowest) {}

  int end() const { return lowest + static_cast<int>(digits.size()); }

  Exact plus(const Exact& other, int factor) const {
    Exact sum(std::min(lowest, other.lowest), std::max(end(), other.end()));
    sum.add(*this, 1, 0);
    sum.add(other, factor, 0);
    sum.carry();
    return sum;
  }

  /// Adds term * factor * base^places, without carrying.
  void add(const Exact& term, std::int64_t factor, int places) {
    for (int i = term.lowest + places - lowest; const auto digit : term.digits) digits[i++] += digit * factor;
  }

  void carry() {
    std::int64_t carried = 0;
    for (auto& digit : digits) {
      carried += digit;
      digit = carried % base;
      carried /= base;
    }
    for (; carried != 0; carried /= base) digits.push_back(carried % base);
    while (!digits.empty() && digits.back() == 0) digits.pop_back();
  }

  std::vector<std::int64_t> digits;
  int lowest = 0;
};

struct ExactVector {
  ExactVector(double2 from, double2 to) : x(Exact(to.x) - Exact(from.x)), y(Exact(to.y) - Exact(from.y)) {}
  Exact x;
  Exact y;
};

Exact dot(const ExactVector& a, const ExactVector& b) { return a.x * b.x + a.y * b.y; }
Exact cross(const ExactVector& a, const ExactVector& b) { return a.x * b.y - a.y * b.x; }

/// The cross product with every term taken as positive: the scale of its rounding error.
double crossMagnitude(double2 a, double2 b) { return std::abs(a.x * b.y) + std::abs(a.y * b.x); }

template <class Vector>
auto circleDeterminant(const Vector& a, const Vector& b, const Vector& c) {
  return dot(a, a) * cross(b, c) + dot(b, b) * cross(c, a) + dot(c, c) * cross(a, b);
}

bool allFinite(std::initializer_list<double2> points) { return std::ranges::all_of(points, isFinite); }

}  // namespace

int orientation(double2 a, double2 b, double2 c) {
  const double determinant = cross(b - a, c - a);
  // Every term has been through four roundings of epsilon / 2; the bound allows twice that.
  const double error = 4 * epsilon * crossMagnitude(b - a, c - a) + underflow;
  if (std::abs(determinant) > error) return determinant > 0 ? 1 : -1;
  return allFinite({a, b, c}) ? cross(ExactVector(a, b), ExactVector(a, c)).sign() : 0;
}

int inCircle(const nvls3& corners, double2 point) {
  const auto [p, q, r] = corners;
  const double2 a = p - point;
  const double2 b = q - point;
  const double2 c = r - point;
  const double determinant = circleDeterminant(a, b, c);
  const double magnitude =
      dot(a, a) * crossMagnitude(b, c) + dot(b, b) * crossMagnitude(c, a) + dot(c, c) * crossMagnitude(a, b);
  // Eleven roundings here, and what one factor loses by underflow is multiplied by the other.
  const double error = 11 * epsilon * magnitude + underflow * (1 + dot(a, a) + dot(b, b) + dot(c, c));
  if (std::abs(determinant) > error) return determinant > 0 ? 1 : -1;
  if (!allFinite({p, q, r, point})) return 0;
  return circleDeterminant(ExactVector(point, p), ExactVector(point, q), ExactVector(point, r)).sign();
}

}  // namespace trv
