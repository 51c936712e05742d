// How a phenomenon integrates over its elements.
#pragma once

namespace trv {

struct IntegMethd {
  int integMethCode = -1;
  int maxIntegOrder = -1;
};

}  // namespace trv
