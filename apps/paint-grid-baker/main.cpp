// paint-grid-baker: samples an arena's walkable surfaces into its paint grid resources.

#include "apps/paint-grid-baker/GridBaker.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/physics/LayerMask.h"
#include "paint/grid/PaintGridDataCodec.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Vorn::Tools::GridBaking;

constexpr const char* Usage = R"(usage: paint-grid-baker --scene <Name> [--assets <folder>] [--check]

Bakes the paint grids of the arena <Name> from its colliders.
  reads   <folder>/Scenes/PaintGrids/<Name>.json  the bake description: per grid object name a box to
                                                  sample, spacing, maxSlope, headroom and tag boxes
          <folder>/Scenes/<Name>.json             the scene; only its colliders are loaded
  writes  <folder>/Resources/Levels/<Name>/<grid object name>.bytes
--assets defaults to "assets" (run it from the repository's root). With --check nothing is written:
the exit status is 1 when a committed grid differs from what the scene bakes to now.
Re-bake after moving any collider a grid's box covers, or after changing the description.
)";

struct Options {
    std::string scene;
    fs::path assets = "assets";
    bool check = false;
};

// -1 to go on, else the exit status.
int Parse(const std::vector<std::string>& args, Options& options) {
    // Starts at 1 because args[0] is the program's name. Help returns at once, so anything after
    // it is not examined.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (args[i] == "--check") {
            options.check = true;
        } else if (args[i] == "--scene" && i + 1 < args.size()) {
            // The increment consumes the value so that the loop does not read it as an option.
            // When `--scene` or `--assets` comes last, its length test fails and it is reported as
            // unexpected.
            options.scene = args[++i];
        } else if (args[i] == "--assets" && i + 1 < args.size()) {
            options.assets = args[++i];
        } else {
            std::fprintf(stderr, "paint-grid-baker: unexpected argument '%s'\n%s", args[i].c_str(), Usage);
            return 2;
        }
    }
    if (options.scene.empty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    return -1;
}

// Binary mode and stream-buffer iterators keep each byte, whitespace included. A file that cannot
// be opened reads as an empty vector.
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// Exit status 0 means the grids were written or are up to date, 1 means a failed step or a stale
// grid under --check, and 2 means wrong arguments. The description is validated before the engine
// is set up, so a mistake in it is reported without loading the scene.
int main(int argc, char** argv) {
    Options options;
    if (const int exit = Parse(std::vector<std::string>(argv, argv + argc), options); exit >= 0) {
        return exit;
    }
    const fs::path descriptionFile = options.assets / "Scenes" / "PaintGrids" / (options.scene + ".json");
    std::ifstream in(descriptionFile);
    const auto document = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || document.is_discarded()) {
        std::fprintf(stderr, "paint-grid-baker: %s: cannot be read as JSON\n", descriptionFile.c_str());
        return 1;
    }
    auto description = ReadBakeDescription(document);
    if (!description.IsOk()) {
        std::fprintf(stderr, "paint-grid-baker: %s: %s\n", descriptionFile.c_str(),
                     description.GetError().message.c_str());
        return 1;
    }

    // Has to come before the load, since the scene file names its collider components by type.
    Engine::RegisterEngineTypes();
    Engine::Resources::SetRoot((options.assets / "Resources").string());
    const auto loaded =
        LoadSceneColliders(options.scene, (options.assets / "Scenes" / (options.scene + ".json")).string());
    if (!loaded.IsOk()) {
        std::fprintf(stderr, "paint-grid-baker: %s\n", loaded.GetError().message.c_str());
        return 1;
    }
    std::int32_t mask = 0;
    for (const std::string& layer : description.Value().layers) {
        const std::int32_t number = Engine::LayerMask::NameToLayer(layer);
        if (number < 0) {
            std::fprintf(stderr, "paint-grid-baker: unknown layer '%s'\n", layer.c_str());
            return 1;
        }
        // Each layer sets one bit: layers 0 and 3 give 1 | 8 = 9. A layer listed twice changes
        // nothing.
        mask |= 1 << number;
    }

    const fs::path folder = options.assets / "Resources" / "Levels" / options.scene;
    // Counts differing grids instead of stopping at the first, so a check prints a line for each
    // of them. Outside --check it stays 0 and the final status is 0.
    int stale = 0;
    for (const GridBake& grid : description.Value().grids) {
        const auto data = SampleGrid(grid, mask);
        // Encoded in both modes, because the check compares bytes, not points. A change in the
        // encoding therefore makes committed grids stale just as a moved collider does.
        const auto bytes = Vorn::Gameplay::Painting::PaintGridDataCodec::Encode(data);
        const fs::path file = folder / (grid.name + ".bytes");
        if (options.check) {
            // A grid that has never been baked has no file and counts as differing.
            const bool same = fs::exists(file) && ReadBytes(file) == bytes;
            stale += same ? 0 : 1;
            std::printf("%s: %s\n", file.c_str(), same ? "up to date" : "differs from the scene's bake");
            continue;
        }
        // Placed after the check branch's `continue`, so that --check does not even create the
        // folder.
        fs::create_directories(folder);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "paint-grid-baker: %s: cannot be written\n", file.c_str());
            return 1;
        }
        std::printf("%s: %zu points, %zu bytes\n", file.c_str(), data.points.size(), bytes.size());
    }
    Engine::Application::Shutdown();
    return stale == 0 ? 0 : 1;
}
