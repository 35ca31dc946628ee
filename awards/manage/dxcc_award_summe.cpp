/*
 * Counts DXCC entities per band and per mode and shows the counts as a grid of labels, in a dialog
 * or on a panel, or sends them to the printer. Execute fixes the kind of count in aktaward,
 * ErmittleWerte fills the record, Zellen turns it into text cells and ErstelleLayout turns the
 * cells into labels. aktaward must be set before the last three run: 101 takes the award rows that
 * fit the setup, 102 all award rows, 103 the whole log and 108 the log under the setup. Project,
 * target panel and kind must have been handed over before Execute.
 */
#include "awards/manage/dxcc_award_summe.h"

#include "awards/manage/dxcc_award_dialogteile.h"
#include "awards/manage/dxcc_award_fkt.h"
#include "awards/manage/dxcc_award_matrix_rolle.h"
#include "awards/tables/dxcc_award_tabelle.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

// A date counts only when it is set and not in the future: today counts, tomorrow does not.
bool Gilt(Integer d) { return d > 0 && d <= Dates().Today(); }
// An end of 0 means that no end is set, so the entity is current. One that ends today is still
// current, one that ended yesterday is deleted.
bool IstVorbei(Integer bis) { return bis > 0 && bis < Dates().Today(); }

// One award row as the counts need it.
struct TZeile {
    String dxcc;
    Integer band = 0;  // band index, 'a' = 1
    Integer mode = 0;  // mode digit
    // These come from the three dates of the award row: its end of validity, its submission and
    // its confirmation, each judged against today.
    bool deleted = false, eingereicht = false, bestaetigt = false;
};

// The six flags of a group: current, submitted, confirmed of each half.
struct TFlags {
    // Index 0 is the current half, index 1 the deleted half.
    bool da[2]{}, ein[2]{}, best[2]{};
    // Can be called for any number of rows of one group. The flags are only ever raised, so one
    // submitted or confirmed row is enough for the whole group.
    void Setze(const TZeile& z) {
        const int h = z.deleted ? 1 : 0;
        da[h] = true;
        ein[h] = ein[h] || z.eingereicht;
        best[h] = best[h] || z.bestaetigt;
    }
    // Adds each flag as 0 or 1, so a group counts once however many rows it has. Three 20 m rows
    // of one entity, one of them confirmed, add 1 to column 0 and 1 to column 15. Columns 1 to 4
    // belong to the mode counts and are filled elsewhere.
    void Addiere(TDxccawardZFBoxRec& R, Integer zeile) const {
        for (int h = 0; h < 2; ++h) {
            R.MB[zeile][0][h] += da[h];
            R.MB[zeile][14][h] += ein[h];
            R.MB[zeile][15][h] += best[h];
        }
    }
};

// The width of a label's text in its font.
Integer TextBreite(TLabel* l) {
    // The label's own Width will not do, because FormResize stretches the titles to the client
    // width. A temporary label with the same font and parent sizes itself to the text instead. It
    // leaves the parent again before returning, so a caller looping over the parent's controls
    // finds their number unchanged.
    TLabel m(nullptr);
    m.SetParent(l->Parent());
    m.SetParentFont(false);
    m.Font().Assign(l->Font());
    m.SetAutoSize(true);
    m.SetCaption(l->Caption());
    const Integer w = m.Width();
    m.SetParent(nullptr);
    return w;
}

const char16_t* const kBandText[12] = {u" 160 m", u" 80 m", u" 40 m", u" 30 m", u" 20 m", u" 17 m",
                                       u" 15 m",  u" 12 m", u" 10 m", u"  6 m", u"  2 m", u" 70cm"};

}  // namespace

// ------------------------------------------------------------------------ the controller

void TDxccawardZFBoxCtrl::InitDirekt(TComponent* o, TdbProject* p, bool mittext, TPanel* panel, TLabel* dummy, Integer art,
                                     Integer breite, bool nurDruck) {
    aowner = o;
    nurdruck = nurDruck;
    InitMitDaten(p, mittext, panel, dummy, art, breite);
}

// Leaves aowner and nurdruck as they are; only InitDirekt sets those as well.
void TDxccawardZFBoxCtrl::InitMitDaten(TdbProject* p, bool mittext, TPanel* panel, TLabel* dummy, Integer art, Integer breite) {
    dbProject = p;
    zfmittext = mittext;
    aufpanel = panel;
    ldummy = dummy;
    ZFArt = art;
    MaxWidth = breite;
}

String TDxccawardZFBoxCtrl::Kategorietitel() const {
    // The tests are not exclusive: each later match overwrites an earlier one, so their order is
    // their priority and Mixed wins over all. With no match the previous awardname stays. The
    // general split title is held back for the five-band awards, which get their own titles below.
    String t = awardname;
    if (!dbProject) return t;
    const TDXCCAwardFkt& f = DXCCAwardFkt();
    TdbProject* p = dbProject;
    const bool fuenf = f.SetupBand5Mixed(p) || f.SetupBand5CW(p) || f.SetupBand5Phone(p);
    if (!fuenf && (p->DXCCSetupBand1() || p->DXCCSetupBand2() || p->DXCCSetupMode())) t = Uebersetze(u"Aufsplittung");
    if (f.SetupMixed160m(p)) t = u"160m / mixed Mode";
    if (f.SetupMixed80m(p)) t = u"80m / mixed Mode";
    if (f.SetupMixed40m(p)) t = u"40m / mixed Mode";
    if (f.SetupMixed10m(p)) t = u"10m / mixed Mode";
    if (f.SetupMixed6m(p)) t = u"6m / mixed Mode";
    if (f.SetupMixed2m(p)) t = u"2m / mixed Mode";
    if (f.SetupBand5Mixed(p)) t = u"5BDXCC / mixed Mode";
    if (f.SetupBand5CW(p)) t = u"5BDXCC / CW";
    if (f.SetupBand5Phone(p)) t = u"5BDXCC / Phone";
    if (f.SetupPhoneMixed(p)) t = u"mixed Band / Phone";
    if (f.SetupCWMixed(p)) t = u"mixed Band / CW";
    if (f.SetupDigitalMixed(p)) t = u"mixed Band / Digital";
    if (f.SetupModeSAT(p)) t = u"SAT";
    if (f.SetupMixedMixed(p)) t = u"Mixed";
    return t;
}

// Builds the SQL condition for the bands and modes chosen in the setup: alternatives are joined by
// OR, the two groups by AND. 160 m and 80 m with Phone give eMode '1' and either eBand 'a' or 'b'.
// A group without a choice is left out, and with neither the result is empty, which the caller
// must test before adding "and". SAT and 70 cm have no term here.
String TDxccawardZFBoxCtrl::ErstelleBandModeFilter(TdbProject* p) const {
    const TDXCCAwardFkt& f = DXCCAwardFkt();
    const bool baender[11] = {f.SetupBand160m(p), f.SetupBand80m(p), f.SetupBand40m(p), f.SetupBand30m(p),
                              f.SetupBand20m(p),  f.SetupBand17m(p), f.SetupBand15m(p), f.SetupBand12m(p),
                              f.SetupBand10m(p),  f.SetupBand6m(p),  f.SetupBand2m(p)};
    String band, mode;
    for (int i = 0; i < 11; ++i)
        if (baender[i]) band += (band.empty() ? u"" : u" OR ") + String(u"(eBand='") + Char(u'a' + i) + u"')";
    const bool modi[3] = {f.SetupModePhone(p), f.SetupModeCW(p), f.SetupModeDigital(p)};
    for (int i = 0; i < 3; ++i)
        if (modi[i]) mode += (mode.empty() ? u"" : u" OR ") + String(u"(eMode='") + Char(u'1' + i) + u"')";
    if (!band.empty()) band = u"(" + band + u")";
    if (!mode.empty()) mode = u"(" + mode + u")";
    if (!band.empty() && !mode.empty()) return u"(" + mode + u") AND (" + band + u")";
    if (!band.empty() || !mode.empty()) return u"(" + band + mode + u")";
    return String();
}

void TDxccawardZFBoxCtrl::ZaehleAwardTabelle(TDxccawardZFBoxRec& R) {
    TdbProject* p = dbProject;
    TDXCCAwardFkt& f = DXCCAwardFkt();
    // Two table objects are used so that the count made for the five-band check does not disturb
    // the position of the running walk.
    TdbDXCCAward walk(eDXCCAward, p, eTreiberSQLite), zaehl(eDXCCAward, p, eTreiberSQLite);
    bool ok = walk.Erste(1, eDBLimitAll, String());
    if (!ok) {
        leer = true;
        if (!aufpanel) Messages().qkAchtung(Uebersetze(u"DXCC-Award"), Uebersetze(u"Liste ist leer"));
        return;
    }
    leer = false;
    // Kind 102 skips every setup test below and takes each row of the award table.
    const bool alle = aktaward == 102;
    const bool sat = f.SetupModeSAT(p);
    const bool fuenf = f.SetupBand5Mixed(p) || f.SetupBand5CW(p) || f.SetupBand5Phone(p);
    const String filter = fuenf ? ErstelleBandModeFilter(p) : String();
    String fuenfFuer;
    bool fuenfJa = false;
    std::vector<TZeile> zeilen;
    for (; ok; ok = walk.Naechste(true, true)) {
        if (!alle) {
            if (!f.BandOK(walk.eBand(), p) || !f.ModeOK(walk.eMode(), p)) continue;
            if (sat && walk.eLand_().find(u":SAT:") == String::npos) continue;
            if (fuenf) {
                // The five-band check costs a query, so its result is kept until the entity
                // changes. Rows of one entity that stand together need only one query; scattered
                // rows are still judged correctly, only with more queries.
                if (walk.DXCC() != fuenfFuer) {
                    fuenfFuer = walk.DXCC();
                    Integer n = 0;
                    // Without an SQLite driver n stays 0 and the entity is left out. The bound
                    // value is removed straight after the count, so it is not left behind for
                    // later queries on this driver.
                    if (TdbTreiber* tr = zaehl.getDB(); tr && tr->SqLiteTreiber) {
                        // The entity goes in as a bound value.
                        tr->SqLiteTreiber->SetZusatzParameter(u"zfdxcc", TDBValue(fuenfFuer));
                        n = zaehl.Zaehle(u"(DXCC_=:zfdxcc)" + (filter.empty() ? String() : u" and (" + filter + u")"), u"eBand");
                        tr->SqLiteTreiber->LoescheZusatzParameter();
                    }
                    // At least five by eBand are needed; four leave out all rows of the entity.
                    fuenfJa = n > 4;
                }
                if (!fuenfJa) continue;
            }
        }
        TZeile z;
        z.dxcc = walk.DXCC();
        // The letter 'a' has code 97, so 'a' gives 1 and 'l' gives 12, the 70 cm band.
        z.band = Integer(walk.eBand()) - 96;
        z.mode = Integer(ToModi::DXAwMode2Char(walk.eMode())) - u'0';
        z.deleted = IstVorbei(walk.bis());
        z.eingereicht = Gilt(walk.eDatum());
        z.bestaetigt = Gilt(walk.bDatum());
        zeilen.push_back(std::move(z));
    }
    // Per band and mode category: once per entity, band and mode digit.
    std::set<std::tuple<String, Integer, Integer>> gezaehlt;
    // The insert comes last in the condition, so only rows within both ranges enter the set, and a
    // repeated entity, band and mode is not counted again. Two 20 m CW rows of one entity add 1.
    // Current and deleted entities both go into half 0 here.
    for (const TZeile& z : zeilen)
        if (z.band >= 1 && z.band <= 12 && z.mode >= 1 && z.mode <= 4 && gezaehlt.insert({z.dxcc, z.band, z.mode}).second)
            ++R.MB[ZFBandZeile(z.band)][z.mode][0];
    // Per band, per mode category and over everything: the flags of each group.
    std::map<std::pair<String, Integer>, TFlags> proBand, proMode;
    std::map<String, TFlags> gesamt;
    for (const TZeile& z : zeilen) {
        // The same row feeds three groupings. An entity worked in CW on 20 m and 40 m counts once
        // in each band row, but only once in the CW row and once in the Mixed row.
        proBand[{z.dxcc, z.band}].Setze(z);
        proMode[{z.dxcc, z.mode}].Setze(z);
        gesamt[z.dxcc].Setze(z);
    }
    for (const auto& [k, fl] : proBand)
        if (k.second >= 0 && k.second <= 12) fl.Addiere(R, ZFBandZeile(k.second));
    // Mode digits 1 to 4 go to rows 0 to 3 and digit 9 to row 8. Other digits get no mode row, but
    // their rows still count in the overall figures.
    for (const auto& [k, fl] : proMode)
        if (k.second >= 1 && k.second <= 4) fl.Addiere(R, k.second - 1);
        else if (k.second == 9) fl.Addiere(R, 8);
    for (const auto& [k, fl] : gesamt) fl.Addiere(R, kZFZeileMixed);
}

// Fills only column 0 and the mode columns 1 to 3 of the current half. Deleted, submitted,
// confirmed and SAT figures stay 0, so Zellen leaves their columns out. Returns false, with the
// record still at zero, when the statistics cannot count the log.
bool TDxccawardZFBoxCtrl::ZaehleLog(TdbProject* p, TDxccawardZFBoxRec& R) {
    IDXCCAwardMatrix& m = DXCCAwardMatrix();
    if (!m.ZaehleDXCC(p, String())) return false;
    auto zaehle = [&](Integer band, Integer slot) {
        Integer n = 0;
        // Sums the flags over entity numbers 1 to 500; an entity with a higher number would not be
        // counted.
        for (Integer e = 1; e <= 500; ++e) n += m.DXFlag(e, band, slot, true);
        return n;
    };
    const TDXCCAwardFkt& f = DXCCAwardFkt();
    for (Integer b = 1; b <= 11; ++b) {
        if (aktaward == 108 && !f.BandOK(Char(u'a' + b - 1), p)) continue;
        Integer(&z)[16][2] = R.MB[ZFBandZeile(b)];
        // The matrix has its own slot order: 6 is the total, 2 Phone, 1 CW and 3 Digital, so slots
        // 1 and 2 change places against the columns.
        z[0][0] = zaehle(b, 6);
        z[1][0] = zaehle(b, 2);
        z[2][0] = zaehle(b, 1);
        z[3][0] = zaehle(b, 3);
    }
    // Band 30 is used for the figures over all bands, with the same slots as above.
    R.MB[0][0][0] = zaehle(30, 2);
    R.MB[1][0][0] = zaehle(30, 1);
    R.MB[2][0][0] = zaehle(30, 3);
    R.MB[kZFZeileMixed][0][0] = zaehle(30, 6);
    return true;
}

bool TDxccawardZFBoxCtrl::ErmittleWerte(TDxccawardZFBoxRec& R) {
    // Everything below only adds to the record or fills parts of it, so it must start from zero;
    // otherwise a second run would add to the first.
    R = TDxccawardZFBoxRec{};
    if (!dbProject) return true;
    if (aktaward == 103 || aktaward == 108) return ZaehleLog(dbProject, R);
    // An empty award table is no failure: it is reported through leer, and the result stays true.
    // Only a log count can return false.
    ZaehleAwardTabelle(R);
    return true;
}

// Places the counts on a grid of text rows and columns, without pixels or fonts. Row 2 and 3 hold
// the headings, the bands start in row 4, then come the band points and the mode rows. kopf
// receives the heading that belongs to aktaward and is emptied for other values.
std::vector<TDxccawardZFZelle> TDxccawardZFBoxCtrl::Zellen(const TDxccawardZFBoxRec& R, String& kopf) const {
    switch (aktaward) {
    case 101: kopf = awardname; break;
    case 102: kopf = Uebersetze(u"Aufsplittung der Award-QSOs"); break;
    case 103: kopf = Uebersetze(u"Aufsplittung der Log-QSOs"); break;
    case 108: kopf = awardname + u" (" + Uebersetze(u"QSOs im Log") + u")"; break;
    default: kopf.clear();
    }
    auto irgendeine = [&](Integer spalte, int h) {
        for (const auto& z : R.MB)
            if (z[spalte][h] > 0) return true;
        return false;
    };
    const bool hatDel = irgendeine(0, 1), hatEin = irgendeine(14, 0), hatEinDel = irgendeine(14, 1),
               hatBest = irgendeine(15, 0), hatBestDel = irgendeine(15, 1);
    auto bandZeileDa = [&](Integer z) { return R.MB[z][0][0] > 0 || R.MB[z][0][1] > 0; };
    bool hatMode[5]{};
    // Only band rows that will be shown are considered, so a mode heading never stands above an
    // empty column.
    for (Integer k = 1; k <= 4; ++k)
        for (Integer b = 1; b <= 12; ++b)
            if (bandZeileDa(ZFBandZeile(b)) && R.MB[ZFBandZeile(b)][k][0] > 0) hatMode[k] = true;
    // The grid columns.
    Integer sDel = 13, sEin = 28, sEinDel = 32, sBest = 45, sBestDel = 49, sMode = 56;
    // The start values assume that all columns are present; each missing one pulls those to its
    // right to the left. With confirmed counts only, sBest is 45-15-4-13 = 13 and sMode is
    // 56-15-4-13-4 = 20. Phone and Digital would then stand at 20 and 26.
    if (!hatDel) sEin -= 15, sEinDel -= 15, sBest -= 15, sBestDel -= 15, sMode -= 15;
    if (!hatEin) sEinDel -= 4, sBest -= 4, sBestDel -= 4, sMode -= 4;
    if (!hatEinDel) sBest -= 13, sBestDel -= 13, sMode -= 13;
    if (!hatBest) sBestDel -= 4, sMode -= 4;
    if (!hatBestDel) sMode -= 4;
    Integer modeSpalte[5]{};
    for (Integer k = 1, s = sMode; k <= 4; ++k)
        if (hatMode[k]) modeSpalte[k] = s, s += 6;

    std::vector<TDxccawardZFZelle> r;
    // The reference points into the vector and may be invalid after the next push_back. Set all
    // properties of a cell before adding another one.
    auto zelle = [&](Integer zeile, Integer spalte, const String& t, bool fett = false) -> TDxccawardZFZelle& {
        r.push_back({zeile, spalte, t, fett});
        return r.back();
    };
    const auto& S = Strings();
    if (hatEin) zelle(2, sEin, Uebersetze(u"eingereicht"), true);
    if (hatBest) zelle(2, sBest, u"ARRL", true);
    zelle(3, 8, Uebersetze(u"Total"), true);
    if (hatDel) zelle(3, sDel - 1, Uebersetze(u"(davon deleted DXCC)"));
    if (hatEinDel) zelle(3, sEinDel - 1, Uebersetze(u"(del.DXCC)"));
    if (hatBest) zelle(3, sBest, Uebersetze(u"bestätigt"));
    const char16_t* modeNamen[5] = {nullptr, u"Phone", u"CW", u"Digital", u"SAT"};
    for (Integer k = 1; k <= 4; ++k)
        if (hatMode[k]) zelle(3, modeSpalte[k], Uebersetze(modeNamen[k]), true);
    Integer zeile = 4;
    // The counts of one row; the Mixed row keeps its deleted confirmed count to itself.
    auto zahlen = [&](Integer z, bool mixed, bool moderzeile) {
        auto& c = zelle(zeile, 8, S.Str(R.MB[z][0][0], 3));
        c.Moderzeile = moderzeile;
        if (mixed) c.Fett = c.Unterstrichen = true;
        auto neben = [&](Integer spalte, const String& t) { zelle(zeile, spalte, t).Moderzeile = moderzeile; };
        if (hatDel && R.MB[z][0][1] > 0) neben(sDel, S.Str(R.MB[z][0][1], 2));
        if (hatEin) neben(sEin, S.Str(R.MB[z][14][0], 3));
        if (hatEinDel && R.MB[z][14][1] > 0) neben(sEinDel, S.Str(R.MB[z][14][1], 2));
        if (hatBest) neben(sBest, S.Str(R.MB[z][15][0], 3));
        if (!mixed && hatBestDel && R.MB[z][15][1] > 0) neben(sBestDel, S.Str(R.MB[z][15][1], 2));
    };
    Integer punkte = 0;
    for (Integer b = 1; b <= 12; ++b) {
        const Integer z = ZFBandZeile(b);
        // Band points are the sum of the current entities over all bands, so an entity on three
        // bands gives 3 points. Deleted entities give none.
        punkte += R.MB[z][0][0];
        if (!bandZeileDa(z)) continue;
        zelle(zeile, 2, kBandText[b - 1], true);
        zahlen(z, false, false);
        for (Integer k = 1; k <= 4; ++k)
            if (hatMode[k] && R.MB[z][k][0] > 0) zelle(zeile, modeSpalte[k], S.Str(R.MB[z][k][0], 3));
        ++zeile;
    }
    auto& bp = zelle(zeile, 2, Uebersetze(u"Bandpunkte") + u":");
    bp.Unterstrichen = bp.Bandpunkte = true;
    auto& bz = zelle(zeile, 13, S.Str(punkte, 4));
    bz.Unterstrichen = bz.Bandpunkte = true;
    // Leaves one empty row between the band points and the mode rows.
    zeile += 2;
    const char16_t* zeilenNamen[5] = {u"Phone", u"CW", u"Digital", u"SAT", u"Mixed"};
    for (Integer z = 0; z <= kZFZeileMixed; ++z) {
        if (R.MB[z][0][0] <= 0 && R.MB[z][0][1] <= 0) continue;
        auto& c = zelle(zeile, 2, Uebersetze(zeilenNamen[z]), true);
        c.Moderzeile = true;
        if (z == kZFZeileMixed) c.Rot = c.Unterstrichen = true;
        zahlen(z, z == kZFZeileMixed, true);
        ++zeile;
    }
    return r;
}

// Without panelbutton the target is a statistics panel, with it the dialog. Font name, size and
// row height come from dummy. New labels are added on every call and none are removed, so a target
// that is filled again must be emptied first.
void TDxccawardZFBoxCtrl::ErstelleLayout(TWinControl* ziel, TLabel* dummy, TWinControl* panelbutton, String& kopf,
                                         const TDxccawardZFBoxRec& R) {
    if (!ziel || !dummy) return;
    if (panelbutton)
        if (auto* pb = dynamic_cast<TPanel*>(panelbutton)) pb->SetColor(Setups().getLayout()->HGColorEingFenster_gc);
    const bool mitListe = Setups().getStatistik()->DXCCAwardZFMitDXCCListe;
    const bool aufPanel = panelbutton == nullptr;
    const bool kompakt = aufPanel && mitListe;
    // Scaling goes through the form that owns dummy; without such a form the values are only
    // rounded.
    auto* skal = dynamic_cast<TqkForm*>(dummy->Owner());
    auto W = [&](double v, enumFontFaktor k) {
        return skal ? skal->Wert2ScreenX(Integer(std::lround(v)), k) : Integer(std::lround(v));
    };
    Integer h = dummy->Height();
    Integer groesse = dummy->Font().Size();
    double r = 1;
    if (aufPanel && skal) {
        // On a panel the font follows the available width, with 800 as full size: size 10 at a
        // width of 600 gives 7.5, rounded to 8. It is capped at 1.5 times the configured size and
        // never falls below 1. r carries the same change over to the row height, so from a dummy
        // size of 10 a height of 20 becomes 16.
        const Integer alt = std::max<Integer>(1, skal->Screen2WertX(groesse, true, eFontfaktorSchrift));
        Integer neu = alt;
        if (KV7Fkt(eKV7FktLayout) && MaxWidth > 0)
            neu = std::min<Integer>(Integer(std::lround(double(alt) * MaxWidth / 800)),
                                    W(1.5 * Setups().GetFontSize(), eFontfaktorSchrift));
        neu = std::max<Integer>(1, neu);
        r = double(neu) / std::max<Integer>(1, dummy->Font().Size());
        h = Integer(std::lround(h * r));
        groesse = neu;
    }
    const Integer g = kompakt ? -4 : 2, c = kompakt ? 0 : 2;
    // A row is never lower than a label of the grid's font: rows that would overlap are moved
    // apart, and on a panel the two rows kept free for the dialog's titles are left out.
    Integer zeilenhoehe = h;
    {
        TLabel mass(nullptr);
        mass.SetParent(ziel);
        mass.SetParentFont(false);
        mass.Font().SetName(dummy->Font().Name());
        mass.Font().SetSize(groesse);
        mass.SetAutoSize(true);
        mass.SetCaption(u"X");
        zeilenhoehe = std::max<Integer>(h, mass.Height());
        mass.SetParent(nullptr);
    }
    // With h = 16 and g = 2 the distance is 18; a label 20 high raises it to 20 and sets
    // ueberlappt. In the tight layout g is -4 while zeilenhoehe is at least h, so ueberlappt is
    // then always true.
    const Integer abstand = std::max<Integer>(h + g, zeilenhoehe);
    const bool ueberlappt = abstand != h + g;
    TqkForm* form = dynamic_cast<TqkForm*>(ziel) ? static_cast<TqkForm*>(ziel) : nullptr;
    for (const TDxccawardZFZelle& z : Zellen(R, kopf)) {
        auto* l = new TLabel(ziel);
        l->SetParent(ziel);
        l->SetParentFont(false);
        // Numbers get a fixed-width font so that their digits line up. Band names such as " 160 m"
        // also start with a blank, and only the search for "m" keeps them out.
        const bool zahl = !z.Text.empty() && (z.Text[0] == u' ' || (z.Text[0] >= u'0' && z.Text[0] <= u'9')) &&
                          z.Text.find(u'm') == String::npos;
        l->Font().SetName(zahl ? u"Courier New" : dummy->Font().Name());
        l->Font().SetSize(groesse);
        TFontStyles st = 0;
        if (z.Fett && !kompakt) st |= fsBold;
        if (z.Unterstrichen) st |= fsUnderline;
        if (z.Rot) {
            l->Font().SetColor(clRed);
            if (!kompakt) st |= fsBold;
        }
        l->Font().SetStyle(st);
        l->SetCaption(z.Text);
        const Integer s = (z.Moderzeile && mitListe && !z.Bandpunkte && !ueberlappt) ? -6 : 0;
        Integer top = W(20, eFontFaktorHeight) + z.Zeile * abstand + s;
        // The grid starts at row 2, because the dialog has its titles above. On a panel that space
        // is taken back: by two full rows if the rows were moved apart, otherwise by a fixed
        // scaled amount.
        if (aufPanel) top -= ueberlappt ? 2 * abstand : W(50, eFontFaktorHeight);
        if (z.Bandpunkte && aufPanel)
            top = W(20, eFontFaktorHeight) + z.Zeile * abstand - (ueberlappt ? 2 * abstand : W(50, eFontFaktorHeight)) +
                  Integer(std::lround(3 * r));
        // The amount taken back can exceed the position of the upper rows, so a label is kept from
        // starting above the target.
        top = std::max<Integer>(0, top);
        if (zahl && aufPanel) top += W(2, eFontFaktorHeight);
        // The column unit follows the row height, so the grid grows with the font. Column 8 with a
        // row height of 16 and c = 2 lies 8 * 10 = 80 pixels right of the margin.
        l->SetLeft(W(20, eFontFaktorWidth) + Integer(std::lround(z.Spalte * (zeilenhoehe / 2.0 + c))));
        l->SetTop(top);
        if (panelbutton) {
            // The button panel is only pushed down or widened, never back, so after the last cell
            // it lies below the lowest label and reaches past the rightmost one. The form's client
            // area follows it.
            panelbutton->SetTop(std::max(panelbutton->Top(), l->Top() + zeilenhoehe + W(20, eFontFaktorHeight)));
            panelbutton->SetWidth(std::max(panelbutton->Width(), l->Left() + l->Width() + W(20, eFontFaktorWidth)));
            if (form) {
                form->SetClientHeight(panelbutton->Top() + panelbutton->Height());
                form->SetClientWidth(panelbutton->Width());
            }
        }
    }
    ueberschrift = kopf;
}

void TDxccawardZFBoxCtrl::PrintListe(TStringList& TS) { DXCCAwardFkt().DruckeZusammenfassung(TS); }

Integer TDxccawardZFBoxCtrl::Execute() {
    NurUIThread("TDxccawardZFBoxCtrl.Execute");
    awardname = Kategorietitel();
    aktaward = 101;
    // On a panel or for printing nobody is asked: ZFArt decides, and a value other than 1 to 3
    // leaves 101. Otherwise the chooser decides, and it is told whether the award table has any
    // rows.
    if (aufpanel || nurdruck) {
        if (ZFArt == 1) aktaward = 108;
        else if (ZFArt == 2) aktaward = 102;
        else if (ZFArt == 3) aktaward = 103;
    } else {
        Integer n = 0;
        {
            TdbDXCCAward t(eDXCCAward, dbProject, eTreiberSQLite);
            n = t.Zaehle(String(), u"*");
        }
        TDXCCAwardZFWahlCtrl wahl;
        wahl.Init(aowner, awardname, zfmittext, n > 0);
        aktaward = wahl.Execute();
    }
    // -1 and the follow-up actions 104 to 107 need no counts. They go back to the caller, which
    // has to act on them.
    if (aktaward == -1 || (aktaward >= 104 && aktaward <= 107)) return aktaward;
    TDxccawardZFBoxRec R;
    const bool gezaehlt = ErmittleWerte(R);
    // The panel needs no form: the labels go straight onto it and the heading is left in
    // ueberschrift for the caller.
    if (aufpanel) {
        if (!gezaehlt) {
            // Without the statistics the log's counts are not there: said on the panel.
            auto* l = new TLabel(aufpanel);
            l->SetParent(aufpanel);
            l->SetCaption(Uebersetze(u"Die Statistik ist in diesem Programm noch nicht vorhanden."));
            ueberschrift = aktaward == 103 ? Uebersetze(u"Aufsplittung der Log-QSOs")
                                           : awardname + u" (" + Uebersetze(u"QSOs im Log") + u")";
            return aktaward;
        }
        ErstelleLayout(aufpanel, ldummy, nullptr, ueberschrift, R);
        return aktaward;
    }
    if (!gezaehlt) {
        ZeigeModulFehlt(Uebersetze(u"Zusammenfassung der Log-QSOs"));
        return aktaward;
    }
    Integer ergebnis = aktaward;
    try {
        auto f = std::make_unique<TDxccawardZFBoxForm>(aowner, this, aktaward, awardname);
        // form points to an object owned by f and may be used only while the dialog is alive. It
        // is cleared after the try block, so an exception does not leave it set.
        form = f.get();
        f->DatenInForm(R);
        // leer is written only when the award table is counted, so for 103 and 108 it may hold an
        // older result and must not be asked. For an empty list the message has already been shown
        // and the dialog is skipped.
        const bool leerListe = leer && (aktaward == 101 || aktaward == 102);
        if (!leerListe) {
            if (nurdruck) {
                f->Panel1->SetVisible(false);
                f->Show();
                f->Button1Click();
            } else {
                // The modal result replaces aktaward as the return value; when only printing, the
                // kind of count is returned.
                ergebnis = f->ShowModal();
            }
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDxccawardZFBoxCtrl.Execute");
    }
    form = nullptr;
    return ergebnis;
}

// ------------------------------------------------------------------------ the dialog

TDxccawardZFBoxForm::TDxccawardZFBoxForm(TComponent* o, TDxccawardZFBoxCtrl* c, Integer art, const String& name)
    : TqkForm(o, false), Ctrl(c), aktaward(art), awardname(name) {
    SetName(u"DxccawardZFBoxForm");
    SetCaption(Uebersetze(u"DXCC Award"));
    SetHelpContext(kHilfeDXCCAward);
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    SetColor(clWhite);
    Font().SetName(u"Arial");
    SetClientSize(420, 200);
    Label1 = Neu<TLabel>(this, this, u"Label1");
    Label1->SetAlignment(taCenter);
    Label1->SetParentFont(false);
    Label1->Font().SetName(u"Arial");
    Label1->Font().SetSize(12);
    Label1->Font().SetStyle(fsBold);
    Label1->SetBounds(0, 8, 420, 22);
    Label1->SetCaption(Uebersetze(u"DXCC-Award Zusammenfassung") + u" ");
    Label2 = Neu<TLabel>(this, this, u"Label2");
    Label2->SetAlignment(taCenter);
    Label2->SetBounds(0, 32, 420, 18);
    ldummy = Neu<TLabel>(this, this, u"ldummy");
    ldummy->SetVisible(false);
    ldummy->SetParentFont(false);
    ldummy->Font().SetName(u"Arial");
    ldummy->SetCaption(u"X");
    Panel1 = Neu<TqkPanel>(this, this, u"Panel1");
    Panel1->SetBounds(0, 150, 420, 50);
    Panel1->SetCaption(String());
    Button1 = Neu<TqkBitBtn>(this, Panel1, u"Button1");
    Button1->SetBounds(10, 10, 110, 30);
    Button1->SetCaption(Uebersetze(u"Drucken"));
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    OnResize = [this](TObject*) { FormResize(); };
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    // Set only after the scaling above, which could otherwise change the configured size.
    // ErstelleLayout takes font and row height for the whole grid from this hidden label.
    ldummy->Font().SetSize(Setups().GetFontSize());
    LayoutObjekt().FormKv4(this, true, true, nullptr);
}

// To be called once per form: it appends call sign and date to the existing title and adds the
// labels of the grid.
void TDxccawardZFBoxForm::DatenInForm(const TDxccawardZFBoxRec& R) {
    Label1->SetCaption(Label1->Caption() + u" " + Setups().GetGlobCall(false, false, nullptr) + u" " +
                       Dates().DateToDateString(Dates().Today(), u"yyyy-mm-dd"));
    String kopf;
    if (Ctrl) Ctrl->ErstelleLayout(this, ldummy, Panel1, kopf, R);
    Label2->SetCaption(kopf);
    // The grid alone may be narrower than the title with its call sign and date, so the window is
    // widened to fit the title text plus a margin.
    const Integer breit = TextBreite(Label1) + Wert2ScreenX(20, eFontFaktorWidth);
    if (Panel1->Width() < breit) {
        Panel1->SetWidth(breit);
        SetClientWidth(breit);
    }
    FormResize();
}

// The titles are centred within their own width, so they must span the client area. They are only
// widened here, never narrowed.
void TDxccawardZFBoxForm::FormResize() {
    for (TLabel* l : {Label1, Label2})
        if (l && l->Width() < ClientWidth()) l->SetWidth(ClientWidth());
}

// Prints what the form shows: each visible label directly on it, titles and grid alike, becomes
// one entry. Controls inside Panel1, such as the button, are not reached.
void TDxccawardZFBoxForm::Button1Click() {
    TStringList TS;
    for (Integer i = 0; i < ControlCount(); ++i) {
        auto* l = dynamic_cast<TLabel*>(Controls(i));
        if (!l || !l->Visible() || l == ldummy) continue;
        // Centred titles print where their text starts.
        Integer x = l->Left();
        // A title 420 wide at left 0 with a text of 200 is printed from 110.
        if (l->Alignment() == taCenter) x += std::max<Integer>(0, (l->Width() - TextBreite(l)) / 2);
        // Fields in order: text, left, top, font size and a 1 for bold, which stays empty
        // otherwise. The printing function depends on this order.
        TS.Add(l->Caption() + u";" + IntToStr(x) + u";" + IntToStr(l->Top()) + u";" + IntToStr(l->Font().Size()) + u";" +
               ((l->Font().Style() & fsBold) ? u"1" : u""));
    }
    if (Ctrl) Ctrl->PrintListe(TS);
}

// ------------------------------------------------------------------------ the chooser

void TDXCCAwardZFWahlCtrl::Init(TComponent* o, const String& name, bool mittext, bool da) {
    TAuswahlMitSchalternTemplateCtrl::Init(o, Uebersetze(u"DXCC-Award"), Uebersetze(u"Zusammenfassung"), kHilfeDXCCAward, 50);
    awardname = name;
    Mittext = mittext;
    qsoda = da;
}

// The numbers given to the buttons and links are what Execute gets back as aktaward: 101, 102, 103
// and 108 start a count, 104 to 107 are passed on to the caller. A new number must be handled
// there too.
void TDXCCAwardZFWahlCtrl::AddButtons() {
    if (!Form) return;
    Form->SetWidth(Form->Wert2ScreenX(600, eFontFaktorWidth));
    if (Mittext)
        Form->AddText(Uebersetze(u"Die DXCC-Award-Funktion zeigt die Verteilung der QSOs auf die verschiedenen Bänder und Modi an.") +
                      u"\r\n" +
                      Uebersetze(u"Dazu werden die QSOs automatisch oder nach manueller Auswahl in die Awardliste übernommen und anschließend gezählt.") +
                      u"\r\n" + Uebersetze(u"Im Setup kann man bestimmen, für welchen DXCC-Award die Zählung erfolgen soll.") +
                      u"\r\n\r\n" + Uebersetze(u"Zusammenfassung anzeigen:"));
    const String titel = u" \"" + awardname + u"\" ";
    Form->AddSchalter(101, bkGStart,
                      Uebersetze(u"für jene QSOs aus der Award-Liste, die den aktuell ausgewählten Award betreffen:") + titel, 80,
                      Uebersetze(u"Award ändern"), 104, !awardname.empty(), u"", u"");
    Form->AddSchalter(102, bkGStart, Uebersetze(u"für alle in die Award-Liste übernommenen QSOs"), 60,
                      Uebersetze(u"Liste aktualisieren"), 105, qsoda, u"", u"");
    Form->AddSchalter(108, bkGStart,
                      Uebersetze(u"für jene QSOs aus dem Zuvuzev, die den aktuell ausgewählten Award betreffen:") + titel, 60, u"", 0,
                      true, u"", u"");
    Form->AddSchalter(103, bkGStart, Uebersetze(u"für alle im Zuvuzev vorhandenen QSOs"), 60, u"", 0, true, u"", u"");
    // Without the explanatory text the links are missing as well, so 106 and 107 cannot be chosen
    // then; 105 is still offered beside button 102.
    if (Mittext) {
        Form->AddText(Uebersetze(u"nächste Schritte"));
        Form->AddLink(Uebersetze(u"Awardliste aktualisieren"), 105);
        Form->AddLink(Uebersetze(u"Einzelne Einträge in Awardliste bearbeiten"), 106);
        Form->AddLink(Uebersetze(u"DXAward-Funktion verlassen"), 107);
    }
}
