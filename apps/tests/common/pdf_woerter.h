// The words of a PDF with their positions, as `pdftotext -bbox` reports them (tests that read a
// print of the PDF printer back).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kvtest {

struct TPdfWort {
    double x0, y0;
    std::string text;
    int seite;
};

inline std::vector<TPdfWort> PdfWoerter(const std::string& pdf) {
    std::string out;
    if (FILE* f = popen(("pdftotext -bbox '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    auto attr = [](const std::string& tag, const std::string& name) {
        const size_t p = tag.find(name + "=\"");
        return p == std::string::npos ? 0.0 : std::atof(tag.c_str() + p + name.size() + 2);
    };
    std::vector<TPdfWort> w;
    int seite = 0;
    for (size_t p = out.find('<'); p != std::string::npos; p = out.find('<', p + 1)) {
        if (out.compare(p, 6, "<page ") == 0) ++seite;
        if (out.compare(p, 6, "<word ") != 0) continue;
        const size_t e = out.find('>', p), z = out.find("</word>", e);
        const std::string tag = out.substr(p, e - p);
        w.push_back({attr(tag, "xMin"), attr(tag, "yMin"), out.substr(e + 1, z - e - 1), seite});
    }
    return w;
}

// The text pieces of a PDF and whether each is set in a bold face, as `pdftohtml -xml` reports
// them (it marks the pieces of a bold font with <b>).
struct TPdfText {
    std::string text;
    bool fett;
};

inline std::vector<TPdfText> PdfTexte(const std::string& pdf) {
    std::string out;
    if (FILE* f = popen(("pdftohtml -xml -i -stdout '" + pdf + "' 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    std::vector<TPdfText> t;
    for (size_t p = out.find("<text "); p != std::string::npos; p = out.find("<text ", p + 1)) {
        const size_t e = out.find('>', p), z = out.find("</text>", e);
        std::string inhalt = out.substr(e + 1, z - e - 1);
        const bool fett = inhalt.rfind("<b>", 0) == 0;
        if (fett) inhalt = inhalt.substr(3, inhalt.size() >= 7 ? inhalt.size() - 7 : 0);
        t.push_back({inhalt, fett});
    }
    return t;
}

}  // namespace kvtest
