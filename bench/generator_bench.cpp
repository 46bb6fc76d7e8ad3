// The cost of one pattern: Compute for every length the game uses, on both boards, with the mean
// number of attempts a call needs.
#include <benchmark/benchmark.h>

#include "core/boards.h"
#include "core/game_state.h"
#include "core/pattern_generator.h"
#include "platform/random.h"

namespace {

long attempts = 0;

template <class State>
void computeOnBoard(benchmark::State& state, const core::Board& board) {
  State::SIZE = static_cast<int>(state.range(0));
  platform::seedRandom(12345);
  attempts = 0;
  for (auto _ : state) {
    core::compute(board,
                  {State::finalArray, State::final_num, State::loopCount, State::SIZE, State::MAX},
                  core::TextForm::BlankAfterEach, [] { ++attempts; });
    benchmark::DoNotOptimize(State::finalArray.get());
  }
  state.counters["attempts"] =
      benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}

void BM_Compute3x3(benchmark::State& state) {
  computeOnBoard<arcadePatternNumberGenerator::Arcade_ProgramState>(state, core::kBoard3x3);
}
void BM_Compute4x4(benchmark::State& state) {
  computeOnBoard<PatternNumberGenerator4x::ProgramxState>(state, core::kBoard4x4);
}
BENCHMARK(BM_Compute3x3)->DenseRange(3, 9);
BENCHMARK(BM_Compute4x4)->DenseRange(3, 9);

}  // namespace
