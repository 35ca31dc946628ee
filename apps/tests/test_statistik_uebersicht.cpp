// The statistics window in the running program, part two: the overview's band and mode choice
// stored in the logbook record and loaded again in a new window, its rows and the menu of kinds
// that follow its boxes, the field menu, its print on the PDF printer and its HTML page, the task
// tab's sentences and their pages, the tab strip, the menu highlight and the way out, and the CFD
// file in the memo dialog.
#include "apps/tests/common/laufendes_programm.h"
#include "apps/tests/common/statistik_fenster_weg.h"

#include "awards/tables/dxcc_award_tabelle.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/print_service.h"
#include "platform/gfx/printers.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "statistics/statistiken.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/druck_dialog.h"
#include "ui/menus/html_dialog.h"
#include "ui/menus/memo_dialog.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
// The expected texts go through the same translation as the window's own captions, so the
// comparisons hold in whichever language is active.
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// The upper left corner of a word's box and its text. The y value grows downwards, so a smaller y0
// lies higher on the page. The text stays as pdftotext writes it into its markup; entities are not
// decoded.
struct PdfWort {
    double x0, y0;
    std::string text;
};
// The words of a PDF as pdftotext reports them.
std::vector<PdfWort> PdfWoerter(const std::string& pdf) {
    // If the tool cannot be started or prints nothing, this stays empty and the result is an empty
    // list. The caller has to check for that before it looks at any word.
    std::string out;
    if (FILE* f = popen(("pdftotext -bbox '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    auto attr = [](const std::string& tag, const std::string& name) {
        // The number begins behind name, "=" and the opening quote, hence the length plus 2; atof
        // stops by itself at the closing quote. For xMin="56.8" the reading starts 6 characters
        // after the "x". A missing attribute gives 0.
        const size_t p = tag.find(name + "=\"");
        return p == std::string::npos ? 0.0 : std::atof(tag.c_str() + p + name.size() + 2);
    };
    std::vector<PdfWort> w;
    for (size_t p = out.find("<word "); p != std::string::npos; p = out.find("<word ", p + 1)) {
        // The text lies between the ">" of the opening tag and the closing tag, so its length is z
        // - e - 1.
        const size_t e = out.find('>', p), z = out.find("</word>", e);
        const std::string tag = out.substr(p, e - p);
        w.push_back({attr(tag, "xMin"), attr(tag, "yMin"), out.substr(e + 1, z - e - 1)});
    }
    return w;
}
// The pointer leads into the caller's vector: it holds as long as that vector lives and is not
// changed. With several equal words the first in the tool's order is returned, with none a null
// pointer.
const PdfWort* Wort(const std::vector<PdfWort>& w, const std::string& t) {
    for (const auto& x : w)
        if (x.text == t) return &x;
    return nullptr;
}
// The printed lines: the words of one height joined by blanks, from the top.
std::vector<std::string> Zeilen(std::vector<PdfWort> w) {
    // Words whose tops differ by no more than 1 belong to one line and are ordered from left to
    // right. The list is a copy, so sorting it leaves the caller's order, and pointers into the
    // caller's list, as they were.
    std::sort(w.begin(), w.end(), [](const PdfWort& a, const PdfWort& b) {
        return std::abs(a.y0 - b.y0) > 1 ? a.y0 < b.y0 : a.x0 < b.x0;
    });
    std::vector<std::string> r;
    // A height far above the page makes the first word open a line. Without that the first step
    // would reach for the back of an empty list.
    double y = -100;
    for (const PdfWort& x : w) {
        // The height is compared with the previous word, not with the first of the line. Tops of
        // 100.0, 100.4 and 112.0 give two lines: the first two words joined by a blank, the third
        // alone.
        if (std::abs(x.y0 - y) > 1) r.emplace_back();
        else r.back() += ' ';
        r.back() += x.text;
        y = x.y0;
    }
    return r;
}
// A file that cannot be opened reads as an empty string, so a missing page shows up in the
// caller's search for its text. Binary mode keeps the bytes as they were written.
std::string LiesDatei(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fixture starts the program through its base class and then puts its own answers behind
// yes/no questions and opened links. A test sets the colour scheme, stores contacts if it needs
// them and then opens the window with Zeige, because the window reads scheme and record while it
// is built.
class StatistikUebersicht : public kvtest::TStatistikFensterWeg {
protected:
    void SetUp() override {
        StarteStatistik("kv_statuebersicht_");
        // The present hooks are copied and two of them replaced, so the others stay in force. This
        // has to come after the start of the program, which the first line does.
        TMessageDialogHooks h = MessageDialogHooks();
        // Each question is answered with No at once, so that no test waits for a user. The heading
        // is noted, or the question itself where there is no heading.
        h.JaNeinFrage = [this](const String&, const String& ueber, const String& frage, bool, bool) {
            fragen.push_back(U8(ueber.empty() ? frage : ueber));
            return Integer(mrNo);
        };
        // The target is noted instead of being opened, which lets a test check what would have
        // been shown and how often.
        h.Go2Internet = [this](const String& ziel) { geoeffnet.push_back(U8(ziel)); };
        SetMessageDialogHooks(h);
    }
    void QSO(const char16_t* call, const char16_t* dxcc, const char16_t* mode, const char16_t* freq,
             const char16_t* qslr = u"") {
        // Date and time are the same for each contact, so contacts differ in call, entity, mode,
        // frequency and the received QSL mark alone. An empty mark, the default, leaves the
        // contact without a confirmation.
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(3, dxcc);
        q.LbSet(1, u"2024-05-03");
        q.LbSet(28, u"10:00");
        q.LbSet(16, mode);
        q.LbSet(18, freq);
        q.LbSet(12, qslr);
        // A failed assertion here marks the test as failed but ends just this helper; the calling
        // test runs on.
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    void Verlasse() {
        // The page is hidden, the waiting messages are worked off and the preloaded windows are
        // dropped, in this order. The next Zeige then has to build its window from the stored
        // record, and the caller must take the new pointer it returns.
        ASSERT_TRUE(haupt->hideall_(false, false));
        Pumpe();
        oKVModulStatistikFkt->EntfernePreloads();
    }
    // A click on an item of a check list, as the user ticks or clears it.
    static void Klick(TCheckListBox* l, const String& item, bool an) {
        // An item that is not in the list ends the helper here, before the index -1 could reach
        // the list box.
        const Integer i = l->Items().IndexOf(item);
        ASSERT_GE(i, 0) << U8(item);
        l->SetChecked(i, an);
        l->SetItemIndex(i);
        // The handler is called by hand and comes last, because it has to find the tick and the
        // selected item as they are after a real click.
        l->OnClick(l);
    }
    static std::vector<std::string> Angehakt(TCheckListBox* l) {
        std::vector<std::string> r;
        for (Integer i = 0; i < l->Items().Count(); ++i)
            if (l->Checked(i)) r.push_back(U8(l->Items()[i]));
        return r;
    }
    // The name is taken from the band table by way of the frequency, so a test need not know how
    // the list writes a band.
    static std::string Band(const char* freq) {
        return U8(Baender().Code2BandName(Baender().FreqS2Code(Utf8ToString(freq)), false));
    }

    std::vector<std::string> fragen, geoeffnet;
};

// The path of a choice is followed in both directions: from ticks to flags by the save button, and
// from flags to ticks by loading and by a second window. Single modes use another place in the
// record and are checked the same way at the end.
TEST_F(StatistikUebersicht, TheStoredChoiceIsWrittenToTheLogbookAndAFreshWindowShowsIt) {
    Schema(eFarbschemaBuntKV7);
    QSO(u"DL1AA", u"DL", u"CW", u"7.010");
    // This contact and the next share the 20 m band, so three contacts give two band entries plus
    // "alle".
    QSO(u"F5AA", u"F", u"SSB", u"14.200");
    QSO(u"DL2AA", u"DL", u"FAX", u"14.230");
    // No band flag and not "all bands": loading ticks every band and "alle".
    logbuch->setStatalleBaender(false);
    logbuch->setStatalle40m(false);
    logbuch->setStatalle20m(false);
    // The cleared flags have to be in the record before the window opens, since it loads its ticks
    // from there.
    logbuch->Change(eDBChangeStd);
    TStatistiken* f = Zeige(StatSet(stUebersicht));
    ASSERT_NE(f, nullptr);
    const std::string b40 = Band("7.010"), b20 = Band("14.200"), alle = T(u"alle");
    std::vector<std::string> alleBaender = Angehakt(f->checkBaender__), erwartet = {b40, b20, alle};
    // Both lists are sorted because the check is about which items are ticked, not about their
    // place in the list.
    std::sort(alleBaender.begin(), alleBaender.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(alleBaender, erwartet);
    Bild(haupt, u"statistik_uebersicht_neu");
    // 20 m alone, FAX alone, by clicks; "Speichern " writes the record.
    Klick(f->checkBaender__, Uebersetze(u"alle"), false);
    Klick(f->checkBaender__, Utf8ToString(b20), true);
    Klick(f->checkmodi__, Uebersetze(u"alle Modi"), false);
    Klick(f->checkmodi__, u"FAX", true);
    f->btnspeichernalle->Click();
    EXPECT_TRUE(logbuch->statalle20m());
    EXPECT_FALSE(logbuch->statalle40m());
    EXPECT_FALSE(logbuch->statallebaender());
    // FAX is stored in the PACKET flag, as stored logbooks have it.
    EXPECT_TRUE(logbuch->statallepacket());
    EXPECT_FALSE(logbuch->statallefax());
    EXPECT_FALSE(logbuch->statallecw());
    EXPECT_FALSE(logbuch->statallemodi());
    EXPECT_FALSE(logbuch->statalleeinzelmodizeigen());
    // The window is left and made anew: the choice comes back from the record.
    Verlasse();
    f = Zeige(StatSet(stUebersicht));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Angehakt(f->checkBaender__), std::vector<std::string>{b20});
    // The record carries the PACKET flag, yet the list must tick FAX again. Saving and loading
    // therefore have to use the same mapping; changing one side alone would lose the choice.
    EXPECT_EQ(Angehakt(f->checkmodi__), std::vector<std::string>{"FAX"});
    // "alle Modi" goes to its flag and back.
    Klick(f->checkmodi__, Uebersetze(u"alle Modi"), true);
    f->btnspeichernalle->Click();
    EXPECT_TRUE(logbuch->statallemodi());
    f->btnLadenalle->Click();
    // "alle Modi" is the last item of the list, hence Count() - 1.
    EXPECT_TRUE(f->checkmodi__->Checked(f->checkmodi__->Items().Count() - 1));
    // "Reset" ticks "alle Modi" and sets every count to "0".
    Klick(f->checkmodi__, Uebersetze(u"alle Modi"), false);
    // A count other than zero is planted first, so that the "0" after the reset is the work of the
    // button.
    f->Uebersicht[0].gearbeitet->SetCaption(u"7");
    f->btnresetalle->Click();
    EXPECT_TRUE(f->checkmodi__->Checked(f->checkmodi__->Items().Count() - 1));
    // Both captions are joined and compared at once: "0" and "0" give "00", while an empty or
    // leftover count gives something else.
    for (const TStatUebersichtZeile& z : f->Uebersicht) EXPECT_EQ(U8(z.gearbeitet->Caption() + z.bestaetigt->Caption()), "00");
    // Single modes: the ticked names go to the slots.
    f->leinzelmodi_->OnClick(f->leinzelmodi_);
    // The rest of the test depends on this switch, so it ends here if the click did not turn
    // single modes on.
    ASSERT_TRUE(Setups().getStatistik()->reporteinzelmodi);
    Klick(f->checkmodi__, Uebersetze(u"alle Modi"), false);
    Klick(f->checkmodi__, u"SSB", true);
    f->btnspeichernalle->Click();
    EXPECT_TRUE(logbuch->statalleeinzelmodizeigen());
    const Integer ssb = f->checkmodi__->Items().IndexOf(u"SSB");
    // Slots count from 1 and list items from 0: the item with index 0 belongs to slot 1, so SSB is
    // found one above its index.
    EXPECT_EQ(U8(logbuch->getStatalleEinzelModi(ssb + 1)), "SSB");
    // The other slots must be empty as well, otherwise names from an earlier choice would come
    // back ticked on the next load.
    for (Integer k = 1; k <= 30; ++k)
        if (k != ssb + 1) {
            EXPECT_EQ(U8(logbuch->getStatalleEinzelModi(k)), "") << k;
        }
    Verlasse();
    f = Zeige(StatSet(stUebersicht));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Angehakt(f->checkmodi__), std::vector<std::string>{"SSB"});
}

// The ticked boxes of the overview decide what the menu on the left, the rows and the field menu
// show. The test checks the starting state, takes one kind away, brings it back and at last
// chooses it from the menu.
TEST_F(StatistikUebersicht, RowsMenuAndFieldMenuFollowTheBoxes) {
    Schema(eFarbschemaBuntKV7);
    auto* zf = Setups().getZusatzfelder();
    // An "&" in a caption marks the shortcut letter in menus. The name has one so that the field
    // menu, which is expected to show "AB", proves that it was taken out.
    zf->M[1].Name = u"A&B";
    zf->M[1].vis = true;
    // The second field is set to invisible; it serves below to tell what is shown from what is
    // printed.
    zf->M[2].Name = u"<b>A&B";
    zf->M[2].vis = false;
    TStatistiken* f = Zeige(StatSet(stUebersicht));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->menuefeldauswahl && f->btnFeldauswahl);
    // The row is returned by reference, so the boxes changed through it are the window's own. An
    // unknown kind falls back to the first row.
    auto zeile = [&](enumStatTyp t) -> TStatUebersichtZeile& {
        for (TStatUebersichtZeile& z : f->Uebersicht)
            if (z.typ == t) return z;
        return f->Uebersicht.front();
    };
    // The captions are collected anew on each call, because the menu changes with the boxes.
    // Hidden items are passed over.
    auto menue = [&] {
        std::vector<std::string> r;
        for (Integer i = 0; i < f->menuefeldauswahl->Items().Count(); ++i)
            if (f->menuefeldauswahl->Items()[i]->Visible()) r.push_back(U8(f->menuefeldauswahl->Items()[i]->Caption()));
        return r;
    };
    // The labels stack in the fixed order, "Top-Status" last.
    std::vector<TLabel*> folge = {f->MenueLabel(stUebersicht), f->MenueLabel(stDXCC), f->MenueLabel(stDOK),
                                  f->MenueLabel(stWAE),        f->MenueLabel(stCQ),   f->MenueLabel(stIOTA),
                                  f->MenueLabel(stState),      f->MenueLabel(stCounty), f->MenueLabel(stCont),
                                  f->MenueLabel(stLoc4),       f->MenueLabel(stSpecial), f->MenueLabel(stLDK),
                                  f->MenueLabel(stITU),        f->MenueLabel(stLog1)};
    for (size_t i = 1; i < folge.size(); ++i) {
        EXPECT_TRUE(folge[i]->Visible()) << U8(folge[i]->Name());
        // There is no gap between neighbours: a label at 100 with a height of 20 puts the next one
        // at 120.
        EXPECT_EQ(folge[i]->Top(), folge[i - 1]->Top() + folge[i - 1]->Height()) << U8(folge[i]->Name());
    }
    // The lower edge is found over all labels, not just those in the list above, so a further
    // visible label would also push the last entry down.
    Integer unten = 0;
    for (TLabel* l : f->MenueLabels)
        if (l->Visible()) unten = std::max<Integer>(unten, l->Top() + l->Height());
    EXPECT_EQ(f->MenueLabelStatWin->Top(), unten);
    EXPECT_EQ(f->MenueLabelStatWin->Tag(), 224);
    // A field without visibility has neither row nor label, but its ticked line is printed.
    EXPECT_FALSE(zeile(stLog2).panel->Visible());
    EXPECT_FALSE(f->MenueLabel(stLog2)->Visible());
    const auto ausgabe = f->AusgabeZeilen();
    // The output list holds pointers to the window's own rows, so the address is enough to find
    // the row.
    EXPECT_NE(std::find(ausgabe.begin(), ausgabe.end(), &zeile(stLog2)), ausgabe.end());
    // The field menu: "alle" for the overview, exactly one ticked, no "&".
    std::vector<std::string> m = menue();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.front(), T(u"alle"));
    EXPECT_NE(std::find(m.begin(), m.end(), "AB"), m.end());
    Integer angehakt = 0;
    // Hidden items are counted too, so a tick left behind on an item that is out of sight would
    // raise the sum above 1.
    for (Integer i = 0; i < f->menuefeldauswahl->Items().Count(); ++i) angehakt += f->menuefeldauswahl->Items()[i]->Checked();
    EXPECT_EQ(angehakt, 1);
    EXPECT_EQ(U8(f->btnFeldauswahl->Caption()), T(u"Feldwert: ") + T(u"alle"));
    // Drawn in the program's look, every item.
    EXPECT_TRUE(f->menuefeldauswahl->OwnerDraw());
    for (Integer i = 0; i < f->menuefeldauswahl->Items().Count(); ++i) {
        // Both handlers are needed for an item: one tells its size, the other paints it.
        EXPECT_TRUE(f->menuefeldauswahl->Items()[i]->OnDrawItem) << i;
        EXPECT_TRUE(f->menuefeldauswahl->Items()[i]->OnMeasureItem) << i;
    }
    // Unticking DXCC hides its label, its row and its menu item; ticking brings it back in place.
    zeile(stDXCC).box->SetChecked(false);
    // The tick is set first and the handler called after it, as it works from the new state of the
    // box.
    zeile(stDXCC).box->OnClick(zeile(stDXCC).box);
    EXPECT_FALSE(f->MenueLabel(stDXCC)->Visible());
    EXPECT_FALSE(zeile(stDXCC).panel->Visible());
    // The next label closes the gap and stands directly below the overview's label; hiding without
    // moving would fail here.
    EXPECT_EQ(f->MenueLabel(stDOK)->Top(), f->MenueLabel(stUebersicht)->Top() + f->MenueLabel(stUebersicht)->Height());
    m = menue();
    EXPECT_EQ(std::find(m.begin(), m.end(), "DXCC"), m.end());
    Bild(haupt, u"statistik_uebersicht_ohne_dxcc");
    zeile(stDXCC).box->SetChecked(true);
    zeile(stDXCC).box->OnClick(zeile(stDXCC).box);
    EXPECT_TRUE(f->MenueLabel(stDXCC)->Visible());
    EXPECT_EQ(f->MenueLabel(stDOK)->Top(), f->MenueLabel(stDXCC)->Top() + f->MenueLabel(stDXCC)->Height());
    // Choosing an item does what its label does.
    for (Integer i = 0; i < f->menuefeldauswahl->Items().Count(); ++i) {
        TMenuItem* it = f->menuefeldauswahl->Items()[i];
        if (it->Caption() != u"DXCC") continue;
        it->Click();
        // The loop ends right after the click, so it does not go on reading items of a menu that
        // the click may have changed.
        break;
    }
    Pumpe();
    EXPECT_EQ(f->StatWas, StatSet(stDXCC));
    EXPECT_EQ(U8(f->btnFeldauswahl->Caption()), T(u"Feldwert: ") + "DXCC");
}

// Print and HTML page draw on the same ticked rows. The first half reads the finished PDF back by
// position and by line, the second looks at the page's text and then at the ways in which no page
// comes about.
TEST_F(StatistikUebersicht, ThePrintAndTheHtmlPageListTheTickedRowsInTheirOrder) {
    Schema(eFarbschemaBuntKV7);
    auto* zf = Setups().getZusatzfelder();
    // The name contains markup characters on purpose: the page has to show them as text. The field
    // is invisible but must still be put out.
    zf->M[1].Name = u"<b>A&B";
    zf->M[1].vis = false;
    TStatistiken* f = Zeige(StatSet(stUebersicht));
    ASSERT_NE(f, nullptr);
    // Print on the PDF printer.
    const std::string pdf = (ausgabe / "uebersicht.pdf").string();
    // The file name is set before the button is clicked, so that the print goes to a file the test
    // can read.
    Printer().SetPdfFileName(Utf8ToString(pdf));
    bool html = true;
    // This stands in for the user. The two known dialogs are operated through their own buttons
    // and leave Answered at false; other requests are cancelled. The variable html is captured by
    // reference, so changing it later changes which button the HTML dialog gets.
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* d = dynamic_cast<TToolsDruckDialogForm*>(r.Form)) {
            d->btnEndekv4->Click();
            a.Answered = false;
            return a;
        }
        if (auto* d = dynamic_cast<TToolsHTMLDialogForm*>(r.Form)) {
            (html ? d->btnEndekv4 : d->btnabbruchkv4)->Click();
            a.Answered = false;
            return a;
        }
        a.Result = mrCancel;
        return a;
    };
    f->btnReportDruckalleKv4->Click();
    const auto w = PdfWoerter(pdf);
    ASSERT_FALSE(w.empty()) << "pdftotext gave nothing";
    EXPECT_EQ(Zeilen(w).front(), T(u"Statistik-Übersicht") + " (DL1ABC)");
    // The first word of the title marks the left margin. The smallest element is used, since the
    // tool's order of words need not be that of the page.
    const PdfWort* titel = &*std::min_element(w.begin(), w.end(), [](const PdfWort& a, const PdfWort& b) {
        return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0;
    });
    const PdfWort *gearb = Wort(w, T(u"gearbeitet")), *best = Wort(w, T(u"bestätigt"));
    ASSERT_TRUE(gearb && best);
    // Distances are measured from the margin: if the first count stands 200 to the right of it,
    // the second has to stand at 300, give or take 1.
    EXPECT_NEAR(best->x0 - titel->x0, 1.5 * (gearb->x0 - titel->x0), 1.0);  // 3w against 2w
    // The lines in the order DXCC, WAE, continent, CQ, ITU, locator, DOK, LDK, IOTA, US state,
    // county, special, Log1 …; each with its two counts.
    const std::vector<std::string> zeilen = Zeilen(w);
    size_t vorher = 0;
    for (enumStatTyp t : {stDXCC, stWAE, stCont, stCQ, stITU, stLoc4, stDOK, stLDK, stIOTA, stState, stCounty, stSpecial}) {
        std::string c;
        for (const TStatUebersichtZeile& z : f->Uebersicht)
            if (z.typ == t) c = U8(z.box->Caption());
        // No contact is stored in this test, so each line is the row's caption followed by two
        // zeros. Captions of several words match too, because the words of a line are joined by
        // single blanks.
        const auto it = std::find_if(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z == c + " 0 0"; });
        ASSERT_NE(it, zeilen.end()) << c;
        const size_t i = size_t(it - zeilen.begin());
        // Each index has to be greater than the last, which checks the order while allowing other
        // lines in between.
        EXPECT_GT(i, vorher) << c;
        vorher = i;
    }
    // The HTML page: the field's name as text, the page opened.
    const std::filesystem::path seite = ausgabe / "uebersicht.html";
    // The file name is stored where the HTML dialog finds it, before the dialog is opened.
    Verzeichnisse().Schreibe(eVerzeichnisHTMLDruck13, Utf8ToString(seite.string()));
    f->btnReportHTMLalleKv4->Click();
    const std::string text = LiesDatei(seite);
    EXPECT_NE(text.find("<td class='links'><p class='links'>&lt;b&gt;A&amp;B</p></td>"), std::string::npos) << text;
    // The raw name must not appear anywhere in the page, not even in a second place beside the
    // escaped one.
    EXPECT_EQ(text.find("<b>A&B"), std::string::npos);
    EXPECT_LT(text.find(">DXCC"), text.find(">WAE<"));
    EXPECT_LT(text.find(">Special<"), text.find("&lt;b&gt;A&amp;B"));
    // Comparing the whole list also checks that the page was opened once and nothing else with it.
    EXPECT_EQ(geoeffnet, std::vector<std::string>{seite.string()});
    // No name: a message and no file; a file that cannot be made: its name in the message.
    boxen.clear();
    // The page from the step before is removed, so that its existence afterwards would mean it was
    // written again.
    std::filesystem::remove(seite);
    Verzeichnisse().Schreibe(eVerzeichnisHTMLDruck13, String());
    f->btnReportHTMLalleKv4->Click();
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"Kein Dateiname angegeben!")});
    EXPECT_FALSE(std::filesystem::exists(seite));
    boxen.clear();
    // The folder in this path was not made, so creating the file fails there.
    const std::string fehlt = (ausgabe / "fehlt" / "x.html").string();
    Verzeichnisse().Schreibe(eVerzeichnisHTMLDruck13, Utf8ToString(fehlt));
    f->btnReportHTMLalleKv4->Click();
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"Datei kann nicht erstellt werden.") + " (" + fehlt + ")"});
    // A cancelled dialog writes nothing.
    html = false;
    boxen.clear();
    f->btnReportHTMLalleKv4->Click();
    // The name still points to the file that cannot be made. An attempt to write would bring up
    // the message again, so its absence shows that cancelling ends the work before that.
    EXPECT_TRUE(boxen.empty());
    // "Statistik neu aufbauen" does nothing while a rebuild runs, else it rebuilds.
    logbuch->setStatversion(String());
    f->InAufbauStatistik = true;
    f->btnstatistik_neuaufbauen->Click();
    EXPECT_EQ(U8(logbuch->statversion()), "");
    f->InAufbauStatistik = false;
    f->btnstatistik_neuaufbauen->Click();
    EXPECT_EQ(U8(logbuch->statversion()), "4.8.10c");
    EXPECT_EQ(f->FortschrittWinCtrl, nullptr);
}

// The sentences of the task tab are templates with placeholders, filled according to the chosen
// kind. After the wording the test turns to the font fit, the entries on offer, the pages they
// lead to and the settings they change.
TEST_F(StatistikUebersicht, TheTaskTabNamesTheKindAndItsEntriesLeadToTheirPages) {
    Schema(eFarbschemaBuntKV7);
    ToSetupStatistik st = *Setups().getStatistik();
    // The list of charts starts empty, so that the letters checked further down come from the
    // clicks of this test alone. It must be stored before the window opens.
    st.DiagrammDashboard.clear();
    Setups().setStatistik(st);
    TStatistiken* f = Zeige(StatSet(stUebersicht));
    ASSERT_NE(f, nullptr);
    f->ShowTab(f->ltabsaufgaben_, f->tabaufgaben);
    Pumpe();
    auto caption = [&](const char16_t* name) { return U8(f->Aufgabe(name)->Caption()); };
    auto mit = [](const char16_t* vorlage, const char* platz, const std::string& wert) {
        std::string s = U8(Uebersetze(vorlage));
        // The first occurrence in the translated template is replaced. If a translation lacked the
        // placeholder, replace would throw and the test would fail. "alle xxxx zählen" with "DXCC"
        // becomes "alle DXCC zählen".
        s.replace(s.find(platz), std::strlen(platz), wert);
        return s;
    };
    const enumsetStatTyp ueb = StatSet(stUebersicht);
    // The second argument picks the word form that fits a sentence. The overview is the telling
    // case, as its forms differ, while "DXCC" reads the same in all the sentences checked below.
    EXPECT_EQ(U8(Statistiken().GetStatString(ueb, 5)), T(u"Statistik-Felder"));
    EXPECT_EQ(U8(Statistiken().GetStatString(ueb, 6)), T(u"QSO"));
    EXPECT_EQ(U8(Statistiken().GetStatString(ueb, 3)), T(u"Statistik-Feldern"));
    EXPECT_EQ(U8(Statistiken().GetStatString(ueb, 4)), T(u"Statistik-Feld"));
    EXPECT_EQ(caption(u"laufguebersichtzaehlen"), mit(u"alle xxxx zählen", "xxxx", T(u"Statistik-Felder")));
    EXPECT_EQ(caption(u"lAufgDiagrammBand"), mit(u"Anzahl xxxxx nach Band sortiert ", "xxxxx", T(u"QSO")));
    EXPECT_EQ(caption(u"laufguebersichthtml"),
              mit(u"HTML-Seite mit allen xxx und Bestätigungsvermerk ", "xxx", T(u"Statistik-Feldern")));
    EXPECT_EQ(caption(u"lAufgErweitertErste"), mit(u"erste QSOs für jedes yyy pro Band", "yyy", T(u"Statistik-Feld")));
    EXPECT_EQ(f->panelTabsInner->GetThemaMusterID(), eThemaMusterPrinted);
    // The fit: between 0.8 and 1.4 times the font; headings 1.3 times their column.
    const Integer start = f->Wert2ScreenX(static_cast<Integer>(std::lround(Setups().GetFontSize() * 1.4)), eFontfaktorSchrift);
    const Integer minimum = f->Wert2ScreenX(static_cast<Integer>(std::lround(Setups().GetFontSize() * 0.8)), eFontfaktorSchrift);
    EXPECT_LE(f->aufgabenSchrift, start);
    EXPECT_GE(f->aufgabenSchrift, minimum);
    for (const TAufgabenSpalte& s : f->AufgabenSpalten) {
        if (!s.labels[1]->Visible()) continue;  // a hidden entry keeps its last size
        // With entries of size 10 the heading has size 13.
        EXPECT_EQ(s.kopf->Font().Size(), std::lround(s.labels[1]->Font().Size() * 1.3));
        EXPECT_EQ(s.labels[1]->Font().Size(), f->aufgabenSchrift);
    }
    Bild(haupt, u"statistik_aufgaben_neu");
    // DXCC: every placeholder becomes "DXCC"; the three lists of missing entities are offered.
    f->MenueLabel(stDXCC)->OnClick(f->MenueLabel(stDXCC));
    f->ShowTab(f->ltabsaufgaben_, f->tabaufgaben);
    EXPECT_EQ(caption(u"laufguebersichtzaehlen"), mit(u"alle xxxx zählen", "xxxx", "DXCC"));
    EXPECT_EQ(caption(u"lAufgErweitertErste"), mit(u"erste QSOs für jedes yyy pro Band", "yyy", "DXCC"));
    EXPECT_EQ(caption(u"lAufgDiagrammZRStunden"), mit(u"01-24: Anzahl xxxxx  zu bestimmten Stunden", "xxxxx", "DXCC"));
    EXPECT_TRUE(f->Aufgabe(u"lAufgErweitertNichtGearbeitet")->Visible());
    EXPECT_TRUE(f->Aufgabe(u"lAufgMatrix")->Visible());
    f->MenueLabel(stDOK)->OnClick(f->MenueLabel(stDOK));
    EXPECT_FALSE(f->Aufgabe(u"lAufgErweitertNichtGearbeitet")->Visible());
    // Hidden entries keep their place in the height.
    const TAufgabenSpalte& erweitert = f->AufgabenSpalten[2];
    // The height counts each label of the column, hidden or not, and one more line: 10 labels give
    // 11 line heights plus the scaled 20.
    EXPECT_EQ(erweitert.text->Height(), f->Wert2ScreenX(20, eFontFaktorHeight) +
                                            Integer(erweitert.labels.size() + 1) * erweitert.labels[1]->Height());
    EXPECT_TRUE(f->Aufgabe(u"lAufgErweitertErste")->Visible());
    for (enumStatTyp t : {stCQ, stWAE, stITU}) {
        f->InitReport(StatSet(t), false);
        EXPECT_TRUE(f->Aufgabe(u"lAufgErweitertBestaetigt")->Visible()) << int(t);
    }
    // The entries lead to their pages (a ready-made own list runs and shows its result).
    f->MenueLabel(stDXCC)->OnClick(f->MenueLabel(stDXCC));
    const std::pair<const char16_t*, TTabSheet*> seiten[] = {
        {u"laufguebersichtzaehlen", f->TabEinzeln}, {u"lAufgStandardListe", f->TabStandard},
        {u"lAufgMatrix", f->TabMatrixUebersicht},  {u"lAufgErweitertErste", f->TabStatEigListenErgebnis},
        {u"lAufgKarte", f->TabKarte2},             {u"lAufgDiagrammMode", f->tabDiagrammneu},
    };
    for (const auto& [name, seite] : seiten) {
        // Each entry leads away from the task tab, so the tab is shown again before the next one
        // is clicked.
        f->ShowTab(f->ltabsaufgaben_, f->tabaufgaben);
        f->Aufgabe(name)->OnClick(f->Aufgabe(name));
        EXPECT_EQ(f->Pages->ActivePage(), seite) << U8(name);
    }
    // A missing chart puts its letter in front once; a shown one changes nothing.
    EXPECT_EQ(U8(Setups().getStatistik()->DiagrammDashboard), "M");
    // The first click on the band entry turns "M" into "BM"; the second one and the click on the
    // mode entry find their letters present and leave the list alone.
    for (const char16_t* name : {u"lAufgDiagrammBand", u"lAufgDiagrammBand", u"lAufgDiagrammMode"})
        f->Aufgabe(name)->OnClick(f->Aufgabe(name));
    EXPECT_EQ(U8(Setups().getStatistik()->DiagrammDashboard), "BM");
    // The period entries store their step in a form that survives a change of language.
    f->Aufgabe(u"lAufgDiagrammZVJahr")->OnClick(f->Aufgabe(u"lAufgDiagrammZVJahr"));
    f->Aufgabe(u"lAufgDiagrammZRWochentage")->OnClick(f->Aufgabe(u"lAufgDiagrammZRWochentage"));
    EXPECT_EQ(ToStatistiken::Zeitraum2i(Setups().getStatistik()->DiagrammZeitablaufZeitraum), 4);
    EXPECT_EQ(ToStatistiken::Zeitraum2i(Setups().getStatistik()->DiagrammZeitraumZeitraum), 1);
    EXPECT_EQ(U8(Setups().getStatistik()->DiagrammZeitablaufZeitraum), "Vierteljahre");
    // Both period entries also put their chart in front: the first click makes "ABM" of "BM", the
    // second "RABM".
    EXPECT_EQ(U8(Setups().getStatistik()->DiagrammDashboard), "RABM");
    // Too narrow: the smallest size stays.
    f->panelAufgaben->SetAlign(alNone);
    f->panelAufgaben->SetWidth(150);
    f->panelAufgabenResize(nullptr);
    // The fit would need a smaller font at this width, but it stops at the lower limit worked out
    // above.
    EXPECT_EQ(f->aufgabenSchrift, minimum);
    f->panelAufgaben->SetAlign(alClient);
}

// The classic layout has one chart page with choice boxes instead of a list of charts. An entry
// therefore has to tick its box and store the period, while the list of charts remains untouched.
TEST_F(StatistikUebersicht, TheTaskTabInTheClassicLayoutStoresThePeriodToo) {
    Schema(eFarbschemaBuntKV5);
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    f->ShowTab(f->ltabsaufgaben_, f->tabaufgaben);
    Pumpe();
    Bild(haupt, u"statistik_aufgaben_klassisch");
    const String vorher = Setups().getStatistik()->DiagrammDashboard;
    f->Aufgabe(u"lAufgDiagrammZRMonate")->OnClick(f->Aufgabe(u"lAufgDiagrammZRMonate"));
    EXPECT_EQ(f->Pages->ActivePage(), f->tabDiagrammneu);
    EXPECT_EQ(U8(Setups().getStatistik()->DiagrammZeitraumZeitraum), "Monate");
    EXPECT_EQ(Setups().getStatistik()->DiagrammDashboard, vorher);
    // The entry's choice box is ticked on the classic chart page, the others not.
    auto angehakt = [&] {
        std::string r;
        // The result has one digit for each box in the order band, mode, course of time, period. A
        // box that does not exist counts as not ticked.
        for (TCheckBox* b : {f->rDiagrammNeuBand, f->rDiagrammNeuMode, f->rDiagrammNeuZeit, f->rDiagrammNeuZeitraum})
            r += b && b->Checked() ? '1' : '0';
        return r;
    };
    EXPECT_EQ(angehakt(), "0001");
    f->ShowTab(f->ltabsaufgaben_, f->tabaufgaben);
    f->Aufgabe(u"lAufgDiagrammBand")->OnClick(f->Aufgabe(u"lAufgDiagrammBand"));
    Pumpe();
    EXPECT_EQ(f->Pages->ActivePage(), f->tabDiagrammneu);
    // The tick has to move: the period box from the step before must be cleared as the band box is
    // set.
    EXPECT_EQ(angehakt(), "1000");
    Bild(haupt, u"statistik_aufgaben_diagramm_klassisch");
    // The button bars are 59 high outside the oldest scheme.
    EXPECT_EQ(f->panelUebersichtUnten->Height(), f->Wert2ScreenX(59, eFontFaktorHeight));
    EXPECT_EQ(f->panelAufgabenunten->Height(), f->Wert2ScreenX(59, eFontFaktorHeight));
}

// The tab strip is set up by resetltabs, which runs again after a change of scheme. The test
// checks that repeating it alters nothing that should stay, and that width, highlight and top line
// follow the active page.
TEST_F(StatistikUebersicht, TheTabStripIsPaddedOnceCentredAndKeepsTheActiveTab) {
    Schema(eFarbschemaBuntKV7);
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    auto captions = [&] {
        std::vector<std::string> r;
        for (const TStatTabStreifen& t : f->TabStreifen) {
            r.push_back(U8(t.label->Caption()));
            // Not each tab has a separator; where there is one it follows its label in the list,
            // which is why the second caption is already a separator.
            if (t.trenner) r.push_back(U8(t.trenner->Caption()));
        }
        return r;
    };
    const std::vector<std::string> c = captions();
    EXPECT_EQ(c[0], "    " + T(u"Aufgaben") + "    ");
    EXPECT_EQ(c[1], "▪");
    EXPECT_EQ(c[2], "    " + T(u"Übersicht") + "    ");
    f->resetltabs();
    // A second run must find the blanks already there, otherwise each change of scheme would widen
    // the tabs by eight more blanks.
    EXPECT_EQ(captions(), c);
    Integer summe = f->ltabsleft->Visible() ? f->ltabsleft->Width() : 0;  // the new layout hides it
    for (const TStatTabStreifen& t : f->TabStreifen) {
        // Just the visible parts take up room, so hidden panels and separators must stay out of
        // the sum.
        if (t.panel->Visible()) summe += t.panel->Width();
        if (t.trenner && t.trenner->Visible()) summe += t.trenner->Width();
    }
    // Half of the free width goes to the left: 1000 wide with tabs of 700 gives a margin of 150.
    // If the tabs are wider than the window, the margin is 0 and not negative.
    EXPECT_EQ(f->panelTabsOuter->Margins().Left(),
              std::max<Integer>(0, (f->panelTabsOuter->Parent()->ClientWidth() - summe) / 2));
    // The pages cover the hidden tab row.
    EXPECT_EQ(f->Pages->DisplayRect().Top, 0);
    // After the mouse leaves a label the active page's label stays highlighted.
    EXPECT_EQ(f->AktuellesTabLabel(), f->lTabsUebersicht_);
    // The mouse events are called directly, so the check does not depend on where the real pointer
    // is. A label that is not transparent is a highlighted one.
    f->ltabskarte_->OnMouseEnter(f->ltabskarte_);
    EXPECT_FALSE(f->ltabskarte_->Transparent());
    Bild(haupt, u"statistik_tabs_hover");
    f->ltabskarte_->OnMouseLeave(f->ltabskarte_);
    EXPECT_TRUE(f->ltabskarte_->Transparent());
    EXPECT_FALSE(f->lTabsUebersicht_->Transparent());
    // The expected colour is asked of the layout object for the present scheme, so the test needs
    // no fixed colour value.
    EXPECT_EQ(f->lTabsUebersicht_->Color(),
              LayoutObjekt().LinksMenue_GetColor(Setups().HintergrundColor_gc(false, Setups().AktFarbschema()), eFarbNrStatistik,
                                                 false, false, true));
    for (const TStatTabStreifen& t : f->TabStreifen)
        if (t.label == f->ltabsaufgaben_) {
            EXPECT_FALSE(t.trenner->Transparent());  // beside "Übersicht"
        }
    // Night scheme: only the active tab shows its top line.
    Schema(eFarbschemaNachtKV7);
    f->resetltabs();
    for (const TStatTabStreifen& t : f->TabStreifen) EXPECT_EQ(t.shape->Visible(), t.label == f->lTabsUebersicht_);
    // The oldest scheme: only the page switcher update starts.
    Schema(eFarbschemaKV2);
    // The timer is switched off first; if it runs afterwards, resetltabs has started it.
    f->TimerUpdateSchalter->SetEnabled(false);
    f->resetltabs();
    EXPECT_TRUE(f->TimerUpdateSchalter->Enabled());
    // The padded captions must also survive this path, although the scheme has changed twice since
    // they were made.
    EXPECT_EQ(captions(), c);
    // ... and its button bars are 79 high.
    f->initfarben();
    EXPECT_EQ(f->panelUebersichtUnten->Height(), f->Wert2ScreenX(79, eFontFaktorHeight));
}

// Moving the mouse is played by calling the handlers one after another. The second half checks the
// window's measures and that closing waits for a running rebuild.
TEST_F(StatistikUebersicht, TheMenuHighlightAndTheWayOut) {
    Schema(eFarbschemaBuntKV7);
    TStatistiken* f = Zeige(StatSet(stUebersicht));
    ASSERT_NE(f, nullptr);
    TLabel* dxcc = f->MenueLabel(stDXCC);
    dxcc->OnMouseMove(dxcc, 0, 1, 1);
    EXPECT_FALSE(dxcc->Transparent());
    // Moving on to the empty window removes the highlight.
    f->OnMouseMove(f, 0, 500, 500);
    EXPECT_TRUE(dxcc->Transparent());
    // A silver (greyed) entry is never highlighted; the notice (Tag 98) is never touched.
    TLabel* dok = f->MenueLabel(stDOK);
    dok->Font().SetColor(clSilver);
    dok->OnMouseMove(dok, 0, 1, 1);
    EXPECT_TRUE(dok->Transparent());
    // Of the headings only the one under the mouse shows its background.
    const bool notiz = f->lFuss->Transparent();
    f->MenueBeenden->OnMouseMove(f->MenueBeenden, 0, 1, 1);
    EXPECT_FALSE(f->MenueBeenden->Transparent());
    // No leave event comes between the two headings, so moving onto the second one has to clear
    // the first.
    f->MenueStatistik->OnMouseMove(f->MenueStatistik, 0, 1, 1);
    EXPECT_TRUE(f->MenueBeenden->Transparent());
    f->MenueDatenMouseMove(f->lFuss);
    EXPECT_EQ(f->lFuss->Transparent(), notiz);
    f->FormResize();
    // The lower edge of the notice stays 49 above the bottom of the window after a resize.
    EXPECT_EQ(f->lFuss->Top() + f->lFuss->Height(), f->ClientHeight() - 49);
    // A very narrow band panel keeps one column of modes.
    f->panelband->SetWidth(5);
    f->panelModeResize();
    EXPECT_EQ(f->checkmodi__->Columns(), 1);
    // While the counters are rebuilt the close button does nothing; then it leads back.
    f->InAufbauStatistik = true;
    f->btnUebersichtEndeKv4->Click();
    Pumpe();
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Statistik);
    f->InAufbauStatistik = false;
    f->btnUebersichtEndeKv4->Click();
    Pumpe();
    EXPECT_NE(KVModulHauptFkt().akthauptmodul, eHauptModul_Statistik);
}

TEST_F(StatistikUebersicht, TheCfdFileIsShownInTheMemoDialogAndSavedUnderTheOwnCall) {
    Schema(eFarbschemaBuntKV7);
    // The "L" in the received QSL mark makes the contact count as confirmed; without it the line
    // for DL would show no mark.
    QSO(u"DL1AA", u"DL", u"CW", u"7.010", u"L");
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->btnCFDDatei->Visible());
    std::string caption, gezeigt, vorschlag;
    const std::filesystem::path datei = ausgabe / "DL1ABC.CFD";
    // One function answers two dialogs, one inside the other: the memo's save button brings up the
    // file dialog while the memo is still open, and that request comes in here again.
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind == dkSaveFile) {
            vorschlag = U8(r.Value);
            // The suggested name is kept for the check, but the file goes to the test's own
            // folder.
            a.Value = Utf8ToString(datei.string());
            a.Result = mrOk;
            return a;
        }
        if (auto* m = dynamic_cast<TToolsMemoForm*>(r.Form)) {
            caption = U8(m->Caption());
            // Caption and text are read before the buttons are clicked, while the form is certain
            // to be there.
            gezeigt = U8(m->memo1->Text());
            Bild(m, u"statistik_cfd_memo");
            m->btnSpeichernKv4->Click();
            m->btnabbruchkv4->Click();
            a.Answered = false;
            return a;
        }
        a.Result = mrCancel;
        return a;
    };
    f->btnCFDDatei->Click();
    EXPECT_NE(caption.find(T(u"CFD-Datei")), std::string::npos) << caption;
    EXPECT_NE(gezeigt.find("Korvane - Confirmed Entities für DARC Most Wanted"), std::string::npos);
    // The one confirmed CW contact shows up twice, in the first column and in that of its band;
    // the two bands between stay empty.
    EXPECT_NE(gezeigt.find("DL     Fed. Rep. of Germany  ........  MC--  ----  ----  MC--"), std::string::npos);
    // Just the last part of the suggestion is compared, as the folder in front of it may vary.
    EXPECT_EQ(std::filesystem::path(vorschlag).filename().string(), "DL1ABC.CFD");
    const std::string inhalt = LiesDatei(datei);
    EXPECT_NE(inhalt.find("Checksum: 0"), std::string::npos);
    EXPECT_NE(inhalt.find("DL     Fed. Rep. of Germany"), std::string::npos);
}

// The second entry of the popup menu builds its text from the award table and not from the
// contacts. Both sources are filled with different entities, so that the result shows which one
// was read.
TEST_F(StatistikUebersicht, TheAwardVariantCountsEveryEntryWhateverItsMarks) {
    Schema(eFarbschemaBuntKV7);
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        // Entries differ in entity, band, mode and QSL mark; call, date and time are the same
        // throughout.
        auto eintrag = [&](const char16_t* dxcc, Char band, enumDXAwMode mode, const char16_t* qslr) {
            t.Clear();
            t.SetDXCC(dxcc);
            t.SeteBand(band);
            t.SeteMode(mode);
            t.SeteQSOCall(u"XX1AB");
            t.SeteQSODatum(Dates().DMYtoDate(1, 5, 2024));
            t.SeteQSOZeit(Dates().HMStoTime(12, 34, 0));
            t.Seteqslr(qslr);
            t.SeteQSOMode(u'a');
            ASSERT_TRUE(t.Add(eDBAddStd));
        };
        eintrag(u"DL", u'e', eDXAWModeCW, u"");
        // The "N" does not keep the entry out: together with the CW entry on the same band it
        // makes the "MC-R" expected below.
        eintrag(u"DL", u'e', eDXawModeDigital, u"N");
        eintrag(u"VP8W", u'a', eDXAWModePhone, u"");
        eintrag(u"DL", u'k', eDXAWModeCW, u"L");  // 2 m counts nowhere
    }
    QSO(u"F5AA", u"F", u"CW", u"7.010", u"L");  // the QSOs are not read
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    std::string gezeigt;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* m = dynamic_cast<TToolsMemoForm*>(r.Form)) {
            gezeigt = U8(m->memo1->Text());
            m->btnabbruchkv4->Click();
            a.Answered = false;
            return a;
        }
        a.Result = mrCancel;
        return a;
    };
    // The count is asserted first, as the next line takes the second item.
    ASSERT_EQ(f->popupcfd->Items().Count(), 2);
    f->popupcfd->Items()[1]->Click();
    EXPECT_NE(gezeigt.find("DL     Fed. Rep. of Germany  ........  MC-R  ----  ----  ----  ----  MC-R  ----  ----  ----  ----  ----  "),
              std::string::npos)
        << gezeigt;
    // The position is needed for the failure message alone: it shows 110 characters from the
    // entity's line, or says that the line is absent, since cutting from an unfound position would
    // throw.
    const size_t vp8 = gezeigt.find("VP8/S");
    EXPECT_NE(gezeigt.find("VP8/S  South Sandwich Islands  ......  M-F-  M-F-  ----"), std::string::npos)
        << (vp8 == std::string::npos ? std::string("no VP8/S") : gezeigt.substr(vp8, 110));
    // France has a confirmed contact in the logbook but no award entry, so its line has to be
    // empty.
    EXPECT_NE(gezeigt.find("F      France  ......................  ----  ----"), std::string::npos);
    EXPECT_NE(gezeigt.find("Checksum: 0"), std::string::npos);
}

}  // namespace
