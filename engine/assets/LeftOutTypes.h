#pragma once
// Component type names that scene and template files hold but this program does without (a dedicated
// server has none of the client's effects). While no type of such a name is registered, the readers make
// no component for it and read a reference to it as null; any other unknown name stays an error.
// Declared for the whole process, at start-up, before the first file is read.

#include <string>

namespace Engine {

class LeftOutTypes {
public:
    /// Logged: the first component of that name a reader skips logs "Component <name> is left out of this
    /// build: skipped", once per name for the whole process (a release build's developer tools).
    enum class Skip { Silent, Logged };

    static void Add(const std::string& name, Skip skip = Skip::Silent);
    static bool Contains(const std::string& name);
    /// Called by the readers for every component of a left-out name they skip.
    static void Skipped(const std::string& name);
};

} // namespace Engine
