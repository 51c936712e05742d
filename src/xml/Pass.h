// What lets a pass over a description read like the table of its elements.
//
// The first inconsistency prints its line and fails the pass. From then on the document looks empty: ranges end,
// attributes read as 0 or as the empty text, and nothing more is printed. So a pass need not test every step.
// Where the inconsistency is the author's slip, as a missing element or a position out of range is, the pass also
// keeps a line that says where it stands, which the builders print once for all processes.
#pragma once

#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "support/Print.h"
#include "xml/Origin.h"
#include "xml/SXMLReader.h"

namespace xml {

struct Pass {
  const Document& document;
  std::string_view name;
  std::string& slip;  ///< "file, line N: " and what the author got wrong there, once the pass has failed for that.
  bool failed = false;
};

class Children;

/// An element as one pass sees it.
class Element {
 public:
  Element(Pass& pass, Node node) : pass(&pass), node(node) {}

  /// Whether the element exists and the pass goes on.
  explicit operator bool() const { return node && !pass->failed; }

  /// Fails the pass with one line.
  template <class... Items>
  void reject(const Items&... items) const {
    if (!pass->failed) trv::printLine(items...);
    pass->failed = true;
  }
  /// The same, and keeps the slip: `what` is wrong with this element.
  template <class... Items>
  void rejectSlip(std::string_view what, const Items&... items) const {
    if (!pass->failed) pass->slip = origin().prefix() + std::string(what);
    reject(items...);
  }

  /// Where the element stands.
  Origin origin() const;

  Children children(std::string_view tag) const;
  int count(std::string_view tag) const { return node.countChildren(tag); }
  /// The first child with the tag; without one the pass fails.
  Element child(std::string_view tag) const;
  Element optionalChild(std::string_view tag) const { return {*pass, node.firstChild(tag)}; }

  /// Empty when the attribute is absent.
  std::string text(std::string_view attribute) const { return *this ? node.attribute(attribute).value_or("") : ""; }
  /// Throws `Util::FormatError`, with the place, when the attribute is absent or no number.
  int integer(std::string_view attribute) const;

  /// What `read` gives for each child with the tag, in document order.
  template <class Read>
  auto list(std::string_view tag, Read read) const;
  /// The same, each at the position that its attribute names, in a list with one slot a child.
  template <class Read>
  auto positioned(std::string_view tag, std::string_view positionAttribute, Read read) const;
  /// The same as a map by the `id` of the records read, which keeps the first of each.
  template <class Read>
  auto byId(std::string_view tag, Read read) const;

 private:
  friend Children;

  std::optional<int> position(std::string_view attribute, int slots) const;
  std::string place() const;
  std::string place(std::string_view attribute) const;

  Pass* pass;
  Node node;
};

/// The children of one tag, for a range-based loop; its own iterator.
class Children {
 public:
  Children(Element first, std::string_view tag) : current(first), tag(tag) {}

  Children begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }
  bool operator==(std::default_sentinel_t) const { return !current; }
  Element operator*() const { return current; }
  void operator++() { current.node = current.node.nextSibling(tag); }

 private:
  Element current;
  std::string_view tag;
};

inline Children Element::children(std::string_view tag) const { return {optionalChild(tag), tag}; }

template <class Read>
auto Element::list(std::string_view tag, Read read) const {
  std::vector<std::invoke_result_t<Read, Element>> values;
  values.reserve(count(tag));
  for (const Element item : children(tag)) values.push_back(read(item));
  return values;
}

template <class Read>
auto Element::positioned(std::string_view tag, std::string_view positionAttribute, Read read) const {
  const int slots = count(tag);
  std::vector<std::invoke_result_t<Read, Element>> values(slots);
  for (const Element item : children(tag)) {
    if (const auto slot = item.position(positionAttribute, slots)) values[*slot] = read(item);
  }
  return values;
}

template <class Read>
auto Element::byId(std::string_view tag, Read read) const {
  std::map<int, std::invoke_result_t<Read, Element>> records;
  for (auto& record : list(tag, read)) {
    const int id = record.id;
    records.emplace(id, std::move(record));
  }
  return records;
}

// For lists of a single attribute: `block.list("glbSts", integerOf("id"))`.
inline auto integerOf(std::string_view attribute) {
  return [attribute](Element element) { return element.integer(attribute); };
}
inline auto textOf(std::string_view attribute) {
  return [attribute](Element element) { return element.text(attribute); };
}

/// Calls `read` with the element on which the reader stands. Gives 1, or 0 when the pass failed or there is no
/// document, which the reader has already reported. `slip` is emptied first, and then says where a slip stands.
template <class Read>
int runPass(const SXMLReader& reader, std::string_view name, std::string& slip, Read read) {
  slip.clear();
  if (!reader.current()) return 0;
  Pass pass{reader.document(), name, slip};
  read(Element(pass, reader.current()));
  return pass.failed ? 0 : 1;
}

/// The same from the root, whatever its tag, of the "simulator" or "simulation" description.
template <class Read>
int runPass(std::optional<SXMLReader>& reader, std::string_view description, std::string_view name, std::string& slip,
            Read read) {
  slip.clear();
  if (!reader) return trv::fail("there is no xml ", description, " reader yet - ", name);
  if (reader->current()) reader->gotoRoot();
  return runPass(*reader, name, slip, read);
}

}  // namespace xml
