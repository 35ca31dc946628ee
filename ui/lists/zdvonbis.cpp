/*
 * Walks the records of a list one at a time for output: Erste positions, Check tests the current
 * record and builds its row, Naechste moves on. A skipped record has already been left behind by
 * CheckNaechste, so the caller uses Naechste only after the answer 0 and calls Check again after a
 * 1. Erste must come first, since it chooses the key order in GKN that Check compares in. When the
 * list has marks, Erste and Naechste follow those instead of a table's key.
 */
#include "ui/lists/zdvonbis.h"

#include "ui/browser/qkbrow_ausgabe.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"

namespace {
// s padded with blanks or cut to n characters.
String AufLaenge(const String& s, Integer n) {
    // With n = 6 "DL3" gets three blanks and "DL3ABCDE" is cut to "DL3ABC"; n of 0 or less gives
    // an empty text.
    String t = s;
    t.resize(static_cast<size_t>(std::max<Integer>(n, 0)), u' ');
    return t;
}
// Without oStrings a prefix reads as empty and so counts as not set.
String KeyText(const TKeyStr& k) { return oStrings ? oStrings->KeyStr2Str(k) : String(); }
}  // namespace

TZDVonBisAlle::TZDVonBisAlle(TqkBrow* Liste_, TdbProject* dbProject_, TdbBase* dbObject_, const String& header)
    : Liste(Liste_), dbObject(dbObject_), dbProject(dbProject_) {
    browheader = header;
    if (Liste) {
        ausgabe_ = std::make_unique<TqkBrowListenausgabe>(*Liste);
        brow = ausgabe_.get();
    }
    MitSelect = Liste && Liste->internselect_markiert();
    // The saved selection, when its table can be reached.
    if (oDatSelect) {
        dbSelect = std::make_unique<TdbSelect>(eSelect, eTreiberSQLite);
        // After this a dbSelect that is not null stands for a selection table that could be
        // opened.
        if (!dbSelect->getDB()) dbSelect.reset();
    }
}

TZDVonBisAlle::~TZDVonBisAlle() {
    if (Liste) Liste->UpdateBrowserScreen();
    dbSelect.reset();
    dbQSO.reset();
}

String TZDVonBisAlle::GetS(Integer) { return {}; }
Integer TZDVonBisAlle::GetL(Integer) { return 0; }
Integer TZDVonBisAlle::GetD(Integer) { return 0; }

TdbBase* TZDVonBisAlle::Tabelle() const { return PVBConst != 0 ? static_cast<TdbBase*>(dbQSO.get()) : dbObject; }

// GetS, GetL, GetD and LbGet read these two tables, not the list's own dbFeld, so both are brought
// to the record the mark walk has reached.
void TZDVonBisAlle::LadeMarkierten() {
    if (!Liste || !Liste->dbFeld) return;
    const Integer ref = Liste->dbFeld->getWorkRefNr();
    if (dbObject) dbObject->reloadRef(ref);
    if (dbQSO) dbQSO->reloadRef(ref);
}

bool TZDVonBisAlle::Erste() {
    // Made before the branch for marks, because LadeMarkierten loads the marked record into it as
    // well.
    if (PVBConst != 0 && dbProject)
        dbQSO = std::make_unique<TdbQSO>(&dbProject->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    if (!Liste) return false;
    if (Liste->internselect_markiert()) {
        const bool r = Liste->internselect_erste();
        if (r && Liste->internselect_getDBFeld()) LadeMarkierten();
        return r;
    }
    GKN = Liste->GetCurrentKeyNr();
    // A QSO number range in the list's order of key 19 walks in key 1.
    if (GKN == 19 && PVBConst == 59) GKN = 1;
    TdbBase* t = Tabelle();
    if (!t) return false;
    const bool ok = t->Erste(GKN, eDBLimitAll, PVBConst != 0 ? sqlzusatz : String());
    // An empty table ends here, and without VonSprung the walk starts at the first record and
    // leaves the lower bound to Check.
    if (!ok || !VonSprung) return ok;

    const String L = KeyText(LKey);
    const String S = t->sqlTrenner();
    const bool isam = t->getTreiberTyp() == eTreiberIsam;
    String start;
    switch (VBTyp) {
    case eVonBisString:
        // With neither a lower value nor a prefix the first record is already the right start.
        if (VStr.empty() && L.empty()) return ok;
        start = AufLaenge(VStr, Laenge);
        break;
    case eVonBisLong:
        if (Vlong == 0 && L.empty()) return ok;
        start = Strings().int2link(Vlong, isam);
        break;
    case eVonBisDate:
        if (VDate <= 0 && L.empty()) return ok;
        if (!L.empty() || isam)
            start = Dates().DateToSortString(VDate, isam);
        else
            start = Dates().DateToDateString(VDate, u"yyyymmdd");
        break;
    case eVonBisNone: return ok;
    }
    if (!L.empty()) start = L + S + start;
    // The search result is Erste's answer: when it finds no start, nothing is output.
    return t->SearchPrim(start, GKN, eDBLimitAll, eDBSearchCheckedAlle, String());
}

Byte TZDVonBisAlle::Check(RowRec& RR) {
    bool invb = true;
    bool abbruch = false;
    if (!MitSelect) {
        TdbBase* t = dbObject ? dbObject : dbQSO.get();
        const String key = t ? t->getCurrentKeyStr(static_cast<Byte>(GKN)) : String();
        const String H = KeyText(HKey);
        // With HKey "DL2" the key "DL25ABC" is cut to "DL2" and stays, while "DL30ABC" gives "DL3"
        // and stops the walk, as later keys are higher still.
        if (!H.empty() && key.substr(0, H.size()) > H) return 3;
        if (key < KeyText(LKey)) invb = false;
        const Integer ref = dbObject ? dbObject->getWorkRefNr() : 0;
        auto unter = [&] { invb = false; };
        // Stopping is right only where the key order follows the tested value: for 100 to 150 in
        // steps of 10 the walk then ends at 160 after 16 checks instead of 40.
        auto ueber = [&] {
            invb = false;
            if (BisAbbruch) abbruch = true;
        };
        switch (VBTyp) {
        case eVonBisString: {
            // Both sides are trimmed, so blanks from padded fields or from the input do not count.
            const String v = Trim(PVBConst != 0 && dbQSO ? dbQSO->LbGet(PVBConst) : GetS(ref));
            if (!VStr.empty() && v < Trim(VStr)) unter();
            if (!BStr.empty() && v > Trim(BStr)) ueber();
            break;
        }
        case eVonBisLong: {
            const Integer v = PVBConst != 0 && dbQSO ? dbQSO->getAutore() : GetL(ref);
            if (Vlong != 0 && v < Vlong) unter();
            if (BLong != 0 && v > BLong) ueber();
            break;
        }
        case eVonBisDate: {
            // A date text that is no date reads as -1: below every lower bound, within every upper one.
            const Integer v = PVBConst != 0 && dbQSO ? Dates().DateStringToDate(dbQSO->LbGet(PVBConst), u"yyyy-mm-dd") : GetD(ref);
            if (VDate > 0 && v < VDate) unter();
            if (BDate > 0 && v > BDate) ueber();
            break;
        }
        case eVonBisNone: break;
        }
    }
    // The reference and the row are taken before CheckNaechste, which may move the table on to the
    // next record.
    RR = RowRec{};
    if (PVBConst != 0 && dbQSO)
        RR.Ref = dbQSO->getWorkRefNr();
    else if (dbObject)
        RR.Ref = dbObject->getWorkRefNr();
    else if (Liste && Liste->dbFeld)
        RR.Ref = Liste->dbFeld->getWorkRefNr();
    if (Liste && Liste->BrowStringGridCtrl) Liste->BrowStringGridCtrl->BuildRow(RR);
    return CheckNaechste(invb, abbruch, RR.Ref);
}

Byte TZDVonBisAlle::CheckNaechste(bool invb, bool abbruch, Integer aref) {
    auto weiter = [&]() -> Byte {
        if (abbruch) return 3;
        return Naechste() ? 1 : 2;
    };
    if (!MitSelect) return invb ? 0 : weiter();
    if (dbSelect && dbSelect->UsedRecs() > 0) {
        if (!selectfrage) {
            // With marks on 60, 70 and 80 and a saved selection of 60 and 80, Yes outputs 60 and
            // 80, No all three.
            if (!Messages().qkJaNeinFrage(Uebersetze(u"Frage"), u"", Uebersetze(u"Nur markierte Datensätze darstellen?"), true))
                MitSelect = false;
            selectfrage = true;
        }
        if (MitSelect && !dbSelect->FindeRef(aref)) return weiter();
    }
    // With the selection table open, what was not skipped above passes; otherwise the list's own
    // marks decide.
    if (dbSelect) return 0;
    return Liste && Liste->internselect_istmarkiert_FindRef(aref) ? 0 : weiter();
}

bool TZDVonBisAlle::Naechste() {
    if (Liste && Liste->internselect_markiert()) {
        const bool r = Liste->internselect_naechste();
        if (r && Liste->internselect_getDBFeld()) LadeMarkierten();
        return r;
    }
    TdbBase* t = Tabelle();
    return t && t->Naechste(true, true);
}
