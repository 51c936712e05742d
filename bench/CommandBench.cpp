// What the command protocol adds to the MPI calls that it makes. Run it under mpiexec.
#include <cstdlib>
#include <new>

#include "Ratio.h"
#include "model/Block.h"
#include "parallel/Command.h"
#include "parallel/World.h"

namespace {

constexpr int systemValues = 16;
constexpr int commandsPerRound = 2000;
constexpr int rounds = 200;
constexpr int flagTag = 100 + trv::blockLevel;

long allocations = 0;

struct NothingToDo : trv::blockAlgth {
  int executeAlgth() override { return 1; }
};

/// A block on all processes, and the same traffic without it.
struct Commands {
  Commands() {
    node.setLevel(trv::blockLevel);
    node.setMasterRank(isHead ? -1 : 0);
    node.setCommGrp(MPI::COMM_WORLD);
    node.setLevelRnks(std::make_shared<std::vector<int>>(processes));
    block.stdt->allocate(systemValues);
    block.Id = 0;
    block.algthMap[0] = std::make_unique<NothingToDo>();
    block.blkNode = &node;
  }

  void throughTheModel() {
    if (!isHead) {
      return trv::serveCommands(node, block.stdt->getSysData(),
                                [this](trv::Command command) { return block.executeBlockAlgth(command.argument); });
    }
    for (int i = 0; i < commandsPerRound; ++i) block.executeBlockAlgth(0);
    node.finalize(-1);
  }

  void bare() const {
    int command[2] = {};
    double values[systemValues] = {};
    int flag = 1;
    for (int i = 0; i < commandsPerRound; ++i) {
      MPI_Bcast(command, 2, MPI_INT, 0, MPI_COMM_WORLD);
      MPI_Bcast(values, systemValues, MPI_DOUBLE, 0, MPI_COMM_WORLD);
      if (!isHead) MPI_Send(&flag, 1, MPI_INT, 0, flagTag, MPI_COMM_WORLD);
      for (int member = 1; isHead && member < processes; ++member) {
        MPI_Recv(&flag, 1, MPI_INT, member, flagTag, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
      }
    }
  }

  const bool isHead = trv::worldRank() == 0;
  const int processes = trv::worldSize();
  trv::H_Node node;
  trv::Block_P block;
};

}  // namespace

// Not inlined, or the compiler takes the pairs for mismatched.
[[gnu::noinline]] void* operator new(std::size_t bytes) {
  ++allocations;
  if (void* memory = std::malloc(bytes)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main(int argc, char** argv) {
  MPI::Init();
  Commands commands;
  if (commands.isHead) {
    const auto measure = [&](benchmark::State& state) {
      long allocated = 0;
      const auto counted = [&] {
        const long before = allocations;
        commands.throughTheModel();
        allocated += allocations - before;
      };
      measureRatio(state, 1.15, counted, [&] { commands.bare(); });
      state.counters["allocations"] = static_cast<double>(allocated);
    };
    benchmark::RegisterBenchmark(("commandOn" + std::to_string(commands.processes) + "Processes").c_str(), measure)
        ->Iterations(rounds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
  } else {
    for (int round = 0; round < rounds; ++round) {
      commands.throughTheModel();
      commands.bare();
    }
  }
  MPI::Finalize();
}
