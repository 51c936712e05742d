#include "parallel/ProcessTree.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <limits>
#include <numeric>

#include "support/Print.h"

namespace trv {
namespace {

/// A process needs a communicator for each of its levels, and MPICH has about 2000 to give.
constexpr int mostLevels = 1000;

/// The next blank-separated word, cut off at a length that no sensible number reaches; empty at the end.
std::string readWord(std::istream& in) {
  std::string word;
  in >> std::setw(64) >> word;
  return word;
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
  using std::filesystem::file_type;
  std::error_code ignored;
  const file_type type = std::filesystem::status(fileName, ignored).type();
  std::ifstream file;
  if (type == file_type::regular) file.open(fileName);
  if (!file.is_open() && (type == file_type::regular || type == file_type::not_found || type == file_type::directory)) {
    return fail("InitializerRoot->GetNumberOfLevels(): Input file is NULL");
  }
  // Opening a pipe would wait for a writer, and reading a device might never end.
  if (!file.is_open()) return fail(fileName, ": not a regular file");

  const std::string first = readWord(file);
  const auto levels = first.empty() ? 0 : integerOf(first);
  if (!levels) return fail(fileName, ": the number of levels is \"", first, "\", expected an integer");
  if (*levels < 1) return fail("InitializerRoot->GetNumberOfLevels(): Number of levels is less than or equal to zero");
  if (*levels > mostLevels) return fail(fileName, ": ", *levels, " levels are more than the limit of ", mostLevels);

  ProcessTree tree;
  for (int level = 0; level < *levels; ++level) {
    const std::string word = readWord(file);
    if (word.empty()) return fail(fileName, ": ", *levels, " levels need ", *levels, " sizes, found ", level);
    const auto size = integerOf(word);
    if (!size || *size < 1) {
      return fail(fileName, ": the size of level ", level, " is \"", word, "\", expected an integer of at least 1");
    }
    if (*size > std::numeric_limits<int>::max() / tree.processCount()) {
      return fail(fileName, ": the product of the sizes is too large");
    }
    tree.sizes.push_back(*size);
  }
  if (tree.processCount() != processCount) {
    return fail(fileName, ": the sizes call for ", tree.processCount(), " processes, but the run has ", processCount);
  }
  return tree;
}

}  // namespace trv
