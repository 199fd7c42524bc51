#include "calc/calculation.h"

#include <benchmark/benchmark.h>

using namespace kitwork;

namespace {

DefenceInput typicalPage()
{
    DefenceInput in;
    in.oppRace = Orc;
    in.soldiers = QStringLiteral("1000");
    in.defensive = QStringLiteral("500");
    in.elite = QStringLiteral("200");
    in.guardPercent = QStringLiteral("10");
    in.strongholdPercent = QStringLiteral("10");
    in.switches.oppRelation = Unfriendly;
    in.switches.youRegent = true;
    return in;
}

// One Tell-mode run of the core: read the fields, compute the defence and
// the units needed.
void BM_CoreTell(benchmark::State &state)
{
    const DefenceInput in = typicalPage();
    for (auto _ : state) {
        const std::optional<qint32> defence = calculateDefence(in, u'.');
        benchmark::DoNotOptimize(tellFigures(*defence, Elf));
    }
}
BENCHMARK(BM_CoreTell);

// One Check-mode run of the core: the defence, then the player's army.
void BM_CoreCheck(benchmark::State &state)
{
    const DefenceInput in = typicalPage();
    const OwnArmy army{QStringLiteral("400"), QStringLiteral("300"), QStringLiteral("2000")};
    for (auto _ : state) {
        const std::optional<qint32> defence = calculateDefence(in, u'.');
        benchmark::DoNotOptimize(ableToGetThrough(*ownPoints(army, Human), *defence));
    }
}
BENCHMARK(BM_CoreCheck);

} // namespace
