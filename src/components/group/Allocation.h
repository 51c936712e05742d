// The two forms that prepare a group's fields for all the others: one sizes them, the other gives them storage.
#pragma once

#include "components/group/GroupForm.h"

namespace trv {

struct WF_gPhenCpteSizes final : GroupForm {
  WF_gPhenCpteSizes() : GroupForm("WF_gPhenCpteSizes") {}
  int computeWF() override;
};

/// Its data: "allocType", perhaps "nonzeroEntries", and then, if the type is `listedFields`, their ids.
/// Every run replaces the fields' storage by zeros.
class WF_gPhenAllocGvf final : public GroupForm {
 public:
  WF_gPhenAllocGvf() : GroupForm("WF_gPhenAllocGvf") {}
  int buildWeakFormObject(const DataTriple& triple) override;
  int computeWF() override;

 private:
  enum AllocType { listedFields = 0, allFields = 1 };

  int listAllFields();
  int listFields(std::span<const DataEntry> ids);
  int allocateFields() const;
  /// Allocates one sized field, which keeps what it had when that fails.
  int computeWF_(gVectorField& field) const;

  std::vector<gVectorField*> allocList;
  int nonzeroEntries = 0;  ///< The room in each row of a matrix.
};

}  // namespace trv
