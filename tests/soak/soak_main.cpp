// A long run of the random person: `quorvel_soak SEED [EVENTS]` delivers EVENTS actions (ten
// million unless given) from consecutive seeds, a fresh window every 100000 events, and prints the
// rate and the first failing seed and event with the shortest run that still fails.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/support/random_person.h"

int main(int argc, char** argv) {
    using namespace quorvel::testing;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SEED [EVENTS]\n", argv[0]);
        return 2;
    }
    const std::uint64_t firstSeed = std::stoull(argv[1]);
    const long total = argc > 2 ? std::stol(argv[2]) : 10'000'000L;
    constexpr long kPerWindow = 100'000;

    const auto start = std::chrono::steady_clock::now();
    long done = 0;
    for (std::uint64_t seed = firstSeed; done < total; ++seed) {
        const long events = std::min(kPerWindow, total - done);
        const PersonRun run = runRandomPerson(seed, events, false);
        done += run.events;
        if (run.failure) {
            std::printf("FAILED: seed %llu, event %ld: %s\n", static_cast<unsigned long long>(seed),
                        run.events, run.failure->c_str());
            const PersonRun again = runRandomPerson(seed, run.events, true);
            for (const PersonAction& a : shrink(again.history))
                std::printf("  %s\n", describe(a).c_str());
            return 1;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld events in %.1f s: %.0f events per second, no failure (seeds from %llu)\n",
                done, seconds, done / seconds, static_cast<unsigned long long>(firstSeed));
    return 0;
}
