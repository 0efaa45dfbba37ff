// The main of every test program: each run gets a data folder of its own, made fresh at start and removed
// at exit, so no test reads what another test, running beside it or before it, left in the user's folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    std::error_code error;
    std::string folder = (std::filesystem::temp_directory_path(error) / "vorn-test-XXXXXX").string();
    const bool made = ::mkdtemp(folder.data()) != nullptr;
    if (made) {
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (made) {
        std::filesystem::remove_all(folder, error);
    }
    return result;
}
