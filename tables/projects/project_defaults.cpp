/*
 * Fills a new logbook record with built-in values and creates logbooks from it. Both creation
 * functions clear the record, stamp it with a file name and program name, then run
 * InitProjectVonNull for switches, presets and columns, and setIndexe_und_Feldnummern for field
 * numbers. The stamp has to come before the field numbers, because the program name in LL decides
 * which numbering is used. The Init and set steps change the record in memory; the row is written
 * by the Add or Change around them. Screen height and own locator come through replaceable hooks.
 */
#include "tables/projects/project_defaults.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <cstring>

namespace {

// A function-local static is built on first use, so hooks can be set or read during static
// initialisation of other modules.
TProjectDefaultsHooks& Hooks() {
    static TProjectDefaultsHooks h;
    return h;
}

// A set hook wins over the real screen. Without a Screen object the result is 0, which
// InitProjectVonNull treats like a large screen.
Integer Bildschirmhoehe() {
    if (Hooks().Bildschirmhoehe) return Hooks().Bildschirmhoehe();
    return Screen ? ScreenSS().currentheight(nullptr) : 0;
}

// Gives an empty string while the settings object does not exist; the locator preset is then empty
// too.
String EigLoc() {
    if (Hooks().EigLoc) return Hooks().EigLoc();
    return oSetups ? oSetups->getEigDaten()->EigLoc : String();
}

// One built-in column. The rows below are filled by position, so the order of these members must
// not change: in the row "Call" the numbers 2, 14, 14, 14, 1, 0, 0 become Wert 2, the three
// lengths 14, Fest 1, stat 0 and intern 0.
struct TKV3Zeile {
    const char16_t* FeldName;
    const char16_t* Bemerkung;
    Byte Wert, keylen, keylenempfohlen, FeldLaenge, Fest, stat, intern;
};

// Rows 1 to 56; rows 48 to 50 in their award variant (the reserved one follows below).
const TKV3Zeile kKV3[56] = {
    {u"Call", u"Rufzeichen Gegenstation", 2, 14, 14, 14, 1, 0, 0},
    {u"Datum", u"Datum des QSO", 1, 8, 8, 10, 1, 0, 0},
    {u"UTC", u"Startzeit des QSO (UTC)", 44, 0, 8, 8, 1, 0, 0},
    {u"End", u"Endzeit des QSO (UTC)", 37, 0, 8, 8, 0, 0, 0},
    {u"Mode", u"Mode", 16, 0, 6, 6, 0, 0, 0},
    {u"Freq1", u"Frequenz 1", 18, 0, 12, 12, 1, 0, 0},
    {u"Freq2", u"Frequenz 2", 41, 0, 12, 12, 0, 0, 0},
    {u"Locator", u"Locator der Gegenstation", 6, 6, 6, 6, 1, 1, 0},
    {u"RSTs", u"RST gesendet", 30, 0, 3, 10, 0, 0, 0},
    {u"RSTr", u"RST empfangen", 31, 0, 3, 10, 0, 0, 0},
    {u"Name", u"Name des QSO-Partners", 19, 0, 5, 255, 0, 0, 0},
    {u"QTH", u"QTH des QSO-Partners", 20, 0, 5, 255, 0, 0, 0},
    {u"QSLs", u"QSL senden", 13, 0, 1, 1, 0, 0, 0},
    {u"QSLr", u"QSL empfangen", 12, 0, 1, 1, 0, 0, 0},
    {u"DXCC", u"DXCC-Prefix QSO-Partner", 3, 6, 6, 6, 0, 1, 0},
    {u"DOK", u"DOK / Gebiete 1", 7, 8, 8, 8, 1, 0, 0},
    {u"IOTA", u"IOTA-Nummer", 10, 6, 6, 6, 0, 1, 0},
    {u"WAZ", u"CQ-Zone QSO-Partner", 4, 2, 2, 2, 0, 1, 0},
    {u"ITU", u"ITU-Zone QSO-Partner", 21, 2, 2, 2, 0, 1, 0},
    {u"Kontinent", u"Kontinent QSO-Partner", 5, 2, 2, 2, 0, 1, 0},
    {u"US-State", u"US-Staat QSO-Partner", 8, 2, 2, 2, 0, 1, 0},
    {u"US-County", u"US-County QSO-Partner", 9, 10, 10, 27, 0, 1, 0},
    {u"WAE", u"WAE QSO-Partner", 11, 6, 6, 6, 0, 1, 0},
    {u"SAT", u"Satellit", 35, 6, 6, 255, 0, 0, 0},
    {u"QSLvia", u"QSL via", 36, 7, 7, 14, 0, 0, 0},
    {u"Nummer", u"Nummer des QSO", 59, 8, 8, 8, 1, 0, 0},
    {u"Remarks", u"Anmerkungen zum QSO", 29, 0, 10, 255, 0, 0, 0},
    {u"Lognotiz", u"weitere QSO-Notizen", 66, 0, 10, 255, 0, 0, 0},
    {u"RST WKD", u"RST 2.QSO-Partner (SWL)", 48, 0, 3, 10, 0, 0, 0},
    {u"WKD", u"Call 2.QSO-Partner (SWL)", 45, 14, 14, 14, 0, 0, 0},
    {u"Eig.Loc", u"eigene Locator", 42, 0, 6, 6, 0, 0, 0},
    {u"Eig.PWR", u"Eigene Power (Watt)", 32, 0, 10, 10, 0, 0, 0},
    {u"Eig.Ant", u"Eigene Antenne", 33, 0, 10, 255, 0, 0, 0},
    {u"Eig.TRX", u"Eigene Station", 34, 0, 10, 255, 0, 0, 0},
    {u"Special", u"keine Inhaltsvorgabe", 38, 6, 8, 255, 0, 1, 0},
    {u"L 1", u"keine Inhaltsvorgabe", 60, 6, 10, 255, 0, 0, 0},
    {u"L 2", u"keine Inhaltsvorgabe", 61, 6, 10, 255, 0, 0, 0},
    {u"L 3", u"keine Inhaltsvorgabe", 62, 6, 10, 255, 0, 0, 0},
    {u"L 4", u"keine Inhaltsvorgabe", 63, 6, 10, 255, 0, 0, 0},
    {u"L 5", u"keine Inhaltsvorgabe", 64, 6, 10, 255, 0, 0, 0},
    {u"L 6", u"keine Inhaltsvorgabe", 65, 6, 10, 255, 0, 0, 0},
    {u"LDK", u"LDK / Gebiete 2", 69, 6, 10, 10, 0, 0, 0},
    {u"KM", u"Entfernung", 68, 6, 6, 255, 0, 0, 0},
    {u"LCZus", u"Feld wird intern genutzt.", 46, 6, 6, 6, 1, 0, 1},
    {u"LocPref", u"Feld wird intern genutzt.", 49, 0, 0, 6, 1, 0, 1},
    {u"Selektiert", u"Feld wird intern genutzt", 47, 1, 1, 1, 1, 0, 1},
    {u"FESTDXCC", u"Feld wird intern genutzt", 22, 0, 1, 1, 1, 0, 1},
    {u"Eingreicht", u"Diplomverwaltung", 70, 8, 8, 10, 0, 0, 0},
    {u"Bestätigt", u"Diplomverwaltung", 71, 8, 8, 10, 0, 0, 0},
    {u"Gesperrt", u"Diplomverwaltung", 72, 8, 8, 10, 0, 0, 0},
    {u"L 7", u"keine Inhaltsvorgabe", 75, 6, 10, 255, 0, 0, 0},
    {u"L 8", u"keine Inhaltsvorgabe", 76, 6, 10, 255, 0, 0, 0},
    {u"L 9", u"keine Inhaltsvorgabe", 77, 6, 10, 255, 0, 0, 0},
    {u"L 10", u"keine Inhaltsvorgabe", 78, 6, 10, 255, 0, 0, 0},
    {u"Datum ESC", u"Datum des QSO", 83, 8, 8, 10, 1, 0, 0},
    {u"res", u"Erweiterung Notiz", 87, 0, 0, 0, 1, 0, 1},
};
// Stands in for rows 48 to 50 in a table that is not of type eProjectAuswertung. Its lengths and
// Wert are 0, and it is written with benutzt 0.
const TKV3Zeile kReserviert = {u"res", u"reserviert", 0, 0, 0, 0, 1, 0, 1};

// Copies one built-in row into a record field, converting both texts to ANSI. benutzt is not part
// of the row; the caller decides it.
void SchreibeZeile(TLBFeld& f, const TKV3Zeile& z, bool benutzt) {
    f.benutzt = benutzt ? 1 : 0;
    f.keylen = z.keylen;
    f.keylenempfohlen = z.keylenempfohlen;
    f.FeldName.Assign(StringToAnsi(z.FeldName));
    f.Bemerkung.Assign(StringToAnsi(z.Bemerkung));
    f.Wert = z.Wert;
    f.Fest = z.Fest;
    f.FeldLaenge = z.FeldLaenge;
    f.stat = z.stat;
    f.intern = z.intern;
}

}  // namespace

// Replaces both hooks at once. Passing an empty struct brings back the built-in sources, since an
// unset std::function tests as false.
void SetProjectDefaultsHooks(TProjectDefaultsHooks h) { Hooks() = std::move(h); }

// nr 0 writes rows 1 to 56, any other nr just that row; a null table or an nr above 56 is ignored.
// LBFelder must point to the start of the table even for a single row: nr 5 writes LBFelder[4].
void ToProjecte::InitProjectKV3(Byte nr, TLBFeld* LBFelder, enumProject eProj) const {
    if (!LBFelder || nr > 56) return;
    const Byte von = nr == 0 ? 1 : nr, bis = nr == 0 ? 56 : nr;
    for (Byte i = von; i <= bis; ++i) {
        // Row 49 is "Bestätigt" for eProjectAuswertung, but the unused "res" row for a logbook or
        // a label. The remaining rows are the same for every type.
        const bool reserviert = i >= 48 && i <= 50 && eProj != eProjectAuswertung;
        SchreibeZeile(LBFelder[i - 1], reserviert ? kReserviert : kKV3[i - 1], !reserviert);
    }
}

// The record keeps its columns in two separate blocks, while the column table is written as one
// run. The blocks are therefore joined in a local array, filled, and split again.
void TdbProject::InitProjectKV3() {
    TLBFeld* p50 = nullptr;
    TLBFeld* p10 = nullptr;
    if (IstLogbuchSchreibbar()) {
        p50 = neuRecProject().LBFelder_50;
        p10 = neuRecProject().LBFelder_10;
    } else if (Typ == eProjectAuswertung) {
        p50 = neuRecAuswertung().LBFelder_50;
        p10 = neuRecAuswertung().LBFelder_10;
    }
    // Both pointers are set together, so testing one is enough. Types without a column table in
    // their record end here unchanged.
    if (!p50) return;
    TLBFeld liste[100];
    std::memset(static_cast<void*>(liste), 0, sizeof liste);
    // The present contents are loaded first, so that entries behind row 56 go back as they were.
    // The second block starts at index 50, which makes row 51 its first entry.
    std::memcpy(static_cast<void*>(liste), p50, sizeof(TLBFelderKV3_50));
    std::memcpy(static_cast<void*>(liste + 50), p10, sizeof(TLBFelderKV3_10));
    ToProjecte hilfe;  // only its column table is used when there is no program-wide object
    // InitProjectKV3 reads no member of the object, so the temporary one gives the same rows as
    // the program-wide one.
    const ToProjecte& o = oProjecte ? *oProjecte : hilfe;
    o.InitProjectKV3(0, liste, Typ);
    std::memcpy(p50, static_cast<void*>(liste), sizeof(TLBFelderKV3_50));
    std::memcpy(p10, static_cast<void*>(liste + 50), sizeof(TLBFelderKV3_10));
}

// Applies to writable logbooks and leaves other types untouched. It saves nothing; the caller has
// to follow with Add or Change.
void TdbProject::InitProjectVonNull() {
    if (!IstLogbuchSchreibbar()) return;
    TRecProject& r = neuRecProject();
    r.Exportart = 0;
    r.stab0p6c = 0;
    r._stab1p2c = 0;
    const Integer hoehe = Bildschirmhoehe();  // 0: no screen known, counted as a large one
    // A height of 699 gives 1, while 700 gives 0. The unknown height 0 also gives 0.
    const Byte klein = hoehe > 0 && hoehe < 700 ? 1 : 0;
    for (Byte* b : {&r.stabn3c, &r.stabn6c, &r.stabn9c, &r.stabn13c, &r.stabn23c, &r.stabn2189m, &r.stabn60m, &r.stabn630m,
                    &r.stabnwae, &r.stabncq, &r.stabnstate})
        *b = 1;
    for (Byte* b : {&r.stabn33c, &r.stabn70c_, &r.stabn1p25m, &r.stabn2m, &r.stabn6m, &r.stabn10m, &r.stabn12m, &r.stabn15m,
                    &r.stabn17m, &r.stabn20m, &r.stabn30m, &r.stabn40m, &r.stabn80m, &r.stabn160m, &r.stab8m, &r.stabncw,
                    &r.stabnssb, &r.stabnfm, &r.stabnrtty, &r.stabnpsk, &r.stabnpacket, &r.stab2page, &r.stabndxcc,
                    &r.stabnDOK, &r.stabniota, &r.stabnloc})
        *b = 0;
    // These switches depend on the screen: 1 on a small one, 0 otherwise.
    for (Byte* b : {&r.stabnam, &r.stabnamtor, &r.stabnpactor, &r.stabnfax, &r.stabnatv, &r.stabnsstv, &r.stabnsonstige})
        *b = klein;
    // The stabcln switches do not mirror the stabn ones. stabclnrtty is 1 although stabnrtty is 0,
    // and stabclnam is 1 at any height although stabnam follows the screen. A change to one set
    // must not simply be copied to the other.
    for (Byte* b : {&r.stabcln3c, &r.stabcln6c, &r.stabcln9c, &r.stabcln13c, &r.stabcln23c, &r.stabcln2189m, &r.stabcln630m,
                    &r.stabcln60m, &r.stabclnam, &r.stabclnrtty, &r.stabclnamtor, &r.stabclnpactor, &r.stabclnfax,
                    &r.stabclnatv, &r.stabclnsstv, &r.stabclnsonstige})
        *b = 1;
    for (Byte* b : {&r.stabcl1p2c, &r.stabcln33c, &r.stabcln70c_, &r.stabcln1p25m, &r.stabcln2m, &r.stabcln6m,
                    &r.stabcln10m, &r.stabcln12m, &r.stabcln15m, &r.stabcln17m, &r.stabcln20m, &r.stabcln30m,
                    &r.stabcln40m, &r.stabcln80m, &r.stabcln160m, &r.stabcl8m, &r.stabclncw, &r.stabclnssb, &r.stabclnfm,
                    &r.stabclnpsk, &r.stabclnpacket, &r.stabclndxcc, &r.stabclniota})
        *b = 0;
    // Here these five follow the screen height, whereas their stabn counterparts have fixed
    // values: stabnwae is 1 and stabnDOK is 0.
    for (Byte* b : {&r.stabclnwae, &r.stabclnDOK, &r.stabclncq, &r.stabclnstate, &r.stabclnloc}) *b = klein;

    // The presets are changed in a copy and handed back whole, so the ones not named here keep
    // their values.
    TLogVorgabe lv = r.LogVorgabe;
    lv.L_.amQSL_w = ' ';
    lv.L_.amQSL_r = ' ';
    // Cuts the locator to six characters, the length of the column "Eig.Loc": "JO62QM12" becomes
    // "JO62QM". A shorter or empty locator passes unchanged.
    lv.L_.amEigLoc.Assign(StringToAnsi(EigLoc().substr(0, 6)));
    setLogVorgabe(lv);
    r.abgleichnachimport = 1;
    InitProjectKV3();
}

// Derives the index counts and field numbers from the program name in LL. It works on a copy that
// setLL stores at the end, and does nothing if the record has no LL.
void TdbProject::setIndexe_und_Feldnummern() {
    TLZuvuzev* p = getLLP();
    if (!p) return;
    TLZuvuzev ll = *p;
    const std::string_view prog = ll.Zuvuzevprogramm.view();
    // 16 is the starting value, and it stays for "KORVANE" and for unknown program names. An
    // unknown name also keeps its existing field numbers, because neither branch below matches.
    ll.QSOIndexe = ll.LBIndexe = 16;
    if (prog == "KORVANE3") ll.QSOIndexe = ll.LBIndexe = 30;
    const bool neu = prog == "KORVANE4" || prog == "KORVANE5" || prog == "KORVANE6" || prog == "KORVANE7";
    if (neu) ll.QSOIndexe = ll.LBIndexe = 35;
    // In this numbering the call comes before the date and the band has number 0. Numbers not
    // assigned here, such as UTCEndNr, keep their previous value.
    if (prog == "KORVANE") {
        ll.RufZNr = 1; ll.DatumNr = 2; ll.UTCNr = 3; ll.FreqNr = 4; ll.ModeNr = 5; ll.BandNr = 0; ll.RSTsNr = 6;
        ll.RSTrNr = 7; ll.NameNr = 8; ll.QSLviaNr = 9; ll.SATNr = 13; ll.LocatorNr = 15; ll.DOKNr = 18; ll.QTHNr = 21;
        ll.QSLrNr = 22; ll.QSLsNr = 23; ll.DXCCNr = 24; ll.CountyNr = 25; ll.StateNr = 26; ll.IOTANr = 27; ll.CQNr = 29;
        ll.ITUNr = 30; ll.KontinentNr = 31; ll.WAENr = 32;
    } else if (neu || prog == "KORVANE3") {
        ll.DatumNr = 1; ll.RufZNr = 2; ll.DXCCNr = 3; ll.CQNr = 4; ll.KontinentNr = 5; ll.LocatorNr = 6; ll.DOKNr = 7;
        ll.StateNr = 8; ll.CountyNr = 9; ll.IOTANr = 10; ll.WAENr = 11; ll.QSLrNr = 12; ll.QSLsNr = 13; ll.ModeNr = 16;
        ll.BandNr = 17; ll.FreqNr = 18; ll.NameNr = 19; ll.QTHNr = 20; ll.ITUNr = 21; ll.ExCallNr = 23; ll.DIGNr = 24;
        ll.AGCWNr = 25; ll.MFNr = 26; ll.CallRemNr = 27; ll.UTCNr = 28; ll.RemNr = 29; ll.RSTsNr = 30; ll.RSTrNr = 31;
        ll.MyPWrNr = 32; ll.MyAntNr = 33; ll.MyTRXNr = 34; ll.SATNr = 35; ll.QSLviaNr = 36; ll.UTCEndNr = 37;
        ll.SpecialNr = 38; ll.Band2Nr = 40; ll.Freq2Nr = 41; ll.EigLocNr = 42; ll.WKDNr = 45; ll.RSTWKDNr = 48;
        ll.M1Nr = 51; ll.M2Nr = 52; ll.M3Nr = 53; ll.M4Nr = 54; ll.M5Nr = 55; ll.M6Nr = 56; ll.CallNotizNr = 57;
        ll.NrNr = 59; ll.L1Nr = 60; ll.L2Nr = 61; ll.L3Nr = 62; ll.L4Nr = 63; ll.L5Nr = 64; ll.L6Nr = 65;
        ll.LogNotizNr = 66; ll.LDKNr = 69; ll.L7Nr = 75; ll.L8Nr = 76; ll.L9Nr = 77; ll.L10Nr = 78; ll.M7Nr = 79;
        ll.M8Nr = 80; ll.M9Nr = 81; ll.M10Nr = 82;
    }
    setLL(ll);
}

// ---- creating a logbook ----

namespace {
// Changes the record's LL in place. The name "KORVANE7" is what later selects 35 indexes and the
// newer field numbers.
void EigenesLogbuch(TLZuvuzev& ll, const String& datei) {
    ll.Zuvuzevprogramm.Assign("KORVANE7");
    ll.ImportDatei.Assign(StringToAnsi(datei));
    ll.DateiTyp = 9;
}

// Pads with zeros on the left and never shortens: 42 with 5 digits gives "00042", while 123456
// stays as it is.
String NullZahl(Integer n, int stellen) {
    String s = IntToStr(n);
    while (s.size() < size_t(stellen)) s.insert(s.begin(), u'0');
    return s;
}
}  // namespace

// The file name is fixed, so a single Add at the end can store the finished record. Returns false
// for other project types before anything is cleared.
bool NeuesLogAnlegen(TdbProject& p) {
    if (p.GetTyp() != eProjectProject && p.GetTyp() != eProjectProjectTemp) return false;
    p.Clear();
    EigenesLogbuch(p.neuRecProject().LL, u"LB600001.DAT");
    p.setName(Uebersetze(u"Neues Log"));
    p.InitProjectVonNull();
    p.setIndexe_und_Feldnummern();
    return p.Add(u"NeuesLogAnlegen");
}

bool LogbuchAnlegen(TdbProject& p, const String& Name) {
    if (p.GetTyp() != eProjectProject && p.GetTyp() != eProjectProjectTemp) return false;
    p.Clear();
    p.setName(Name);
    // The row must exist first, because its number is needed for the file name. The completed
    // record is then written by the Change at the end.
    if (!p.Add(u"LogbuchAnlegen")) return false;
    const Integer nr = p.autore();
    String datei = u"LB6" + NullZahl(nr, 5) + u".DAT";
    const String ordner = oDatProject ? oDatProject->Ordner(eProjectProject, eTreiberSQLite) : String();
    // Number 42 gives "LB600042.DAT" or, if that file exists, "LBKV6042.DAT". Folder and name are
    // joined directly, so the folder has to end with a separator. Without a folder the check is
    // skipped.
    if (!ordner.empty() && FileExists(ordner + datei)) datei = u"LBKV6" + NullZahl(nr, 3) + u".DAT";
    EigenesLogbuch(p.neuRecProject().LL, datei);
    p.InitProjectVonNull();
    p.setIndexe_und_Feldnummern();
    return p.Change(eDBChangeStd, u"LogbuchAnlegen");
}
