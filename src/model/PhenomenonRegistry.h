// Every phenomenon of the model by id, whatever its group. The builders fill it; a weak form finds a
// coupled phenomenon here.
#pragma once

#include <map>

#include "support/Singleton.h"

namespace trv {

class Phenomenon_Pp;
class gPhenomenon_P;

/// The groups own the phenomena. An id keeps the first one that was entered under it.
struct PhenomenonRegistry : Singleton<PhenomenonRegistry> {
  std::map<int, Phenomenon_Pp*> allPhens;
  std::map<int, gPhenomenon_P*> allGPhens;
};

}  // namespace trv
