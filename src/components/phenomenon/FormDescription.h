// A form's data positions, and the wording of the lines about them, as data.
//
// Positions come in one order: the form's own fields, its own parameter sets and, for a coupled form, the id of
// the other phenomenon, that one's fields and that one's parameter sets.
//
// A description names the type of each record that it nests, as in `.own = Positions{...}`: GCC 12 destroys a
// member written in bare braces a second time when a later member's initializer throws, as `bad_alloc` can.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/phenomenon/PhenForm.h"

namespace trv {

/// A position that holds the id of a field.
struct FieldPosition {
  std::string role;
  std::string label = role;        ///< In the line about an unknown id.
  std::string storageName = role;  ///< In the line about missing storage.
  bool recordsNodes = false;       ///< Whether binding asks the field's mesh for its nodes.
  bool onlyPrinted = false;        ///< The id is printed, and need not name a field.
};

/// A field with the usual label: "vf" and its role.
inline FieldPosition vfField(const std::string& role) { return {role, "vf" + role}; }

/// Consecutive positions that hold the id of a parameter set, one for each value; the last id stands. The role
/// name that the description gives a position is the name of its value in the set.
struct SetPositions {
  struct Value {
    std::string_view label;
    std::size_t offset = 0;  ///< Of its position, from the set's first.
  };

  std::string_view idLabel;
  std::string_view tag;
  std::string_view heading;
  std::vector<Value> values;  ///< In the order in which they are printed.
};

/// The positions that one operation, the build or the link, binds in one phenomenon.
struct Positions {
  /// The lines about a position come in two wordings, A and B.
  enum class Wording { firstAThenB, allA, allB };
  /// When the sets list their names and their values.
  enum class Listing { setBySetAtTheEnd, allNamesThenAllValues, eachOnceBound };

  std::vector<FieldPosition> fields = {};
  std::vector<SetPositions> sets = {};
  Wording wording = Wording::firstAThenB;
  Listing listing = Listing::setBySetAtTheEnd;

  std::size_t count() const {
    std::size_t total = fields.size();
    for (const SetPositions& set : sets) total += set.values.size();
    return total;
  }
};

/// The position that names the coupled phenomenon, and those after it.
struct Coupling {
  struct EchoLabels {
    std::string_view def = "dtdef";
    std::string_view data = "dtdata";
    std::string_view flag = "dtflg";
  };

  static constexpr std::string_view indent = "                          ";

  Positions positions;
  bool idIsLiteral = false;  ///< The phenomenon's id is a number whatever its flag says.
  EchoLabels echo = {};
  std::string_view traceIndent = indent;
  std::string_view unknownName = "Syst data is null";
  std::string_view operation = "linkCoupledData";  ///< As the failure lines give it.
};

struct FormDescription {
  std::string_view name;
  PhenKind kind;
  Positions own = {};
  std::optional<Coupling> coupled = {};

  /// Lines that differ from the rule.
  struct Oddities {
    std::optional<std::size_t> countInSizeLine = {};
    std::string_view nameInSizeLine = {};
    std::string_view nameInMapLine = {};
    std::string_view nameInFieldLines = {};
    bool testsFieldMap = true;
    /// The parameter position that reports an unknown set with `ownSetLine`, before it prints anything.
    std::optional<std::size_t> positionWithOwnSetLine = {};
    std::string_view ownSetLine = {};
  };
  Oddities odd = {};
};

}  // namespace trv
