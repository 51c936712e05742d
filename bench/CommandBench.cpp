// What the command protocol adds to the MPI calls that it makes. Run it under mpiexec.
#include <cstdlib>
#include <new>

#include "Ratio.h"
#include "model/Block.h"
#include "model/Phenomenon.h"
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

struct NoForm : trv::WeakForm {
  int computeWF() override { return 1; }
};

/// The traffic of a command without the model: the command, the system data and the flags, and with
/// `agreement` the reduction by which the processes agree on the outcome of one weak form.
void bareCommands(bool agreement) {
  const int processes = trv::worldSize();
  const bool isHead = trv::worldRank() == 0;
  int command[2] = {};
  double values[systemValues] = {};
  int flag = 1;
  for (int i = 0; i < commandsPerRound; ++i) {
    MPI_Bcast(command, 2, MPI_INT, 0, MPI_COMM_WORLD);
    MPI_Bcast(values, systemValues, MPI_DOUBLE, 0, MPI_COMM_WORLD);
    if (agreement) MPI_Allreduce(MPI_IN_PLACE, &flag, 1, MPI_INT, MPI_MIN, MPI_COMM_WORLD);
    if (!isHead) MPI_Send(&flag, 1, MPI_INT, 0, flagTag, MPI_COMM_WORLD);
    for (int member = 1; isHead && member < processes; ++member) {
      MPI_Recv(&flag, 1, MPI_INT, member, flagTag, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
    }
  }
}

/// A level on all processes: a block whose algorithm does nothing, or a phenomenon whose execution code
/// runs one weak form that does nothing.
struct Commands {
  explicit Commands(int level) {
    node.setLevel(level);
    node.setMasterRank(isHead ? -1 : 0);
    node.setCommGrp(MPI::COMM_WORLD);
    node.setLevelRnks(std::make_shared<std::vector<int>>(processes));
    block.stdt->allocate(systemValues);
    block.Id = phenomenon.Id = 0;
    block.algthMap[0] = std::make_unique<NothingToDo>();
    block.blkNode = phenomenon.phenNode = &node;
    phenomenon.execCodeSets[0] = {&phenomenon.adopt(std::make_unique<NoForm>())};
  }

  int runOne(int argument) {
    return node.getLevel() == trv::blockLevel ? block.executeBlockAlgth(argument)
                                              : phenomenon.computeExecCode(argument);
  }

  void throughTheModel() {
    if (!isHead) {
      return trv::serveCommands(node, block.stdt->getSysData(),
                                [this](trv::Command command) { return runOne(command.argument); });
    }
    for (int i = 0; i < commandsPerRound; ++i) runOne(0);
    node.finalize(-1);
  }

  const bool isHead = trv::worldRank() == 0;
  const int processes = trv::worldSize();
  trv::H_Node node;
  trv::Block_P block;
  trv::Phenomenon_Pp phenomenon;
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
  const int processes = trv::worldSize();
  Commands blockCommands(trv::blockLevel);
  Commands formCommands(trv::phenomenonLevel);
  // Each figure compares the model's commands with the bare traffic of its reference.
  const struct {
    std::string name;
    Commands& commands;
    bool agreementInReference;
    double target;
  } figures[] = {
      {"commandOn", blockCommands, false, 1.15},
      {"formCommandOn", formCommands, true, 1.15},
      // What the agreement adds to a command that runs one form: a figure to know, with no target.
      {"formCommandOverPlainTrafficOn", formCommands, false, noTarget},
  };
  if (trv::worldRank() == 0) {
    for (const auto& figure : figures) {
      const auto measure = [&](benchmark::State& state) {
        long allocated = 0;
        const auto counted = [&] {
          const long before = allocations;
          figure.commands.throughTheModel();
          allocated += allocations - before;
        };
        measureRatio(state, figure.target, counted, [&] { bareCommands(figure.agreementInReference); });
        state.counters["allocations"] = static_cast<double>(allocated);
      };
      benchmark::RegisterBenchmark((figure.name + std::to_string(processes) + "Processes").c_str(), measure)
          ->Iterations(rounds);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
  } else {
    for (const auto& figure : figures) {
      for (int round = 0; round < rounds; ++round) {
        figure.commands.throughTheModel();
        bareCommands(figure.agreementInReference);
      }
    }
  }
  MPI::Finalize();
}
