// Checks the includes and links of the tree against the layer list (cmake/layers.txt): which
// library may use which, what is private to a library, and what tests and benchmarks may use.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kv::detail {

// One line of the layer list.
struct LayerEntry {
    std::string kind;    // "external", "lib", "group" or "program"
    std::string name;
    std::string folder;  // relative to the source root ("" for externals)
    std::string tests;   // folder of the library's tests when not <folder>/tests
    std::vector<std::string> uses;
    std::vector<std::string> privates;
    std::vector<std::string> targets;  // CMake targets of an external
    std::vector<std::string> headers;  // header patterns of an external
    std::string privateFolder;         // the folder name of headers that may include an external
    int line = 0;
};

// A rule broken: where, and what.
struct LayerFinding {
    std::string file;  // relative to the source root
    int line = 0;      // 0: the file as a whole
    std::string text;
};

// Where a file stands within its library.
enum class LayerPart { Public, PrivateHeader, Source, Tests, Bench };

class LayerList {
public:
    // Reads the list; what is wrong in it goes to `findings` under `shownAs`.
    LayerList(const std::filesystem::path& file, const std::string& shownAs, std::vector<LayerFinding>& findings);

    const std::vector<LayerEntry>& Entries() const { return entries_; }
    const LayerEntry* Find(const std::string& name) const;

    // The library a file (relative path, "/"-separated) belongs to and its part; nullptr when it
    // lies in no folder of the list.
    const LayerEntry* Owner(const std::string& file, LayerPart& part) const;

    // The names a part of an entry may use: itself, what it uses and what those use; the private
    // ones for sources, private headers, tests and benchmarks; the extras of tests and benchmarks.
    std::set<std::string> Allowed(const LayerEntry& e, LayerPart part) const;

    // The external whose private headers lie in folders of this name; nullptr for none.
    const LayerEntry* ExternalForFolder(const std::string& folder) const;
    // The external whose header patterns match an include; nullptr for none.
    const LayerEntry* ExternalForHeader(const std::string& header) const;
    // The external that names a CMake target; nullptr for none.
    const LayerEntry* ExternalForTarget(const std::string& target) const;

private:
    void Close(const std::string& name, std::set<std::string>& into) const;
    std::vector<std::string> Members(const LayerEntry& group) const;

    std::vector<LayerEntry> entries_;
    std::map<std::string, size_t> index_;
    std::vector<std::string> testsExtra_;
    std::vector<std::string> benchExtra_;
};

// Every include of the files below `root` that the list does not allow, and every file that lies
// in no folder of it. Build trees, hidden folders and the build machinery (cmake/, scripts/,
// tools/, data/, docs/) are not read.
std::vector<LayerFinding> CheckLayerIncludes(const LayerList& list, const std::filesystem::path& root);

// Every link the list does not allow, from the link table the build writes: one target a line,
// "<target> TAB <entry> TAB <part> TAB <CMakeLists folder> TAB <links separated by |>".
std::vector<LayerFinding> CheckLayerLinks(const LayerList& list, const std::filesystem::path& root,
                                          const std::filesystem::path& links);

// "glob" with `*` (not across "/"); a pattern ending in "/" matches the first folder of a path.
bool LayerHeaderMatches(const std::string& pattern, const std::string& header);

}  // namespace kv::detail
