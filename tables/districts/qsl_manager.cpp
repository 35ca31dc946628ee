#include "tables/districts/qsl_manager.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/districts/districts_setup.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

ToDatQSLM* oDatQSLM = nullptr;

namespace {

template <int N>
String Txt(const qkstring<N>& q) {
    return AnsiToString(q.view());
}
template <int N>
void Setze(qkstring<N>& q, Integer max, const String& s) {
    Strings().Short(q, max, StringToAnsi(s));
}
String PC(const String& s, Byte n, bool isam) { return Strings().PadCut(s, n, isam); }

template <class R>
void QSLMZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    if (InBuffer) return;
    const auto* r = static_cast<const R*>(buf);
    F.SetWert(String(u"RufZ"), Txt(r->RufZ));
    F.SetWert(String(u"Manager"), Txt(r->Manager));
}
String QSLMKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TqkQSLM*>(rec);
    switch (keynr) {
        case 1: return PC(Txt(r->RufZ), 12, true);
        case 2: return PC(Txt(r->Manager), 10, true) + PC(Txt(r->RufZ), 6, true);
        default: return PC(Txt(r->RufZ), 12, true) + PC(Txt(r->Manager), 15, true);
    }
}
String QSLMONKey(const void* rec, Integer keynr) {
    const auto* r = static_cast<const TqkQSLMON*>(rec);
    if (keynr == 1) return PC(Txt(r->RufZ), 12, true);
    return PC(Txt(r->RufZ), 12, true) + PC(Txt(r->Manager), 15, true);
}

// The manager file: a dBase table of 47-byte records behind a 193-byte header.
constexpr size_t kKopf = 193;
constexpr size_t kSatz = 47;

struct TMgrZeile {
    String RufZ, Manager, Hinweis;
};

String Feld(const std::string& d, size_t pos, size_t len) { return Trim(AnsiToString(std::string_view(d).substr(pos, len))); }

uint32_t Le32(const std::string& d, size_t pos) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[pos + i]);
    return v;
}
uint16_t Le16(const std::string& d, size_t pos) {
    return static_cast<uint16_t>(static_cast<unsigned char>(d[pos]) | (static_cast<unsigned char>(d[pos + 1]) << 8));
}

}  // namespace

void InitDatQSLM() {
    if (!oDatQSLM) oDatQSLM = new ToDatQSLM();
}
void DoneDatQSLM() {
    delete oDatQSLM;
    oDatQSLM = nullptr;
}

// ---------------------------------------------------------------- ToDatQSLM

ToDatQSLM::~ToDatQSLM() {
    TdbTreiber* keiner = nullptr;
    if (dbTreiberQSLM) SchliesseTreiber(eTreiberSQLite, dbTreiberQSLM, true, keiner);
    if (dbTreiberQSLMON) SchliesseTreiber(eTreiberSQLite, dbTreiberQSLMON, true, keiner);
}

String ToDatQSLM::GetDatName(int was) {
    switch (was) {
        case eQSLMdorrik: return u"KVQSLM";
        case eQSLMmarquel: return u"KVQSLO";
        default: return {};
    }
}

bool ToDatQSLM::Open(enumsetQSLM was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    static const std::vector<String> spalten = {u"RufZ:string:KEY", u"Manager:string:KEY", u"Rec:BLOB:"};
    const String ordner = kv::detail::DistriktOrdner(u"DirDaten");
    if (was & QSLMSet(eQSLMdorrik)) {
        ToKeys keys;
        keys.add(12, true, u"RufZ");
        keys.add(16, true, u"Manager,RufZ");
        keys.add(27, false, u"RufZ,Manager");
        if (initTreiber(TreiberTyp, dbTreiberQSLM, sizeof(TqkQSLM), sizeof(TqkQSLM), u"KVQSLM", ordner + u"KVQSLM", 3, &QSLMKey,
                        false, eTreiberTabUserDaten, eTreiberKonvertStd, spalten, &QSLMZuordnen<TqkQSLM>, TreiberLocal,
                        nullptr, &keys, nullptr) == 2)
            return false;
    }
    if (was & QSLMSet(eQSLMmarquel)) {
        ToKeys keys;
        keys.add(12, true, u"RufZ");
        keys.add(27, false, u"RufZ,Manager");
        if (initTreiber(TreiberTyp, dbTreiberQSLMON, sizeof(TqkQSLMON), sizeof(TqkQSLMON), u"KVQSLO", ordner + u"KVQSLO", 2,
                        &QSLMONKey, false, eTreiberTabUserDaten, eTreiberKonvertStd, spalten, &QSLMZuordnen<TqkQSLMON>,
                        TreiberLocal, nullptr, &keys, nullptr) == 2)
            return false;
    }
    return true;
}

void ToDatQSLM::Close(enumsetQSLM was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (was & QSLMSet(eQSLMdorrik)) SchliesseTreiber(TreiberTyp, dbTreiberQSLM, closekomplett, TreiberLocal);
    if (was & QSLMSet(eQSLMmarquel)) SchliesseTreiber(TreiberTyp, dbTreiberQSLMON, closekomplett, TreiberLocal);
}

TdbTreiber* ToDatQSLM::GetDB(int was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal) {
    if (was != eQSLMdorrik && was != eQSLMmarquel) return nullptr;
    TdbTreiber* t = TreiberTyp == eTreiberSQLite ? TreiberLocal : (was == eQSLMdorrik ? dbTreiberQSLM : dbTreiberQSLMON);
    if (t && !t->trCheckTreiberTyp(TreiberTyp)) return nullptr;
    return t;
}

// ---------------------------------------------------------------- TdbQSLMBase

TdbQSLMBase::TdbQSLMBase(enumQSLM typ, enumTreiberTyp treiberTyp) : TdbBase(treiberTyp), Typ(typ) {
    InitDatQSLM();
    if (!getDB()) mitopendb = oDatQSLM->Open(QSLMSet(Typ), TreiberLocal, TreiberTyp);
}

TdbQSLMBase::~TdbQSLMBase() {
    if (mitopendb && oDatQSLM) oDatQSLM->Close(QSLMSet(Typ), false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbQSLMBase::getDB() { return oDatQSLM ? oDatQSLM->GetDB(Typ, TreiberTyp, TreiberLocal) : nullptr; }

void TdbQSLMBase::reload_(bool updateNeuRec, bool, bool erzwingen) {
    void* p = getPRec(erzwingen);
    if (Typ == eQSLMdorrik) {
        if (p) std::memcpy(&iRecQSLM, p, sizeof iRecQSLM);
        if (updateNeuRec) neuRecQSLM = iRecQSLM;
    } else {
        if (p) std::memcpy(&iRecQSLMon, p, sizeof iRecQSLMon);
        if (updateNeuRec) neuRecQSLMon = iRecQSLMon;
    }
}

Byte TdbQSLMBase::getHauptKeyNr() { return Typ == eQSLMdorrik ? 3 : (Typ == eQSLMmarquel ? 2 : 1); }

String TdbQSLMBase::getHauptKeyStr() {
    const bool isam = TreiberTyp == eTreiberIsam;
    const String rufz = Typ == eQSLMdorrik ? Txt(iRecQSLM.RufZ) : Txt(iRecQSLMon.RufZ);
    const String mgr = Typ == eQSLMdorrik ? Txt(iRecQSLM.Manager) : Txt(iRecQSLMon.Manager);
    return PC(rufz, 12, isam) + sqlTrenner() + PC(mgr, 15, isam);
}

bool TdbQSLMBase::Add(enumDBAddTyp Fast) {
    ClearPrim();
    void* p = getPRec(true);
    if (!p) return false;
    if (Typ == eQSLMdorrik)
        std::memcpy(p, &neuRecQSLM, sizeof neuRecQSLM);
    else
        std::memcpy(p, &neuRecQSLMon, sizeof neuRecQSLMon);
    if (!AddPrim(Fast, 0)) return false;
    iRecQSLM = neuRecQSLM;
    iRecQSLMon = neuRecQSLMon;
    return true;
}

bool TdbQSLMBase::Change(enumDBChangeTyp Fast) {
    if (!FindeHauptKey(false)) return false;
    void* p = getPRec(true);
    if (!p) return false;
    if (Typ == eQSLMdorrik)
        std::memcpy(p, &neuRecQSLM, sizeof neuRecQSLM);
    else
        std::memcpy(p, &neuRecQSLMon, sizeof neuRecQSLMon);
    if (!ChangePrim(Fast, 0)) return false;
    iRecQSLM = neuRecQSLM;
    iRecQSLMon = neuRecQSLMon;
    return true;
}

void TdbQSLMBase::Clear() {
    ClearPrim();
    if (Typ == eQSLMdorrik)
        iRecQSLM = neuRecQSLM = TqkQSLM{};
    else
        iRecQSLMon = neuRecQSLMon = TqkQSLMON{};
}

String TdbQSLMBase::Rufz() const { return Typ == eQSLMdorrik ? Txt(neuRecQSLM.RufZ) : Txt(neuRecQSLMon.RufZ); }
void TdbQSLMBase::SetRufz(const String& s) {
    if (Typ == eQSLMdorrik)
        Setze(neuRecQSLM.RufZ, 12, s);
    else
        Setze(neuRecQSLMon.RufZ, 12, s);
}
String TdbQSLMBase::Manager() const { return Typ == eQSLMdorrik ? Txt(neuRecQSLM.Manager) : Txt(neuRecQSLMon.Manager); }
void TdbQSLMBase::SetManager(const String& s) {
    if (Typ == eQSLMdorrik)
        Setze(neuRecQSLM.Manager, 10, s);
    else
        Setze(neuRecQSLMon.Manager, 80, s);
}
String TdbQSLMBase::ManagerOhneVia() const {
    if (Typ == eQSLMdorrik) return Txt(neuRecQSLM.Manager);
    const String t = Txt(neuRecQSLMon.Manager);
    auto p = t.find(u"via");
    if (p == String::npos) p = t.find(u"VIA");
    if (p == String::npos) return {};
    String r = Trim(t.substr(p + 3));
    const auto b = r.find(u' ');
    if (b != String::npos) r.resize(b);
    return r;
}
String TdbQSLMBase::Hinweis() const { return Typ == eQSLMdorrik ? Txt(neuRecQSLM.Hinweis) : String(); }
void TdbQSLMBase::SetHinweis(const String& s) {
    if (Typ == eQSLMdorrik) Setze(neuRecQSLM.Hinweis, 15, s);
}

// ---------------------------------------------------------------- TdbQSLM

bool TdbQSLM::FindeRufZ(const String& RufZ) {
    return FindeSatz(PC(RufZ, 12, TreiberTyp == eTreiberIsam), 1, true, eDBLimit1, {});
}

bool TdbQSLM::FindeManagerRufZ(const String& Manager, const String& RufZ) {
    const bool isam = TreiberTyp == eTreiberIsam;
    return FindeSatz(PC(Manager, 10, isam) + sqlTrenner() + PC(RufZ, 6, isam), 2, true, eDBLimit1, {});
}

// ---------------------------------------------------------------- TDatenQSLMFkt

TDatenQSLMFkt& DatenQSLMFkt() {
    static TDatenQSLMFkt f;
    return f;
}

Integer TDatenQSLMFkt::KonvertQSLMtoAM(const String& fname) {
    std::ifstream f(StringToUtf8(fname), std::ios::binary);
    if (!f) {
        Messages().qkFehler(Uebersetze(u"Kann Datei nicht öffnen") + u" : " + fname);
        return 0;
    }
    const std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Header: record count at 4, header length at 8, record length at 10. A file whose header
    // does not describe these records, or that holds fewer records than it announces, is refused.
    const bool kopfOk = d.size() >= kKopf && Le16(d, 8) == kKopf && Le16(d, 10) == kSatz;
    const size_t anzahl = kopfOk ? (d.size() - kKopf) / kSatz : 0;
    if (!kopfOk || anzahl < Le32(d, 4)) {
        Messages().qkFehler(Uebersetze(u"Keine gültige QSL-Manager-Datei") + u" : " + fname);
        return 0;
    }
    bool abbruch = false;
    if (OnFortschritt) OnFortschritt(0, 0, 20000, abbruch);
    std::vector<TMgrZeile> zeilen;
    zeilen.reserve(anzahl);
    Integer gelesen = 0;
    for (size_t i = 0; i < anzahl && !abbruch; ++i) {
        const std::string s = d.substr(kKopf + i * kSatz, kSatz);
        ++gelesen;
        if (s[0] == ' ') zeilen.push_back({Feld(s, 2, 12), Feld(s, 14, 10), Feld(s, 24, 15)});
        if (OnFortschritt) OnFortschritt(1, gelesen % 500, 20000, abbruch);
    }
    bool ok = !abbruch;
    if (ok) {
        TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
        TFDConnection* c = oSQLiteDriverListe ? oSQLiteDriverListe->FDConnection(eTreiberTabUserDaten) : nullptr;
        ok = db.getDB() && c;
        if (ok) {
            try {
                c->StartTransaction();
                c->ExecSQL(u"DELETE FROM KVQSLM");
                db.StartCache(true, true);
                for (const auto& z : zeilen) {
                    db.Clear();
                    db.SetRufz(z.RufZ);
                    db.SetManager(z.Manager);
                    db.SetHinweis(z.Hinweis);
                    if (!db.Add(eDBAddFastChecked)) {
                        ok = false;
                        break;
                    }
                }
                db.EndCache(true);
                if (ok)
                    c->Commit();
                else
                    c->Rollback();
            } catch (const std::exception&) {
                ok = false;
                try {
                    if (c->InTransaction()) c->Rollback();
                } catch (const std::exception&) {
                }
            }
        }
        if (!ok) Messages().qkFehler(Uebersetze(u"Daten konnten nicht eingelesen werden"));
    }
    if (OnFortschritt) OnFortschritt(2, 20000, 20000, abbruch);
    return ok ? gelesen : 0;
}

bool TDatenQSLMFkt::Import() {
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Import"), {}, Uebersetze(u"Daten neu einlesen?"), true)) return false;
    Messages().qkHinweis({}, Uebersetze(u"Datenimport"),
                         Uebersetze(u"Geben Sie im folgenden Dialog bitte an, wo sich die Datei MGR.DBF befindet. (Meist im "
                                    u"Ordner DATA\\ des Dorrik-QSL-Managers)"),
                         false);
    const String datei = DateiWahl ? DateiWahl() : SysDialogs().GetOpenDateiname({}, {}, {});
    if (datei.empty()) return false;
    if (KonvertQSLMtoAM(datei) > 0) Messages().qkHinweis({}, Uebersetze(u"Datenimport"), Uebersetze(u"Daten erfolgreich eingelesen"), false);
    return true;
}

String TDatenQSLMFkt::HoleQSLManagerErgebnis() {
    if (HoleRef <= 0) return {};
    TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
    return db.reloadRef(HoleRef) ? db.Manager() : String();
}
