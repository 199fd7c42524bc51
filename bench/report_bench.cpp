// The CB conversion and the military report import, on a typical paste and
// on one followed by a megabyte of further lines. Neither reads past line 29,
// so beyond taking the paste in once, the extra lines must cost nothing.

#include "cb/cb_convert.h"
#include "som/military_report.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kitwork;

QString cbReport()
{
    return QStringLiteral("The Province of Mistvale (4:12)\nRace Orc\nRuler:\nLand:\nPeasants:\nGold:\n"
                          "Food:\nRunes:\nNetworth:\nLord Vex\n1,250 acres\n24,800\n310,400\n88,120\n"
                          "12,000\n402,311\nMilitary at home\nOffensive units:\nDefensive units:\n"
                          "Elite units:\nThieves:\nWizards:\nHorses:\n1,000\n500\n400\n300\n1,100\n"
                          "640\n2,000");
}

QString militaryReport()
{
    return QStringLiteral("Military report of Mistvale\n\nUnit Number Strength\n\nSoldiers 1000 home\n"
                          "Warriors 50 home\nPikemen 400 home\nOgres 300 home\nThieves 30 home");
}

// About `bytes` of further lines, as a paste of a whole forum page would add.
QString trailingLines(qsizetype bytes)
{
    const QString line = QStringLiteral("\nfurther text that no step of the import reads, 64 characters..");
    QString text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    return text;
}

QString withTrailing(const QString &report, benchmark::State &state)
{
    return report + trailingLines(state.range(0));
}

void cbConversion(benchmark::State &state)
{
    const QString pasted = withTrailing(cbReport(), state);
    StringLines work(QStringList(30, QString()));
    CBSummary summary;
    const ScratchField scratch = [](const QString &text) { return text; };
    for (auto _ : state) {
        StringLines memo(pasted);
        buildForumWork(memo, work, summary, scratch);
        clearReportTail(memo);
        writeForumText(work, memo);
        benchmark::DoNotOptimize(memo);
    }
    state.SetBytesProcessed(state.iterations() * pasted.size() * qsizetype(sizeof(QChar)));
}

// The baseline of the conversion above: taking the paste in as lines.
void pasteIntoLines(benchmark::State &state)
{
    const QString pasted = withTrailing(cbReport(), state);
    for (auto _ : state) {
        StringLines memo(pasted);
        benchmark::DoNotOptimize(memo);
    }
}

class Fields : public MilitaryReportTarget {
public:
    Race selectedRace() const override { return race; }
    void selectRace(Race r) override { race = r; }
    void setSoldiers(qint32 count) override { benchmark::DoNotOptimize(count); }
    void setDefensiveUnits(qint32 count) override { benchmark::DoNotOptimize(count); }
    void setEliteUnits(qint32 count) override { benchmark::DoNotOptimize(count); }

    Race race = Avian;
};

// The import only reads, so one paste serves every run: its time is the
// import's alone.
void militaryImport(benchmark::State &state)
{
    const StringLines report(withTrailing(militaryReport(), state));
    Fields fields;
    for (auto _ : state)
        importMilitaryReport(report, fields);
}

constexpr int64_t megabyte = 1 << 20;

} // namespace

BENCHMARK(cbConversion)->Arg(0)->Arg(megabyte)->Unit(benchmark::kMicrosecond);
BENCHMARK(pasteIntoLines)->Arg(0)->Arg(megabyte)->Unit(benchmark::kMicrosecond);
BENCHMARK(militaryImport)->Arg(0)->Arg(megabyte)->Unit(benchmark::kMicrosecond);
