// The base of every weak form: one step of an execution code.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/SystData.h"
#include "support/Print.h"
#include "support/Types.h"

namespace trv {

class Phenomenon;
class gPhenomenon;

/// A form is filled by its builder, built from its data, linked to other phenomena, given simulation data,
/// and then computed any number of times. Each of these gives 0 after a line when it fails.
class WeakForm {
 public:
  using Maker = std::unique_ptr<WeakForm> (*)();

  /// A new `Form` that can make clones of itself.
  template <class Form>
  static std::unique_ptr<WeakForm> make() {
    std::unique_ptr<WeakForm> form = std::make_unique<Form>();
    form->maker = make<Form>;
    return form;
  }

  virtual ~WeakForm() = default;

  virtual int buildWeakFormObject(const DataTriple& triple);
  virtual int computeWF();
  virtual int linkCoupledData();
  /// Succeeds in the base: a form need not take simulation data.
  virtual int setSimulationData(const DataTriple& triple);

  /// A new form of the same class, with the same links, built from the same data. It has no id yet.
  std::unique_ptr<WeakForm> cloneSmltrData() const;

  /// What the form found wrong with its data when a build or a link failed, in the words that follow "WeakForm id 5"
  /// in the line that tells the author where the form is described: "names vectorField 9 in wfData \"Gr\", which
  /// Phenomenon 1 does not have". Empty when the form gave no such reason.
  const std::string& refusal() const { return refused; }
  void forgetRefusal() { refused.clear(); }

  int phenId = -1;  ///< The form's own id.
  int code = -1;
  std::string def = " ";
  std::string ready = " ";       ///< Only "yes" lets a form compute.
  std::string place;             ///< Where it is described, as "Simulator.xml, line 331: "; empty when in code.
  Phenomenon* phen = nullptr;    ///< For a group's form, the group-level phenomenon.
  gPhenomenon* gPhen = nullptr;  ///< Holds the group's global fields.
  SystData* stdt = &SystData::getInstance();

 protected:
  // Reading a data position. An unknown system-data name prints a line of its own and then `whenUnknown`,
  // the form's. A literal that is no number throws.
  double* systemValueOf(const DataEntry& entry, std::string_view whenUnknown) const;
  std::optional<double> realOf(const DataEntry& entry, std::string_view whenUnknown) const;
  /// A system-data value is truncated toward zero, and refused when no int can hold it.
  std::optional<int> integerOf(const DataEntry& entry, std::string_view whenUnknown) const;
  /// `value`, which was read for `entry`, truncated likewise.
  std::optional<int> truncated(double value, const DataEntry& entry) const;
  /// Where `entry` stands, for the error of a literal that is no number.
  std::string originOf(const DataEntry& entry) const;

  /// Fails like `fail(line...)`, and keeps `why` as the refusal.
  template <class... Items>
  [[nodiscard]] Failure refuse(std::string why, const Items&... line) const {
    refused = std::move(why);
    return fail(line...);
  }
  /// How a refusal names a data position: ` in wfData "Gr"`, or ` in a wfData` when it has no def.
  static std::string inEntry(const DataEntry& entry);
  /// The refusal of `entry`, which names the `kind` `id`, that phenomenon `ownerId` lacks.
  static std::string notOf(std::string_view kind, int id, const DataEntry& entry, int ownerId);

  DataTriple data;  ///< What the form was built from; a successful build stores it.

 private:
  Maker maker = nullptr;
  mutable std::string refused;  ///< A check of the data may be const.
};

}  // namespace trv
