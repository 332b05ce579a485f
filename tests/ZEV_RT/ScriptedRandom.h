#pragma once
// A random source that answers a scripted sequence of draws and checks each request:
// every draw names the range it expects (n) and the value it answers.
#include "ZEV_RT/RandomSource.h"

#include <string>
#include <utility>
#include <vector>

namespace zevtest {

class TScriptedRandom : public zev::TRandomSource {
public:
    struct TDraw {
        int N, Value;
    };
    explicit TScriptedRandom(std::vector<TDraw> draws) : FDraws(std::move(draws)) {}

    int Next(int n) override {
        if (FPos >= FDraws.size()) {
            Errors.push_back("draw " + std::to_string(FPos + 1) + ": random(" + std::to_string(n) +
                             ") beyond the script");
            ++FPos;
            return 0;
        }
        const TDraw d = FDraws[FPos++];
        if (d.N != n)
            Errors.push_back("draw " + std::to_string(FPos) + ": random(" + std::to_string(n) +
                             ") where the script has random(" + std::to_string(d.N) + ")");
        return d.Value;
    }
    size_t Used() const { return FPos; }
    size_t Scripted() const { return FDraws.size(); }
    std::vector<std::string> Errors;

private:
    std::vector<TDraw> FDraws;
    size_t FPos = 0;
};

} // namespace zevtest
