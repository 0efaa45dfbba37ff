#pragma once
// What kind of build is running. Development builds (the CMake option VORN_DEVELOPMENT_BUILD, on unless a
// release is built) carry the developer tools: debuggers and developer panels remove themselves
// elsewhere. Tests may switch the answer to try both paths.

namespace Engine {

class BuildInfo {
public:
    BuildInfo() = delete;

    static bool isDevelopmentBuild();
    /// For tests: answers `value` until Reset.
    static void SetDevelopmentBuild(bool value);
    static void Reset();
};

} // namespace Engine
