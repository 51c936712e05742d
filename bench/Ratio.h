// Every figure here is a ratio: the time of our code over that of a reference in the same run, so that it
// means the same on a fast machine and on a slow one.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

/// The target of a figure that is only reported.
inline constexpr double noTarget = -1.0;

template <class Work>
double secondsFor(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Runs `subject` and `reference` in turn, once an iteration, and reports the ratio of their best times
/// beside the most that it should be. The best times are the ones least disturbed by other programs.
template <class Subject, class Reference>
void measureRatio(benchmark::State& state, double target, Subject&& subject, Reference&& reference) {
  double bestSubject = std::numeric_limits<double>::infinity();
  double bestReference = bestSubject;
  for ([[maybe_unused]] auto iteration : state) {
    bestSubject = std::min(bestSubject, secondsFor(subject));
    bestReference = std::min(bestReference, secondsFor(reference));
  }
  state.counters["ratio"] = bestSubject / bestReference;
  state.counters["target"] = target;
}
