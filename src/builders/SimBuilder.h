// What the four builders of simulation data share: each is the one object of its class, and owns the builder
// of the level below. They are placeholders that build nothing.
#pragma once

#include <memory>
#include <utility>

namespace trv {

/// Unlike a `Singleton`, a builder can be destroyed; the next `getInstance` then makes another.
template <class Builder>
class SimBuilder {
 public:
  SimBuilder(const SimBuilder&) = delete;
  SimBuilder& operator=(const SimBuilder&) = delete;

  static Builder& getInstance() {
    if (!instance) unclaimed = std::make_unique<Builder>();
    return *instance;
  }

  /// `getInstance`, for the builder above: `owner` takes the object, unless it has an owner already.
  static Builder& claimInstance(std::unique_ptr<Builder>& owner) {
    Builder& builder = getInstance();
    if (&builder == unclaimed.get()) owner = std::move(unclaimed);
    return builder;
  }

  /// The object constructed last, for as long as it lives.
  static inline Builder* instance = nullptr;

 protected:
  explicit SimBuilder(Builder* self) : self(self) { instance = self; }
  ~SimBuilder() {
    if (instance == self) instance = nullptr;
  }

 private:
  static inline std::unique_ptr<Builder> unclaimed;
  const Builder* self;
};

}  // namespace trv
