/*
 * Writes one generated table to a temporary launcher folder, and the benchmarks share it. One
 * times LoadLanguage on it, one times a bare read and split of the same file as a floor for that
 * figure, and one times single GetText lookups. The loaded strings are kept by Module_Language
 * rather than by the fixture, so a lookup needs a LoadLanguage call before it.
 */
#include "core/ModulePUB.h"
#include "localisation/Module_Language.h"
#include "platform/IniSettingsStore.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

// Loading a large string table and looking texts up in it.
namespace {

constexpr int Entries = 100000;

// A launcher folder holding a string table of Entries lines shaped like the shipped ones.
struct LargeTable {
    LargeTable() : settings(folder.path()) {
        services.settings = &settings;
        services.launcherFolder = folder.path();
        ModulePUB::SaveSetting(services, QStringLiteral("Path"),
                               folder.path() + QStringLiteral("/Benchlight.exe"));
        QDir().mkpath(folder.path() + QStringLiteral("/Language"));
        path = folder.path() + QStringLiteral("/Language/Benchlight_IT.csv");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QByteArray bytes;
        // Ids run from 1 without gaps, and the third field cycles through 97 names: id 100 gives
        // "100;0;form3;Testo numero 100 ...".
        for (int id = 1; id <= Entries; ++id)
            bytes += QByteArray::number(id) + ";0;form" + QByteArray::number(id % 97) +
                     ";Testo numero " + QByteArray::number(id) +
                     " della tabella, perch\xc3\xa9 ;x\r\n";
        file.write(bytes);
    }

    // Declared before settings, because members are built in this order and settings takes the
    // folder's path.
    QTemporaryDir folder;
    platform::IniSettingsStore settings;
    platform::Services services;
    QString path;
};

LargeTable& table() {
    // Built on the first call only, ahead of the caller's timed loop, so repeated runs of a
    // benchmark don't write the file again.
    static LargeTable large;
    return large;
}

void BM_LoadLanguage(benchmark::State& state) {
    LargeTable& t = table();
    for (auto _ : state)
        benchmark::DoNotOptimize(Module_Language::LoadLanguage(t.services, QStringLiteral("IT")));
    state.counters["entries"] = Module_Language::StringCount();
}
BENCHMARK(BM_LoadLanguage)->Unit(benchmark::kMillisecond);

// The least any reader must do: read the file, decode it, split it into lines and fields.
void BM_PlainReadAndSplit(benchmark::State& state) {
    LargeTable& t = table();
    for (auto _ : state) {
        QFile file(t.path);
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        // Each line splits into five fields and the empty piece after the last line break counts
        // as one, so the sum is 500,001.
        qsizetype fields = 0;
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            fields += line.split(QLatin1Char(';')).size();
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_PlainReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_GetText(benchmark::State& state) {
    LargeTable& t = table();
    // Loaded here too, so that the lookups work when a filter leaves out BM_LoadLanguage.
    Module_Language::LoadLanguage(t.services, QStringLiteral("IT"));
    // Drawn before the loop to keep the random generator out of the timing; bounded() excludes its
    // upper limit, so ids are 1 to 100,000 and each is in the table.
    std::vector<qint32> ids(4096);
    for (qint32& id : ids)
        id = static_cast<qint32>(QRandomGenerator::global()->bounded(1, Entries + 1));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Module_Language::GetText(ids[next], QStringLiteral("default")));
        next = (next + 1) % ids.size();
    }
}
BENCHMARK(BM_GetText);

} // namespace

BENCHMARK_MAIN();
