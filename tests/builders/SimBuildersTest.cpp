/*
 * Checks the lifetime of four process-wide builders that form a chain from kernel to phenomenon.
 * Asking for a builder makes those below it too, a kernel builder takes over what is already
 * there, and its end takes the whole chain down.
 */
#include <gtest/gtest.h>

#include "builders/SimKernelBuilder.h"

namespace trv {
namespace {

// One test, because the builders are process-wide and the last of them stays.
TEST(SimBuilders, FormAChainThatLivesAndDiesWithItsTop) {
  // Counts the instance pointers that are set, as !! turns each into 0 or 1.
  const auto living = [] {
    return !!SimKernelBuilder::instance + !!SimBlockBuilder::instance + !!SimGroupBuilder::instance +
           !!SimPhenomenonBuilder::instance;
  };
  const SimGroupBuilder* madeFirst = &SimGroupBuilder::getInstance();
  EXPECT_EQ(living(), 2);
  {
    SimKernelBuilder kernel;
    EXPECT_EQ(living(), 4);
    EXPECT_EQ(&SimKernelBuilder::getInstance(), &kernel);
    EXPECT_EQ(&kernel.setSimBlockBuilder().setSimGroupBuilder(), madeFirst);

    { SimKernelBuilder second; }
    // The end of second must leave the three lower builders to kernel, which is still alive.
    EXPECT_EQ(living(), 3) << "a second top builder owns nothing of the chain";
  }
  EXPECT_EQ(living(), 0);

  SimKernelBuilder& kernel = SimKernelBuilder::getInstance();
  EXPECT_EQ(living(), 4);
  EXPECT_EQ(&SimKernelBuilder::getInstance(), &kernel);
  EXPECT_EQ(&kernel.setSimBlockBuilder(), &SimBlockBuilder::getInstance());
  EXPECT_EQ(kernel.setSimKernelData("Simulation.xml"), 1);
  EXPECT_EQ(SimBlockBuilder::getInstance().setSimBlockData(0), 0);
  EXPECT_EQ(SimGroupBuilder::getInstance().setSimGroupData(0), 0);
  EXPECT_EQ(SimGroupBuilder::getInstance().setSimPhenBuilder().setSimPhenData(0), 0);
}

}  // namespace
}  // namespace trv
