// Lets a test build a model as a new process would. Its program links `builders`.
#pragma once

#include <memory>

#include "builders/BlockBuilder.h"
#include "builders/GeomManager.h"
#include "builders/GroupBuilder.h"
#include "builders/KernelBuilder.h"
#include "builders/PhenomenonBuilder.h"
#include "builders/componentFactory.h"
#include "builders/preProcessor.h"
#include "xml/ParserXML.h"

/// Makes every process-wide object of the model anew, when it is created and when it is destroyed.
class FreshModel {
 public:
  FreshModel() { reset(); }
  FreshModel(const FreshModel&) = delete;
  FreshModel& operator=(const FreshModel&) = delete;
  ~FreshModel() { reset(); }

 private:
  template <class... Singletons>
  static void renew() {
    ((std::destroy_at(&Singletons::getInstance()), std::construct_at(&Singletons::getInstance())), ...);
  }

  static void reset() {
    using namespace trv;
    renew<preProcessor, GeomManager, KernelBuilder, BlockBuilder, GroupBuilder, PhenomenonBuilder, PhenomenonRegistry,
          componentFactory, SystData, ParserXML, XMLGeomManager>();
  }
};
