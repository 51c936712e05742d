/*
 * Starts with neither list of orders and with -1 for the numbers.
 */
#include "mesh/phenMesh_Tri.h"

trv::phenMesh_Tri::phenMesh_Tri() = default;
