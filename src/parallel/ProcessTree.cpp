#include "parallel/ProcessTree.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <limits>
#include <numeric>
#include <string_view>

#include "support/Print.h"

namespace trv {
namespace {

/// A process needs a communicator for each of its levels, and MPICH has about 2000 to give.
constexpr int mostLevels = 1000;

/// What some editors write at the start of a file that they save as UTF-8.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// The words of the level file, each with the line on which it stands.
class Words {
 public:
  explicit Words(std::istream& in) : in(in) {}

  /// The next blank-separated word, cut off at a length that no sensible number reaches; empty at the end.
  std::string next() {
    for (int c = in.peek(); c != std::char_traits<char>::eof() && std::isspace(c); c = in.peek()) {
      if (in.get() == '\n') ++line;
    }
    std::string word;
    in >> std::setw(64) >> word;
    return word;
  }

  long line = 1;  ///< Of the word last read.

 private:
  std::istream& in;
};

/// Fails with the system's line, and then the author's.
[[nodiscard]] Failure refuse(const std::string& systemLine, const std::string& fileName, long line,
                             const std::string& what) {
  printLine(systemLine);
  printLevelFileSlip(fileName, line, what);
  return {};
}

/// The same where the system's line is the author's without the line number.
template <class... Items>
[[nodiscard]] Failure refuseAt(const std::string& fileName, long line, const Items&... items) {
  const std::string what = concat(items...);
  return refuse(concat(fileName, ": ", what), fileName, line, what);
}

/// What a pipe, a device or a socket is called; nothing for a file of any other kind.
std::string_view kindOf(std::filesystem::file_type type) {
  using std::filesystem::file_type;
  switch (type) {
    case file_type::fifo:
      return "a pipe";
    case file_type::block:
      return "a block device";
    case file_type::character:
      return "a character device";
    case file_type::socket:
      return "a socket";
    default:
      return "";
  }
}

/// Opens the level file, which must be regular: opening a pipe would wait for a writer, and reading a device might
/// never end. Fails, with both lines, for any other.
std::optional<std::ifstream> openLevelFile(const std::string& fileName) {
  using std::filesystem::file_type;
  std::error_code error;
  const file_type type = std::filesystem::status(fileName, error).type();
  if (const std::string_view kind = kindOf(type); !kind.empty()) {
    return refuse(concat(fileName, ": not a regular file"), fileName, 0, concat("is ", kind, ", not a regular file"));
  }
  if (type == file_type::regular) {
    errno = 0;
    std::ifstream file(fileName);
    if (file.is_open()) return file;
    error.assign(errno == 0 ? EIO : errno, std::generic_category());
  }
  if (type == file_type::directory) error = std::make_error_code(std::errc::is_a_directory);
  return refuse("InitializerRoot->GetNumberOfLevels(): Input file is NULL", fileName, 0,
                concat("cannot be opened (", error ? error.message() : "a file of an unknown kind", ")"));
}

/// Nothing unless the whole word is an int.
std::optional<int> integerOf(std::string_view word) {
  if (word.starts_with('+')) word.remove_prefix(1);
  int value = 0;
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

int product(std::span<const int> values) { return std::accumulate(values.begin(), values.end(), 1, std::multiplies{}); }

int ProcessTree::processCount() const { return product(sizes); }

int ProcessTree::memberSubtreeSize(int level) const { return product(std::span(sizes).subspan(level + 1)); }

int ProcessTree::groupCount(int level) const {
  int count = 1;
  for (int above = levels() - 2; above >= level; --above) count = sizes[above] * count + 1;
  return count;
}

std::vector<int> ProcessTree::allRanks() const {
  std::vector<int> ranks(processCount());
  std::iota(ranks.begin(), ranks.end(), 0);
  return ranks;
}

std::vector<int> ProcessTree::groupRanks(int level, std::span<const int> subtree) const {
  std::vector<int> ranks(sizes[level]);
  for (int member = 0; member < sizes[level]; ++member) ranks[member] = memberSubtree(level, subtree, member).front();
  return ranks;
}

std::span<const int> ProcessTree::memberSubtree(int level, std::span<const int> subtree, int member) const {
  const std::size_t size = memberSubtreeSize(level);
  return subtree.subspan(member * size, size);
}

int ProcessTree::groupHeadedBy(int level, int groupIndex, int member) const {
  return groupIndex + 1 + member * groupCount(level + 1);
}

std::optional<ProcessTree> readProcessTree(const std::string& fileName, int processCount) {
  std::optional<std::ifstream> file = openLevelFile(fileName);
  if (!file) return std::nullopt;
  Words words(*file);

  const std::string first = words.next();
  const std::string noLevels = "InitializerRoot->GetNumberOfLevels(): Number of levels is less than or equal to zero";
  if (first.empty()) return refuse(noLevels, fileName, 0, "there is no number of levels");
  const auto levels = integerOf(first);
  if (!levels && first.starts_with(byteOrderMark)) {
    // The mark cannot be seen, so the author's line names it.
    return refuse(concat(fileName, ": the number of levels is \"", first, "\", expected an integer"), fileName,
                  words.line,
                  concat("the number of levels is \"", first.substr(byteOrderMark.size()),
                         "\" after a UTF-8 byte-order mark, expected an integer without the mark"));
  }
  if (!levels) return refuseAt(fileName, words.line, "the number of levels is \"", first, "\", expected an integer");
  if (*levels < 1) {
    return refuse(noLevels, fileName, words.line,
                  concat("the number of levels is \"", first, "\", expected an integer of at least 1"));
  }
  if (*levels > mostLevels) {
    return refuseAt(fileName, words.line, *levels, " levels are more than the limit of ", mostLevels);
  }

  ProcessTree tree{{}, words.line};
  for (int level = 0; level < *levels; ++level) {
    const std::string word = words.next();
    if (word.empty()) return refuseAt(fileName, 0, *levels, " levels need ", *levels, " sizes, found ", level);
    const auto size = integerOf(word);
    if (!size || *size < 1) {
      return refuseAt(fileName, words.line, "the size of level ", level, " is \"", word,
                      "\", expected an integer of at least 1");
    }
    if (*size > std::numeric_limits<int>::max() / tree.processCount()) {
      return refuseAt(fileName, words.line, "the product of the sizes is too large");
    }
    tree.sizes.push_back(*size);
  }
  if (tree.processCount() != processCount) {
    return refuseAt(fileName, 0, "the sizes call for ", tree.processCount(), " processes, but the run has ",
                    processCount);
  }
  return tree;
}

void printLevelFileSlip(const std::string& fileName, long line, const std::string& what) {
  const std::string place = line > 0 ? concat(fileName, ", line ", line) : fileName;
  std::cerr << place + ": " + what + '\n' << std::flush;
}

}  // namespace trv
