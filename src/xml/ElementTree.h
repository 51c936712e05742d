// The elements of a parsed document by number, linked as in the document, with what the queries asked of them, so
// that what nothing read can be named. It knows nothing of the toolkit: to it an element is an opaque pointer.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace xml {

/// Names are kept once each, by number, for both tags and the names that were asked for. What is asked is noted for
/// a kind of element, a tag within the tag of its parent, since an element means different things in different
/// places: a Phenomenon listed by a gPhen takes less than one that describes the phenomenon.
class ElementTree {
 public:
  static constexpr std::uint32_t none = UINT32_MAX;
  using Asked = std::vector<std::vector<std::uint32_t>>;  ///< By kind of element, the numbers of the names asked.

  /// An element, in document order.
  struct Entry {
    const void* element;
    long line;
    std::uint32_t tag;
    std::uint32_t kind;
    std::uint32_t parent;
    std::uint32_t firstChild = none;
    std::uint32_t nextSibling = none;
    std::uint32_t firstAttribute = 0;  ///< Into `attributeRead`, in the order of the element's attributes.
    bool found = false;                ///< Whether a query found it. The root counts as found.
  };

  std::vector<Entry> entries;
  std::vector<std::uint8_t> attributeRead;  ///< Whether a query asked for the attribute by its name.
  std::vector<std::string> names;
  Asked childrenAsked;
  Asked attributesAsked;

  /// Adds an element, as the last child of the innermost one that has not ended.
  void start(const void* element, std::uint32_t tag, long line);
  /// The element that `end` would end.
  const void* innermost() const { return entries[unfinished.back().first].element; }
  void end(std::size_t attributeCount);

  /// The element, from `element` on, that has the tag, among the children of `parent`; or `element` for no tag.
  std::uint32_t find(std::uint32_t element, std::uint32_t parent, std::optional<std::string_view> tag);
  /// Notes that the elements of the kind take the name, and gives its number.
  std::uint32_t ask(Asked& asked, std::uint32_t kind, std::string_view name);
  std::uint32_t numberOf(std::string_view name);

  /// What names the elements of the kind take, sorted, or `nothing` when they take none.
  std::string taken(const Asked& asked, std::uint32_t kind, std::string_view nothing) const;

 private:
  std::uint32_t kindOf(std::uint32_t parentTag, std::uint32_t tag);

  std::map<std::string, std::uint32_t, std::less<>> numbers;
  /// The passes ask with the same few texts over and over: by the address of a text, its number if it is the same.
  struct Recent {
    const void* text = nullptr;
    std::uint32_t number = 0;
  };
  std::array<Recent, 64> recentNames{};
  std::unordered_map<std::uint64_t, std::uint32_t> kinds;           ///< By the tags of parent and element.
  std::pair<std::uint64_t, std::uint32_t> lastKind{UINT64_MAX, 0};  ///< Siblings are often of one kind.
  /// The elements that have not ended, each with its last child so far.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> unfinished;
};

}  // namespace xml
