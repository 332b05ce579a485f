#pragma once
// The editor's common random source. Routines whose result depends on random draws
// take the source as a parameter, so that tests can hand them a scripted sequence;
// the order of the draws is part of such a routine's contract.
#include <cstdint>
#include <random>

namespace zev {

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // A uniform integer from 0 to n-1; 0 when n is 0 or less.
    virtual int Next(int n) = 0;
};

// A pseudo-random sequence from a seed (Mersenne twister).
class TSeededRandom : public TRandomSource {
public:
    explicit TSeededRandom(uint32_t seed) : FEngine(seed) {}
    int Next(int n) override;

private:
    std::mt19937 FEngine;
};

// The common source of the editor, seeded from the clock on first use.
TRandomSource& CommonRandom();

} // namespace zev
