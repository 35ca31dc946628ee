// The award filters through the program's real start: the working list built at the data step
// holds the supplied and the own filters; a supplied filter deleted through the real question box
// stays away after the next start, the own one stays; and the pick list "Diplom-Filter" on the
// data list window answers the filter taken over with Enter, or 0 when it is closed.
#include "apps/tests/common/laufendes_programm.h"

#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_listen_rolle.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/registry_strings.h"
#include "platform/vcl/dialogs.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/meldungen.h"
#include "ui/reftables/daten_liste.h"
#include "ui/reftables/such_dialog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

class DiplomFilterWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_dipfilter_");
        // Here the callback gives the complete answer, either a Result or the caption of a Button.
        // Without a callback, or for a request that is no form, it is mrCancel.
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (r.Kind == dkForm && antwort) a = antwort(r);
            return a;
        });
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        kvtest::TLaufendesProgramm::TearDown();
    }
    static void Bild(TCustomForm* f, const char16_t* name) {
        // Pictures are taken if KORVANE_SCREENS is set and not empty; otherwise nothing is written
        // and nothing checked.
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(f, name));
    }
    // Stores a filter in the table chosen by art and returns its number there. Each table counts
    // for itself: WAE and DXCC become 1 and 2 in the supplied one, Eigener becomes 1 in the own
    // one.
    static Integer Filter(enumDipFilter art, const String& name) {
        TdbDipFilter f(art, eTreiberSQLite);
        f.Clear();
        f.setName(name);
        EXPECT_TRUE(f.SpeicherFilter(true, false));
        return f.getAutore();
    }
    // "Eig RefOrig Name" of the working list, by number.
    static std::vector<std::string> Arbeitsliste() {
        std::vector<std::string> r;
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        // Walks from number 1 upwards without a limit. A line reads "H 2 DXCC", with the number
        // from the source table and not the one in the working list.
        for (bool ok = f.Erste(1, eDBLimitAll, {}); ok; ok = f.Naechste(false, true))
            r.push_back(StringToUtf8(String(1, f.Eig()) + u" " + IntToStr(f.RefOrig()) + u" " + f.Name()));
        return r;
    }
    std::function<TDialogAnswer(const TDialogRequest&)> antwort;

private:
    TDialogResponder alt_;
};

TEST_F(DiplomFilterWeg, TheStartReadsAllFiltersAndADeletedSuppliedOneStaysAway) {
    const Integer wae = Filter(eDipFilterKV, u"WAE");
    Filter(eDipFilterKV, u"DXCC");
    Filter(eDipFilterEig, u"Eigener");
    {
        TdbDipRegel r(eDipRegelKV, eTreiberSQLite);
        r.Clear();
        r.setRefFilter(wae);
        ASSERT_TRUE(r.SpeicherRegel(true, false));
    }
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the restart. It exists so that its removal along with the filter can be checked.
    std::ofstream(StringToUtf8(FilterWertDatei(u'H', wae))) << "       1  1 1DL\r\n";
    Neustart();
    EXPECT_TRUE(DipFilterFkt().filtereingelesen);
    // Supplied filters come first, so the working list numbers them 1 and 2 and the own one 3,
    // while RefOrig starts again at 1 for the own one.
    EXPECT_EQ(Arbeitsliste(), (std::vector<std::string>{"H 1 WAE", "H 2 DXCC", "E 1 Eigener"}));

    // The program's own question box, its "Ja" clicked.
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [](const String& caption, const String& kopf, const String& frage, bool vorgabe, bool mitCancel) {
        TJaNeinFrageWinCtrl ctrl;
        ctrl.InitDirekt(caption, kopf, frage, vorgabe, mitCancel);
        return ctrl.Execute();
    };
    SetMessageDialogHooks(h);
    String gefragt;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* f = dynamic_cast<TMeldungFormBasis*>(r.Form)) {
            gefragt = f->Label2->Caption();
            Bild(f, u"diplom_filter_loeschen");
            // The button is named by the caption it shows, so the answer holds in whatever
            // language the program runs.
            a.Button = f->qkBitBtn1->Caption();
        }
        return a;
    };
    TStringList refs;
    // A number of the working list, where 1 is WAE. Eigener has 1 too, but as its RefOrig; the
    // list after the restart shows that it was not the one hit.
    refs.Add(u"1");
    ASSERT_TRUE(DipFilterFkt().Loeschen(refs));
    EXPECT_EQ(gefragt, Uebersetze(u"Filter löschen?") + u" (WAE)");
    EXPECT_FALSE(std::filesystem::exists(StringToUtf8(FilterWertDatei(u'H', wae))));
    Neustart();
    // The restart builds the list anew from the source tables, so WAE would come back if it had
    // merely been taken off the list. DXCC keeps its RefOrig 2 although it now stands first.
    EXPECT_EQ(Arbeitsliste(), (std::vector<std::string>{"H 2 DXCC", "E 1 Eigener"}));
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

TEST_F(DiplomFilterWeg, ThePickListAnswersTheFilterTakenOverWithEnterOrNothingWhenClosed) {
    Filter(eDipFilterKV, u"WAE");
    Filter(eDipFilterKV, u"DXCC");
    Filter(eDipFilterEig, u"Eigener");
    // The filters were written to the source tables; the restart brings them into the working list
    // that the pick list shows.
    Neustart();
    String titel;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* f = dynamic_cast<TDatenListeForm*>(r.Form);
        if (!f) return a;
        titel = f->fCaption;
        Pumpe();
        Bild(f, u"diplom_filter_auswahl");
        // Number 2 of the working list is DXCC, between WAE (1) and Eigener (3), and the same 2
        // must come back from HoleFilterAutore. As it is not the first row, a selection that
        // ignored the move would be noticed.
        f->Brow->SetAndUpdateBrowser(2, eBrowRefExakt, true, u"");
        Pumpe();
        // A variable, since a key handler in the VCL manner takes the key by reference and may
        // change it. The handler is called directly, and the answer passes on the ModalResult it
        // left on the form.
        Word enter = VK_RETURN;
        f->FormKeyDown(f, enter, 0);
        a.Result = f->ModalResult();
        return a;
    };
    EXPECT_EQ(DipFilterFkt().HoleFilterAutore(), 2);
    EXPECT_EQ(titel, Uebersetze(u"Diplom-Filter"));
    antwort = [&](const TDialogRequest&) {
        TDialogAnswer a;
        a.Result = mrCancel;
        return a;
    };
    EXPECT_EQ(DipFilterFkt().HoleFilterAutore(), 0);
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

// An imported filter is marked as imported, unless the own call is one of the setting
// "PflegeRufzeichen" (the registry value of the program's key).
TEST_F(DiplomFilterWeg, AnImportedFilterKeepsItsNameOnlyForAMaintainersOwnCall) {
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    f.Clear();
    f.setName(u"DXCC");
    f.setEig(u'E');
    // The working list entry points to a real own filter, made here, as its origin before it is
    // saved and exported.
    f.setRefOrig(Filter(eDipFilterEig, u"DXCC"));
    ASSERT_TRUE(f.SpeicherFilter(true, false));
    const String datei = Utf8ToString((wurzel / "dxcc.kvf").string());
    ASSERT_TRUE(f.Save(datei));
    // The own call is shared program state, so it is kept here and put back at the end.
    const String vorher = oSetups->GlobCall_;
    oSetups->GlobCall_ = u"DL1ABC";
    // The call is DL1ABC. An empty list and one with another call give the name with the mark and
    // today's date, such as "DXCC (Import 2024-05-17)". The third list has the call in second
    // place, in lower case and after a blank, and the name stays "DXCC".
    struct {
        const char16_t* liste;
        String name;
    } faelle[] = {{u"", u"DXCC (Import " + Dates().TodayString(u"yyyy-mm-dd") + u")"},
                  {u"DK0XX", u"DXCC (Import " + Dates().TodayString(u"yyyy-mm-dd") + u")"},
                  {u"dk0xx, dl1abc", u"DXCC"}};
    for (const auto& fa : faelle) {
        SCOPED_TRACE(StringToUtf8(fa.liste));
        // Written before each Load with no restart in between, so the setting has to take effect
        // at the next import.
        ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"PflegeRufzeichen", fa.liste, 0));
        TdbDipFilter g(eDipFilter, eTreiberSQLite);
        ASSERT_TRUE(g.Load(datei));
        EXPECT_EQ(g.Name(), fa.name);
        EXPECT_EQ(g.Eig(), u'E');
    }
    oSetups->GlobCall_ = vorher;
}

// The extended search over the working list: the dialog with its field choice finds a filter by
// its remark only with "Datenfelder" ticked.
TEST_F(DiplomFilterWeg, TheFilterSearchFindsARemarkOnlyInTheDataFields) {
    {
        TdbDipFilter f(eDipFilterEig, eTreiberSQLite);
        f.Clear();
        f.setName(u"Worked All Germany");
        // The searched word stands in the remark and not in the name, so a hit can come from the
        // remark alone.
        f.setBemerkung(u"Kreise und Städte");
        ASSERT_TRUE(f.SpeicherFilter(true, false));
    }
    Neustart();
    String titel;
    std::vector<String> treffer;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = mrCancel;
        auto* f = dynamic_cast<TDatenSucheForm*>(r.Form);
        if (!f) return a;
        titel = f->lCaption1->Caption();
        // The same text is searched twice, first without the data fields. It is "städte" against
        // the stored "Städte", so upper and lower case must not matter.
        for (const bool datenfelder : {false, true}) {
            f->eName->SetText(u"städte");
            f->e1->SetChecked(datenfelder);
            f->btnstartClick();
            Pumpe();
            // Row 1 is the first below the headings, with the number in column 1 and the name in
            // column 2. No hit leaves both cells empty and gives "|"; a hit gives "1|Worked All
            // Germany".
            treffer.push_back(f->egrid->Cells(1, 1) + u"|" + f->egrid->Cells(2, 1));
        }
        Bild(f, u"diplom_filter_suche");
        return a;
    };
    DipFilterFkt().Suche(nullptr);
    EXPECT_EQ(titel, Uebersetze(u"Suche in Filter-Datenbank"));
    ASSERT_EQ(treffer.size(), 2u);
    EXPECT_EQ(treffer[0], u"|");
    EXPECT_EQ(treffer[1], u"1|Worked All Germany");
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

}  // namespace
