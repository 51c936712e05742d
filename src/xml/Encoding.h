// What is wrong with the bytes of a description before the XML toolkit sees them. The toolkit takes a NUL
// character for the end of the file, and places a byte that is not UTF-8 at the start of the file; so these two are
// found here, at their true line and column.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xml {

struct EncodingFault {
  std::string what;  ///< "a NUL character is not allowed", or which bytes are not UTF-8.
  long line = 0;
  long column = 0;  ///< From 1, as the toolkit counts: a character above U+FFFF counts twice, a byte-order mark none.
};

/// The first NUL character of `bytes`, in the units that the toolkit will read them in, as their start tells; or,
/// in a file read as UTF-8, the first NUL or malformed sequence. A file is read as UTF-8 unless it starts with the
/// byte-order mark of another encoding or the first "<" of a wider or an EBCDIC one, or its XML declaration names
/// an encoding other than UTF-8. Nothing when all is well.
std::optional<EncodingFault> encodingFault(std::string_view bytes);

}  // namespace xml
