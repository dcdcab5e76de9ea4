// Cost of the decimal operations each ball hit and label refresh performs.
#include <benchmark/benchmark.h>

#include "foundations/decimal_value.h"
#include "foundations/number_format.h"

namespace {

using volley::DecimalValue;

// A money total and a hit's damage of the size a long session reaches.
const DecimalValue kMoney = DecimalValue::Parse("123456789012345678");
const DecimalValue kDamage = DecimalValue::Parse("98765432101");

void BM_AddMoney(benchmark::State& state) {
    DecimalValue total = kMoney;
    for (auto _ : state) {
        total += kDamage;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_AddMoney);

void BM_SubtractDamage(benchmark::State& state) {
    DecimalValue hitPoints = kMoney;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hitPoints - kDamage);
    }
}
BENCHMARK(BM_SubtractDamage);

void BM_MultiplyDamage(benchmark::State& state) {
    const DecimalValue factor = 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kDamage * factor);
    }
}
BENCHMARK(BM_MultiplyDamage);

// A whole coefficient above 64 bits takes the wide product path.
void BM_MultiplyLargeWhole(benchmark::State& state) {
    const DecimalValue price = DecimalValue::Parse("123456789012345678901234");
    const DecimalValue factor = 1000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(price * factor);
    }
}
BENCHMARK(BM_MultiplyLargeWhole);

// The worst case: a wide product that has to be rounded back into range.
void BM_MultiplyRounded(benchmark::State& state) {
    const DecimalValue a = DecimalValue::Parse("79228162514.264337593543950335");
    const DecimalValue b = DecimalValue::Parse("1.8446744073709551617");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a * b);
    }
}
BENCHMARK(BM_MultiplyRounded);

void BM_HalveWhole(benchmark::State& state) {
    const DecimalValue two = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kMoney / two);
    }
}
BENCHMARK(BM_HalveWhole);

void BM_Compare(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(kMoney < kDamage);
    }
}
BENCHMARK(BM_Compare);

void BM_ToString(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(kMoney.ToString());
    }
}
BENCHMARK(BM_ToString);

void BM_Parse(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecimalValue::Parse("123456789012345678"));
    }
}
BENCHMARK(BM_Parse);

void BM_MoneyLabels(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(volley::MoneyLabelsFor(kMoney));
    }
}
BENCHMARK(BM_MoneyLabels);

}  // namespace
