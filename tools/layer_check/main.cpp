// kv_layer_check <source root> <layer list> <link table>: prints every include and link that the
// layer list does not allow, as "file:line: what", and fails when there is one.
#include "layer_check.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <source root> <layer list> <link table>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    using namespace kv::detail;
    const fs::path root = fs::path(argv[1]).lexically_normal();
    const fs::path file = argv[2];
    std::vector<LayerFinding> findings;
    const LayerList list(file, fs::path(file).lexically_relative(root).generic_string(), findings);
    const auto includes = CheckLayerIncludes(list, root);
    const auto links = CheckLayerLinks(list, root, argv[3]);
    findings.insert(findings.end(), includes.begin(), includes.end());
    findings.insert(findings.end(), links.begin(), links.end());
    for (const auto& f : findings) {
        if (f.line > 0) std::printf("%s:%d: %s\n", f.file.c_str(), f.line, f.text.c_str());
        else std::printf("%s: %s\n", f.file.c_str(), f.text.c_str());
    }
    if (!findings.empty()) {
        std::printf("%zu uses that cmake/layers.txt does not allow\n", findings.size());
        return 1;
    }
    std::printf("every include and link follows cmake/layers.txt\n");
    return 0;
}
