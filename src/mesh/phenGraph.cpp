/*
 * Builds the record with the id at -1 until someone sets it.
 */
#include "mesh/phenGraph.h"

trv::phenGraph::phenGraph() = default;
