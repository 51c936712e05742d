/*
 * Checks the tables by which the factory turns a code into an object. One test walks the codes of
 * a table from 0 upwards and compares the class of each object made; the other asks for unknown
 * codes and expects an empty result with exactly one printed line. Both capture the output, since
 * a refusal prints.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeinfo>

#include "builders/BlockBuilder.h"
#include "builders/componentFactory.h"
#include "components/algorithms/BlockAlgorithms.h"
#include "components/algorithms/KernelAlgorithms.h"
#include "meshing/geomMeshGen_Tri.h"
#include "testing/Output.h"

namespace trv {
namespace {

const componentFactory& factory() { return componentFactory::getInstance(); }

/// The codes from 0 up make exactly these classes, and the codes on either side make none.
template <class... Classes, class Build>
void expectTable(Build build) {
  // Ends up as the number of classes, which is the first code without one. For two classes the
  // loop builds 0 and 1, and the last check tries -1 and 2.
  int code = 0;
  for (const std::type_info* expected : {&typeid(Classes)...}) {
    const auto made = build(code++);
    // Has to be an ASSERT, as the next line dereferences the object. It leaves this function only,
    // so the other tables are still checked.
    ASSERT_TRUE(made) << expected->name();
    // Gives the class of the object itself and not that of the pointer, so a base class made in
    // place of a derived one is noticed.
    EXPECT_STREQ(typeid(*made).name(), expected->name());
  }
  EXPECT_FALSE(build(-1) || build(code));
}

TEST(ComponentFactory, MakesTheClassOfEachCode) {
  const CapturedOutput output;
  expectTable<kernelAlgth_0, kernelAlgth_F1>([](int code) { return factory().buildKernelAlgorithm(code); });
  expectTable<blockAlgth_0, blockAlgth_1, blockAlgth_2, blockAlgth_0_F1_Initialize, blockAlgth_1_F1_ComputeDeltat,
              blockAlgth_2_F1_ComputeCdot, blockAlgth_3_F1_setKstate, blockAlgth_4_F1_ComputeMechanicalDiffusion,
              blockAlgth_5_F1_ComputeNewDeltat, blockAlgth_0_F2_RecordDatas>(
      [](int code) { return factory().buildBlockAlgth(code); });
  // BlockBuilder has a table of its own with a single class: code 1 makes nothing here, though the
  // factory knows it.
  expectTable<blockAlgth_0>([](int code) { return BlockBuilder::getInstance().instantiateBlkAlgth(code); });
  // The second number is held at 1 because type 2, the matrix, refuses 0.
  expectTable<gVectorField_Scalar, gVectorField_Vector, gVectorField_sMatrix>([](int type) {
    return factory().buildGVectorField({type, 1});
  });
  expectTable<GeomMeshGenerator, geomMeshGen_Tri>([](int code) { return factory().buildGeomMeshGenrtr(code); });
  expectTable<PhenMeshGenerator, phenMeshGen_Tri>([](int code) { return factory().buildPhenMeshGenrtr(code); });
  EXPECT_EQ(factory().buildPhenParam(3, 0)->paramCode, 0);
}

TEST(ComponentFactory, GivesOneLineAndNothingForAnUnknownCode) {
  CapturedOutput output;
  // The argument is built before the body runs, so its line is already captured. Taking the lines
  // leaves the capture empty for the next refusal.
  const auto expectRefusal = [&](const auto& made, const char* line) {
    EXPECT_FALSE(made) << line;
    EXPECT_THAT(output.takeLines(), testing::ElementsAre(line));
  };
  const componentFactory& f = factory();
  expectRefusal(f.buildKernelAlgorithm(2),
                "Unknown kernelAlgth code - componentFactory::buildKernelAlgorithm - code = 2");
  expectRefusal(f.buildBlockAlgth(10), "Unknown blockAlgth code - componentFactory::buildBlockAlgorithm - code = 10");
  expectRefusal(f.buildSolver(4), "Unknown Solver code - componentFactory::buildSolver - cd =  4");
  // The type is known here and the matrix type is not; the next call has it the other way round.
  expectRefusal(f.buildGVectorField({2, 0}), "Unknown matrix type - componentFactory::buildGVectorField - Type = 0");
  expectRefusal(f.buildGVectorField({3, 1}),
                "Unknown gVectorField type - componentFactory::buildGVectorField - gVfType = 3");
  expectRefusal(f.buildGphenWF(3, 0), "Unknown Phenomenon code - componentFactory::buildGphenWF - code = 3");
  expectRefusal(f.buildGphenWF(0, 37),
                "Unknown WeakForm code - componentFactory::buildGphenWF - phenCd = 0, wfCd = 37");
  // Code 0 is a phenomenon for buildGphenWF but not for buildWeakForm, as the two keep separate
  // tables.
  expectRefusal(f.buildWeakForm(0, 0), "Unknown Phenomenon code - componentFactory::buildWeakForm - code = 0");
  expectRefusal(f.buildWeakForm(3, 6),
                "Unknown WeakForm code - componentFactory::buildWeakForm - phenCd = 3, wfCd = 6");
  expectRefusal(f.buildPhenParam(3, 1),
                "Unknown Phenomenon code - componentFactory::buildPhenParam - phenCd = 3, ParamCode =  1");
  // The messages are compared letter by letter, including the double space and the small "p" of
  // "paramCode", which differs from the call above.
  expectRefusal(f.buildPhenParam(2, 5),
                "Unknown Phenomenon code - componentFactory::buildPhenParam - phenCd = 2, paramCode =  5");
  expectRefusal(f.buildPhenParam(4, 0),
                "Unknown Phenomenon code - componentFactory::buildPhenParam - phenCd = 4, ParamCode =  0");
  expectRefusal(f.buildGeomMeshGenrtr(2),
                "Unknown GeomMeshGenerator code - componentFactory::buildGeomMeshGenrtr - cd =  2");
  expectRefusal(f.buildPhenMeshGenrtr(2),
                "Unknown PhenMeshGenerator code - componentFactory::buildPhenMeshGenrtr - cd =  2");
  expectRefusal(f.buildIntegMeth(1), "Unknown IntegMethd code - componentFactory::buildIntegMeth - cd =  1");
}

}  // namespace
}  // namespace trv
