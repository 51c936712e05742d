// The conversions from text to numbers. Every number of the descriptions goes through them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A conversion skips leading white space and ignores whatever follows the number. A real number is always finite:
/// one that a double cannot hold is refused like text that is no number. The `origin` is for the error alone: the
/// name of the value, or where it stands, when the caller knows.
class Util {
 public:
  /// Text that is no number, or a real number beyond the range of a double.
  class FormatError : public std::runtime_error {
   public:
    FormatError(const char* what, std::string_view text, std::string_view origin, std::string_view expected);

    const std::string& text() const { return offendingText; }
    /// For the user: the origin, the text found and the form expected.
    const std::string& explanation() const { return fullExplanation; }
    /// Puts `place`, where the value stands, before the explanation.
    void locate(std::string_view place) { fullExplanation.insert(0, place); }

   private:
    std::string offendingText;
    std::string fullExplanation;
  };

  static int string2int(std::string_view text, std::string_view origin = {});

  /// A real number as a stream reads it.
  static double stringTodouble(std::string_view text);

  /// A real number as the descriptions write it: mantissa, lower-case e, exponent (2.5e0).
  static double string2double(std::string_view text, std::string_view origin = {});

  /// Integers with exactly one blank between them.
  static std::vector<int> string2Dims(std::string_view text);
};
