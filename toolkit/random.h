#pragma once
// The course's Random(n) and Randomize(), one stream per page.
//
// Every page (or figure) owns a Rng under a stable key. Without a test seed a
// Randomize draws fresh entropy, so pages created in the same millisecond still
// differ. With a test seed the stream depends only on the seed, the key and how
// often that key has been randomized before, so a scripted run shows the same
// data on every page whatever else happened in between.
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

class Rng {
public:
    explicit Rng(std::string key);

    void randomize();
    // Uniform integer 0 .. n-1; 0 for n <= 0.
    int random(int n);
    // Uniform real in [0, 1).
    double random();

    static void setTestSeed(std::optional<std::uint64_t> seed);
    static std::optional<std::uint64_t> testSeed();

private:
    std::uint64_t next();

    std::string key_;
    std::uint64_t randomizeCount_ = 0;
    std::uint64_t s_[4] = {};
};

}  // namespace qv
