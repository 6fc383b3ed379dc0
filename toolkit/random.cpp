#include "toolkit/random.h"

#include <chrono>
#include <random>

namespace qv {

namespace {

std::optional<std::uint64_t>& seedSlot() {
    static std::optional<std::uint64_t> seed;
    return seed;
}

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Rng::Rng(std::string key) : key_(std::move(key)) { randomize(); }

void Rng::setTestSeed(std::optional<std::uint64_t> seed) { seedSlot() = seed; }
std::optional<std::uint64_t> Rng::testSeed() { return seedSlot(); }

void Rng::randomize() {
    std::uint64_t x;
    if (auto seed = seedSlot()) {
        x = *seed ^ fnv1a(key_) ^ (randomizeCount_ * 0xD1B54A32D192ED03ull);
    } else {
        static std::random_device device;
        static std::uint64_t counter = 0;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        x = (std::uint64_t(device()) << 32) ^ device() ^ std::uint64_t(now) ^ (++counter << 17) ^ fnv1a(key_);
    }
    ++randomizeCount_;
    for (auto& s : s_) s = splitmix(x);
}

std::uint64_t Rng::next() {
    // xoshiro256**
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Rng::random(int n) {
    if (n <= 0) return 0;
    // Rejection keeps every value equally likely.
    const std::uint64_t range = std::uint64_t(n);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t v;
    do v = next();
    while (v >= limit);
    return int(v % range);
}

double Rng::random() { return double(next() >> 11) * 0x1.0p-53; }

}  // namespace qv
