/*
 * Starts with no list of edge orders and with -1 for the numbers.
 */
#include "mesh/phenMesh_Line.h"

trv::phenMesh_Line::phenMesh_Line() = default;
