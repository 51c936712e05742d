// The sum of one value from every process, up the process tree and down again. Every process must take
// part, each starting from a node of its own chain at the same level.
#pragma once

namespace trv {

class H_Node;

/// Adds `value` up from `node` to the top of its chain. Gives the total on world rank 0, and elsewhere the
/// sum over the processes that this one heads.
double sumUpTheTree(const H_Node& node, double value);

/// Gives every process the `value` of world rank 0.
double broadcastDownTheTree(const H_Node& node, double value);

}  // namespace trv
