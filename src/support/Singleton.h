// The process-wide object of a class.
#pragma once

namespace trv {

/// Gives `T` its `getInstance`. Other objects of `T` can still be made, which is how tests start afresh.
template <class T>
struct Singleton {
  static T& getInstance() {
    static T instance;
    return instance;
  }
};

}  // namespace trv
