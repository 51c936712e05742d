#include "xml/Pass.h"

#include "support/Util.h"

namespace xml {

Element Element::child(std::string_view tag) const {
  const Element found = optionalChild(tag);
  if (*this && !found) {
    rejectSlip(trv::concat("element ", node.tag(), " needs a child element ", tag), place(),
               ": expected a child element ", tag, " - ", pass->name);
  }
  return found;
}

int Element::integer(std::string_view attribute) const {
  if (!*this) return 0;
  const std::string digits = text(attribute);
  try {
    return Util::string2int(digits);
  } catch (const Util::FormatError&) {
    return Util::string2int(digits, place(attribute));  // throws again: only now is the place worth finding
  }
}

std::optional<int> Element::position(std::string_view attribute, int slots) const {
  const int slot = integer(attribute);
  if (slot >= 0 && slot < slots) return slot;
  const std::string expected = trv::concat("\", expected a position from 0 to ", slots - 1);
  rejectSlip(trv::concat("element ", node.tag(), " has ", attribute, " \"", text(attribute), expected),
             place(attribute), ": found \"", text(attribute), expected, " - ", pass->name);
  return std::nullopt;
}

Origin Element::origin() const { return {pass->document.path(), pass->document.lineOf(node), node.tag()}; }

std::string Element::place() const {
  const Origin where = origin();
  return trv::concat(where.file, ", line ", where.line, ", element ", where.element);
}

std::string Element::place(std::string_view attribute) const {
  return trv::concat(place(), node.attribute(attribute) ? ", attribute " : ", missing attribute ", attribute);
}

}  // namespace xml
