/*
 * Launches the log's modal dialogs and builds the search panel's info block on earlier QSOs from
 * the active logbook. The launchers for font scale, columns, favourites and search share one
 * cycle: drop the kept dialog if the setupid has changed, re-target it or make a new one, note the
 * setupid, run it with exceptions logged, and free it unless preloading is on. GetDaten classifies
 * the search term, counts the matching QSOs and loads the latest one, which then feeds the text,
 * the statistics table and the picture search. The kept dialogs and the web look-up cache live in
 * TLogFkt between calls.
 */
#include "log/list/log_fkt.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/layout/le_fontscale_dialog.h"
#include "entry/panes/suche_klein.h"
#include "entry/settings/spalten_auswahl.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/list/eulen_stattabelle_rolle.h"
#include "log/list/lc_alle_aendern_rolle.h"
#include "log/list/qso_liste.h"
#include "log/list/suchen_qso.h"
#include "platform/rtl/sysutils.h"
#include "platform/gfx/graphics.h"
#include "platform/sys/paths.h"
#include "tables/ref/band_table.h"
#include "core/settings/setup_misc.h"
#include "core/settings/setup_extern.h"
#include "platform/vcl/forms.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/rightpanel/rechts_suche_dienste.h"
#include "log/list/stat_win_alle_rolle.h"

TLogFkt* oLogFkt = nullptr;
TLogFkt& LogFkt() { return Gestartet(oLogFkt, "TLogFkt"); }

namespace {

// The number of the settings set in use. Each launcher compares it with the number noted at the
// dialog's last run to see whether the kept dialog is stale.
Integer AktSetupID() { return Setups().getSetupAllg()->setupid; }
bool Preload() { return KV7Fkt(eKV7FktPreload); }

}  // namespace

TLogFkt::TLogFkt() = default;
// Defined here and not in the header because unique_ptr needs the complete dialog classes to
// delete them, and the header only forward-declares those.
TLogFkt::~TLogFkt() { EntfernePreloads(); }

// Gives the dialog's own result; false also when Execute threw, since r then keeps its start
// value.
bool TLogFkt::ZeigeFontScaleEinstellung(Integer vonwo, TdbProject* logbuch, TqkForm* contestform) {
    // A dialog built under another setupid is dropped, not re-targeted, so the branch below makes
    // a fresh one that reads the present settings.
    if (LEFontscaleCtrl && fontsetupid_ != AktSetupID()) LEFontscaleCtrl.reset();
    if (LEFontscaleCtrl) {
        LEFontscaleCtrl->InitMitDaten(vonwo == 0, logbuch, contestform);
    } else {
        LEFontscaleCtrl = std::make_unique<TLEFontscaleCtrl>(vonwo == 0, logbuch, contestform);
        ++Erstellt;
    }
    // Noted after both branches, so a re-targeted dialog and a new one both carry the number the
    // next call compares with.
    fontsetupid_ = AktSetupID();
    bool r = false;
    try {
        r = LEFontscaleCtrl->Execute();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogFkt.ZeigeFontScaleEinstellung");
    }
    // Runs after the catch, so a dialog that failed is freed as well when preloading is off.
    if (!Preload()) LEFontscaleCtrl.reset();
    return r;
}

// Same cycle as the font scale dialog, with a setupid of its own: the dialogs are opened at
// different times, so one shared number would let a stale dialog pass as current.
void TLogFkt::ZeigeAuswahlLogSpalten(TdbProject* logbuch, enumShowLogWas was) {
    if (LogSpaltenAuswahlCtrl && spaltensetupid_ != AktSetupID()) LogSpaltenAuswahlCtrl.reset();
    if (LogSpaltenAuswahlCtrl) {
        LogSpaltenAuswahlCtrl->initMitDaten(logbuch, was);
    } else {
        LogSpaltenAuswahlCtrl = std::make_unique<TLogSpaltenAuswahlCtrl>(logbuch, was);
        ++Erstellt;
    }
    spaltensetupid_ = AktSetupID();
    try {
        LogSpaltenAuswahlCtrl->Execute();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogFkt.ZeigeAuswahlLogSpalten");
    }
    if (!Preload()) LogSpaltenAuswahlCtrl.reset();
}

void TLogFkt::ZeigeAuswahlQSOFelderFavoriten(TdbProject* logbuch, enumShowLogWas was) {
    if (QSOFelderFavoritenAuswahlCtrl && favsetupid_ != AktSetupID()) QSOFelderFavoritenAuswahlCtrl.reset();
    if (QSOFelderFavoritenAuswahlCtrl) {
        QSOFelderFavoritenAuswahlCtrl->initMitDaten(logbuch, was);
    } else {
        QSOFelderFavoritenAuswahlCtrl = std::make_unique<TQSOFelderFavoritenAuswahlCtrl>(logbuch, was);
        ++Erstellt;
    }
    favsetupid_ = AktSetupID();
    try {
        QSOFelderFavoritenAuswahlCtrl->Execute();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogFkt.ZeigeAuswahlQSOFelderFavoriten");
    }
    if (!Preload()) QSOFelderFavoritenAuswahlCtrl.reset();
}

// Chooses between the two searches. The large one works on the list controller and is kept in
// SuchenQSOCtrl; the small one gets only the inner list and is left to ZeigeSucheKlein, which does
// its own keeping and freeing.
void TLogFkt::ZeigeSuche(TDatenQSOBrowPrimCtrl* brow, TdbProject* logbuch, enumShowLogWas was) {
    if (!brow) return;
    if (was == eShowEingang || (brow->brow && !brow->brow->GetFDFilter().empty())) {
        ZeigeSucheKlein(brow->brow, logbuch, false);
        return;
    }
    // Here the setupid sits in the dialog object itself, as it does for sucheQE, so there is no
    // separate number to keep in step with the pointer.
    if (SuchenQSOCtrl && SuchenQSOCtrl->setupid != AktSetupID()) SuchenQSOCtrl.reset();
    if (SuchenQSOCtrl) {
        SuchenQSOCtrl->InitMitDaten(brow);
    } else {
        SuchenQSOCtrl = std::make_unique<TSuchenQSOCtrl>(brow);
        ++Erstellt;
    }
    SuchenQSOCtrl->setupid = AktSetupID();
    try {
        SuchenQSOCtrl->Execute();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogFkt.ZeigeSuche");
    }
    if (!Preload()) SuchenQSOCtrl.reset();
}

void TLogFkt::ZeigeSucheKlein(TqkBrow* brow, TdbProject* logbuch, bool vonContest) {
    if (sucheQE && sucheQE->SetupID != AktSetupID()) sucheQE.reset();
    if (sucheQE) {
        sucheQE->initMitDaten(brow, logbuch);
    } else {
        sucheQE = std::make_unique<TSucheQE_>(Application, brow, logbuch);
        ++Erstellt;
    }
    sucheQE->SetupID = AktSetupID();
    try {
        // Set on every run and not just at creation, because a kept window may last have been
        // opened with the other value of vonContest.
        sucheQE->qe_ = !vonContest;
        sucheQE->ShowTransparentModal(nullptr);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLogFkt.ZeigeSucheKlein");
    }
    if (!Preload()) sucheQE.reset();
}

bool TLogFkt::LCalleAendern(TCustomForm* owner, TdbProject* logbuch, TqkBrow* brow, const String& key,
                            bool nurmarkierte) {
    return LCalleAendernDienst().AlleAendern(owner, logbuch, brow, key, nurmarkierte);
}

void TLogFkt::ZeigeStatistikTabelle(TdbQSO& qso, TdbProject* logbuch, enumStatTyp& stattyp) {
    NurUIThread("TLogFkt.ZeigeStatistikTabelle");
    StatWinAlle().Zeige(&qso, logbuch, stattyp, TaktStatRec{}, false);
}

// Leaves the noted setupids as they are: they are compared only while the matching dialog exists,
// and a new dialog gets its number set again.
void TLogFkt::EntfernePreloads() {
    LEFontscaleCtrl.reset();
    LogSpaltenAuswahlCtrl.reset();
    QSOFelderFavoritenAuswahlCtrl.reset();
    SuchenQSOCtrl.reset();
    sucheQE.reset();
}

// ------------------------------------------------------------------------------------------------
// search term info

namespace {

// One recognised kind of search term: the QSO field and operator for the matcher, the untranslated
// heading word, the link text for the log and the term to compare with.
struct TArt {
    Integer feld = 0;
    enumMatchOperator op = eMatchGleich;
    String wort, link, term;
};

// Trimmed, so that a field holding only blanks counts as empty in the tests of LetztesQSO.
String Feld(TdbQSO& q, Integer n) { return Trim(q.LbGet(n)); }

// The block appended to the count line: it opens with an empty line, then gives the fields of the
// QSO in three rows. An empty field 12 or 13 is shown as "-" and not left out.
String LetztesQSO(TdbQSO& q) {
    String s = u"\r\n\r\n" + Uebersetze(u"letztes QSO") + u": ";
    s += u"\r\n" + Feld(q, 1) + u"  " + Feld(q, 28) + u"  " + Feld(q, 17) + u"  " + Feld(q, 16);
    const String r = Feld(q, 12), g = Feld(q, 13);
    s += r.empty() ? String(u"  QSL rcvd: -") : u"  QSL rcvd: " + r;
    s += g.empty() ? String(u"  QSL send: -") : u"  QSL sent: " + g;
    s += u"\r\n" + Feld(q, 19) + u"  " + Feld(q, 20) + u"  " + Feld(q, 6) + u"  " + Feld(q, 3);
    return s;
}

}  // namespace

// Example: " ab1c/p " is trimmed and raised to "AB1C/P", becomes "AB1C_P" and ends as "AB1C". A
// call of "/p" alone ends empty, which SucheBild treats as no call.
String TLogFkt::SichererDateiname(const String& call) {
    String r;
    for (Char c : AnsiUpperCase(Trim(call))) {
        // Must come before the filter in the next line, which would drop the slash and turn
        // "AB1C/P" into "AB1CP".
        if (c == u'/') c = u'_';
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-') r += c;
    }
    // The size test comes first because size() is unsigned: for a shorter string size() - 2 would
    // wrap round to a huge position and compare would throw.
    if (r.size() >= 2 && r.compare(r.size() - 2, 2, u"_P") == 0) r.resize(r.size() - 2);
    return r;
}

namespace {

// An empty folder stays empty; adding the slash would turn "not set" into the root folder.
String MitTrenner(const String& d) { return d.empty() || d.back() == u'/' ? d : d + u'/'; }

// The first file of folder d matching the mask (without regard to case); empty when none.
String ErsteDatei(const String& d, const String& maske) {
    // Without this an unset folder would let the bare mask search the current directory.
    if (d.empty()) return String();
    TSearchRec f;
    String r;
    if (FindFirst(MitTrenner(d) + maske, faAnyFile, f) == 0) r = MitTrenner(d) + f.Name;
    FindClose(f);
    return r;
}

// Tests one full name. What comes back is the path ResolveFileCase delivers, not the one put
// together here, so the caller opens the file under its resolved spelling. Empty when the folder
// is unset or the file does not exist.
String Existiert(const String& d, const String& name) {
    if (d.empty()) return String();
    const String p = kv::sys::ResolveFileCase(MitTrenner(d) + name);
    return !p.empty() && FileExists(p) ? p : String();
}

// Keeps the digits only, so a time such as "14:35" becomes "1435" for the file name.
String Ziffern(const String& s) {
    String r;
    for (Char c : s)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

}  // namespace

// Goes from the most exact hit to the loosest and stops at the first: dated eQSL cards, operator
// pictures, QSL pictures, undated eQSL cards, then the Orbelle names if switched on. Outside the
// dated step, the base call is tried after the full call. Without letzt the term serves as the
// call and the dated step finds nothing.
String TLogFkt::SucheBild(const String& term, TdbQSO* letzt, TdbProject* p) {
    const String call = SichererDateiname(letzt ? Trim(letzt->LbGet(2)) : term);
    const String basis = SichererDateiname(Prefix().CallAusCall(letzt ? Trim(letzt->LbGet(2)) : term));
    // Without a call the masks below would shrink to "-*" or "_*" and pick up unrelated files.
    if (call.empty()) return String();
    const ToSetupDirs& dirs = *Setups().getDirs();
    const String ordner = p ? Trim(p->eqslordner()) : String();
    // The eQSL folder, narrowed to the logbook's own subfolder when the project names one. Both
    // cases end in a slash, because the two subfolders in the next line are appended directly.
    const String E = ordner.empty() ? MitTrenner(dirs.DirEQSLKarten) : MitTrenner(MitTrenner(dirs.DirEQSLKarten) + ordner);
    const String eqsl[3] = {E, E + u"Eingang/", E + u"Ablage/"};
    String D, T, B, M;
    if (letzt) {
        const Integer tag = Dates().DateStringToDate(Trim(letzt->LbGet(1)), u"yyyy-mm-dd");
        // Only a usable day fills D. Otherwise it stays empty and the length test in datiert skips
        // the dated search altogether.
        if (tag > 0 && tag != Integer(0xFFFFFFFF)) D = Dates().DateToDateString(tag, u"yyyymmdd");
        // Hours and minutes only: "14:35:20" gives "1435". A shorter time stays shorter, since
        // substr takes what is there.
        T = Ziffern(letzt->LbGet(28)).substr(0, 4);
        B = AnsiUpperCase(Baender().Freq2BandName(letzt->LbGet(18), eBandnameOhneLZ));
        M = AnsiUpperCase(Trim(letzt->LbGet(16)));
    }
    // Looks for a card of exactly this QSO, then one with the same day, band and mode at any time,
    // then any card of that day. With a time of 14:35 the exact name is call, "-", day, "1435",
    // "-", band, "-", mode and extension.
    auto datiert = [&](const String& d, const String& name, const String& ext) -> String {
        if (!letzt || D.size() != 8) return String();
        // Fetched first but returned last: it is the weakest of the three hits and counts only
        // when the two closer names fail.
        String r = ErsteDatei(d, name + u"-" + D + u"*" + ext);
        if (const String genau = Existiert(d, name + u"-" + D + T + u"-" + B + u"-" + M + ext); !genau.empty()) return genau;
        if (const String zeit = ErsteDatei(d, name + u"-" + D + u"????" + u"-" + B + u"-" + M + ext); !zeit.empty()) return zeit;
        return r;
    };
    // Requires "-" or "_" after the name, so "AB1C" does not pick up "AB1CD.JPG" as a plain
    // "AB1C*" would. The bare name is the last try.
    auto lose = [&](const String& d, const String& name, const String& ext) -> String {
        String r = ErsteDatei(d, name + u"-*" + ext);
        if (r.empty()) r = ErsteDatei(d, name + u"_*" + ext);
        if (r.empty()) r = Existiert(d, name + ext);
        return r;
    };
    // The extension is the outer loop: a JPG in any of the three folders wins over a PNG in the
    // first.
    auto inEqsl = [&](const String& name, bool mitDatum) -> String {
        for (const char16_t* ext : {u".JPG", u".PNG"})
            for (const String& d : eqsl)
                if (String r = mitDatum ? datiert(d, name, ext) : lose(d, name, ext); !r.empty()) return r;
        return String();
    };
    auto genau = [&](const String& d, const String& name) -> String {
        for (const char16_t* ext : {u".JPG", u".PNG", u".GIF"})
            if (String r = Existiert(d, name + ext); !r.empty()) return r;
        return String();
    };
    // False when the base call equals the call or is empty, which saves a second search for the
    // same name and keeps empty names out of the masks.
    const bool anders = basis != call && !basis.empty();
    if (String r = inEqsl(call, true); !r.empty()) return r;
    if (String r = genau(dirs.DirBildertauschOP, call); !r.empty()) return r;
    if (anders)
        if (String r = genau(dirs.DirBildertauschOP, basis); !r.empty()) return r;
    if (String r = genau(dirs.DirBildertauschQSL, call); !r.empty()) return r;
    if (anders)
        if (String r = genau(dirs.DirBildertauschQSL, basis); !r.empty()) return r;
    if (String r = inEqsl(call, false); !r.empty()) return r;
    if (anders)
        if (String r = inEqsl(basis, false); !r.empty()) return r;
    // The exact names in this folder have already failed above, so what this step adds are names
    // with something after "-" or "_".
    if (Setups().getExtern()->Programme.NutzeOrbelle) {
        for (const String& n : anders ? std::vector<String>{call, basis} : std::vector<String>{call})
            for (const char16_t* ext : {u".JPG", u".PNG"})
                if (String r = lose(dirs.DirBildertauschQSL, n, ext); !r.empty()) return r;
    }
    return String();
}

// Tries the kinds in a fixed order, first match wins: locator, IOTA reference, continent, US
// state, DXCC prefix, call. The four area kinds give true even without a QSO, since "kein QSO" is
// an answer too; a DXCC prefix without QSOs goes on to the call test.
bool TLogFkt::GetDaten(TCustomForm* form, const String& wort, TBitmap* bild, TEuleDaten& d) {
    NurUIThread("TLogFkt.GetDaten");
    TdbProject* p = Projecte().getAktProject();
    const String term = Trim(wort);
    if (!p || term.empty()) return false;
    String norm;
    TArt a;
    Integer kind = 0;
    const Byte loc = Strings().strTest(eStrLoc, term, norm);
    if (loc == 2 || loc == 4) {
        kind = 1;
        // Begins-with, so the four characters "JO62" also count QSOs logged as "JO62QM". The link
        // word follows the length of the term.
        a = {6, eMatchBeginntMit, u"Locator", (term.size() == 4 ? u"Loc4 " : u"Loc6 ") + term, term};
    } else if (Strings().strTest(eStrIOTA, term, norm) == 2) {
        // The reference as the logbook stores it ("NA-001"), as the matcher writes it.
        kind = 2;
        norm = ToMatchQSO().NormalisiereBedingungen(AnsiUpperCase(term), 10);
        a = {10, eMatchGleich, u"IOTA", u"IOTA " + norm, norm};
    } else if (Strings().strTest(estrKontinent, term, norm) == 2) {
        kind = 3;
        a = {5, eMatchGleich, u"Kontinent", u"Kontinent " + norm, norm};
    } else if (Strings().strTest(eStrUSStaat, term, norm) == 2) {
        kind = 4;
        a = {8, eMatchGleich, u"US-State", Uebersetze(u"US-Staat") + u" " + norm, norm};
    }
    // Fills text with the count line and n with the count; letzt is set only when a QSO was really
    // read. It leaves letzt untouched otherwise, so callers must pass it empty.
    auto abfrage = [&](const TArt& x, String& text, String& karteLoc, Integer& n, std::unique_ptr<TdbQSO>& letzt) {
        auto q = std::make_unique<TdbQSO>(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // The term reaches the count only through the QSO matcher's condition.
        const String bed = ToMatchQSO().ErstelleSQL(x.feld, x.op, x.term, &p->QSOSicht(), false, eStrNoTest);
        // When the matcher yields no condition, the count is 0 and no query is run; a bare "()" is
        // not valid SQL.
        n = bed.empty() ? 0 : q->Zaehle(u"(" + bed + u")", u"*");
        if (n >= 2)
            text = IntToStr(n) + u" " + Uebersetze(u"QSOs");
        else if (n == 1)
            text = u"1 " + Uebersetze(u"QSO");
        else
            text = Uebersetze(u"kein QSO");
        text += u" " + Uebersetze(u"im Log") + u" \"" + p->Name() + u"\"";
        if (n > 0 && q->Erste(eKDatumESC, eDBLimit1, u"(" + bed + u")")) {
            text += LetztesQSO(*q);
            karteLoc = Feld(*q, 6);
            // Handed over to the caller because the record is needed after this query, by the
            // statistics table and by SucheBild.
            letzt = std::move(q);
        }
    };
    String text, karteLoc;
    Integer n = 0;
    std::unique_ptr<TdbQSO> letzt;
    // The area's worked/confirmed table: the kind recognised, with the term as its contact once a
    // QSO of it was found.
    auto tabelle = [&](enumStatTyp typ) {
        // Must run after abfrage, as it reads letzt: without a QSO the record stays at its
        // defaults and the table appears without a contact.
        if (!d.stattabelle) return;
        TaktStatRec r;
        if (letzt) {
            r.statname = a.term;
            r.projectFest = p;
            r.stattyp = typ;
            if (typ == stCall) r.lecall = a.term;
        }
        EulenStatTabelle().Zeige(d.stattabelle, r, typ, p);
    };
    if (kind != 0) {
        abfrage(a, text, karteLoc, n, letzt);
        // Indexed by kind, so the order must match the numbers given above (1 locator to 4 US
        // state). Entry 0 is only a filler, since kind is not 0 here. A four-character locator
        // bypasses the table and uses stLoc4.
        static constexpr enumStatTyp kArten[] = {stNone, stLoc6, stIOTA, stCont, stState};
        tabelle(kind == 1 && a.term.size() == 4 ? stLoc4 : kArten[kind]);
        d.Ueberschrift = Uebersetze(a.wort) + u" " + a.term;
        // The reference's or the state's name from its table.
        if (kind == 2) {
            TdbIOTA t(eIOTAStd, eTreiberSQLite, eDBFlushNein);
            if (t.FindeNr(a.term)) d.Ueberschrift += u" " + Trim(t.Name());
        } else if (kind == 4) {
            TdbUSStateCounty t(eUSState, eTreiberSQLite);
            if (t.FindeState(a.term)) d.Ueberschrift += u" " + Trim(t.Name());
        }
        d.Text = text;
        // The log link is offered only when it would lead to at least one QSO.
        if (n > 0) {
            d.log = true;
            d.LinkLog = a.link;
        }
        return true;
    }
    // A DXCC prefix the prefix table knows; else the term is taken as a call.
    if (Prefix().strTest(eStrDXCC3, term, norm, false) == 1) {
        a = {3, eMatchGleich, u"DXCC", u"DXCC " + norm, norm};
        abfrage(a, text, karteLoc, n, letzt);
        tabelle(stDXCC);
        if (n > 0) {
            TdbPrefix pr(ePrefix);
            // 0 means found. If the prefix has no country record, control drops out of the block
            // and the term is tried as a call.
            if (pr.FindeDXCC(norm, false) == 0) {
                d.Ueberschrift = Uebersetze(a.wort) + u" " + a.term + u" " + Trim(pr.GetRecPrefix().Country);
                d.Text = text;
                d.log = true;
                d.LinkLog = a.link;
                return true;
            }
        }
        text.clear();
        karteLoc.clear();
        n = 0;
        // Essential before the call query: a QSO left over from the DXCC try would make SucheBild
        // look for that QSO's call instead of the term.
        letzt.reset();
    }
    if (Strings().strTest(eStrCall, term, norm) == 0) return false;
    a = {2, eMatchGleich, u"Call", u"Call " + term, term};
    abfrage(a, text, karteLoc, n, letzt);
    // From here on r means "something to show"; the picture and the web answer below may still
    // change it.
    bool r = n > 0;
    d.Ueberschrift = Uebersetze(a.wort) + u" " + a.term;
    d.Text = text;
    if (n > 0) {
        d.log = true;
        d.LinkLog = a.link;
        tabelle(stCall);
    }
    // The picture of the call.
    if (const String bilddatei = SucheBild(term, letzt.get(), p); !bilddatei.empty() && bild) {
        try {
            bild->LoadFromFile(bilddatei);
            d.bild = true;
            d.LinkBilder = u"Call " + term;
            r = true;
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TLogFkt.SucheBild");
        }
    }
    // The web address: the cached answer for this call, else one look-up for a call that the prefix
    // table resolves (the look-up itself comes with the call-book functions).
    if (WebCallAbfrageCall != term || WebCallAbfrageVonWo.empty()) {
        TdbPrefix pr(ePrefix);
        if (pr.FindePrefixHeute(term, false, nullptr, nullptr, nullptr, 0) == 0) {
            WebCallAbfrageCall = term;
            // The source is emptied along with the answer fields: while it is empty, the next
            // request for this call takes this branch again instead of showing a blank answer.
            WebCallAbfrageVonWo.clear();
            WebCallAbfrageQTH.clear();
            WebCallAbfrageLoc.clear();
            WebCallAbfrageOwner = form;
        }
    } else {
        d.Text += u"\r\n\r\n" + WebCallAbfrageVonWo + u":" + WebCallAbfrageQTH;
        r = !WebCallAbfrageQTH.empty();
    }
    // Nothing to show leaves the card's outputs as the caller cleared them.
    if (!r) {
        // Saved across the reset because the table's control was passed in by the caller and is
        // not a result.
        TWinControl* t = d.stattabelle;
        d = TEuleDaten{};
        d.stattabelle = t;
    }
    return r;
}
