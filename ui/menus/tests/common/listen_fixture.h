// The list outputs' test parts: a record list as a list window shows it (captions, screen widths,
// layout), a range object over its rows (marks, a from/to range on the first column, hooks that
// act during the walk), the folder list and the PDF and raster printers, and the words of a PDF.
#pragma once

#include "common/dialog_fixture.h"

#include "foundation/folder_list.h"
#include "foundation/print_service.h"
#include "platform/gfx/printers.h"
#include "platform/rtl/textconv.h"
#include "ui/menus/listen_quelle.h"
#include "ui/menus/meldungen.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

class TestListe : public IqkBrowListenausgabe {
public:
    std::vector<String> titel;
    std::vector<Integer> breiten;  // screen pixels
    Integer schrift = 10;
    enumbrLayoutInhalt layout = ebrLayoutLang;
    bool tabelleErlaubt = true;
    std::vector<enumbrLayoutInhalt> wechsel;

    enumbrLayoutInhalt brLayout() const override { return layout; }
    bool brLayoutErlaubt(enumbrLayoutInhalt l) const override { return l != ebrLayoutLang || tabelleErlaubt; }
    void ChangebrLayout(enumbrLayoutInhalt l, bool, Integer, bool) override {
        layout = l;
        wechsel.push_back(l);
    }
    Integer getBrowTyp() const override { return 1; }
    Integer GridColCount() const override { return Integer(titel.size()); }
    Integer GridColWidths(Integer i, bool, bool) const override {
        return i >= 0 && size_t(i) < breiten.size() ? breiten[size_t(i)] : 0;
    }
    String GridColCaption(Integer i) const override { return titel.at(size_t(i)); }
    Integer GridFontSize() const override { return schrift; }
};

// Rows "a;b;c;"; a text range (VStr..BStr) compares the first field; marked rows only with MitSelect.
class TestBereich : public TZDVonBis {
public:
    std::vector<String> zeilen;
    std::vector<bool> markiert;
    // Called before each record is checked, with its index (may click, throw, ...).
    std::function<void(size_t)> beimPruefen;

    bool Erste() override {
        pos_ = 0;
        return Weiter();
    }
    Byte Check(RowRec& row) override {
        if (beimPruefen) beimPruefen(pos_);
        row = RowRec{};
        row.Ref = Integer(pos_);
        row.Row = StringToAnsi(zeilen[pos_]);
        const String feld = zeilen[pos_].substr(0, zeilen[pos_].find(u';'));
        if (VBTyp == eVonBisString && !VStr.empty() && feld < VStr) {
            ++pos_;
            return Weiter() ? 1 : 2;
        }
        if (VBTyp == eVonBisString && !BStr.empty() && feld > BStr) return 3;
        return 0;
    }
    bool Naechste() override {
        ++pos_;
        return Weiter();
    }

private:
    bool Weiter() {
        if (MitSelect)
            while (pos_ < zeilen.size() && !(pos_ < markiert.size() && markiert[pos_])) ++pos_;
        return pos_ < zeilen.size();
    }
    size_t pos_ = 0;
};

struct PdfWort {
    double x0, y0, x1, y1;
    std::string text;
    int seite = 0;
};

// The words of a PDF as pdftotext reports them (points from the top left of their page).
inline std::vector<PdfWort> PdfWoerter(const std::string& pdf) {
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
    std::vector<PdfWort> w;
    int seite = -1;
    size_t naechste = out.find("<page ");
    for (size_t p = out.find("<word "); p != std::string::npos; p = out.find("<word ", p + 1)) {
        while (naechste != std::string::npos && naechste < p) {
            ++seite;
            naechste = out.find("<page ", naechste + 1);
        }
        const size_t e = out.find('>', p), z = out.find("</word>", e);
        const std::string tag = out.substr(p, e - p);
        w.push_back({attr(tag, "xMin"), attr(tag, "yMin"), attr(tag, "xMax"), attr(tag, "yMax"),
                     out.substr(e + 1, z - e - 1), seite});
    }
    return w;
}

inline const PdfWort* FindeWort(const std::vector<PdfWort>& w, const std::string& text, int seite = -1) {
    for (const auto& x : w)
        if (x.text == text && (seite < 0 || x.seite == seite)) return &x;
    return nullptr;
}

inline std::string LiesDatei(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline Integer DruckerIndex(const String& name) {
    const auto l = Printer().Printers();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return Integer(i);
    return -1;
}

// Answers the modal forms of a run by their class (nested forms included). The message forms are
// noted (heading and text) and answered with `jaNein` (yes/no questions) or OK; any other form
// without a rule is cancelled. File and other system dialogs get `datei` as the chosen name
// (cancelled when empty), printer dialogs `drucker`.
class Antworten {
public:
    template <class F>
    Antworten& Auf(std::function<void(F*)> tun) {
        regeln_.push_back([tun](TCustomForm* f) {
            if (auto* g = dynamic_cast<F*>(f)) {
                tun(g);
                return true;
            }
            return false;
        });
        return *this;
    }
    void Installiere() {
        SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            anfragen.push_back(q);
            if (q.Kind == dkForm) {
                if (auto* m = dynamic_cast<TMeldungFormBasis*>(q.Form)) {
                    meldungen.push_back(m->Label1->Caption() + u" | " + m->Label2->Caption());
                    a.Result = mrOk;
                    if (m->IstJaNein()) {
                        a.Result = jaNeinFolge.empty() ? jaNein : jaNeinFolge.front();
                        if (!jaNeinFolge.empty()) jaNeinFolge.erase(jaNeinFolge.begin());
                    }
                    return a;
                }
                for (auto& r : regeln_)
                    if (r(q.Form)) {
                        a.Answered = false;
                        return a;
                    }
                a.Result = mrCancel;
                return a;
            }
            if (system) return system(q);
            if (q.Kind == dkPrint || q.Kind == dkPrinterSetup) return drucker;
            if (datei.empty()) a.Result = mrCancel;
            else {
                a.Result = mrOk;
                a.Value = datei;
            }
            return a;
        });
    }

    TModalResult jaNein = mrYes;
    // The answers of the next yes/no questions, in order (then jaNein).
    std::vector<TModalResult> jaNeinFolge;
    String datei;
    TDialogAnswer drucker;
    // When set, answers every request that is not a form.
    std::function<TDialogAnswer(const TDialogRequest&)> system;
    std::vector<String> meldungen;
    std::vector<TDialogRequest> anfragen;

private:
    std::vector<std::function<bool(TCustomForm*)>> regeln_;
};

class ListenTest : public DialogTest {
protected:
    TestListe liste;
    TestBereich bereich;
    std::string pdf;

    void SetUp() override {
        DialogTest::SetUp();
        Verzeichnisse().DatVerzeichnisse = std::make_unique<TStringList>();
        Printer().EnableRasterPrinter(true);
        NimmDrucker(TPrinter::PdfPrinterName());
        pdf = tmp / "liste.pdf";
        Printer().SetPdfFileName(Utf8ToString(pdf));
        PrintSS().resetPageParam(true);
        oSetups->GlobCall_ = u"DL1ABC";
        bereich.brow = &liste;
        bereich.browheader = u"Testliste";
    }
    void TearDown() override {
        if (Printer().Printing()) Printer().Abort();
        Verzeichnisse().DatVerzeichnisse.reset();
        DialogTest::TearDown();
    }
    void NimmDrucker(const String& name) {
        Printer().SetPrinterIndex(DruckerIndex(name));
        Printer().ResetDevMode();
    }
    String Pfad(const std::string& name) { return Utf8ToString(tmp / name); }
};
