/*
 * Opens, shares and closes the database drivers of the QSO tables and moves records between them
 * and the callers. ToDatQSO keeps the shared drivers: 100 slots for each kind that many projects
 * use, one driver for each other kind. A TdbQSOBase opens its kind when it is made, asks getDB for
 * the driver at each access and closes at its end what it opened itself. Records pass through
 * `puffer`, which reload_ fills and which Add and Change write back. TdbQSO adds the project's
 * counters, the copy between tables, the choice of sort keys and a short way to change a single
 * row.
 */
#include "tables/qso/qso_tabelle.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"
#include "tables/qso/qso_korrektur.h"
#include "storage/table_family.h"

#include <algorithm>
#include <limits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

// The one layout object that all QSO table objects share. It is null before InitDatQSO and after
// DoneDatQSO, so every use of it tests for null first.
ToDatQSO* oDatQSO = nullptr;

namespace {
String zuletztKorrigiert;  // name of the logbook whose table was corrected last
// The contexts of slots freed by a complete close. A driver opened on the slot without a context
// of its own (a log list's) works with the slot's context and may outlive the close: it keeps
// that context, with the project it was opened for, until the layout object ends.
std::vector<std::unique_ptr<TQSOTabellenKontext>> alteKontexte;
}  // namespace

void InitDatQSO() {
    if (oDatQSO == nullptr) oDatQSO = new ToDatQSO();
}

// The old contexts go after the layout object, whose destructor deletes the shared drivers.
// Emptying zuletztKorrigiert lets the first logbook opened after a new InitDatQSO be corrected
// again.
void DoneDatQSO() {
    delete oDatQSO;
    oDatQSO = nullptr;
    alteKontexte.clear();
    zuletztKorrigiert.clear();
}

namespace {

// Order in which Open and Close take the kinds of a set.
constexpr enumQSO kReihenfolge[] = {eQSOLKV3, eQSOLKv3_2, eQSOLDXAW, eQSOLUndo, eQSOQSLviaKv2, eQSOLogNotiz,
                                    eQSOQKV3, eQSOQKv3_2, eQSOLA2000, eQSOQA2000, eQSODipVorauswahl, eQSODipAuswahl,
                                    eQSODipEingereicht, eQSODipBestaetigt, eQSODipGesperrt};

// The default takes in the QSO work tables, eQSOLDXAW, eQSOLUndo and eQSOQA2000, which all count
// as temporary tables.
enumTreiberTabelleGruppe gruppe(enumQSO was) {
    switch (was) {
    case eQSOLKV3: case eQSOLKv3_2: case eQSOLogNotiz: return eTreiberTabUserZuvuzev;
    case eQSODipVorauswahl: case eQSODipAuswahl: case eQSODipEingereicht: case eQSODipBestaetigt:
    case eQSODipGesperrt:
        return eTreiberTabUserDiplom2;
    case eQSOLA2000: case eQSOQSLviaKv2: return eTreiberTabUserImport;
    default: return eTreiberTabUserTempMem;
    }
}

// Must agree with the record type that the rest of the code casts the driver's buffer to for this
// kind; the default is the full 8023 bytes of TZuvuzevTs.
Integer recGroesse(enumQSO was) {
    switch (QSORecArt(was)) {
    case enumQSORecArt::eN2000: return sizeof(TZuvUzevN2000);
    case enumQSORecArt::eQSLvia: return sizeof(TQSLvia);
    case enumQSORecArt::eLogNotiz: return sizeof(TLogNotiz);
    default: return sizeof(TZuvuzevTs);
    }
}

// The folder of a kind from the folder settings (ToSetups.getDirs through the engine's hook).
String ordner(enumQSO was) {
    const char16_t* feld = nullptr;
    switch (was) {
    case eQSOLKV3: case eQSOLKv3_2: case eQSOLogNotiz: feld = u"DirZuvuzev"; break;
    case eQSOQKV3: case eQSOQKv3_2: case eQSOLDXAW: case eQSOLUndo: feld = u"DirTemp"; break;
    case eQSODipVorauswahl: case eQSODipAuswahl: case eQSODipEingereicht: case eQSODipBestaetigt:
    case eQSODipGesperrt:
        feld = u"DirDiplom";
        break;
    case eQSOLA2000: case eQSOQSLviaKv2: feld = u"DirImport"; break;
    default: return String();
    }
    // The folder is created for the two QSO work tables alone, and just when the setting names
    // one. For the other kinds it is returned as it stands in the settings.
    String o = EinstellungenDir(feld);
    if (!o.empty() && (was == eQSOQKV3 || was == eQSOQKv3_2)) ForceDirectories(o);
    return o;
}

// The bytes that each stored record has at least. A TZuvuzevTs may end anywhere in its field
// block, so just its 23 header bytes are fixed; the other layouts are fixed as a whole.
Integer fixTeil(enumQSO was) { return QSORecArt(was) == enumQSORecArt::eZuvuzev ? ZuvuzevKopf : recGroesse(was); }

}  // namespace

// Owns the shared drivers of all slots and single kinds. Entries never opened are null, and
// deleting a null pointer does nothing.
ToDatQSO::~ToDatQSO() {
    for (arrLogDriverItem* a : {&arrTreiberZuvuzevTs, &arrTreiberQSOTs, &arrTreiberQSO2Ts, &arrTreiberZuvuzevTs_2,
                                &arrTreiberZuvuzevTsVorauswahl, &arrTreiberZuvuzevTsAuswahl, &arrTreiberZuvuzevTsEingereicht,
                                &arrTreiberZuvuzevTsBestaetigt, &arrTreiberZuvuzevTsGesperrt})
        for (LogDriverItem& s : *a) delete s.Treiber;
    for (TdbTreiber* t : {dbTreiberZuvuzevTsdxaw, dbTreiberZuvuzevTsUndo, dbTreiberZuvuzevN2000Kv, dbTreiberQSOA2000Kv,
                          dbTreiberQSLviaKv2, dbTreiberLogNotiz})
        delete t;
}

arrLogDriverItem* ToDatQSO::slots(enumQSO was) {
    // Lends the const version to callers that may change the slots. Casting the const away is
    // allowed because this object itself is not const here.
    return const_cast<arrLogDriverItem*>(static_cast<const ToDatQSO*>(this)->slots(was));
}

const arrLogDriverItem* ToDatQSO::slots(enumQSO was) const {
    // A null answer means that the kind has no slots; the callers then turn to einzel, which
    // answers for the kinds with a single driver.
    switch (was) {
    case eQSOLKV3: return &arrTreiberZuvuzevTs;
    case eQSOQKV3: return &arrTreiberQSOTs;
    case eQSOQKv3_2: return &arrTreiberQSO2Ts;
    case eQSOLKv3_2: return &arrTreiberZuvuzevTs_2;
    case eQSODipVorauswahl: return &arrTreiberZuvuzevTsVorauswahl;
    case eQSODipAuswahl: return &arrTreiberZuvuzevTsAuswahl;
    case eQSODipEingereicht: return &arrTreiberZuvuzevTsEingereicht;
    case eQSODipBestaetigt: return &arrTreiberZuvuzevTsBestaetigt;
    case eQSODipGesperrt: return &arrTreiberZuvuzevTsGesperrt;
    default: return nullptr;
    }
}

TdbTreiber** ToDatQSO::einzel(enumQSO was) {
    switch (was) {
    case eQSOLDXAW: return &dbTreiberZuvuzevTsdxaw;
    case eQSOLUndo: return &dbTreiberZuvuzevTsUndo;
    case eQSOLA2000: return &dbTreiberZuvuzevN2000Kv;
    case eQSOQA2000: return &dbTreiberQSOA2000Kv;
    case eQSOQSLviaKv2: return &dbTreiberQSLviaKv2;
    case eQSOLogNotiz: return &dbTreiberLogNotiz;
    default: return nullptr;
    }
}

// Returns the place of the context and not the context itself, so that oeffneKind can put a new
// one there at the first open.
std::unique_ptr<TQSOTabellenKontext>* ToDatQSO::einzelKontext(enumQSO was) { return &einzelKontexte_[was]; }

namespace {
// Labels are told apart in the slots by this text and not by a record number; their slots carry
// ProjectNr -2 beside it.
String labelName(const TQSOProjekt& p) {
    const ToStrings& st = Strings();
    return st.PadCut(p.Gruppe(), 10, true) + st.PadCut(p.Name(), 20, true);
}
// In these kinds a label is entered and found by its name text. In the other slotted kinds a label
// is treated like any project, by its record number.
bool mitLabelRegel(enumQSO was) { return was == eQSOLKV3 || was == eQSOQKV3 || was == eQSOLKv3_2 || was == eQSOQKv3_2; }
}  // namespace

bool ToDatQSO::HaeltSlot(const TQSOProjekt* p, enumQSO was, Integer slot) const {
    const arrLogDriverItem* a = slots(was);
    // Slots count from 1 to 100, and 0 stands for none. The range test must come before the array
    // access, which uses slot - 1.
    if (a == nullptr || p == nullptr || slot < 1 || slot > 100) return false;
    // An evaluation keeps the slot it was given for the logbook it evaluates.
    if (was == eQSOLKV3 && p->IstAuswertung()) return true;
    const LogDriverItem& s = (*a)[static_cast<size_t>(slot - 1)];
    if (p->IstLabel() && mitLabelRegel(was)) return s.ProjectNr == -2 && s.ProjectName == labelName(*p);
    return s.ProjectNr == p->getAutore();
}

// The slot whose table this project object may use or close, 0 for none. It is stricter than
// SlotVon: an object that never noted a slot gets 0 even when another object of the same project
// holds one.
Integer ToDatQSO::EigenerSlot(const TQSOProjekt* p, enumQSO was) const {
    if (p == nullptr) return 0;
    const Integer gemerkt = p->getItemindex(was);
    // A project object that never opened the kind has no table of it, whatever the slots hold.
    if (gemerkt <= 0) return 0;
    if (HaeltSlot(p, was, gemerkt)) return gemerkt;
    // The remembered number names a slot that was freed and may hold another table now.
    return SlotVon(p, was);
}

// The slot that stands for the project, whichever object opened it, or 0. The slots are searched
// from the front, so the lowest matching one counts.
Integer ToDatQSO::SlotVon(const TQSOProjekt* p, enumQSO was) const {
    const arrLogDriverItem* a = slots(was);
    if (a == nullptr || p == nullptr) return 0;
    // An evaluation answers with the slot number it has noted, without a look at what the slot
    // says. Only when it has noted none is it searched for by its record number like other
    // projects.
    if (was == eQSOLKV3 && p->IstAuswertung()) {
        Integer s = p->getItemindex(was);
        if (s >= 1 && s <= 100) return s;
    }
    const bool label = p->IstLabel() && mitLabelRegel(was);
    const String ln = label ? labelName(*p) : String();
    for (size_t i = 0; i < a->size(); ++i) {
        const LogDriverItem& s = (*a)[i];
        if (label ? (s.ProjectNr == -2 && s.ProjectName == ln) : s.ProjectNr == p->getAutore())
            return static_cast<Integer>(i + 1);
    }
    return 0;
}

// Opens one kind for a project: finds or takes the slot, refreshes its context, works out name,
// columns and keys, and hands all of it to initTreiber. A caller's own `kontext` goes to the local
// driver, while the slot's context serves the key builder. The answer false means that no slot was
// free, the kind is unknown or the driver failed.
bool ToDatQSO::oeffneKind(TQSOProjekt* p, enumQSO was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp,
                          TQSOTabellenKontext* kontext) {
    // These two kinds have no driver here, so there is nothing to open and that counts as success.
    if (was == eQSOImportA98 || was == eQSOLB6) return true;
    TdbTreiber* dummy = oDBFkt != nullptr ? oDBFkt->Dummy() : nullptr;
    // A caller that passes the dummy driver as its local one wants the slot and the shared driver
    // object, but no open table.
    const bool mitDummy = TreiberLocal != nullptr && TreiberLocal == dummy;
    // The number that names the table is not always the project's own. A label works on the table
    // of its active project and an evaluation on that of its logbook, while the slot is still
    // entered under the label or evaluation itself.
    Integer nummer = p->getAutore();
    if (p->IstLabel() && (was == eQSOLKV3 || was == eQSOQKV3 || was == eQSOQKv3_2)) nummer = p->AktivesProjekt();
    else if (p->IstAuswertung() && was == eQSOLKV3) nummer = p->RefLBProject();
    String name = QSOTabellenName(was, nummer);
    String pfad = ordner(was) + name;
    if (was == eQSOLA2000) {
        // The table of an old-format logbook is named after its logbook file.
        String datei = p->ImportDatei();
        // For an ImportDatei of "alt/LOG.DAT" the name becomes "LOG" and the path the import
        // folder followed by "alt/LOG". With an empty file name, the name from QSOTabellenName
        // stays.
        String nurName = ExtractFileName(datei);
        size_t punkt = nurName.rfind(u'.');
        if (punkt != String::npos) nurName.resize(punkt);
        if (!nurName.empty()) name = nurName;
        // The path names the old files without their extension, as the take-over and the
        // indexed-file driver add ".DAT" and ".IX" themselves.
        pfad = ordner(was) + datei.substr(0, datei.size() - ExtractFileName(datei).size()) + name;
    }
    // This kind gets no folder: its path is the bare table name.
    if (was == eQSOQA2000) pfad = name;
    TdbTreiber** geteilt = nullptr;
    TQSOTabellenKontext* ctx = kontext;

    if (arrLogDriverItem* a = slots(was)) {
        // A project that already holds a slot gets the same one again, so its objects share a
        // driver. Only otherwise is the first free slot, marked by ProjectNr -1, taken.
        Integer slot = SlotVon(p, was);
        if (slot == 0) {
            for (size_t i = 0; i < a->size() && slot == 0; ++i)
                if ((*a)[i].ProjectNr == -1) slot = static_cast<Integer>(i + 1);
        }
        if (slot == 0) return false;  // all 100 slots taken: nothing touched
        // The project notes its slot so that EigenerSlot can find it later. A project with number
        // 0 does not note one for the two logbook kinds; for other kinds it notes the slot but is
        // not saved, since saving is left to projects with a record number.
        if (slot != p->getItemindex(was)) {
            bool merken = !((was == eQSOLKV3 || was == eQSOLKv3_2) && p->getAutore() == 0);
            if (merken) {
                p->setItemindex(was, slot);
                if (p->getAutore() != 0)
                    p->Change(eDBChangeFast, was == eQSOLKV3 ? String(u"_Init_qkZuvuzevTs1")
                                             : (was == eQSOQKV3 || was == eQSOQKv3_2) ? String(u"_Init_qkQSOTs")
                                                                                    : String());
            }
        }
        // From here the slot counts as taken, even if the open fails further down. The entry must
        // be made before the later SlotVon call, which finds the slot by it.
        LogDriverItem& s = (*a)[slot - 1];
        if (p->IstLabel() && mitLabelRegel(was)) {
            s.ProjectNr = -2;
            s.ProjectName = labelName(*p);
        } else {
            s.ProjectNr = p->getAutore();
        }
        // The context is made once per slot and then kept, with its column plan; each open just
        // points it to the project object that opens now. A caller without its own context shares
        // this one.
        if (!s.Kontext) s.Kontext = std::make_unique<TQSOTabellenKontext>(p, was);
        s.Kontext->projekt = p;
        if (ctx == nullptr) ctx = s.Kontext.get();
        geteilt = &s.Treiber;
        QSOLayoutNormalisieren(*p, was);
    } else {
        // Kinds without slots have one driver for the whole program. A later project takes it
        // over, and its context then points to that project.
        geteilt = einzel(was);
        if (geteilt == nullptr) return false;
        auto* k = einzelKontext(was);
        if (!*k) *k = std::make_unique<TQSOTabellenKontext>(p, was);
        (*k)->projekt = p;
        if (ctx == nullptr) ctx = k->get();
    }
    std::vector<String> spalten = QSOSpalten(*p, was);
    ToKeys keys = QSOSortKeys(*p, was, false);
    if (*geteilt == nullptr) *geteilt = new TdbTreiber();
    if (mitDummy) return true;  // the slot is reserved; no table of its own
    // An indexed-file table is shared by every object of the project through the shared driver.
    if (TreiberTyp == eTreiberIsam && (*geteilt)->IsamTreiber != nullptr) return true;
    // Old-format tables get 16 keys whatever the layout says. For the other kinds the number
    // follows the key set, and in the call of initTreiber below it is taken from the set really
    // handed over, which for a logbook in an indexed file is keysIsam.
    const Integer anz = QSORecArt(was) == enumQSORecArt::eN2000 ? 16 : keys.MaxIndex;
    enumDBKonvertTyp konv = eTreiberKonvertNo;
    if (was == eQSOLKV3 || was == eQSOLA2000 || was == eQSOQSLviaKv2 || was == eQSOLogNotiz) konv = eTreiberKonvertStd;
    // Relies on the five award kinds standing next to each other in enumQSO, from
    // eQSODipVorauswahl to eQSODipGesperrt.
    if (was >= eQSODipVorauswahl && was <= eQSODipGesperrt) konv = eTreiberKonvertAutokey;
    const bool netz = !(was == eQSOQSLviaKv2 || was == eQSOLogNotiz || was == eQSOLDXAW || was == eQSOLUndo);
    // The key builder works with the layout's own context (it lives as long as the slot), so it
    // stays valid while the shared driver keeps an indexed file open.
    TQSOTabellenKontext* keyCtx = geteilt == einzel(was) ? einzelKontext(was)->get() : ctx;
    // The slot was entered for this project above, so SlotVon finds it here and the index stays
    // within the array.
    if (arrLogDriverItem* a = slots(was)) keyCtx = (*a)[SlotVon(p, was) - 1].Kontext.get();
    // The pointer to the context is captured, not the project. The project is looked up at each
    // call, so keys are built with the project object that opened the slot last.
    FuncBuildKey keyFunc = [keyCtx](const void* rec, int k) {
        return keyCtx != nullptr && keyCtx->projekt != nullptr ? QSOKeyText(*keyCtx->projekt, keyCtx->was, rec, k) : String();
    };
    // Only the logbook kind has a second key set for indexed files. It is also handed over when
    // the table itself runs on another driver type.
    ToKeys keysIsam;
    const bool mitIsamKeys = was == eQSOLKV3;
    if (mitIsamKeys) keysIsam = QSOSortKeys(*p, was, true);
    const ToKeys& keysTreiber = TreiberTyp == eTreiberIsam && mitIsamKeys ? keysIsam : keys;
    Byte r = initTreiber(TreiberTyp, *geteilt, recGroesse(was), fixTeil(was), name, pfad, anz == keys.MaxIndex ? keysTreiber.MaxIndex : anz, keyFunc, netz, gruppe(was),
                         konv, spalten, QSOFelderZuordnen, TreiberLocal, ctx, &keysTreiber, mitIsamKeys ? &keysIsam : nullptr);
    // What follows applies to a freshly opened indexed file. For a file that was already open, the
    // function returned further up, so these steps do not disturb its position.
    if (r == 0 && TreiberTyp == eTreiberIsam) {
        TdbTreiber* t = *geteilt;
        // The logbook tables number their records automatically in "autore" (key 1).
        const bool autokey = was == eQSOLKV3 || was == eQSOLKv3_2 ||
                             ((was == eQSOQKV3 || was == eQSOQKv3_2) && p->DateiTyp() != 9);
        if (autokey && QSORecArt(was) == enumQSORecArt::eZuvuzev) {
            if (auto* rec = static_cast<TZuvuzevTs*>(t->trGetPRec(false))) SetAutoKey_(t, 1, rec->autore, TreiberTyp);
        }
        // Puts the driver on the first record by key 1. If the table has none, the record number
        // in its buffer is set to 0, so that no number left there passes for a record.
        if (slots(was) != nullptr || was == eQSOLDXAW || was == eQSOLUndo) {
            if (!t->trErste(1, eDBLimitAll, String()) && QSORecArt(was) == enumQSORecArt::eZuvuzev)
                if (auto* rec = static_cast<TZuvuzevTs*>(t->trGetPRec(false))) rec->autore = 0;
        }
    }
    if (r == 0 && was == eQSOLKV3 && p->DateiTyp() == 9 && p->Name() != zuletztKorrigiert) {
        // The first open of a logbook after the start, or after another logbook was corrected.
        zuletztKorrigiert = p->Name();
        // The name was noted before this call on purpose. The correction makes a TdbQSO on the
        // same logbook, whose open can come through here again and must then find the name already
        // set.
        Korrektur(eDBKorrekturStartImmer, QSOSet(eQSOLKV3), p, TreiberTyp, TreiberLocal);
    }
    // Only the code 2 counts as a failed open. Any other code than 0 still gives true, but skips
    // the positioning and the correction above.
    return r != 2;
}

// Corrects the logbook table of a project after its first open. It does nothing for sets without
// eQSOLKV3, for eDBKorrekturStartPrim, or when the settings ask for a quick close of the
// databases.
void ToDatQSO::Korrektur(enumDBKorrektur eK, enumsetQSO was, TQSOProjekt* dbProjectFest, enumTreiberTyp TreiberTyp,
                         TdbTreiber*&) {
    // lauf holds inKorrektur for the length of this call. A call that comes while another
    // correction runs finds it inactive and leaves before it opens a table.
    TKorrekturLauf lauf(inKorrektur);
    if (!lauf.Aktiv() || dbProjectFest == nullptr) return;
    if (oSetups != nullptr && oSetups->getWeitere()->Upd.Datenbankenschnellschliessen) return;
    if ((was & QSOSet(eQSOLKV3)) == 0 || eK == eDBKorrekturStartPrim) return;
    // The correction opens a table object of its own. Whatever it throws is logged and goes no
    // further, so a failed correction does not make the open that started it fail.
    try {
        TdbQSO t(dbProjectFest, eQSOLKV3, eDBFlushNein, TreiberTyp);
        t.Korrektur(false);
    } catch (...) {
        ProtokolliereAusnahme(u"ToDatQSO.Korrektur");
    }
}

// Opens the kinds of the set in the order of kReihenfolge and stops at the first that fails; those
// opened before it stay open. Kinds that are not in that list are passed over, so a set of such
// kinds alone gives true.
bool ToDatQSO::Open(TQSOProjekt* p, enumsetQSO was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp,
                    TQSOTabellenKontext* kontext) {
    if (p == nullptr) return false;
    for (enumQSO k : kReihenfolge)
        if ((was & QSOSet(k)) != 0 && !oeffneKind(p, k, TreiberLocal, TreiberTyp, kontext)) return false;
    return true;
}

bool ToDatQSO::Open(TQSOProjekt* p, enumLbWas eLbWas, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (p == nullptr) return false;
    return Open(p, QSOSet(getEnumQSO(*p, eLbWas)), TreiberLocal, TreiberTyp);
}

void ToDatQSO::schliesseKind(TQSOProjekt* p, enumQSO was, bool closekomplett, TdbTreiber*& TreiberLocal,
                             enumTreiberTyp TreiberTyp) {
    if (arrLogDriverItem* a = slots(was)) {
        // Only the project's own slot is closed, never one that another table holds now.
        const Integer slot = EigenerSlot(p, was);
        if (slot == 0) return;
        LogDriverItem& s = (*a)[slot - 1];
        if (s.Treiber == nullptr) return;
        // SchliesseTreiber leaves the shared pointer null when the driver is gone. Only then is
        // the slot marked free with -1; as long as the driver remains, the slot keeps its project.
        SchliesseTreiber(TreiberTyp, s.Treiber, closekomplett, TreiberLocal);
        if (s.Treiber == nullptr) {
            s.ProjectNr = -1;
            s.ProjectName.clear();
            if (s.Kontext) alteKontexte.push_back(std::move(s.Kontext));
        }
        return;
    }
    if (TdbTreiber** t = einzel(was); t != nullptr && *t != nullptr) SchliesseTreiber(TreiberTyp, *t, closekomplett, TreiberLocal);
}

void ToDatQSO::Close(TQSOProjekt* p, enumsetQSO was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (p == nullptr) return;
    // When the engine for indexed files is not initialised, none of its tables can be open and
    // there is nothing to close.
    if (TreiberTyp == eTreiberIsam && !DBIstInitialisiert(TreiberTyp)) return;
    for (enumQSO k : kReihenfolge)
        if ((was & QSOSet(k)) != 0) schliesseKind(p, k, closekomplett, TreiberLocal, TreiberTyp);
}

void ToDatQSO::Close(TQSOProjekt* p, enumLbWas eLbWas, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (p == nullptr) return;
    Close(p, QSOSet(getEnumQSO(*p, eLbWas)), closekomplett, TreiberLocal, TreiberTyp);
}

// The driver an object works with: its own local one if it has a real one, else the shared driver
// of the project's slot, else that of the single kind. The dummy driver does not count as a local
// one. Null means that the table is not open.
TdbTreiber* ToDatQSO::getDat(TQSOProjekt* p, enumQSO was, TdbTreiber* TreiberLocal) {
    TdbTreiber* dummy = oDBFkt != nullptr ? oDBFkt->Dummy() : nullptr;
    if (TreiberLocal != nullptr && TreiberLocal != dummy) return TreiberLocal;
    if (arrLogDriverItem* a = slots(was)) {
        const Integer slot = EigenerSlot(p, was);
        return slot > 0 ? (*a)[slot - 1].Treiber : nullptr;
    }
    TdbTreiber** t = einzel(was);
    return t != nullptr ? *t : nullptr;
}

// A driver of another type counts as none, so an object made for SQLite never gets a driver that
// holds an indexed file only.
TdbTreiber* ToDatQSO::getDB(TQSOProjekt* p, enumQSO was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal) {
    TdbTreiber* t = getDat(p, was, TreiberLocal);
    return t != nullptr && t->trCheckTreiberTyp(TreiberTyp) ? t : nullptr;
}

PZuvuzevTs ToDatQSO::getRecZuvuzevTs(TQSOProjekt* p, enumLbWas eLbWas, enumTreiberTyp, TdbTreiber* TreiberLocal) {
    if (p == nullptr) return nullptr;
    enumQSO k = getEnumQSO(*p, eLbWas);
    TdbTreiber* t = nullptr;
    // The shared driver comes first here and the local one second, the reverse of getDat. SlotVon
    // is used so that a project object that did not open the table itself finds it as well.
    if (arrLogDriverItem* a = slots(k); a != nullptr && SlotVon(p, k) > 0) t = (*a)[SlotVon(p, k) - 1].Treiber;
    if (t == nullptr) t = getDat(p, k, TreiberLocal);
    // The cast is right only for kinds whose record is a TZuvuzevTs; the caller has to ask for no
    // others.
    return t != nullptr ? static_cast<PZuvuzevTs>(t->trGetPRec(false)) : nullptr;
}

// TdbQSOBase -------------------------------------------------------------------------------

TdbQSOBase::TdbQSOBase(TQSOProjekt* p, enumQSO Typ, enumTreiberTyp TreiberTyp)
    : TdbBase(TreiberTyp), puffer(Typ), dbProjectFest(p), kontext_(p, Typ) {
    // Opens the table only when no fitting driver can be reached yet, for example through another
    // object of the same project. mitopendb records that this object did the opening and therefore
    // has to close it in the destructor.
    if (oDatQSO != nullptr && getDB() == nullptr) mitopendb = oDatQSO->Open(p, QSOSet(Typ), TreiberLocal, TreiberTyp, &kontext_);
}

TdbQSOBase::~TdbQSOBase() {
    if (mitopendb && oDatQSO != nullptr) oDatQSO->Close(dbProjectFest, QSOSet(puffer.Typ), false, TreiberLocal, TreiberTyp);
}

// While locked, an indexed logbook is worked on directly in the driver's record, past `puffer`.
// Driver and record are set together or not at all, so the other methods test just LockedDrv and
// may then use LockedRec. For other driver types the call has no effect.
void TdbQSOBase::LockDB(bool lock) {
    if (TreiberTyp != eTreiberIsam) return;
    if (lock) {
        LockedDrv = nullptr;
        LockedRec = nullptr;
        TdbTreiber* t = getDB();
        PZuvuzevTs r = oDatQSO != nullptr ? oDatQSO->getRecZuvuzevTs(dbProjectFest, eLbLog, TreiberTyp, TreiberLocal) : nullptr;
        if (t != nullptr && r != nullptr) {
            LockedDrv = t;
            LockedRec = r;
        }
    } else {
        LockedDrv = nullptr;
        LockedRec = nullptr;
    }
}

PZuvuzevTs TdbQSOBase::GetDBRec() {
    // On SQLite, callers work on the copy in `puffer`; on an indexed file they get the driver's
    // own record, where a change takes effect in the buffer at once.
    if (getTreiberTyp() == eTreiberSQLite) return &puffer.neuRecKv3;
    if (LockedRec != nullptr) return LockedRec;
    if (puffer.Typ == eQSOLKV3 && getDB() != nullptr) return static_cast<PZuvuzevTs>(getPRec(false));
    return nullptr;
}

TdbTreiber* TdbQSOBase::getDB() {
    if (LockedDrv != nullptr && puffer.Typ == eQSOLKV3) return LockedDrv;
    if (oDatQSO == nullptr) return nullptr;
    return oDatQSO->getDB(dbProjectFest, puffer.Typ, TreiberTyp, TreiberLocal);
}

void TdbQSOBase::reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) {
    if (!updateNeuRec && !updateIRec) return;
    if (getDB() == nullptr) return;
    const void* quelle = getPRec(erzwingen);
    Integer laenge = 0;
    // A format-9 image ends with its field list; the driver reads zeros behind what the row holds,
    // and nobody reads or writes behind the list.
    if (quelle != nullptr && nurListe9()) {
        // A list of 100 bytes gives 123 bytes to load, the header included. The clamp keeps a
        // damaged LBLaenge inside the record, so the length stays between 23 and 8023.
        Integer liste = 0;
        std::memcpy(&liste, static_cast<const Byte*>(quelle) + offsetof(TZuvuzevTs, LBLaenge), sizeof liste);
        laenge = ZuvuzevKopf + std::clamp<Integer>(liste, 0, LBGroesse);
    } else if (quelle != nullptr && QSORecArt(puffer.Typ) == enumQSORecArt::eZuvuzev) {
        // A row of an image-only walk: the driver's buffer reads zero behind the image, except for
        // the record number the field mapper writes into the header.
        static_assert(offsetof(TZuvuzevTs, autore) + sizeof(Integer) <= size_t(ZuvuzevKopf));
        TdbTreiber* d = getDB();
        const TSqLiteDriver* t = d->SqLiteTreiber;
        if (t != nullptr && quelle == t->WorkBuffer && t->BelegtBis() < t->SizeRec)
            laenge = std::max(t->BelegtBis(), ZuvuzevKopf);
    }
    puffer.Lade(quelle, updateNeuRec, updateIRec, laenge);
}

// True when the stored image is a format-9 list on SQLite. Only then may copying and clearing stop
// at the end of the list, as the other formats may have text behind LBLaenge.
bool TdbQSOBase::nurListe9() {
    return QSORecArt(puffer.Typ) == enumQSORecArt::eZuvuzev && getTreiberTyp() == eTreiberSQLite &&
           dbProjectFest != nullptr && dbProjectFest->DateiTyp() == 9;
}

String TdbQSOBase::getHauptKeyStr() { return puffer.getHauptKeyStr(getTreiberTyp() == eTreiberIsam, sqlTrenner()); }

Byte TdbQSOBase::getHauptKeyNr() { return static_cast<Byte>(puffer.getHauptKeyNr()); }

void TdbQSOBase::Clear() {
    // Under a lock just the driver's buffer is emptied; the working record in `puffer` stays as it
    // is.
    if (LockedDrv != nullptr) {
        LockedDrv->trClear();
        return;
    }
    if (getDB() != nullptr) ClearPrim();
    puffer.Clear(nurListe9());
}

// Empties the driver's buffer, copies the working record into it, inserts the row and then tells
// `puffer` the number the record got. Under a lock the driver's record is already the one to store
// and goes out directly, with the header and its LBLaenge bytes.
bool TdbQSOBase::Add(enumDBAddTyp Fast) {
    if (LockedDrv != nullptr) return LockedDrv->trAdd(Fast, LockedRec->LBLaenge + ZuvuzevKopf);
    if (getDB() == nullptr) return false;
    ClearPrim();
    if (puffer.RecGroesse() == 0) return false;
    void* ziel = getPRec(false);
    if (ziel == nullptr) return false;
    // The driver's buffer was cleared just now (zeros behind any image it holds): a format-9
    // image goes in without its zero tail.
    const bool nurListe = nurListe9();
    Integer worklen = puffer.ArbeitsRecNach(ziel, nurListe);
    if (QSORecArt(puffer.Typ) == enumQSORecArt::eZuvuzev && getTreiberTyp() == eTreiberSQLite &&
        (puffer.Typ == eQSOLKV3 || puffer.Typ == eQSOLKv3_2))
        static_cast<TZuvuzevTs*>(ziel)->autore = 0;  // the row id is assigned by the table
    bool ok = AddPrim(Fast, worklen);
    if (ok) {
        // Where the number comes from depends on the driver. SQLite logbooks take the row number
        // of the insert without its sign, and the other SQLite tables keep the number in the
        // working record. An indexed file has the number in its own buffer after the insert.
        Integer neu = puffer.neuRecKv3.autore;
        if (QSORecArt(puffer.Typ) == enumQSORecArt::eZuvuzev) {
            if (getTreiberTyp() == eTreiberSQLite) {
                if (puffer.Typ == eQSOLKV3 || puffer.Typ == eQSOLKv3_2) neu = std::abs(getWorkRefNr());
            } else {
                neu = static_cast<TZuvuzevTs*>(getPRec(false))->autore;
            }
        }
        puffer.NachAdd(neu, nurListe);
    }
    return ok;
}

bool TdbQSOBase::Change(enumDBChangeTyp Fast) {
    if (LockedDrv != nullptr) return LockedDrv->trChange(Fast, LockedRec->LBLaenge + ZuvuzevKopf);
    if (getDB() == nullptr) return false;
    // The driver may have moved since the record was loaded, so the row is looked up again by its
    // main key. Without this the change could go to another row.
    if (!FindeHauptKey(false)) return false;
    if (puffer.RecGroesse() == 0) return false;
    void* ziel = getPRec(false);
    if (ziel == nullptr) return false;
    Integer worklen = puffer.ArbeitsRecNach(ziel);
    bool ok = ChangePrim(Fast, worklen);
    // Only after a successful write is `puffer` told to take the working record as the stored one.
    if (ok) puffer.NachChange(nurListe9());
    return ok;
}

// TdbQSO -----------------------------------------------------------------------------------

enumQSO TdbQSO::kindFuer(TQSOProjekt* p, enumLbWas& was) {
    // `was` is a reference on purpose: for a temporary project it is switched to eLbQSO. The
    // constructor passes its own parameter and runs this for the base class first, so eLbWas is
    // then set from the switched value.
    if (p == nullptr) return eQSOQKV3;
    if (p->IstTemp()) was = eLbQSO;
    return getEnumQSO(*p, was);
}

// No eLbWas is passed here, so the member keeps its default. zaehler, CopyAddSQL and
// Schluessel2key decide by eLbWas and not by the table kind.
TdbQSO::TdbQSO(TQSOProjekt* p, enumQSO aTyp, enumDBFlushMode f, enumTreiberTyp TreiberTyp)
    : TdbQSOBase(p, aTyp, TreiberTyp), flush(f), feld_(p, puffer.neuRecKv3, puffer.neuRecN2000) {}

TdbQSO::TdbQSO(TQSOProjekt* p, enumLbWas was, enumDBFlushMode f, enumTreiberTyp TreiberTyp)
    : TdbQSOBase(p, kindFuer(p, was), TreiberTyp), flush(f), eLbWas(was), feld_(p, puffer.neuRecKv3, puffer.neuRecN2000) {}

bool TdbQSO::mitZaehler() const {
    switch (puffer.Typ) {
    case eQSOLA2000: case eQSOQA2000: case eQSOQSLviaKv2: case eQSOLogNotiz: case eQSOImportA98: return false;
    // Relies on the order of enumQSO: every kind placed behind eQSOQKv3_2 has no counter in the
    // project.
    default: return puffer.Typ <= eQSOQKv3_2;
    }
}

enumQSOZaehler TdbQSO::zaehler(bool) const {
    switch (eLbWas) {
    // eLbLogLCS works on the logbook table: one counter for all its operations, so that the
    // counters cannot drift apart.
    case eLbLog: case eLbExpLog: case eLbLog2: case eLbLogLCS: case eLbQsoEing: case eLbLabelLog: return eZaehlerZuvuzev;
    case eLbQSO: case eLbExpQSO: case eLbLabelQSO: case eLbFiGesamt: return eZaehlerQSO;
    case eLbFiVorauswahl: return eZaehlerVorauswahl;
    case eLbFiAuswahl: return eZaehlerAuswahl;
    case eLbFiEingereicht: return eZaehlerEingereicht;
    case eLbFiBestaetigt: return eZaehlerBestaetigt;
    case eLbFiGesperrt: return eZaehlerGesperrt;
    default: return eZaehlerKeiner;
    }
}

// Adds delta to the counter in the project object without saving it; that is left to the caller. A
// counter at 0 or below is not lowered further.
void TdbQSO::zaehle(Integer delta, bool loeschen) {
    if (dbProjectFest == nullptr || !mitZaehler()) return;
    enumQSOZaehler z = zaehler(loeschen);
    if (z == eZaehlerKeiner) return;
    Integer n = dbProjectFest->getZaehler(z);
    if (delta < 0 && n <= 0) return;
    dbProjectFest->setZaehler(z, n + delta);
}

namespace {
// Saves the project (its counters) with this table's flush mode, then restores the project's own.
void projektSpeichern(TQSOProjekt* p, enumDBFlushMode flush) {
    if (p == nullptr) return;
    const enumDBFlushMode alt = p->getFlush();
    p->setFlush(flush);
    p->Change(eDBChangeFast, String());
    p->setFlush(alt);
}
}  // namespace

// The plain insert: it neither counts the row nor saves the project. The overload with
// MitProjectChange does the counting.
bool TdbQSO::Add(enumDBAddTyp Fast) {
    schlankRef_ = 0;
    return TdbQSOBase::Add(Fast);
}

bool TdbQSO::Add(enumDBChangeTyp Fast, bool MitProjectChange) {
    schlankRef_ = 0;
    if (getDB() == nullptr) return false;
    bool ok;
    {
        // k lives just for this block, so it has ended before the counter is changed and the
        // project is saved. The cast below needs enumDBChangeTyp and enumDBAddTyp to keep the same
        // values for the same speeds.
        TFlushKlammer k(*this, flush);
        ok = TdbQSOBase::Add(static_cast<enumDBAddTyp>(Fast));
    }
    if (!ok) return false;
    zaehle(+1, false);
    if (MitProjectChange) projektSpeichern(dbProjectFest, flush);
    return true;
}

bool TdbQSO::Change(enumDBChangeTyp Fast) {
    if (getDB() == nullptr) return false;
    TFlushKlammer k(*this, flush);
    // schlankRef_ is above 0 only directly after FindeZumAendern took the short way. Each other
    // load, insert or clear sets it back to 0, and the usual change runs.
    if (schlankRef_ > 0) return aendereSchlank(Fast);
    return TdbQSOBase::Change(Fast);
}

void TdbQSO::Clear() {
    schlankRef_ = 0;
    TdbQSOBase::Clear();
}

void TdbQSO::reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) {
    schlankRef_ = 0;  // the driver moved
    TdbQSOBase::reload_(updateNeuRec, updateIRec, erzwingen);
}

// Loads a row for a change that will follow. For a format-9 logbook it reads just the record image
// and keeps a copy in schlankAlt_, against which aendereSchlank later compares. The driver is not
// taken to stand on the row, which is why both delete methods find it first. In other cases
// FindByRef does the work.
bool TdbQSO::FindeZumAendern(Integer ref) {
    schlankRef_ = 0;
    TSqLiteDriver* d = LockedDrv == nullptr && getTreiberTyp() == eTreiberSQLite ? SqlTreiber() : nullptr;
    auto* k = d != nullptr ? QSOKontext(*d) : nullptr;
    // Only where the row id is the record number and the row filler is the format 9 one.
    const bool schlank = k != nullptr && k->projekt != nullptr && k->projekt->DateiTyp() == 9 &&
                         (puffer.Typ == eQSOLKV3 || puffer.Typ == eQSOLKv3_2) && k->was == puffer.Typ &&
                         d->SizeRec == Integer(sizeof(TZuvuzevTs)) && d->varrec && ref > 0;
    if (!schlank) return FindByRef(ref);
    if (!schlankAlt_) {
        // A new TZuvuzevTs is zero throughout, so none of its bytes count as used yet.
        schlankAlt_ = std::make_unique<TZuvuzevTs>();
        schlankBelegt_ = 0;
    }
    // Only the bytes the image and the previous one cover are copied or cleared, not all 8 KB.
    Integer gelesen = 0;
    if (!d->LiesBild(ref, schlankAlt_.get(), schlankBelegt_, &gelesen)) {
        schlankBelegt_ = Integer(sizeof(TZuvuzevTs));  // what a failed read left is not known
        return false;
    }
    // At least the 23 header bytes count as used, since the record number is written into the
    // header next and must be loaded with it.
    schlankBelegt_ = std::max<Integer>(gelesen, ZuvuzevKopf);
    schlankAlt_->autore = ref;  // as a row read gives it: the row id
    puffer.Lade(schlankAlt_.get(), true, true, schlankBelegt_);
    schlankRef_ = ref;
    return true;
}

bool TdbQSO::FindeZumAendern(const String& hauptKey) {
    // A row number as IntToStr writes it (no sign, no leading zero, within Integer).
    auto zeilenNummer = [](const String& t) -> Integer {
        // Ten digits at most cannot overflow the Int64. "120" gives 120; "", "0120" and "12a" give
        // 0. "9999999999" passes the length test but is beyond Integer and gives 0 at the end.
        if (t.empty() || t.size() > 10 || t[0] == u'0') return 0;
        Int64 n = 0;
        for (const Char c : t) {
            if (c < u'0' || c > u'9') return 0;
            n = n * 10 + (c - u'0');
        }
        return n <= std::numeric_limits<Integer>::max() ? static_cast<Integer>(n) : 0;
    };
    const Integer ref = zeilenNummer(hauptKey);
    // Only when key 1 is the main key does the text stand for a row number. Otherwise it is
    // searched for as a key text.
    if (ref > 0 && getTreiberTyp() == eTreiberSQLite && getHauptKeyNr() == 1) return FindeZumAendern(ref);
    schlankRef_ = 0;
    return FindWithHauptKeyStr(hauptKey);
}

// Writes back a record loaded by FindeZumAendern. An unchanged record is not written, a changed
// one is written with its changed columns only, and what neither fits goes through the usual
// change of the whole row.
bool TdbQSO::aendereSchlank(enumDBChangeTyp Fast) {
    const Integer ref = schlankRef_;
    TSqLiteDriver* d = SqlTreiber();
    auto* k = d != nullptr ? QSOKontext(*d) : nullptr;
    const TZuvuzevTs& neu = puffer.neuRecKv3;
    // The short way is left when the caller asks for the checked change or when the record number
    // in the working record no longer matches the row that was loaded.
    if (Fast != eDBChangeFastChecked && k != nullptr && k->projekt != nullptr && schlankAlt_ && neu.autore == ref &&
        LockedDrv == nullptr) {
        const TZuvuzevTs& alt = *schlankAlt_;
        auto laenge = [](const TZuvuzevTs& r) { return ZuvuzevKopf + std::clamp<Integer>(Integer{r.LBLaenge}, 0, LBGroesse); };
        const Integer l = laenge(neu);
        // Compares the header and the used part of the list. Bytes behind the list do not count,
        // and with different lengths the records differ without a look at the bytes.
        if (l == laenge(alt) && std::memcmp(&neu, &alt, static_cast<size_t>(l)) == 0) {
            // The row holds this image already, and its columns follow from it.
            puffer.NachChange(true);
            return true;
        }
        std::vector<std::pair<Byte, String>>& spalten = schlankSpalten_;
        if (QSOGeaenderteSpalten9(*k->projekt, k->was, alt, neu, d->Felder, k->plan, spalten)) {
            // A failed write ends the change without a try of the usual way. schlankAlt_ still
            // holds the old image then, so a further call compares against the same state.
            if (!d->SchreibeSpalten(ref, spalten, &neu, l)) return false;
            puffer.NachChange(true);
            // The row as stored now: the image written, nothing behind it.
            auto* a = reinterpret_cast<char*>(schlankAlt_.get());
            std::memcpy(a, &neu, static_cast<size_t>(l));
            // If the old image used 523 bytes and the new one uses 423, the 100 bytes between are
            // cleared. schlankAlt_ thus stays zero behind schlankBelegt_, which the next read
            // counts on.
            if (schlankBelegt_ > l) std::memset(a + l, 0, static_cast<size_t>(schlankBelegt_ - l));
            schlankBelegt_ = l;
            return true;
        }
    }
    // The usual change stands on the row: find it again and keep the working record.
    const auto arbeit = std::make_unique<TZuvuzevTs>(puffer.neuRecKv3);
    schlankRef_ = 0;
    if (!FindByRef(ref)) return false;
    puffer.neuRecKv3 = *arbeit;
    return TdbQSOBase::Change(Fast);
}

// Deletes the current row, lowers the counter and saves the project at once. LoescheSchnell does
// the same without the save, for callers that delete many rows and save afterwards.
bool TdbQSO::Loesche() {
    if (getDB() == nullptr) return false;
    if (schlankRef_ > 0 && !FindByRef(schlankRef_)) return false;  // the driver stands on the row
    {
        TFlushKlammer k(*this, flush);
        if (!TdbBase::Loesche()) return false;
    }
    zaehle(-1, true);
    projektSpeichern(dbProjectFest, flush);
    return true;
}

bool TdbQSO::LoescheSchnell() {
    if (getDB() == nullptr) return false;
    if (schlankRef_ > 0 && !FindByRef(schlankRef_)) return false;
    {
        TFlushKlammer k(*this, flush);
        if (!TdbBase::Loesche()) return false;
    }
    zaehle(-1, false);
    return true;
}

void TdbQSO::LeereTabelle(bool loeschen) {
    if (getDB() == nullptr) return;
    TdbBase::LeereTabelle(loeschen);
    // Drops the record still held from the emptied table, and with it a change prepared by
    // FindeZumAendern.
    Clear();
    if (dbProjectFest != nullptr && mitZaehler()) {
        enumQSOZaehler z = zaehler(true);
        if (z != eZaehlerKeiner) dbProjectFest->setZaehler(z, 0);
        dbProjectFest->Change(eDBChangeStd, u"TdbQSO.LeereTabelle");
    }
}

Integer TdbQSO::Zaehle(const String& sqlzusatz, const String& distinct) {
    if (getDB() == nullptr) return 0;
    Integer n = TdbBase::Zaehle(sqlzusatz, distinct);
    // A count without a condition also renews the counter in the project, so a counter that has
    // drifted is put right here. A count with a condition leaves it alone.
    if (sqlzusatz.empty() && dbProjectFest != nullptr && mitZaehler()) {
        enumQSOZaehler z = zaehler(false);
        if (z != eZaehlerKeiner) {
            dbProjectFest->setZaehler(z, n);
            dbProjectFest->Change(eDBChangeFast, u"TdbQSO.Zaehle");
        }
    }
    return n;
}

// Names the copy rule for a pair of tables. From eLbFiGesamt to eLbFiAuswahl it is LOG2DIP, from
// eLbFiEingereicht to eLbFiAuswahl it is DIPEBG2DIP. The conditions exclude each other, so their
// order does not matter; a pair without a rule gives an empty text.
String CopyAddSQLVariante(enumLbWas ziel, enumLbWas quelle) {
    auto ebg = [](enumLbWas w) { return w == eLbFiEingereicht || w == eLbFiBestaetigt || w == eLbFiGesperrt; };
    auto va = [](enumLbWas w) { return w == eLbFiVorauswahl || w == eLbFiAuswahl; };
    String wer;
    if (ziel == eLbQSO || ziel == eLbQSO2) wer = u"QSO";
    if (ebg(ziel) && quelle == eLbFiGesamt) wer = u"LOG2DIPEBG";
    if (ebg(ziel) && va(quelle)) wer = u"DIP2DIPEBG";
    if (va(ziel) && quelle == eLbFiGesamt) wer = u"LOG2DIP";
    if (va(ziel) && ebg(quelle)) wer = u"DIPEBG2DIP";
    return wer;
}

namespace {

// The column names of a table as SELECT * returns them.
std::vector<String> tabellenSpalten(TSqLiteDriver& d) { return d.SpaltenNamen(); }

// The copy works by column position; it is safe only when every copied column lands in the
// column of the same name. A logbook whose field list differs from the layout the variant
// expects would otherwise get its values, even the record image, in the wrong columns.
bool spaltenEntsprechen(const std::vector<String>& ziel, const std::vector<String>& quelle, const String& wer,
                        const String& zusatz) {
    // Without the column names of both tables nothing can be compared, and the copy by position is
    // refused.
    if (ziel.empty() || quelle.empty()) return false;
    // Columns with a fixed value in zusatz need no source column. From "A:1;B:2" the names A and B
    // are collected; a part without a colon counts as a name as a whole.
    std::vector<String> fest;
    for (size_t a = 0; a < zusatz.size();) {
        size_t e = zusatz.find(u';', a);
        if (e == String::npos) e = zusatz.size();
        String paar = zusatz.substr(a, e - a);
        fest.push_back(paar.substr(0, paar.find(u':')));
        a = e + 1;
    }
    auto istAward = [](const String& n) { return n == u"ENDORSED" || n == u"CONFIRMED" || n == u"NOTCONFIRMED"; };
    for (size_t t = 1; t < ziel.size(); ++t) {
        if (std::find(fest.begin(), fest.end(), ziel[t]) != fest.end()) continue;
        // CopyQuellPosition answers for each target column with its position in the source. For -1
        // nothing is compared, and -2 is accepted for "autore" alone. A real position has to exist
        // in the source and carry the same name.
        const Integer s = CopyQuellPosition(wer, static_cast<Integer>(t));
        if (s == -1) continue;
        if (s == -2) {
            if (ziel[t] != u"autore") return false;
            continue;
        }
        // For this rule a target column may lie beyond the end of the source and is accepted,
        // while for every other rule that refuses the copy.
        if (wer == u"DIPEBG2DIP" && s >= static_cast<Integer>(quelle.size())) continue;
        if (s >= static_cast<Integer>(quelle.size())) return false;
        // The three award columns may be filled from a source column of another name; all others
        // must match exactly.
        if (quelle[static_cast<size_t>(s)] != ziel[t] && !istAward(ziel[t])) return false;
    }
    return true;
}

}  // namespace

// Copies the current row of db2 into this table inside the database, without the record buffer. It
// changes no counter, and false tells CopyFrom to take the way through the record.
bool TdbQSO::CopyAddSQL(TdbQSO& db2, const String& zusatz) {
    if (getTreiberTyp() != eTreiberSQLite || db2.getTreiberTyp() != eTreiberSQLite) return false;
    TdbTreiber* ziel = getDB();
    TdbTreiber* quelle = db2.getDB();
    if (ziel == nullptr || quelle == nullptr || ziel->SqLiteTreiber == nullptr || quelle->SqLiteTreiber == nullptr)
        return false;
    const String wer = CopyAddSQLVariante(eLbWas, db2.eLbWas);
    try {
        if (!spaltenEntsprechen(tabellenSpalten(*ziel->SqLiteTreiber), tabellenSpalten(*quelle->SqLiteTreiber), wer, zusatz))
            return false;
    } catch (const std::exception&) {
        // An error while the column names are read is logged and treated like columns that do not
        // match, so the slower copy still gets its chance.
        ProtokolliereAusnahme(u"TdbQSO.CopyAddSQL");
        return false;
    }
    // db2's current row goes into this table (the target is the driver the copy is called on).
    return ziel->SqLiteTreiber->Copy(*quelle->SqLiteTreiber, wer, zusatz);
}

// Copies the current record of d2 into this table: by SQL if possible, else through the working
// record, which `wie` then adds, changes or just leaves loaded. False comes back without a project
// or a source, for a source with no record, or when the write fails.
bool TdbQSO::CopyFrom(TdbBase* d2, enumDBcopyWie wie, bool schnell, const String& Zusatz, bool MitProjectChange) {
    if (dbProjectFest == nullptr || d2 == nullptr) return false;
    auto* q = dynamic_cast<TdbQSOBase*>(d2);
    if (auto* q2 = dynamic_cast<TdbQSO*>(d2); q2 != nullptr && wie == eDBcopyAdd && schnell &&
                                              getTreiberTyp() == eTreiberSQLite && q2->getTreiberTyp() == eTreiberSQLite) {
        // Row copy in SQL; when the columns of the two tables do not correspond, the copy goes
        // through the record buffer below.
        if (CopyAddSQL(*q2, Zusatz)) {
            zaehle(+1, false);
            if (MitProjectChange) projektSpeichern(dbProjectFest, flush);
            return true;
        }
    }
    // A project of type 5 has old-format records, which only a TdbQSOBase can supply. Clear must
    // come before setRec, or it would wipe the record just set.
    if (dbProjectFest->DateiTyp() == 5) {
        if (q == nullptr) return false;
        TZuvUzevN2000 r = q->getRecN2000();
        Clear();
        setRec(r);
    } else {
        // Read before Clear empties the working record, because the number is put back into the
        // copied record further down.
        const Integer gemerkt = getAutore();
        TZuvuzevTs r{};
        if (q != nullptr) {
            r = q->getRecKv3();
        } else if (void* p = d2->getPRec(false)) {
            // Reads a full TZuvuzevTs from the source's buffer, so a source that is no TdbQSOBase
            // must hold at least 8023 bytes there.
            std::memcpy(static_cast<void*>(&r), p, sizeof r);
        } else {
            return false;
        }
        if (wie == eDBcopyAdd) Clear();
        if ((wie == eDBcopyAdd || wie == eDBcopyAddFastChecked) && getTreiberTyp() == eTreiberSQLite &&
            d2->getTreiberTyp() == eTreiberIsam) {
            // A record of an old indexed file goes unchanged into the new table: no counter, no
            // project save.
            if (getDB() == nullptr || r.LBLaenge < 0 || r.LBLaenge > static_cast<Integer>(sizeof r.LB)) return false;
            ClearPrim();
            void* ziel = getPRec(false);
            if (ziel == nullptr) return false;
            std::memcpy(ziel, static_cast<const void*>(&r), sizeof r);
            const enumDBAddTyp art = wie == eDBcopyAddFastChecked ? eDBAddFastChecked : schnell ? eDBAddFast : eDBAddStd;
            TFlushKlammer fk(*this, flush);
            // Only the header and the used list bytes are given as the length: 23 + 100 for a list
            // of 100. The check above made sure that this stays within the record.
            return AddPrim(art, ZuvuzevKopf + r.LBLaenge);
        }
        const enumQSO k = puffer.Typ;
        // In these kinds of a format-9 project the copy keeps the number of the source record. In
        // all others it takes the number that this table's working record had before.
        const bool quellNummer = dbProjectFest->DateiTyp() == 9 &&
                                 (k == eQSOQKV3 || k == eQSOLDXAW || k == eQSOQKv3_2 || (k >= eQSODipVorauswahl && k <= eQSODipGesperrt));
        if (!quellNummer) r.autore = gemerkt;
        setRec(r);
    }
    // The working record is complete at this point. eDBcopyPrim stops here and leaves it to the
    // caller to store it; only the plain, not fast, eDBcopyAdd also saves the project with its new
    // counter.
    switch (wie) {
    case eDBcopyAdd: return schnell ? Add(eDBChangeFast, false) : Add(eDBChangeStd, true);
    case eDBcopyAddFastChecked: return Add(eDBChangeFastChecked, false);
    case eDBcopyChange: return Change(schnell ? eDBChangeFast : eDBChangeStd);
    case eDBcopyPrim: return true;
    }
    return false;
}

void TdbQSO::SpaltenBeiBedarf(bool an) {
    // This switch and the two after it reach the SQLite driver directly and do nothing when the
    // table is not open or has no such driver.
    if (TdbTreiber* d = getDB(); d && d->SqLiteTreiber) d->SqLiteTreiber->SetSpaltenBeiBedarf(an);
}

void TdbQSO::NurBildLesen(bool an) {
    if (TdbTreiber* d = getDB(); d && d->SqLiteTreiber) d->SqLiteTreiber->SetNurBildLesen(an);
}

void TdbQSO::NurGeaenderteSpalten(bool an) {
    if (TdbTreiber* d = getDB(); d && d->SqLiteTreiber) d->SqLiteTreiber->SetNurGeaenderteSpalten(an);
}

bool TdbQSO::BlockweiseEinfuegen(bool an) {
    TSqLiteDriver* d = LockedDrv == nullptr && getTreiberTyp() == eTreiberSQLite ? SqlTreiber() : nullptr;
    // Collecting rows needs a cached driver, so switching it on is refused without one. Switching
    // it off is allowed in any case.
    if (d == nullptr || (an && !d->isCached())) return false;
    d->SetBlockweise(an);
    return true;
}

Integer TdbQSO::BlockOffen() {
    TSqLiteDriver* d = getTreiberTyp() == eTreiberSQLite ? SqlTreiber() : nullptr;
    return d != nullptr ? d->BlockOffen() : 0;
}

Integer TdbQSO::BlockSchreiben(std::vector<Int64>* ids) {
    TSqLiteDriver* d = getTreiberTyp() == eTreiberSQLite ? SqlTreiber() : nullptr;
    if (d == nullptr) return 0;
    const Integer offen = d->BlockOffen();
    const Integer n = d->BlockSchreiben(ids);
    // Rows were counted when they were added, before they reached the table. If 50 were waiting
    // and 47 were written, the counter is lowered by 3. BlockOffen must therefore be asked before
    // the write.
    if (n < offen) zaehle(n - offen, false);
    return n;
}

// Answers from the project's counters without touching the table. Kinds that have no counter of
// their own ask the open driver instead, and give 0 when it is not open.
Integer TdbQSO::getAnzQSO() {
    if (dbProjectFest == nullptr) return 0;
    switch (puffer.Typ) {
    case eQSOLKV3: case eQSOLKv3_2: return dbProjectFest->getZaehler(eZaehlerZuvuzev);
    case eQSOQKV3: case eQSOQKv3_2: return dbProjectFest->getZaehler(eZaehlerQSO);
    case eQSOLA2000: case eQSOLDXAW: case eQSOLUndo: case eQSOQA2000: return getDB() != nullptr ? UsedRecs() : 0;
    case eQSODipVorauswahl: return dbProjectFest->getZaehler(eZaehlerVorauswahl);
    case eQSODipAuswahl: return dbProjectFest->getZaehler(eZaehlerAuswahl);
    case eQSODipEingereicht: return dbProjectFest->getZaehler(eZaehlerEingereicht);
    case eQSODipBestaetigt: return dbProjectFest->getZaehler(eZaehlerBestaetigt);
    case eQSODipGesperrt: return dbProjectFest->getZaehler(eZaehlerGesperrt);
    default: return 0;
    }
}

// Turns the meaning of a sort order into the key number of this table, with 0 for none. Logbooks
// of the program KORVANE use a fixed list, other projects that are not of type 9 ask the logbook
// layout, and type 9 goes through the field number.
Integer TdbQSO::Schluessel2key(enumSchluessel e) {
    if (dbProjectFest == nullptr) return 0;
    if (dbProjectFest->ZuvuzevProgramm() == u"KORVANE") {
        // The value of e is the index into this list, so e = 5 gives key 6. Values past its end
        // give 0. New values of enumSchluessel must keep the order of the ones listed here.
        static const Integer alt[] = {1, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 16, 12, 13};
        return e < sizeof alt / sizeof alt[0] ? alt[e] : 0;
    }
    if (dbProjectFest->DateiTyp() != 9) return fremdKey(e);
    static const Integer feld[] = {0, 1, 2, 7, 3, 11, 8, 6, 9, 4, 5, 10, 0, 0, 38, 69, 21,
                                   60, 61, 62, 63, 64, 65, 75, 76, 77, 78, 83, 47};
    // These three orders have fixed key numbers and are settled before the table of field numbers
    // is asked.
    if (e == eKAll) return 1;
    if (e == eKDxccQSLrBCMCDatum) return 2;
    if (e == eKDxccQSLrMCBCDatum) return 3;
    if (e >= sizeof feld / sizeof feld[0]) return 0;
    // The tables for submitted, confirmed and locked award QSOs have another key numbering, which
    // the flag selects.
    bool award = eLbWas == eLbFiEingereicht || eLbWas == eLbFiBestaetigt || eLbWas == eLbFiGesperrt;
    Integer k = dbProjectFest->GlobCNr2KeyNr_neu(feld[e], award);
    return k > 0 ? k : 0;
}

// Finds the key for a logbook of another layout by the column name. If the column exists but has
// no key yet, the key is added to the layout and the table is opened again, so a mere search can
// save the project and change the driver.
Integer TdbQSO::fremdKey(enumSchluessel e) {
    if (e == eKAll) return 1;
    static const char* const namen[] = {nullptr, "QSO_DATE", "CALL", "DARC_DOK", "DXCC_PFX", "WAE", "STATE",
                                        "GRIDSQUARE", "CNTY", "CQZ", "CONT", "IOTA"};
    if (e >= sizeof namen / sizeof namen[0]) return 0;
    const TLZuvuzev* ll = dbProjectFest->LogLayout();
    if (ll == nullptr) return 0;
    Integer p = 0;
    for (Integer i = 1; i <= 52; ++i)
        if (ll->DBBlock[i - 1].s.view() == namen[e]) p = i;  // the last equal entry wins
    if (p == 0) return 0;
    const bool lbListe = eLbWas == eLbLog || eLbWas == eLbExpLog || eLbWas == eLbLog2 || eLbWas == eLbQsoEing ||
                         eLbWas == eLbLabelLog;
    const Byte* liste = lbListe ? ll->_LBSchluessel : ll->_QSOSchluessel;
    Integer frei = 0;
    // Entry j of the list is key j + 1, because key 1 is the one for eKAll. In a list 5, 9, 0 the
    // column 9 gives key 3. Column 7 is not there, so it goes into the free third entry and gives
    // key 4.
    for (Integer j = 1; j <= 52; ++j) {
        if (liste[j - 1] == p) return j + 1;
        if (liste[j - 1] == 0) {
            frei = j;
            break;
        }
    }
    if (frei == 0 || oDatQSO == nullptr) return 0;  // the list holds 52 keys: no room for another
    // The key is new: enter it into the logbook layout, save the project and open this table
    // again, so that its driver orders by the new key.
    TLZuvuzev neu = *ll;
    (lbListe ? neu._LBSchluessel : neu._QSOSchluessel)[frei - 1] = static_cast<Byte>(p);
    if (lbListe) ++neu.LBIndexe;
    else ++neu.QSOIndexe;
    // The table is closed while the project still has its old layout. The open after the save then
    // builds columns and keys from the new one.
    oDatQSO->Close(dbProjectFest, QSOSet(puffer.Typ), false, TreiberLocal, eTreiberSQLite);
    dbProjectFest->setLogLayout(neu);
    dbProjectFest->Change(eDBChangeFast, String());
    if (TreiberTyp == eTreiberSQLite)
        mitopendb = oDatQSO->Open(dbProjectFest, QSOSet(puffer.Typ), TreiberLocal, TreiberTyp, &kontext_) || mitopendb;
    return frei + 1;
}

bool TdbQSO::Erste(enumSchluessel e, enumDBLimitTyp dbLimit, const String& SQLZusatz) {
    Integer k = Schluessel2key(e);
    // An order without a key in this table finds nothing, and the table is not read at all.
    // Letzte, Search_ and Search2_ keep to the same rule.
    return k != 0 && TdbBase::Erste(k, dbLimit, SQLZusatz);
}

bool TdbQSO::Letzte(enumSchluessel e, enumDBLimitTyp dbLimit) {
    Integer k = Schluessel2key(e);
    return k != 0 && TdbBase::Letzte(k, dbLimit);
}

bool TdbQSO::Search_(enumSchluessel e, const String& Wert, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                     const String& sqlzusatz) {
    Integer k = Schluessel2key(e);
    if (k == 0) return false;
    // With an extra condition and no limit, the record is looked up by FindeSatz. Indexed files
    // cannot take this way and always search by index, as Search2_ does for every driver type.
    if (!sqlzusatz.empty() && dbLimit == eDBLimitAll && getTreiberTyp() != eTreiberIsam)
        return FindeSatz(Wert, k, true, dbLimit, sqlzusatz);
    return SearchMitIndex(Wert, k, dbLimit, gleich, sqlzusatz);
}

bool TdbQSO::Search2_(enumSchluessel e, const String& Wert, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                      const String& sqlzusatz) {
    Integer k = Schluessel2key(e);
    return k != 0 && SearchMitIndex(Wert, k, dbLimit, gleich, sqlzusatz);
}

// The :: is needed because inside the class the name Korrektur means the member and hides the free
// function.
void TdbQSO::Korrektur(bool erzwingen) { ::Korrektur(*this, erzwingen); }

void TdbQSO::LockDB(bool lock) {
    TdbQSOBase::LockDB(lock);
    // Locking and releasing change which record is in force. The field access has to follow, or
    // LbGet and LbSet would go on working with the record of before.
    feld_.setRec(getAktRec());
}

String TdbQSO::LbGet(Integer Wert) { return feld_.LbGet(Wert); }

bool TdbQSO::LbSet(Integer Wert, const String& s) { return feld_.LbSet(Wert, s); }

namespace {
// Hands the call-list record to the field access for one access.
struct TCallDatenKlammer {
    const TQSOFeldZugriff& f;
    TCallDatenKlammer(const TQSOFeldZugriff& z, TdbCall* c) : f(z) { f.setCallDaten(c); }
    // Runs on every way out of the access, an exception included, so the field access never keeps
    // a pointer to a call list that the caller may have closed since.
    ~TCallDatenKlammer() { f.setCallDaten(nullptr); }
};
}  // namespace

String TdbQSO::LbGet(Integer Wert, TdbCall* dbCall) {
    // The call list is known to the field access for this one read only. The plain LbGet works
    // without one.
    TCallDatenKlammer k(feld_, dbCall);
    return feld_.LbGet(Wert);
}

bool TdbQSO::LbSet(Integer Wert, const String& s, TdbCall* dbCall) {
    TCallDatenKlammer k(feld_, dbCall);
    return feld_.LbSet(Wert, s);
}
