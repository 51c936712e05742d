// A small pair of descriptions: two blocks with a group and a phenomenon each. Its weak forms, of code 90, are
// the tests' own.
#pragma once

// Ids and positions differ on purpose of the checks. In the kernel's algorithm, local block 0 is
// block 1 although it is listed second, and its algorithms 0 and 1 are 12 and 11. Algorithm 12
// names task 1 of group 10, which is execCode 0 of phenomenon 3 and then execCode 6 of 100, the
// group's own gPhen. Task ids count within their group: group 20 has a task 1 as well. Names
// repeat too: the kernel exposes t at index 0 and again at 2, and dt is exposed by both the kernel
// and block 2.
inline constexpr char smallSimulator[] = R"(<Simulator>
<Kernel id='7'>
  <krnlSystData>
    <exposedDt def='t' krnlIndex='0'/><exposedDt def='dt' krnlIndex='1'/><exposedDt def='t' krnlIndex='2'/>
  </krnlSystData>
  <Block id='1'/><Block id='2'/>
  <KernelAlgth id='0' code='0'>
    <sysPar def='nStops' value='0e0'/><sysPar def='nCalls' value='5e0'/>
    <localGlobalExposedDt localInd='0' def='t'/><localGlobalExposedDt localInd='1' def='dt'/>
    <localGlobal localId='1' blkId='2'>
      <localGlobalRequiredDt localInd='0' def='c'/><BlkAlgthVec localInd='0' indInBlk='13'/>
    </localGlobal>
    <localGlobal localId='0' blkId='1'>
      <localGlobalRequiredDt localInd='0' def='a'/><localGlobalRequiredDt localInd='1' def='b'/>
      <BlkAlgthVec localInd='0' indInBlk='12'/><BlkAlgthVec localInd='1' indInBlk='11'/>
    </localGlobal>
  </KernelAlgth>
</Kernel>

<Block id='1'>
  <blkSystDt><exposedDt def='a' blkIndex='0'/><exposedDt def='b' blkIndex='1'/></blkSystDt>
  <Group id='10'/>
  <blkAlgth id='11' code='9'>
    <localGlobal grpId='10'><localGlobalGrpTsk localInd='0' idInGrp='2'/></localGlobal>
  </blkAlgth>
  <blkAlgth id='12' code='2'>
    <algthPar def='par3' value='4e0'/>
    <localGlobalExposedDt def='a' localInd='0'/><localGlobalExposedDt def='b' localInd='1'/>
    <localGlobalRequiredDt def='dt' localInd='0'/>
    <localGlobal grpId='10'>
      <localGlobalRequiredDt def='g' localInd='0'/><localGlobalGrpTsk localInd='0' idInGrp='1'/>
    </localGlobal>
  </blkAlgth>
</Block>
<Block id='2'>
  <blkSystDt><exposedDt def='c' blkIndex='0'/><exposedDt def='dt' blkIndex='1'/></blkSystDt>
  <Group id='20'/>
  <blkAlgth id='13' code='9'>
    <localGlobal grpId='20'><localGlobalGrpTsk localInd='0' idInGrp='1'/></localGlobal>
  </blkAlgth>
</Block>

<Group id='10'>
  <grpSystDt><exposedDt def='g' grpIndex='0'/><requiredDt def='a' grpIndex='1'/></grpSystDt>
  <gPhen id='100' code='0'>
    <requiredDt def='b'/>
    <solver id='1' code='0' def='second'/><solver id='2' code='0' def='first'/>
    <Phenomenon id='3'/>
    <WFexec execCode='6' def=''><WeakForm id='1' code='90' def='sum' ready='yes'/></WFexec>
    <WFexec execCode='5' def=''><WeakForm id='2' code='90' def='idle' ready='no'/></WFexec>
  </gPhen>
  <glbSts id='0' def='K'>
    <glbData type='2' subType='1'/>
    <phnShring phnId='3' vectorFieldId='1'/><phnShring phnId='3' vectorFieldId='0'/>
    <coupled phnId='3' vectorFieldId='2'/>
  </glbSts>
  <GroupTask id='1' def='assemble'><grpTskDt phenId='3' execCode='0'/><grpTskDt phenId='100' execCode='6'/></GroupTask>
  <GroupTask id='2' def='rest'><grpTskDt phenId='100' execCode='5'/></GroupTask>
</Group>
<Group id='20'>
  <grpSystDt/>
  <gPhen id='200' code='0'><Phenomenon id='4'/></gPhen>
  <GroupTask id='1' def='record'><grpTskDt phenId='4' execCode='0'/></GroupTask>
</Group>

<Phenomenon id='3' code='1' def='solid'>
  <phnSystDt/>
  <phenParam id='8' code='0' def='material'><parData def='E' value='1e0'/><parData def='nu' value='3e-1'/></phenParam>
  <dims strutDim='2' spaceDim='3'/>
  <vectorField id='0' glbSt='0' contDim='4' nvDim='0' phenMesh='1'/>
  <vectorField id='1' glbSt='0' contDim='0' nvDim='2' phenMesh='1'/>
  <vectorField id='2' glbSt='0' contDim='5' nvDim='0' phenMesh='1'/>
  <phenMesh id='1' phenMeshGenId='2' geomMeshId='3' phenShapeFuncCode='4' maxPhenOrder='5'/>
  <geomMesh id='3' geomMeshGenId='6'/>
  <masterGeomMesh meshId='3'/>
  <phenMeshGenerator id='2' code='1'/>
  <geomMeshGenerator id='6' code='0' geomShapeFuncCode='7' maxGeomOrder='8'/>
  <integMethd integMethCode='0' maxIntegOrder='2'/>
  <WFexec execCode='0' def=''>
    <WeakForm id='32' code='90' def='stiffness' ready='no'><wfData def='u' data='good' flag='0'/></WeakForm>
    <WeakForm id='31' code='90' def='load' ready='no'/>
  </WFexec>
</Phenomenon>
<Phenomenon id='4' code='3' def='recorder'>
  <phnSystDt/><dims strutDim='0' spaceDim='2'/><masterGeomMesh meshId='0'/>
  <phenMeshGenerator id='0' code='0'/>
  <geomMeshGenerator id='0' code='0' geomShapeFuncCode='0' maxGeomOrder='1'/>
  <integMethd integMethCode='0' maxIntegOrder='1'/>
  <WFexec execCode='0' def=''><WeakForm id='41' code='90' def='print' ready='no'/></WFexec>
</Phenomenon>
</Simulator>)";

// Goes with smallSimulator and refers to its ids, so an id changed in one text has to be changed
// in the other. Some values are given again with a different number: nCalls is 1 here and 5 there,
// par3 is -1 and 4, E is 2000 and 1; nStops and nu stand in the first text alone. Both phenomena
// take the single point 1 as their geometry, and the sharing is listed under phenomenon 3 only.
// Weak form 32 gets two new forms, with 34 listed before 33, so order of listing and order of ids
// differ.
inline constexpr char smallSimulation[] = R"(<Simulation>
<geometry spaceDim='2' strutDim='0' ifFile='no'>
  <volQtty qtty='0'/><surfQtty qtty='0'/><curvQtty qtty='0'/><pntsQtty qtty='1'/>
  <ge0D id='1' code='0' parameters='yes'><geomPar def='coord_x' value='0e0'/><geomPar def='coord_y' value='0e0'/></ge0D>
</geometry>
<Kernel><KernelAlgth><sysPar def='nCalls' value='1e0'/></KernelAlgth></Kernel>
<Block id='1'><blkAlgth id='12'><algthPar def='par3' value='-1e0'/></blkAlgth></Block>
<Group id='10'>
  <gPhen><WFexec><WeakForm id='1'><wfParam def='p' value='forSum' flag='0'/></WeakForm></WFexec></gPhen>
</Group>
<Phenomenon id='3'>
  <phenParam id='8'><parData def='E' value='2e3'/></phenParam>
  <geomGraph id='0'><geomRel geomId='1'/><boundingBox x0='0e0' y0='0e0' x1='1e0' y1='1e0'/></geomGraph>
  <geomMeshShring phenId='4'><geomEnt geomEntId='1'/></geomMeshShring>
  <geomMeshGenData><gmgData def='any' data='1e0'/></geomMeshGenData>
  <phenMeshGenData id='2'>
    <pmgData def='maxOrder' data='4e0'/><pmgData def='initOrder' data='1e0'/><pmgData def='typ' data='0e0'/>
  </phenMeshGenData>
  <WFexec execCode='0'>
    <WeakForm id='32'>
      <wfData def='p' data='forParent' flag='0'/>
      <newWFobjects>
        <newWeakForm newId='34' def='x'><wfData def='p' data='forElder' flag='0'/></newWeakForm>
        <newWeakForm newId='33' def='y'><wfData def='p' data='forYounger' flag='0'/></newWeakForm>
      </newWFobjects>
    </WeakForm>
  </WFexec>
</Phenomenon>
<Phenomenon id='4'>
  <geomGraph id='1'><geomRel geomId='1'/><boundingBox x0='0e0' y0='0e0' x1='1e0' y1='1e0'/></geomGraph>
  <geomMeshGenData><gmgData def='any' data='1e0'/></geomMeshGenData>
  <phenMeshGenData id='0'><pmgData def='any' data='1e0'/></phenMeshGenData>
</Phenomenon>
</Simulation>)";
