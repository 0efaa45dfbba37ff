// The main of every test program: each run gets a data folder of its own, made fresh at start and removed
// at exit, so no test reads what another test, running beside it or before it, left in the user's folder;
// and every test starts and ends with the process-wide random streams at their seed.

#include "engine/math/Random.h"
#include "models/utility/RandomGenerator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The engine's generator and the backend framework's (the bots' weighted picks, random names) are shared by
// the whole process: a draw one test made must not steer the next, whatever order they run in. A test that
// wants another seed sets it in its fixture, which runs after the start of the test.
class SeededRandomStreams final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { Reseed(); }
    void OnTestEnd(const testing::TestInfo&) override { Reseed(); }

private:
    static void Reseed() {
        Engine::Random::InitState(0);
        Lumio::Utility::RandomGenerator::Reset(0);
    }
};

} // namespace

int main(int argc, char** argv) {
    std::error_code error;
    std::string folder = (std::filesystem::temp_directory_path(error) / "vorn-test-XXXXXX").string();
    const bool made = ::mkdtemp(folder.data()) != nullptr;
    if (made) {
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SeededRandomStreams);
    const int result = RUN_ALL_TESTS();
    if (made) {
        std::filesystem::remove_all(folder, error);
    }
    return result;
}
