/*
 * Keeps its place in a parsed document as a stack of entered elements, where an empty stack stands
 * for the root. A path is cut into steps that end in the same child lookup used to enter, test or
 * read a child, so failure shows up as a null node throughout. Entering pushes a child just when
 * it was found, so one exit undoes one successful enter.
 */
#include "xml/SXMLReader.h"

#include <cstdlib>
#include <utility>

#include "support/Output.h"

namespace {

xml::Node childAt(xml::Node parent, std::optional<std::string_view> tag, int index) {
  if (index < 0) return {};
  xml::Node child = parent.firstChild(tag);
  // Counts siblings of the same tag: Block[2] moves on twice and lands on the third Block. Running
  // out leaves a null node.
  for (; child && index > 0; --index) child = child.nextSibling(tag);
  return child;
}

/// The number at the start of `text`, or -1. A 0 must be written "0", since that is also how a word reads.
int indexOf(const std::string& text) {
  const long index = std::strtol(text.c_str(), nullptr, 10);
  return text == "0" || (index > 0 && std::in_range<int>(index)) ? static_cast<int>(index) : -1;
}

}  // namespace

SXMLReader::SXMLReader(std::string path) : file(std::move(path)) { gotoRoot(); }

void SXMLReader::gotoRoot() {
  nodeStack.clear();
  if (!file.root()) trv::writeErrorLine({"empty XML document (", file.path(), ")"});
}

bool SXMLReader::gotoNode(std::string_view path) {
  std::size_t dot = path.find('.');
  if (dot == path.npos) return false;
  gotoRoot();
  if (!current() || path.substr(0, dot) != getCurrentTagName()) return false;
  // A step counts once a dot closes it, so "Simulator.Kernel" stays at the root Simulator and
  // still gives true.
  for (std::size_t start = dot + 1; (dot = path.find('.', start)) != path.npos; start = dot + 1) {
    if (!enterStep(path.substr(start, dot - start))) {
      gotoRoot();
      return false;
    }
  }
  return true;
}

bool SXMLReader::enterStep(std::string_view step) {
  const std::size_t open = step.find('[');
  if (open == step.npos) return enter(step);
  const std::size_t close = step.find(']', open);
  if (close == step.npos) return false;
  // In "Block[2]" the brackets stand at 5 and 7, which leaves "2". A word there becomes -1, for
  // which the lookup finds no child.
  return enter(step.substr(0, open), indexOf(std::string(step.substr(open + 1, close - open - 1))));
}

bool SXMLReader::enter(std::string_view tag, int index) {
  const xml::Node child = childAt(current(), tag, index);
  if (child) nodeStack.push_back(child);
  return static_cast<bool>(child);
}

void SXMLReader::exit() {
  if (!nodeStack.empty()) nodeStack.pop_back();
}

bool SXMLReader::existsChild(std::string_view tag, int index) const {
  return static_cast<bool>(childAt(current(), tag, index));
}

std::string SXMLReader::getNodeAttribute(int childIndex, std::string_view name) const {
  return childAt(current(), std::nullopt, childIndex).attribute(name).value_or("");
}
