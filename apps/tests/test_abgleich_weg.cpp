// The reconciliation in the running program: the menu's "Datenabgleich" puts its window on the
// main tab, a run fills the squares and the statistics grid and ends with the done box, a stop or
// a failing engine end the sequence, a module switch during a step is refused, and the panel's
// links renumber, undo and check the log. The reconciliation engine of the maintenance is not part
// of the program yet: a stand-in walks the real logbook, reports the engine's sequence and writes
// its protocol in the real format.
#include "apps/tests/common/laufendes_programm.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "log/check/lc_modul.h"
#include "log/check/lc_uebersicht.h"
#include "log/reconcile/abgleich_modul.h"
#include "log/reconcile/abgleich_rechts.h"
#include "log/reconcile/abgleich_typen.h"
#include "log/reconcile/aktualisieren_ctrl.h"
#include "log/reconcile/aktualisieren_form.h"
#include "log/reconcile/defrag_grafik.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_korrektur.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_grafik.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string U(const String& s) { return StringToUtf8(s); }
// A count as the program writes it, with its thousands separator.
std::string Punkt(Integer i) { return U(Trim(Strings().PunktStr(i, 0, 0))); }

// A text padded or cut to n columns.
std::string Spalte(const std::string& s, size_t n) {
    std::string r = s.substr(0, n);
    r.resize(n, ' ');
    return r;
}

// The stand-in of the reconciliation engine: fill level, pass 1 and pass 2 over the real logbook;
// pass 2 fills an empty name with "Max" when the name option is on and writes the protocol line.
class TAbgleichStandin final : public IDatenabgleich {
public:
    bool Execute(TdbProject& lb, const TDatenabgleichRec& r, bool, bool, bool, const PFortschrittAbgleich& f,
                 Integer& anz) override {
        ++aufrufe;
        letzte = r;
        anz = 0;
        hintergrundGestoppt = ProgrammFkt().hintergrundstop;
        if (wirft) throw Exception(u"Tabelle gesperrt");
        if (fehlschlag) return false;
        ProgrammFkt().GlobAbbruchangefordert = false;
        std::ofstream prot(U(AbgleichProtokollDatei()), std::ios::trunc);
        prot << "Datenabgleich\n#\n";
        TdbQSO q(&lb.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        Integer gesamt = q.getAnzQSO();
        if (gesamt < 1) gesamt = 1000;
        bool ab = false;
        auto halt = [&] { return ab || ProgrammFkt().GlobAbbruchangefordert; };
        f(eAbgleichFAufbauInit, 0, 0, gesamt, false, 0, ab);
        Integer n = 0;
        for (bool ok = q.Erste(1, eDBLimitAll, String()); ok && !halt(); ok = q.Naechste(true, true))
            f(eAbgleichFAufbauProgress, 0, ++n, gesamt, false, 60, ab);
        f(eAbgleichFAufbauEnd, 0, n, gesamt, false, 0, ab);
        for (Byte d = 1; d <= 2 && !halt(); ++d) {
            f(eAbgleichFInit, d, 0, gesamt, false, 0, ab);
            n = 0;
            for (bool ok = q.Erste(1, eDBLimitAll, String()); ok && !halt(); ok = q.Naechste(true, true)) {
                ++n;
                bool geaendert = false;
                if (d == 2 && r.eName_checked && Trim(q.LbGet(19)).empty()) {
                    prot << Spalte(U(q.LbGet(1)), 12) << Spalte(U(q.LbGet(28)), 10) << Spalte(U(q.LbGet(2)), 16)
                         << Spalte("Name", 11) << "alt: " << Spalte("", 30) << "neu: " << "Max\n";
                    q.LbSet(19, u"Max");
                    q.Change(eDBChangeStd);
                    geaendert = true;
                    ++anz;
                }
                f(d == 1 ? eAbgleichFProgress1 : eAbgleichFProgress2, d, n, gesamt, geaendert, 40, ab);
                if (beiPass) beiPass(d, n);
            }
            f(eAbgleichFEnd, d, n, gesamt, false, 0, ab);
        }
        return true;
    }
    void Rueckgaengig(TdbProject&, const PFortschrittAbgleich& f) override {
        ++rueck;
        hintergrundGestoppt = ProgrammFkt().hintergrundstop;
        bool ab = false;
        f(eAbgleichFRueckInit, 0, 0, rueckGesamt, false, 0, ab);
        for (Integer i = 1; i <= rueckGesamt && !ab; ++i) {
            f(eAbgleichFRueckProgress, 0, i, rueckGesamt, false, 0, ab);
            if (beiRueck) beiRueck(i);
        }
        f(eAbgleichFRueckEnd, 0, rueckGesamt, rueckGesamt, false, 0, ab);
    }
    void NeuNummerierung(TdbProject&, const PFortschrittAbgleich& f) override {
        ++numm;
        hintergrundGestoppt = ProgrammFkt().hintergrundstop;
        bool ab = false;
        f(eAbgleichFNummInit, 0, 0, 10, false, 0, ab);
        f(eAbgleichFNummEnd, 0, 10, 10, false, 0, ab);
    }
    Integer GetQSOAnz(TdbProject& lb) override {
        const Integer n = TdbQSO(&lb.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).getAnzQSO();
        return n < 1 ? 1000 : n;
    }

    Integer aufrufe = 0, rueck = 0, numm = 0, rueckGesamt = 3;
    bool fehlschlag = false, wirft = false, hintergrundGestoppt = false;
    TDatenabgleichRec letzte;
    // Called in each pass after a QSO (pass, count); the test acts as the user there.
    std::function<bool(Byte, Integer)> beiPass;
    std::function<void(Integer)> beiRueck;
};

class AbgleichWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_abgleich_", {}, [this] {
            if (NeuesLayout()) {
                Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
                Setups().getLayout()->LayoutKv5_intern = 1;
            }
            ToSetupWeitere& w = *Setups().getWeitere();
            w.Abgleich.aktal_Name = true;
            w.Abgleich.aktal_ldok = true;
            w.Abgleich.aktal_lldk = true;
            w.DOK = u"Distrikt";
        });
        ASSERT_EQ(KV7Fkt(eKV7FktNurNeuLayout), NeuesLayout());
        haupt->SetRechtsCtrlAktiv();
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            fragen.push_back(U(frage));
            return Integer(ja ? mrYes : mrNo);
        };
        h.Hinweis = [this](const String&, const String& ueberschrift, const String& text, bool, bool) {
            hinweise.push_back(U(ueberschrift) + "|" + U(text));
            return false;
        };
        h.Fehler = [this](const String& s) { fehler.push_back(U(s)); };
        SetMessageDialogHooks(h);
        einsatz_ = std::make_unique<TRolleEinsatz<IDatenabgleich>>(DatenabgleichRolle(), engine);
    }
    // The colour schemes of the current layout (or, false, an older one).
    virtual bool NeuesLayout() const { return true; }
    void TearDown() override {
        einsatz_.reset();
        kvtest::TLaufendesProgramm::TearDown();
    }
    void QSOs(int n) {
        TdbQSO q(&Projecte().getAktProject()->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.StartCache(false, false);
        for (int i = 0; i < n; ++i) {
            q.Clear();
            q.LbSet(2, (i % 3 ? u"DL" : u"F") + IntToStr(i % 9 + 1) + u"AB" + IntToStr(i));
            q.LbSet(3, i % 3 ? u"DL" : u"F");
            q.LbSet(1, u"2024-05-01");
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"CW");
            q.LbSet(18, u"7.010");
            if (i % 2) q.LbSet(19, u"Otto");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
        ASSERT_TRUE(q.EndCache(true));
    }
    static void Warte(int ms) {
        for (int i = 0; i < ms / 5; ++i) {
            Application->ProcessMessages();
            CheckSynchronize(5);
        }
    }
    static void Bild(TCustomForm* f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(f, name));
    }
    // A command of the main menu by its caption.
    void Menue(const char16_t* caption) {
        TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
        for (Integer i = 1; i + 1 < bar.Count(); ++i)
            for (Integer k = 0; k < bar[i]->Items().Count(); ++k)
                if (TAction* a = bar[i]->Items()[k]->Action(); a && Trim(a->Caption()) == Uebersetze(caption)) {
                    a->Execute();
                    Warte(150);
                    return;
                }
        ADD_FAILURE() << "no menu item " << U(caption);
    }
    TAktualisierenForm* Fenster() {
        Menue(u"Datenabgleich");
        EXPECT_NE(oKVModulAbgleichFkt, nullptr);
        if (!oKVModulAbgleichFkt || !oKVModulAbgleichFkt->AktualisierenCtrl) return nullptr;
        return oKVModulAbgleichFkt->AktualisierenCtrl->Form;
    }
    std::string Fertig(bool mitAenderungen) const {
        std::string s = U(Uebersetze(u"Datenabgleich beendet:")) + "|" + U(Uebersetze(u"Programm-Datenbestand aktualisiert.")) + "\n";
        if (!mitAenderungen)
            return s + U(Uebersetze(u"Durch den Datenabgleich wurden keine Änderungen im QSO-Datenbestand durchgeführt."));
        return s +
               U(Uebersetze(u"Ein Protokoll der Änderungen in den QSO befindet sich im Korvane-Verzeichnis in der Datei "
                            u"ABGLEICHPROTOKOLL.TXT.")) +
               "\n" + U(AbgleichProtokollDatei()) + "\n" +
               U(Uebersetze(u"Über die Funktion \"Datenabgleich\" können diese Änderungen bei Bedarf rückgängig gemacht "
                            u"werden."));
    }

    TAbgleichStandin engine;
    std::vector<std::string> fragen, hinweise, fehler;
    bool ja = false;

private:
    std::unique_ptr<TRolleEinsatz<IDatenabgleich>> einsatz_;
};

TEST_F(AbgleichWeg, ARunFillsTheSquaresCountsTheStatisticsAndNamesTheProtocol) {
    QSOs(2000);
    haupt->SetBounds(0, 0, 1600, 900);
    Setups()._GlobDOKDXCC = u"OE";
    TAktualisierenForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    Warte(100);
    TAktualisierenCtrl& c = *oKVModulAbgleichFkt->AktualisierenCtrl;
    EXPECT_TRUE(c.Aktiv);
    EXPECT_TRUE(oKVModulAbgleichFkt->IstAktiv());
    EXPECT_TRUE(f->pformaktualisieren->Showing());
    // The options come from the settings; the delete-district option is off outside DL.
    EXPECT_TRUE(f->eName->Checked());
    EXPECT_FALSE(f->eLDOK->Checked());
    EXPECT_FALSE(f->eLLDK->Checked());  // the stored LDK delete is not loaded
    EXPECT_EQ(U(f->lStatDOK->Caption()), "Distrikt");
    // The graphic has room for the logbook's QSOs.
    EXPECT_EQ(f->qsoanz, 2000);
    Integer fortschrittMax = 0;
    TColor farbeGeaendert = 0, farbeGleich = 0;
    std::string textMitte;
    engine.beiPass = [&](Byte d, Integer n) {
        if (d == 2 && n == 1000) {
            // Pass 2 paints a changed QSO light red and an unchanged one lime.
            TDefragGrafik& g = f->adefraggrafik;
            TCanvas& cv = f->imganzeige_->Picture().Bitmap().Canvas();
            farbeGeaendert = cv.Pixels(0, 0);
            farbeGleich = cv.Pixels(g.anzwidth, 0);
            fortschrittMax = f->eFortschritt->Max();
            textMitte = U(f->eFortschrittlabel->Caption());
            Bild(haupt, u"abgleich_mitten_im_lauf");
        }
        return false;
    };
    f->btnAktualisierenStartKv7->Click();
    EXPECT_EQ(engine.aufrufe, 1);
    EXPECT_TRUE(engine.hintergrundGestoppt);
    EXPECT_FALSE(ProgrammFkt().hintergrundstop);
    EXPECT_EQ(fortschrittMax, 2000);
    EXPECT_EQ(farbeGeaendert, Grafik().GetColorProzent_gc(clRed, 40));
    EXPECT_EQ(farbeGleich, TColor(0x00FF00));
    EXPECT_EQ(textMitte, U(Uebersetze(u"Datenabgleich")) + " (2): " + Punkt(1000));
    EXPECT_EQ(c.AnzAend, 1000);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], Fertig(true));
    EXPECT_TRUE(fehler.empty());
    // The rebuild counted the logbook: two countries, no districts.
    EXPECT_EQ(U(Trim(f->Zaehler[0]->Caption())), "2");
    EXPECT_EQ(f->Zaehler[0]->Caption(), Strings().PunktStr(Integer(2), 5, 0));
    EXPECT_TRUE(f->btnAktualisierenStartKv7->Visible());
    EXPECT_FALSE(f->btnAktualisierenStopkv7->Visible());
    // The options are stored; the LDK delete keeps its stored value.
    EXPECT_TRUE(Setups().getWeitere()->Abgleich.aktal_Name);
    EXPECT_FALSE(Setups().getWeitere()->Abgleich.aktal_ldok);
    EXPECT_TRUE(Setups().getWeitere()->Abgleich.aktal_lldk);
    Bild(haupt, u"abgleich_fertig");

    // A second run changes nothing: the two-line done box, the count back to 0.
    engine.beiPass = nullptr;
    hinweise.clear();
    f->btnAktualisierenStartKv7->Click();
    EXPECT_EQ(c.AnzAend, 0);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], Fertig(false));
}

TEST_F(AbgleichWeg, AStopEndsThePassWithoutRebuildAndTellsHowToRebuild) {
    QSOs(600);
    TAktualisierenForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    Warte(100);
    Integer zuletzt = 0;
    engine.beiPass = [&](Byte d, Integer n) {
        zuletzt = n;
        if (d == 2 && n == 400) f->btnAktualisierenStopkv7->Click();
        return false;
    };
    f->btnAktualisierenStartKv7->Click();
    EXPECT_EQ(zuletzt, 400);
    EXPECT_TRUE(ProgrammFkt().GlobAbbruchangefordert);
    EXPECT_EQ(U(Trim(f->Zaehler[0]->Caption())), "0");  // no rebuild
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find(U(Uebersetze(u"Bauen Sie über den Menüpunkt \"Statistik\" die Statistik neu auf."))),
              std::string::npos);
    EXPECT_TRUE(f->btnAktualisierenStartKv7->Visible());
}

TEST_F(AbgleichWeg, AFailingEngineGivesAnErrorAndNoDoneBox) {
    QSOs(50);
    TAktualisierenForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    Warte(100);
    for (bool wirft : {false, true}) {
        SCOPED_TRACE(wirft);
        engine.fehlschlag = !wirft;
        engine.wirft = wirft;
        fehler.clear();
        hinweise.clear();
        f->btnAktualisierenStartKv7->Click();
        EXPECT_EQ(fehler.size(), 1u);
        EXPECT_TRUE(hinweise.empty());
        EXPECT_EQ(oKVModulAbgleichFkt->AktualisierenCtrl->AnzAend, 0);
        EXPECT_FALSE(oKVModulAbgleichFkt->AktualisierenCtrl->InAbgleich);
        EXPECT_FALSE(ProgrammFkt().hintergrundstop);
        EXPECT_EQ(U(Trim(f->Zaehler[0]->Caption())), "0");
    }
}

TEST_F(AbgleichWeg, DuringAStepASwitchOrEscStopsItAndAStartDoesNothing) {
    QSOs(600);
    TAktualisierenForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    Warte(100);
    // Esc during the step stops it without a question; a second start, the step text and the
    // renumber link do nothing meanwhile.
    Integer zuletzt = 0;
    engine.beiPass = [&](Byte d, Integer n) {
        zuletzt = n;
        if (d == 1 && n == 100) {
            f->btnAktualisierenStartKv7->Click();
            f->lSchalterkv7->OnClick(f->lSchalterkv7);
            f->LinkNeuNummerierung();
        }
        if (d == 1 && n == 150) {
            Word k = VK_ESCAPE;
            haupt->FormKeyDown(haupt, k, {});
        }
        return false;
    };
    f->btnAktualisierenStartKv7->Click();
    EXPECT_EQ(engine.aufrufe, 1);
    EXPECT_EQ(engine.numm, 0);
    EXPECT_EQ(zuletzt, 151);  // the next report hands the stop to the engine
    EXPECT_TRUE(fragen.empty());
    // The LogCheck menu entry during a step: refused (the reconciliation stays) and the step stops.
    bool blieb = false;
    engine.beiPass = [&](Byte d, Integer n) {
        zuletzt = n;
        if (d == 1 && n == 150) {
            Menue(u"LogCheck");
            blieb = oKVModulAbgleichFkt->IstAktiv();
        }
        return false;
    };
    f->btnAktualisierenStartKv7->Click();
    EXPECT_EQ(engine.aufrufe, 2);
    EXPECT_TRUE(blieb);
    EXPECT_EQ(zuletzt, 151);
    EXPECT_FALSE(oKVModulLCFkt->Uebersicht() && oKVModulLCFkt->Uebersicht()->GetAktiv());

    // Idle, Esc asks before leaving; no keeps the window.
    Word k = VK_ESCAPE;
    haupt->FormKeyDown(haupt, k, {});
    EXPECT_EQ(fragen, std::vector<std::string>{U(Uebersetze(u"Datenaktualisierung verlassen?"))});
    EXPECT_TRUE(oKVModulAbgleichFkt->IstAktiv());
    // Parked (preloads on), the window leaves Escape to the next module.
    ASSERT_TRUE(haupt->hideall_(true, false));
    Warte(50);
    ASSERT_NE(oKVModulAbgleichFkt->AktualisierenCtrl, nullptr);
    EXPECT_FALSE(oKVModulAbgleichFkt->IstAktiv());
    Word k2 = VK_ESCAPE;
    oKVModulAbgleichFkt->DoFormKeyDownHaupttab(haupt, k2, {});
    EXPECT_EQ(k2, VK_ESCAPE);
    EXPECT_EQ(fragen.size(), 1u);
}

TEST_F(AbgleichWeg, TheRenumberLinkAsksFirstAndTheNextStartReconcilesAgain) {
    QSOs(20);
    TAktualisierenForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    Warte(100);
    const std::string frage = U(Uebersetze(u"Achtung! Bitte führen Sie vor einer Neunummerierung der QSOs eine "
                                           u"Datensicherung Ihres Zuvuzeves durch. Abbrechen?"));
    ja = true;  // yes: stop
    f->LinkNeuNummerierung();
    EXPECT_EQ(fragen, std::vector<std::string>{frage});
    EXPECT_EQ(engine.numm, 0);
    ja = false;
    f->LinkNeuNummerierung();
    EXPECT_EQ(engine.numm, 1);
    EXPECT_EQ(engine.aufrufe, 0);
    EXPECT_TRUE(engine.hintergrundGestoppt);
    EXPECT_EQ(U(f->lSchalterkv7->Caption()), U(Uebersetze(u"Nummerierung beendet")));
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], U(Uebersetze(u"Datenabgleich")) + "|" + U(Uebersetze(u"Die Datenabgleichfunktion ist beendet.")));
    // The switches are back on the reconciliation with its options enabled.
    EXPECT_TRUE(f->eAktualisierenAbgleich->Checked());
    EXPECT_TRUE(f->eName->Enabled());
    fragen.clear();
    f->btnAktualisierenStartKv7->Click();
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(engine.aufrufe, 1);
    EXPECT_EQ(engine.numm, 1);
}

TEST_F(AbgleichWeg, TheUndoLinkRestartsItsBarEveryThousandAndRebuilds) {
    QSOs(30);
    TAktualisierenForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    Warte(100);
    engine.rueckGesamt = 5678;
    Integer balken = -1;
    std::string text;
    engine.beiRueck = [&](Integer i) {
        if (i == 1230) {
            balken = f->eFortschritt->Position();
            text = U(f->eFortschrittlabel->Caption());
        }
    };
    f->LinkRueckgaengig();
    EXPECT_EQ(engine.rueck, 1);
    EXPECT_TRUE(engine.hintergrundGestoppt);
    EXPECT_EQ(balken, 230);
    EXPECT_EQ(text, U(Uebersetze(u"Rücknahme der Änderung")) + ": " + Punkt(1230) + "/" + Punkt(5678));
    EXPECT_EQ(U(f->lSchalterkv7->Caption()), U(Uebersetze(u"Rücknahme beendet")));
    EXPECT_EQ(U(Trim(f->Zaehler[0]->Caption())), "2");  // rebuilt
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_TRUE(f->eAktualisierenAbgleich->Checked());
}

TEST_F(AbgleichWeg, ThePanelsOptionReachesTheWindowOnlyWithItsSaveAndTheLogCheckRewritesTheCurrentLogbook) {
    QSOs(10);
    haupt->SetBounds(0, 0, 1600, 900);
    TAktualisierenForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    Warte(600);
    ASSERT_NE(f->AbgleichControlRechtsCtrl, nullptr);
    TAbgleichControlRechtsCtrl& p = *f->AbgleichControlRechtsCtrl;
    ASSERT_NE(p.Rechts(), nullptr);
    ASSERT_GT(p.IDRec.ID_Checklistbox_Zusatz, 0);
    if (!p.Rechts()->IsOpen()) p.Rechts()->ManuellEinAus(true);
    Warte(100);
    Bild(haupt, u"abgleich_rechts");
    // Ticked in the panel: the window's box keeps its value until the panel is saved.
    p.RechtsRec.prefixloc_b = true;
    f->btnAktualisierenStartKv7->Click();
    EXPECT_FALSE(engine.letzte.ePrefixLoc_checked);
    p.SpeichereRechts(true);
    EXPECT_TRUE(f->ePrefixLoc->Checked());
    EXPECT_TRUE(Setups().getWeitere()->Abgleich.aktal_prefixloc);

    // "Log-Überprüfung" works on the current logbook behind its progress window.
    TdbProject zweites(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(zweites, u"Zweites"));
    ASSERT_TRUE(Projecte().setAktProject(zweites.autore(), true));
    TQSOKorrekturDienste alt = QSOKorrekturDienste(), mit = alt;
    String caption;
    mit.FortschrittStart = [&](const String& c, Integer max) {
        caption = c;
        if (alt.FortschrittStart) alt.FortschrittStart(c, max);
    };
    SetQSOKorrekturDienste(mit);
    TAbgleichControlRechtsCtrl::LogUeberpruefung();
    SetQSOKorrekturDienste(alt);
    EXPECT_EQ(U(caption), U(Uebersetze(u"Überprüfe Zuvuzev")) + " Zweites ...");
}

// With an older colour scheme there is no side panel: renumbering and undo are the window's own
// boxes, which stay as ticked, and without preloads a hide frees the window.
class AbgleichWegAelter : public AbgleichWeg {
protected:
    bool NeuesLayout() const override { return false; }
};

TEST_F(AbgleichWegAelter, TheWindowsOwnBoxesUndoAndAHideFreesTheWindow) {
    QSOs(20);
    TAktualisierenForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    Warte(100);
    EXPECT_EQ(f->AbgleichControlRechtsCtrl, nullptr);
    EXPECT_TRUE(f->erueck->Visible());
    EXPECT_TRUE(f->eNummerierung->Visible());
    f->erueck->SetChecked(true);
    EXPECT_FALSE(f->eAktualisierenAbgleich->Checked());
    EXPECT_FALSE(f->eName->Enabled());
    f->btnAktualisierenStartKv7->Click();
    EXPECT_EQ(engine.rueck, 1);
    EXPECT_EQ(engine.aufrufe, 0);
    EXPECT_TRUE(f->erueck->Checked());  // the next start undoes again
    ASSERT_FALSE(KV7Fkt(eKV7FktPreload));
    EXPECT_EQ(oKVModulAbgleichFkt->HideHaupttab(), eModulHideVersteckt);
    EXPECT_EQ(oKVModulAbgleichFkt->AktualisierenCtrl, nullptr);
}

// The square graphic on a real image: sizes, rows, single pixels and the cases that draw nothing.
TEST_F(AbgleichWeg, TheGraphicCountsItsRowsAndDrawsSinglePixels) {
    TForm form(nullptr);
    TImage* img = new TImage(&form);
    img->SetParent(&form);
    img->SetBounds(0, 0, 573, 100);
    TDefragGrafik g;
    g.nextQuader(clRed);  // no bitmap yet: nothing
    EXPECT_EQ(g.fortschritt_ax, 0);
    // The smallest square above the largest: the squares keep their size and the bitmap grows.
    g.InitAnzeige(img, 10, 11, 1000, TColor(0xDDDDDD), clRed);
    EXPECT_EQ(g.anzwidth, 10);
    EXPECT_EQ(img->Height(), 180);  // 57 a row, 18 rows
    for (int i = 0; i < 57; ++i) g.nextQuader(clNavy);
    EXPECT_EQ(g.fortschritt_ax2, 0);
    EXPECT_EQ(g.fortschritt_ay2, 10);  // the marker waits at the next row
    g.nextQuader(clNavy);
    EXPECT_EQ(g.fortschritt_ay, 10);
    TCanvas& c = img->Picture().Bitmap().Canvas();
    EXPECT_EQ(c.Pixels(5, 5), clNavy);
    EXPECT_EQ(c.Pixels(5, 9), TColor(0xDDDDDD));  // the row line stays free
    EXPECT_EQ(c.Pixels(15, 15), clYellow);
    img->SetAlign(alNone);
    img->SetBounds(0, 0, 10, 10);
    g.InitAnzeige(img, 10, 6, 101, clBlack, clRed);  // more than W × H: no change
    EXPECT_EQ(g.anzwidth, 10);
    EXPECT_EQ(img->Picture().Bitmap().Height(), 180);
    // Squares of width 1 and the marker are single pixels.
    TDefragGrafik e;
    TImage* klein = new TImage(&form);
    klein->SetParent(&form);
    klein->SetBounds(0, 0, 4, 4);
    e.InitAnzeige(klein, 1, 1, 16, clWhite, clRed);
    ASSERT_EQ(e.anzwidth, 1);
    e.nextQuader(clNavy);
    TCanvas& k = klein->Picture().Bitmap().Canvas();
    EXPECT_EQ(k.Pixels(0, 0), clNavy);
    EXPECT_EQ(k.Pixels(1, 0), clYellow);
    EXPECT_NE(k.Pixels(2, 0), clYellow);
}

}  // namespace
