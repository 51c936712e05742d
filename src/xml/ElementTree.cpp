/*
 * Builds the numbered element tree while a document is parsed, and notes on it what queries ask.
 * Calls to `start` and `end` must nest as the tags do, since the stack of unfinished elements
 * supplies the parent. A query goes through `find` or `ask`, which turn a name into its number and
 * note it under the element's kind; `taken` later turns those numbers back into text.
 */
#include "xml/ElementTree.h"

#include <algorithm>
#include <functional>

namespace xml {

void ElementTree::start(const void* element, std::uint32_t tag, long line) {
  const auto index = static_cast<std::uint32_t>(entries.size());
  const std::uint32_t parent = unfinished.empty() ? none : unfinished.back().first;
  entries.push_back({element, line, tag, kindOf(parent == none ? none : entries[parent].tag, tag), parent});
  if (parent == none) {
    entries.back().found = true;  // where every pass starts
  } else {
    // A reference into `unfinished`, so it must be used before the `emplace_back` below, which may
    // move the stack.
    std::uint32_t& lastChild = unfinished.back().second;
    (lastChild == none ? entries[parent].firstChild : entries[lastChild].nextSibling) = index;
    lastChild = index;
  }
  unfinished.emplace_back(index, none);
}

void ElementTree::end(std::size_t attributeCount) {
  // Attributes get their places as elements end, so a child's come before its parent's: with one
  // on the child and two on the parent, the child starts at 0 and the parent at 1.
  entries[unfinished.back().first].firstAttribute = static_cast<std::uint32_t>(attributeRead.size());
  attributeRead.resize(attributeRead.size() + attributeCount);
  unfinished.pop_back();
}

std::uint32_t ElementTree::find(std::uint32_t element, std::uint32_t parent, std::optional<std::string_view> tag) {
  if (tag && parent != none) {
    // Noted even if no child has the tag.
    const std::uint32_t number = ask(childrenAsked, entries[parent].kind, *tag);
    while (element != none && entries[element].tag != number) element = entries[element].nextSibling;
  }
  if (element != none) entries[element].found = true;
  return element;
}

std::uint32_t ElementTree::ask(Asked& asked, std::uint32_t kind, std::string_view name) {
  const std::uint32_t number = numberOf(name);
  std::vector<std::uint32_t>& taken = asked[kind];
  if (std::ranges::find(taken, number) == taken.end()) taken.push_back(number);
  return number;
}

std::uint32_t ElementTree::numberOf(std::string_view name) {
  Recent& recent = recentNames[std::hash<const void*>{}(name.data()) % recentNames.size()];
  // An address may come to hold another text, so the characters are compared too.
  if (recent.text == name.data() && names[recent.number] == name) return recent.number;
  auto found = numbers.find(name);
  if (found == numbers.end()) {
    found = numbers.emplace(name, static_cast<std::uint32_t>(names.size())).first;
    names.emplace_back(name);
  }
  recent = {name.data(), found->second};
  return found->second;
}

std::string ElementTree::taken(const Asked& asked, std::uint32_t kind, std::string_view nothing) const {
  std::vector<std::string_view> sorted;
  for (const std::uint32_t number : asked[kind]) sorted.emplace_back(names[number]);
  std::ranges::sort(sorted);
  std::string list(sorted.empty() ? nothing : "");
  for (const std::string_view name : sorted) list.append(list.empty() ? "" : ", ").append(name);
  return list;
}

std::uint32_t ElementTree::kindOf(std::uint32_t parentTag, std::uint32_t tag) {
  // The root has `none` as its parent's tag, which fills the upper half.
  const std::uint64_t tags = std::uint64_t{parentTag} << 32 | tag;
  if (tags != lastKind.first) {
    const auto [known, added] = kinds.try_emplace(tags, static_cast<std::uint32_t>(kinds.size()));
    if (added) {
      childrenAsked.emplace_back();
      attributesAsked.emplace_back();
    }
    lastKind = {tags, known->second};
  }
  return lastKind.second;
}

}  // namespace xml
