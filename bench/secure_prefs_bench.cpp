/*
 * Times the encrypted preference store: the key derivation on its own, then integer writes,
 * integer reads and a write and read of a longer text. Each benchmark first calls
 * UseDevelopmentSettings, which loads the settings and warms the store once per process, so the
 * one-time derivation stays out of the timed loops.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"

namespace {
// The settings must be loaded before the first store access, because the derivation takes its salt
// and passwords from them.
void UseDevelopmentSettings() {
    static bool done = false;
    if (done) return;
    platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
    SecurityPlayerPrefs::GetInt("warm-up", 0);  // key derivation happens here, once
    done = true;
}

// The one-time start-up work: both PBKDF2 derivations of the store (1000 iterations each).
void BM_KeyDerivation(benchmark::State& state) {
    UseDevelopmentSettings();
    const auto salt = *platform::crypto::FromHex(platform::Settings::GetString("secure.salt"));
    const std::string keyPassword = platform::Settings::GetString("secure.keyPassword");
    const std::string valuePassword = platform::Settings::GetString("secure.valuePassword");
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::crypto::Pbkdf2HmacSha1(keyPassword, salt, 1000, 16));
        // SHA-1 yields 20 bytes a block, so 48 bytes take three blocks and the 16 above take one:
        // 4000 iterations a round in all.
        benchmark::DoNotOptimize(platform::crypto::Pbkdf2HmacSha1(valuePassword, salt, 1000, 48));
    }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

void BM_SetInt(benchmark::State& state) {
    UseDevelopmentSettings();
    int v = 0;
    // The value changes on every pass, so no write repeats the one before.
    for (auto _ : state) SecurityPlayerPrefs::SetInt("MyGold", ++v);
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    UseDevelopmentSettings();
    // Stored first so that the reads find a value and do not fall back to the default.
    SecurityPlayerPrefs::SetInt("MyGold", 123456);
    for (auto _ : state) benchmark::DoNotOptimize(SecurityPlayerPrefs::GetInt("MyGold", 0));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond);

// A per-stage record: a few hundred bytes of JSON text.
void BM_SetGetStageRecord(benchmark::State& state) {
    UseDevelopmentSettings();
    // These 57 bytes grow by 11 per pad; 23 pads reach 310, and the closing brace makes 312.
    std::string record = "{\n\t\"BestScore\": 123456,\n\t\"BestStartCnt\": 3,\n\t\"FailCnt\": 2";
    while (record.size() < 300) record += ",\n\t\"pad\": 0";
    record += "\n}";
    for (auto _ : state) {
        SecurityPlayerPrefs::SetString("SSD_17", record);
        benchmark::DoNotOptimize(SecurityPlayerPrefs::GetString("SSD_17", ""));
    }
}
BENCHMARK(BM_SetGetStageRecord)->Unit(benchmark::kMicrosecond);
}  // namespace
