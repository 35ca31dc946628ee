#include "layer_check.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace kv::detail {

namespace {

// A '#' starts a comment wherever it stands, even inside a word. A blank or comment line gives an
// empty list.
std::vector<std::string> Tokens(std::string line) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::vector<std::string> r;
    for (std::string t; in >> t;) r.push_back(t);
    return r;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool InFolder(const std::string& file, const std::string& folder) {
    // The slash after the folder name is required, so "a/bc/x.h" is not inside "a/b". An empty
    // folder contains nothing, which callers rely on for entries that have none.
    return !folder.empty() && file.size() > folder.size() && StartsWith(file, folder) && file[folder.size()] == '/';
}

std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> r;
    std::string part;
    std::istringstream in(path);
    // Empty parts are dropped: "a//b/" gives a and b. Callers may therefore look at the first
    // character of a part.
    while (std::getline(in, part, '/'))
        if (!part.empty()) r.push_back(part);
    return r;
}

// Matches the whole text, not just its beginning. A '*' stands for any run of characters, also an
// empty one, but does not cross a '/': "Q*" matches "Qa" but not "Qa/b".
bool GlobMatch(const char* p, const char* s) {
    for (; *p != '\0'; ++p, ++s) {
        if (*p == '*') {
            for (const char* t = s;; ++t) {
                if (GlobMatch(p + 1, t)) return true;
                if (*t == '\0' || *t == '/') return false;
            }
        }
        if (*s == '\0' || *p != *s) return false;
    }
    return *s == '\0';
}

bool IsSource(const std::string& path) {
    const std::string ext = fs::path(path).extension().string();
    return ext == ".cpp" || ext == ".cc" || ext == ".cxx";
}

bool IsCode(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".inl" || ext == ".cpp" || ext == ".cc" || ext == ".cxx";
}

// Names the including side of a message, while FileKind names the single file that is included.
const char* PartName(LayerPart p) {
    switch (p) {
    case LayerPart::Public: return "public header";
    case LayerPart::PrivateHeader: return "private header";
    case LayerPart::Source: return "source";
    case LayerPart::Tests: return "tests";
    case LayerPart::Bench: return "benchmarks";
    }
    return "";
}

const char* FileKind(LayerPart p) {
    switch (p) {
    case LayerPart::Public: return "public header";
    case LayerPart::PrivateHeader: return "private header";
    case LayerPart::Source: return "source file";
    case LayerPart::Tests: return "test file";
    case LayerPart::Bench: return "benchmark file";
    }
    return "";
}

// Works on the path text alone; links in the file system are not followed. A path outside root
// comes out beginning with "..".
std::string Rel(const fs::path& p, const fs::path& root) { return p.lexically_relative(root).generic_string(); }

// Top folders that hold no library code.
bool Ignored(const std::string& top) {
    static const std::set<std::string> names{"cmake", "scripts", "tools", "data", "docs"};
    // Anything that begins with "build" counts, such as build-debug, and so do hidden folders.
    return top.empty() || top[0] == '.' || StartsWith(top, "build") || names.count(top) != 0;
}

}  // namespace

bool LayerHeaderMatches(const std::string& pattern, const std::string& header) {
    if (!pattern.empty() && pattern.back() == '/') {
        const auto slash = header.find('/');
        if (slash == std::string::npos) return false;
        const std::string stem = pattern.substr(0, pattern.size() - 1);
        return GlobMatch(stem.c_str(), header.substr(0, slash).c_str());
    }
    return GlobMatch(pattern.c_str(), header.c_str());
}

LayerList::LayerList(const fs::path& file, const std::string& shownAs, std::vector<LayerFinding>& findings) {
    std::ifstream in(file);
    if (!in) {
        // An unreadable list leaves one finding and no entries.
        findings.push_back({shownAs, 0, "cannot be read"});
        return;
    }
    // Errors are noted and reading continues with the next word or line.
    auto fail = [&](int line, const std::string& text) { findings.push_back({shownAs, line, text}); };
    // Names must be listed before they are used: the order of the file is the order of the layers.
    auto known = [&](int line, const std::string& user, const std::string& used, bool allowProgram) {
        // The index holds finished entries only, so this lookup is what enforces the order. An
        // entry naming itself fails too, as it is added after its line has been read.
        const auto it = index_.find(used);
        if (it == index_.end()) {
            fail(line, user + " uses " + used + ", which is not listed above it");
            return false;
        }
        if (!allowProgram && entries_[it->second].kind == "program") {
            fail(line, user + " uses the program " + used);
            return false;
        }
        return true;
    };
    std::string text;
    int lineNr = 0;
    while (std::getline(in, text)) {
        ++lineNr;
        const auto t = Tokens(text);
        if (t.empty()) continue;
        const std::string& kind = t[0];
        if (kind == "tests" || kind == "bench") {
            if (t.size() < 2 || t[1] != "uses") {
                fail(lineNr, "\"" + kind + "\" is followed by \"uses\"");
                continue;
            }
            // These names apply to the tests or benchmarks of all entries. Several such lines add
            // up.
            auto& extra = kind == "tests" ? testsExtra_ : benchExtra_;
            for (size_t i = 2; i < t.size(); ++i)
                if (known(lineNr, kind, t[i], false)) extra.push_back(t[i]);
            continue;
        }
        if (kind != "external" && kind != "lib" && kind != "group" && kind != "program") {
            fail(lineNr, "unknown kind \"" + kind + "\"");
            continue;
        }
        LayerEntry e;
        e.kind = kind;
        e.line = lineNr;
        // The name and, except for externals, the folder are taken by position. For "lib x a/b
        // uses y" the name is x, the folder a/b, and the section words start at index 3.
        size_t i = 1;
        if (i < t.size()) e.name = t[i++];
        if (kind != "external" && i < t.size()) e.folder = t[i++];
        if (e.name.empty() || (kind != "external" && e.folder.empty())) {
            fail(lineNr, "a " + kind + " needs a name" + (kind == "external" ? "" : " and a folder"));
            continue;
        }
        // The first entry of a name stays in force; the later line is dropped entirely.
        if (index_.count(e.name) != 0) {
            fail(lineNr, e.name + " is listed twice");
            continue;
        }
        // Words directly after the name of an external are its targets. For the other kinds a word
        // before the first section word is an error.
        std::string section = kind == "external" ? "targets" : "";
        for (; i < t.size(); ++i) {
            const std::string& w = t[i];
            // Section words may come in any order and repeat, but none of them can serve as a name
            // within a line.
            if (w == "uses" || w == "private" || w == "tests" || w == "headers" || w == "folder") {
                section = w;
                continue;
            }
            // Lists collect their words, while tests and folder hold one value, so the last word
            // wins. A name refused by known() is left out of the entry.
            if (section == "targets") e.targets.push_back(w);
            else if (section == "headers") e.headers.push_back(w);
            else if (section == "tests") e.tests = w;
            else if (section == "folder") e.privateFolder = w;
            else if (section == "uses" && known(lineNr, e.name, w, false)) e.uses.push_back(w);
            else if (section == "private" && known(lineNr, e.name, w, false)) e.privates.push_back(w);
            else if (section.empty()) fail(lineNr, "\"" + w + "\" stands where uses/private/tests belongs");
        }
        // A shared folder is reported, but the entry is still added so that later lines can use
        // its name.
        for (const auto& other : entries_)
            if (!e.folder.empty() && other.folder == e.folder) fail(lineNr, e.name + " has the folder of " + other.name);
        // Must come before the push_back: the current size is the position the entry will get, and
        // the name is gone once the entry has been moved.
        index_[e.name] = entries_.size();
        entries_.push_back(std::move(e));
    }
}

const LayerEntry* LayerList::Find(const std::string& name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

std::vector<std::string> LayerList::Members(const LayerEntry& group) const {
    std::vector<std::string> r;
    // Collects the libraries inside the folder of the group that are listed above it. The loop
    // ends by comparing addresses, so the argument must be the stored entry, not a copy.
    for (const auto& e : entries_) {
        if (&e == &group) break;
        if (e.kind == "lib" && InFolder(e.folder, group.folder)) r.push_back(e.name);
    }
    return r;
}

void LayerList::Close(const std::string& name, std::set<std::string>& into) const {
    // The result set also marks what has been visited, so shared branches are walked once and the
    // recursion ends even if names lead back to each other.
    if (!into.insert(name).second) return;
    const LayerEntry* e = Find(name);
    if (e == nullptr) return;
    // Only public uses are followed. If a uses b, and b has c as private, closing a gives a and b
    // but not c.
    for (const auto& u : e->uses) Close(u, into);
    // Using a group opens its member libraries together with everything they use publicly.
    if (e->kind == "group")
        for (const auto& m : Members(*e)) Close(m, into);
}

std::set<std::string> LayerList::Allowed(const LayerEntry& e, LayerPart part) const {
    std::set<std::string> r;
    Close(e.name, r);
    // A public header passes its includes on to its users, so private uses are not open to it. All
    // other parts get them.
    if (part == LayerPart::Public) return r;
    // Each private entry brings its own public uses along, but not its private ones.
    for (const auto& p : e.privates) Close(p, r);
    if (part == LayerPart::Tests)
        for (const auto& x : testsExtra_) Close(x, r);
    if (part == LayerPart::Bench)
        for (const auto& x : benchExtra_) Close(x, r);
    return r;
}

const LayerEntry* LayerList::Owner(const std::string& file, LayerPart& part) const {
    // Separate tests folders go first, because one may lie inside the folder of another entry and
    // would otherwise be credited to that entry. The first match in list order wins.
    for (const auto& e : entries_) {
        if (!e.tests.empty() && InFolder(file, e.tests)) {
            part = LayerPart::Tests;
            return &e;
        }
    }
    const LayerEntry* best = nullptr;
    // The longest folder wins: with entries for "a" and "a/b", the file "a/b/x.h" belongs to the
    // second.
    for (const auto& e : entries_)
        if (e.kind != "external" && InFolder(file, e.folder) && (best == nullptr || e.folder.size() > best->folder.size()))
            best = &e;
    // Here part is left unset, so callers may read it only when an entry is returned.
    if (best == nullptr) return nullptr;
    const auto inner = Components(file.substr(best->folder.size() + 1));
    // The starting value goes by the extension; the folders on the way to the file can change it
    // below.
    part = IsSource(file) ? LayerPart::Source : LayerPart::Public;
    // The file name itself is not examined, only the folders above it. A .cpp in a tests folder
    // therefore counts as Tests, not as Source.
    for (size_t i = 0; i + 1 < inner.size(); ++i) {
        if (inner[i] == "tests") {
            part = LayerPart::Tests;
            break;
        }
        if (inner[i] == "bench") {
            part = LayerPart::Bench;
            break;
        }
        // A header in the private folder of an external becomes a private header, while a source
        // stays a source. The search goes on, since a tests or bench folder further down still
        // takes precedence.
        if (part == LayerPart::Public && ExternalForFolder(inner[i]) != nullptr) part = LayerPart::PrivateHeader;
    }
    return best;
}

const LayerEntry* LayerList::ExternalForFolder(const std::string& folder) const {
    for (const auto& e : entries_)
        if (e.kind == "external" && e.privateFolder == folder) return &e;
    return nullptr;
}

const LayerEntry* LayerList::ExternalForHeader(const std::string& header) const {
    // Where the patterns of two externals overlap, the one listed first gets the header.
    for (const auto& e : entries_)
        if (e.kind == "external")
            for (const auto& p : e.headers)
                if (LayerHeaderMatches(p, header)) return &e;
    return nullptr;
}

const LayerEntry* LayerList::ExternalForTarget(const std::string& target) const {
    for (const auto& e : entries_)
        if (e.kind == "external" && std::find(e.targets.begin(), e.targets.end(), target) != e.targets.end()) return &e;
    return nullptr;
}

// --- includes ------------------------------------------------------------------------------------

namespace {

struct Include {
    int line;
    bool angle;
    std::string name;
};

// The include of a line ("#include <x>" or "#include \"x\"", blanks allowed); false for others.
bool ParseInclude(const std::string& text, Include& inc) {
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos || text[i] != '#') return false;
    i = text.find_first_not_of(" \t", i + 1);
    // Other directives end here. "#include_next" passes this test but fails the next one, as does
    // an include through a macro, because neither a quote nor '<' follows.
    if (i == std::string::npos || text.compare(i, 7, "include") != 0) return false;
    i = text.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (text[i] != '<' && text[i] != '"')) return false;
    const char close = text[i] == '<' ? '>' : '"';
    const size_t end = text.find(close, i + 1);
    // A missing closing sign or an empty name is not treated as an include.
    if (end == std::string::npos || end == i + 1) return false;
    inc.angle = close == '>';
    inc.name = text.substr(i + 1, end - i - 1);
    return true;
}

std::vector<Include> IncludesOf(const fs::path& file) {
    std::vector<Include> r;
    std::ifstream in(file);
    std::string text;
    bool comment = false;
    // Conditions such as #if are not evaluated, so the includes of all branches are checked,
    // whatever the platform.
    for (int nr = 1; std::getline(in, text); ++nr) {
        // Block comments that start a line are skipped; includes do not hide inside others.
        if (comment) {
            if (text.find("*/") != std::string::npos) comment = false;
            continue;
        }
        const auto first = text.find_first_not_of(" \t");
        if (first != std::string::npos && text.compare(first, 2, "/*") == 0) {
            comment = text.find("*/", first + 2) == std::string::npos;
            continue;
        }
        Include inc{nr, false, {}};
        if (ParseInclude(text, inc)) r.push_back(inc);
    }
    return r;
}

// The file of the tree an include names: beside the including file, in the tests folder of its
// library, or from the root. Empty when it is none of the tree's.
std::string Resolve(const LayerList& list, const fs::path& root, const std::string& from, const Include& inc) {
    // Candidates are tried in order and the first existing file wins. An angle include skips the
    // neighbouring folders and is looked up from the root only.
    std::vector<fs::path> tries;
    if (!inc.angle) {
        tries.push_back(root / fs::path(from).parent_path() / inc.name);
        LayerPart part;
        if (const LayerEntry* e = list.Owner(from, part); e != nullptr && part == LayerPart::Tests)
            tries.push_back(root / (e->tests.empty() ? e->folder + "/tests" : e->tests) / inc.name);
    }
    tries.push_back(root / inc.name);
    for (const auto& t : tries) {
        // With an error code, a path that cannot be examined is passed over instead of throwing.
        std::error_code ec;
        if (!fs::is_regular_file(t, ec)) continue;
        // Folding "a/../b/x.h" into "b/x.h" is needed because owners are found by comparing folder
        // names as text.
        const std::string rel = Rel(t.lexically_normal(), root);
        if (!StartsWith(rel, "..")) return rel;
    }
    return std::string();
}

}  // namespace

std::vector<LayerFinding> CheckLayerIncludes(const LayerList& list, const fs::path& root) {
    std::vector<LayerFinding> out;
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        const std::string rel = Rel(it->path(), root);
        if (it->is_directory()) {
            // The ignored names apply at the top only, so a folder a/tools is still searched.
            // Folders beginning with a dot are skipped at every depth.
            const auto parts = Components(rel);
            if ((parts.size() == 1 && Ignored(parts[0])) || (!parts.empty() && parts.back()[0] == '.'))
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && IsCode(it->path())) files.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the findings come out in the same order each
    // time.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const std::string rel = Rel(f, root);
        LayerPart part;
        const LayerEntry* owner = list.Owner(rel, part);
        if (owner == nullptr) {
            out.push_back({rel, 0, "lies in no folder of the layer list"});
            continue;
        }
        // A group only bundles libraries. Apart from tests and benchmarks, each file in its folder
        // must belong to one of them.
        if (owner->kind == "group" && part != LayerPart::Tests && part != LayerPart::Bench) {
            out.push_back({rel, 0, "lies in the group " + owner->name + " but in none of its libraries"});
            continue;
        }
        const auto allowed = list.Allowed(*owner, part);
        for (const Include& inc : IncludesOf(f)) {
            auto refuse = [&](const std::string& why) { out.push_back({rel, inc.line, why}); };
            const std::string target = Resolve(list, root, rel, inc);
            if (target.empty()) {
                // The include is not a file of the tree. It is refused only if a listed external
                // claims it; a header that matches no pattern, for instance a standard one, passes
                // without a finding.
                const LayerEntry* ext = list.ExternalForHeader(inc.name);
                if (ext != nullptr && allowed.count(ext->name) == 0)
                    refuse(owner->name + " (" + PartName(part) + ") may not include " + inc.name + " (" + ext->name + ")");
                continue;
            }
            LayerPart tpart;
            const LayerEntry* towner = list.Owner(target, tpart);
            if (towner == nullptr) continue;  // build machinery; reported as a file of its own
            // Within one entry the used layers play no role, only the parts do. Public headers may
            // not pull in private ones, test and benchmark files stay out of the library code, and
            // benchmarks may use test files but not the other way round.
            if (towner == owner) {
                if (part == LayerPart::Public && tpart == LayerPart::PrivateHeader)
                    refuse("the public header includes the private header " + target);
                else if ((tpart == LayerPart::Tests || tpart == LayerPart::Bench) && tpart != part &&
                         !(tpart == LayerPart::Tests && part == LayerPart::Bench))
                    refuse(owner->name + " (" + PartName(part) + ") may not include its " + FileKind(tpart) + " " + target);
                continue;
            }
            // The owner must be permitted before the kind of file is looked at, so each include
            // gives at most one finding.
            if (allowed.count(towner->name) == 0) {
                refuse(owner->name + " (" + PartName(part) + ") may not include " + target + " (" + towner->name + ")");
                continue;
            }
            // Test helpers are open to the tests and benchmarks of the libraries above, benchmark
            // helpers (bench/common/) to their benchmarks; the private headers of an external (e.g.
            // Qt's in qt/) to the private files of libraries that may use it too.
            const bool helper = (tpart == LayerPart::Tests && (part == LayerPart::Tests || part == LayerPart::Bench)) ||
                                (tpart == LayerPart::Bench && part == LayerPart::Bench &&
                                 target.find("/bench/common/") != std::string::npos);
            bool inner = false;
            // For "a/qt/x.h", the part "qt" leads to the external with that private folder. The
            // header is open if this external is among the allowed entries as well.
            if (tpart == LayerPart::PrivateHeader && part != LayerPart::Public)
                for (const auto& c : Components(target))
                    if (const LayerEntry* x = list.ExternalForFolder(c); x != nullptr && allowed.count(x->name) != 0)
                        inner = true;
            // Without an exception only public headers can be included across entries, so a .cpp
            // of another library is refused even when that library is allowed.
            if (tpart != LayerPart::Public && !helper && !inner)
                refuse(owner->name + " may not include " + target + ", a " + FileKind(tpart) + " of " + towner->name);
        }
    }
    return out;
}

// --- links ---------------------------------------------------------------------------------------

namespace {

// The first line of a CMakeLists.txt that names `item`; 0 when none does.
int LineNaming(const fs::path& file, const std::string& item) {
    std::ifstream in(file);
    std::string text;
    for (int nr = 1; std::getline(in, text); ++nr) {
        // The name must stand alone, so the search continues after a hit inside a longer word. A
        // colon counts as part of a word: "Core" is not found in "A::Core", but "A::Core" is.
        for (size_t at = text.find(item); at != std::string::npos; at = text.find(item, at + 1)) {
            auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; };
            const bool left = at == 0 || !word(text[at - 1]);
            const bool right = at + item.size() >= text.size() || !word(text[at + item.size()]);
            if (left && right) return nr;
        }
    }
    return 0;
}

// A group is judged like a public header, without private uses. Any other word, "lib" included, is
// judged like a source and may link private entries too.
LayerPart PartOfTarget(const std::string& part) {
    if (part == "tests") return LayerPart::Tests;
    if (part == "bench") return LayerPart::Bench;
    if (part == "group") return LayerPart::Public;
    return LayerPart::Source;
}

// What the second pass needs to know about a target that others link: the entry it belongs to and
// its part, kept as the word from the file.
struct Target {
    std::string entry;
    std::string part;
};

}  // namespace

std::vector<LayerFinding> CheckLayerLinks(const LayerList& list, const fs::path& root, const fs::path& links) {
    std::vector<LayerFinding> out;
    std::ifstream in(links);
    if (!in) {
        out.push_back({links.string(), 0, "cannot be read (configure the build first)"});
        return out;
    }
    struct Row {
        std::string target, entry, part, dir;
        std::vector<std::string> links;
    };
    std::vector<Row> rows;
    std::map<std::string, Target> targets;
    for (std::string text; std::getline(in, text);) {
        std::vector<std::string> f;
        std::istringstream fields(text);
        for (std::string x; std::getline(fields, x, '\t');) f.push_back(x);
        // A row is target, entry, part and folder, separated by tabs, with an optional fifth field
        // of links separated by '|'. Shorter rows are skipped, and a row without the fifth field
        // links nothing.
        if (f.size() < 4) continue;
        Row r{f[0], f[1], f[2], f[3], {}};
        if (f.size() > 4) {
            std::istringstream items(f[4]);
            for (std::string x; std::getline(items, x, '|');)
                if (!x.empty()) r.links.push_back(x);
        }
        if (r.entry == "-") {
            // A target made by hand: it belongs to the folder it is made in.
            LayerPart p;
            // Owner expects a file below a folder, so a file name is appended; the folder path
            // alone would not count as inside itself.
            const LayerEntry* e = list.Owner(r.dir + "/CMakeLists.txt", p);
            const auto parts = Components(r.dir);
            // Targets made at the top or in ignored folders are left out. Others without an owner
            // keep an empty entry, which makes the second pass report each of their links.
            if (e == nullptr && (parts.empty() || Ignored(parts[0]))) continue;
            r.entry = e != nullptr ? e->name : std::string();
            r.part = "lib";
        }
        // All targets are gathered before any link is judged, because a row may link a target that
        // comes later in the file.
        targets[r.target] = {r.entry, r.part};
        rows.push_back(std::move(r));
    }
    for (const Row& r : rows) {
        const fs::path cml = root / r.dir / "CMakeLists.txt";
        const std::string where = (fs::path(r.dir) / "CMakeLists.txt").lexically_normal().generic_string();
        auto refuse = [&](const std::string& item, const std::string& why) {
            // The line is searched only when there is something to report. It is 0 if the file
            // does not contain the name literally, for example when a variable supplies it.
            out.push_back({where, LineNaming(cml, item), r.target + " " + why});
        };
        const LayerEntry* e = list.Find(r.entry);
        if (e == nullptr) {
            for (const auto& item : r.links) refuse(item, "lies in no folder of the layer list");
            continue;
        }
        const LayerPart part = PartOfTarget(r.part);
        const auto allowed = list.Allowed(*e, part);
        for (const auto& item : r.links) {
            // Targets of the tree are looked up before externals, so a name known as both is
            // judged as a target.
            if (const auto t = targets.find(item); t != targets.end()) {
                // Targets of the same entry and part may link each other, such as two test targets
                // of one library. Beyond that only libraries and groups can be linked, and only if
                // their entry is allowed.
                const bool sibling = t->second.entry == r.entry && t->second.part == r.part;
                const bool library = t->second.part == "lib" || t->second.part == "group";
                if (sibling || (library && allowed.count(t->second.entry) != 0)) continue;
                refuse(item, "may not link " + item + (library ? "" : " (a " + t->second.part + " target)"));
            } else if (const LayerEntry* x = list.ExternalForTarget(item)) {
                if (allowed.count(x->name) == 0) refuse(item, "may not link " + item + " (" + x->name + ")");
            } else {
                // Stricter than the include check: a link that is neither a target of the tree nor
                // of a listed external is a finding.
                refuse(item, "links " + item + ", which the layer list does not name");
            }
        }
    }
    return out;
}

}  // namespace kv::detail
